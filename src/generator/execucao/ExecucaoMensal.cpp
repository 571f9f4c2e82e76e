#include "generator/execucao/ExecucaoMensal.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/Sql.h"
#include "data/modulo/TDM.h"
#include "generator/execucao/RotinasAssunto.h"
#include "validation/LogErros.h"

namespace {

const QString sqlLicitacoesDoMes = QStringLiteral(
    "SELECT NUMLIC FROM CADLIC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE B.CODAUDESP = ? "
    "AND A.ENVIOTCE = ?");

const QString sqlEntidadeExiste = QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = ?");

void aviso(const QString &titulo, const QString &texto, Icone icone)
{
    interacao().mensagem(titulo, texto, icone);
}

// An entity number that is not a number names no entity either.
bool entidadeExiste(const QString &empresa)
{
    bool numero = false;
    const int n = empresa.trimmed().toInt(&numero);
    return numero && ClientDataSet::consultar(DM().Conexao, sqlEntidadeExiste, {n}).campo(0).comoInteiro() > 0;
}

} // namespace

QString montarLicitacaoSel(const QString &IDPESSOA, const QString &mes)
{
    const ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlLicitacoesDoMes, {IDPESSOA, mes});
    QStringList lista;
    for (int i = 1; i <= cds.quantidadeRegistros(); ++i)
        lista << QStringLiteral(" ") + sqlTexto(cds.textoEm(i, 0).trimmed()) + QStringLiteral(" ");
    return lista.isEmpty() ? QStringLiteral("0") : lista.join(QLatin1Char(','));
}

ExecucaoMensal::ExecucaoMensal(std::vector<const RotinaAssunto *> rotinas)
    : m_rotinas(rotinas.empty() ? rotinasDaExecucao() : std::move(rotinas)), m_gerador(m_selecao)
{
}

EntidadesTCE ExecucaoMensal::abrir()
{
    ValoresExecucao &v = valores();
    v.Mexer = lerMexer();
    const EntidadesTCE entidades = lerEntidadesTCE();
    v.IDPESSOA = entidades.idpessoaExecutivo;
    v.IDPESSOA_EXECUTORA = entidades.idpessoaExecutivo;
    return entidades;
}

// Step 1: the registries every run reads, fresh.
void ExecucaoMensal::prepararDados()
{
    TDM &dm = DM();
    dm.CdsLeiAto.definirIndice(QString());
    dm.CdsLeiAto.reabrir();
    dm.CdsLeiAto.definirIndice(QStringLiteral("VORN_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL"));
    dm.CdsCliente.reabrir();
    dm.CdsRectab_Origem.reabrir();
    dm.CdsAux.definirIndice(QString());
    dm.CdsAux2.definirIndice(QString());
    m_gerador.ExisteErro = false;
}

// Steps 2 to 5: the run starts only for an entity with a court code, and a resend only when
// some procurement of the entity is to be sent this month.
bool ExecucaoMensal::validarPedido(const PedidoExecucao &pedido)
{
    if (pedido.empresa.trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Selecione uma Entidade."), Icone::Aviso);
        return false;
    }
    if (!entidadeExiste(pedido.empresa)) {
        aviso(QStringLiteral("Atenção"),
              QStringLiteral("A entidade %1 não existe no cadastro de entidades deste exercício. Informe o número de "
                             "uma entidade cadastrada em Parâmetros, Config. da Entidade.")
                  .arg(pedido.empresa.trimmed()),
              Icone::Aviso);
        return false;
    }
    const QString codigo = IDPESSOA_RETORNAR(pedido.empresa);
    if (codigo.isEmpty()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema"),
              Icone::Aviso);
        return false;
    }
    fixarValores(pedido, codigo);
    if (pedido.REENVIO && valores().LICITACAO_SEL == QLatin1String("0")) {
        aviso(QStringLiteral("Aviso"),
              QStringLiteral("Não existe licitação configurada para o Tipo de Pacote \"REENVIO DE LICITAÇÃO\" neste mês."),
              Icone::Erro);
        return false;
    }
    return true;
}

void ExecucaoMensal::fixarValores(const PedidoExecucao &pedido, const QString &IDPESSOA)
{
    ValoresExecucao &v = valores();
    if (v.Mexer.isEmpty())
        v.Mexer = lerMexer();
    v.IDPESSOA = IDPESSOA;
    v.mes = QStringLiteral("'") + pedido.mes + QStringLiteral("'");
    v.TIPO_IDPESSOA = tipoDaEntidade(pedido.empresa);
    v.REENVIO = pedido.REENVIO;
    v.pacote = pedido.pacote;
    v.LICITACAO_SEL = montarLicitacaoSel(v.IDPESSOA, pedido.mes);
}

// Steps 6 and 7.
void ExecucaoMensal::iniciar(const PedidoExecucao &pedido)
{
    avisarPaineis(false);
    m_emExecucao = true;
    m_pendentes.clear();
    m_erro.clear();
    m_gerador.pasta = pedido.pasta;
    m_gerador.lstArqs.limpar();
    m_gerador.PararProgresso = 0;
    m_gerador.Memo.clear();
    m_gerador.lstArqs.definirProgressoGeral(m_selecao.GerarArquivo(pedido.marcacao));
}

