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

void aviso(const QString &titulo, const QString &texto, Icone icone)
{
    interacao().mensagem(titulo, texto, icone);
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
    for (const RotinaAssunto *rotina : m_rotinas)
        if (!executarRotina(*rotina))
            break;
    return concluir();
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
    try {
        entrada.escritor(m_gerador);
    } catch (const Erro &e) {
        falhar(entrada.layout, e.mensagem());
        return false;
    } catch (const std::exception &e) {
        falhar(entrada.layout, QString::fromLocal8Bit(e.what()));
        return false;
    }
    return true;
}

void ExecucaoMensal::falhar(const QString &layout, const QString &texto)
{
    if (m_gerador.arquivoAberto())
        m_gerador.Fechar_Arquivo(true, true);
    m_gerador.descartarMarcas();
    m_gerador.PararProgresso = 1;
    m_erro = QStringLiteral("Erro ao gerar o arquivo ") + layout + QStringLiteral(".txt:\r") + texto;
    aviso(QStringLiteral("Erro"), m_erro, Icone::Erro);
}

// Step 9.
ResultadoExecucao ExecucaoMensal::concluir()
{
    m_emExecucao = false;
    ResultadoExecucao resultado = ResultadoExecucao::Sucesso;
    if (!m_erro.isEmpty()) {
        resultado = ResultadoExecucao::Falhou;
    } else if (m_gerador.ExisteErro) {
        aviso(QStringLiteral("Atenção"),
              QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique o relatório de Log de erros."), Icone::Erro);
        resultado = ResultadoExecucao::ComErros;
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
