#include "generator/EscritorLayout.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "generator/GeradorArquivos.h"

#include <optional>

// ---------------------------------------------------------------- the fields of a line

struct FormatoLinha::Preparado {
    const CampoLayout *definicao;
    Campo coluna{};                  // Coluna
    QString fixoFormatado{};         // Fixo: formatted once
    std::vector<Campo> entradas{};   // Calculado
    std::vector<QString> textos{};   // Calculado: the inputs' texts of the current record
};

FormatoLinha::FormatoLinha(const CamposLayout &campos, const ClientDataSet &dataset, const ValoresExecucao &valores)
    : m_dataset(dataset), m_valores(valores)
{
    m_campos.reserve(campos.lista().size());
    for (const CampoLayout &c : campos.lista()) {
        Preparado p{.definicao = &c};
        if (c.fonte == CampoLayout::Fonte::Coluna)
            p.coluna = dataset.campo(c.coluna);
        if (c.fonte == CampoLayout::Fonte::Fixo)
            p.fixoFormatado = c.comoLido ? c.fixo : Ret(c.tipo, c.fixo, c.tamanho);
        for (const QString &entrada : c.entradas)
            p.entradas.push_back(dataset.campo(entrada));
        p.textos.resize(p.entradas.size());
        m_campos.push_back(std::move(p));
    }
}

FormatoLinha::~FormatoLinha() = default;

QString FormatoLinha::texto(Preparado &campo, int SEQ)
{
    switch (campo.definicao->fonte) {
    case CampoLayout::Fonte::Coluna: return campo.coluna.comoTexto();
    case CampoLayout::Fonte::Sequencia: return QString::number(SEQ);
    case CampoLayout::Fonte::Calculado:
        for (size_t i = 0; i < campo.entradas.size(); ++i)
            campo.textos[i] = campo.entradas[i].comoTexto();
        return campo.definicao->calcular(EntradasCampo(campo.textos, SEQ, m_valores, m_dataset));
    case CampoLayout::Fonte::Fixo: break;
    }
    return campo.fixoFormatado;
}

void FormatoLinha::montar(LinhaLayout &linha, int SEQ)
{
    linha.limpar();
    for (Preparado &campo : m_campos) {
        const CampoLayout &c = *campo.definicao;
        if (c.fonte == CampoLayout::Fonte::Fixo || c.comoLido)
            linha.acrescentar(texto(campo, SEQ));
        else
            linha.acrescentar(Ret(c.tipo, texto(campo, SEQ), c.tamanho));
    }
}

// ---------------------------------------------------------------- the skeleton

namespace {

// The sent mark of each record written: the key's columns resolved once per file, the mark
// made in the run's transaction (MarcasEnvio.h).
class MarcasDoArquivo {
public:
    MarcasDoArquivo(const Layout &layout, const ClientDataSet &dataset) : m_layout(layout)
    {
        for (const QString &nome : layout.marcaEnvio.colunas)
            m_colunas.push_back(dataset.campo(nome));
        m_chave.resize(m_colunas.size());
    }

    void marcar(GeradorArquivos &g)
    {
        for (size_t i = 0; i < m_colunas.size(); ++i)
            m_chave[i] = m_colunas[i].valor();
        g.marcarEnvio(m_layout.nome, m_layout.marcaEnvio, m_chave);
    }

private:
    const Layout &m_layout;
    std::vector<Campo> m_colunas;
    Valores m_chave;
};

// Step 2. Answers whether the writer goes on; `erro` is set when the check logged.
bool verificarMes(GeradorArquivos &g, const Layout &l, bool &erro)
{
    const VerificacaoGeral &v = l.verificacaoGeral;
    if (!v.verificar || !v.verificar(g.valores))
        return true;
    if (v.modo == VerificacaoGeral::Modo::Parar) {
        g.Fechar_Arquivo(true, false);
        return false;
    }
    erro = true;
    return true;
}

void abrirConsulta(GeradorArquivos &g, const Layout &l, ConsultaDM &cds)
{
    // Closed first: the index names fields of this query, which the previous one on the same
    // dataset may not have.
    cds.fechar();
    cds.definirIndice(l.indice);
    cds.abrir(l.montarSql ? l.montarSql(g.valores) : l.sql);
    g.mostrarProgresso(cds.vazio() ? 1 : cds.quantidadeRegistros());
    g.SQL_MEMO(cds.sql(), l.nome);
    cds.primeiro();
}

// After every record and at the end: the bar moves and the window gets its turn (which is
// also when a press of the cancel button is seen).
void avancar(GeradorArquivos &g)
{
    g.avancarProgresso();
    interacao().processarMensagensPendentes();
}

// Step 4, record by record, then step 5. A cancel seen between records leaves at once: the
// cancel has closed the file already.
void escreverRegistros(GeradorArquivos &g, const Layout &l, ConsultaDM &cds, bool erro)
{
    const bool RecCount = !cds.vazio();
    FormatoLinha formato(l.campos, cds, g.valores);
    std::optional<MarcasDoArquivo> marcas;
    if (!l.marcaEnvio.vazia())
        marcas.emplace(l, cds);
    LinhaLayout linha;
    for (;;) {
        if (g.PararProgresso == 1)
            return;
        if (cds.eof())
            break;
        if (l.verificacaoRegistro && l.verificacaoRegistro(cds))
            erro = true;
        formato.montar(linha, g.SEQ);
        g.gravarLinha(linha);
        if (marcas)
            marcas->marcar(g);
        cds.proximo();
        avancar(g);
    }
    avancar(g);
    g.Fechar_Arquivo(erro, RecCount);
}

} // namespace

void escreverLayout(GeradorArquivos &gerador, const Layout &layout)
{
    if (!gerador.Cria_Arquivo(layout.nome, layout.assunto))
        return;
    bool erro = false;
    if (!verificarMes(gerador, layout, erro))
        return;
    ConsultaDM &cds = layout.consulta ? *layout.consulta : DM().CdsAux;
    abrirConsulta(gerador, layout, cds);
    escreverRegistros(gerador, layout, cds, erro);
    if (!layout.indice.isEmpty())
        cds.definirIndice(QString());
}

void escreverLayoutVazio(GeradorArquivos &gerador, const QString &nome, const QString &assunto)
{
    if (!gerador.Cria_Arquivo(nome, assunto))
        return;
    gerador.mostrarProgresso(1);
    avancar(gerador);
    gerador.Fechar_Arquivo(false, false);
}

bool enviadoNaAbertura(GeradorArquivos &gerador, const QString &nome)
{
    if (gerador.valores.pacote == PacoteMensal::AberturaExercicio)
        return true;
    gerador.Pular_Arquivo(nome);
    return false;
}