ResultadoExecucao ExecucaoMensal::executar(const PedidoExecucao &pedido)
{
    prepararDados();
    if (!validarPedido(pedido))
        return ResultadoExecucao::NaoIniciada;
    iniciar(pedido);
    if (iniciarMarcas(pedido)) {
        for (const RotinaAssunto *rotina : m_rotinas)
            if (!executarRotina(*rotina))
                break;
    }
    return concluir();
}

// The run's sent marks begin before its first query: the rows earlier runs of this month
// marked for the layouts ticked now are not sent until this run marks them again.
bool ExecucaoMensal::iniciarMarcas(const PedidoExecucao &pedido)
{
    try {
        m_gerador.iniciarMarcas([&](const QString &layout) { return pedido.marcacao.marcado(layout); });
    } catch (const Erro &e) {
        falhar(QStringLiteral("Erro ao iniciar a geração:\r") + e.mensagem());
        return false;
    }
    return true;
}

// A routine cut short (cancel or error) saves no log: the previous run's file stays.
bool ExecucaoMensal::executarRotina(const RotinaAssunto &rotina)
{
    iniciarPacoteLog();
    for (size_t i = 0; i < rotina.escritores.size(); ++i) {
        if (m_gerador.PararProgresso == 1 || !executarEscritor(rotina, i))
            return false;
    }
    if (m_gerador.PararProgresso == 1)  // cancelled during its last writer
        return false;
    encerrarPacoteLog(*pacoteLog(rotina.siglaLog));
    return true;
}

bool ExecucaoMensal::executarEscritor(const RotinaAssunto &rotina, size_t i)
{
    const EntradaRotina &entrada = rotina.escritores[i];
    if (!entrada.escritor) {
        if (m_selecao.selecionado(entrada.layout)) {
            m_pendentes << entrada.layout;
            m_gerador.lstArqs.avancarProgressoGeral();
        }
        return true;
    }
    const QString prefixo = QStringLiteral("Erro ao gerar o arquivo ") + entrada.layout + QStringLiteral(".txt:\r");
    try {
        entrada.escritor(m_gerador);
    } catch (const Erro &e) {
        falhar(prefixo + e.mensagem());
        return false;
    } catch (const std::exception &e) {
        falhar(prefixo + QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

// The file being written is discarded (its row shows errors); the run stops, and its marks
// are rolled back when it ends.
void ExecucaoMensal::falhar(const QString &mensagem)
{
    try {
        m_gerador.descartarArquivo();
    } catch (const Erro &) {
        // The file was being given up anyway; the error that stopped the run is the one to show.
    }
    m_gerador.PararProgresso = 1;
    m_erro = mensagem;
    aviso(QStringLiteral("Erro"), m_erro, Icone::Erro);
}

// The marks commit once, when the whole run has completed; a failed or cancelled run leaves
// every row it marked as not sent.
void ExecucaoMensal::concluirMarcas()
{
    if (!m_erro.isEmpty() || m_gerador.PararProgresso == 1) {
        m_gerador.desfazerMarcas();
        return;
    }
    try {
        m_gerador.confirmarMarcas();
    } catch (const Erro &e) {
        m_erro = QStringLiteral("Os arquivos foram gerados, mas as marcas de envio não puderam ser gravadas: os "
                                "registros continuam como não enviados e serão enviados na próxima geração.\r")
                 + e.mensagem();
        aviso(QStringLiteral("Erro"), m_erro, Icone::Erro);
    }
}

// Some layout of the run was written (complete, with errors, without records or cancelled).
bool ExecucaoMensal::algumArquivoGerado() const
{
    const ListaArquivos &lista = m_gerador.lstArqs;
    for (int i = 0; i < lista.quantidade(); ++i)
        if (lista.linha(i).figura != FiguraArquivo::NaoGerado)
            return true;
    return false;
}

// Step 9.
ResultadoExecucao ExecucaoMensal::concluir()
{
    concluirMarcas();
    m_emExecucao = false;
    ResultadoExecucao resultado = ResultadoExecucao::Sucesso;
    if (!m_erro.isEmpty()) {
        resultado = ResultadoExecucao::Falhou;
    } else if (m_gerador.ExisteErro) {
        aviso(QStringLiteral("Atenção"),
              QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique o relatório de Log de erros."), Icone::Erro);
        resultado = ResultadoExecucao::ComErros;
    } else if (!algumArquivoGerado()) {
        aviso(QStringLiteral("Atenção"),
              QStringLiteral("Nenhum arquivo foi gerado: nenhum layout selecionado é gerado por esta versão.\r"
                             "Selecione os layouts a gerar."),
              Icone::Aviso);
        resultado = ResultadoExecucao::NadaGerado;
    } else {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Arquivos gerados com sucesso."), Icone::Informacao);
    }
    avisarPaineis(true);
    return resultado;
}

void ExecucaoMensal::cancelar()
{
    if (!m_emExecucao)
        return;
    m_gerador.Cancelar();
    m_gerador.ExisteErro = true;
    interacao().processarMensagensPendentes();
    avisarPaineis(true);
    aviso(QStringLiteral("Varquel 2014"), QStringLiteral("Progresso Cancelado"), Icone::Nenhum);
}

void ExecucaoMensal::avisarPaineis(bool habilitar)
{
    if (habilitarPaineis)
        habilitarPaineis(habilitar);
}
