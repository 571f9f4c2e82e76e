#include "generator/execucao/ExecucaoMensal.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/Sql.h"
#include "data/modulo/ReservaNoBanco.h"
#include "data/modulo/TDM.h"
#include "generator/execucao/PassosExecucao.h"
#include "generator/execucao/RotinasAssunto.h"
#include "validation/LogErros.h"

#include <memory>
#include <optional>

namespace {

// Waits, behind the wait window, until no other workstation holds the work `chave`; then holds
// it until the returned reservation ends.
std::unique_ptr<ReservaNoBanco> esperarVez(const QString &chave, const QString &oQueFaz)
{
    DM().Conexao.garantirConexao();
    std::optional<Aguarde> espera;
    return std::make_unique<ReservaNoBanco>(
        DM().Conexao.parametros(), chave, EsperaBloqueio::Esperar, [&](const QString &estacao) {
            const QString quem = estacao.isEmpty() ? QStringLiteral("Outra estação") : QStringLiteral("A estação ") + estacao;
            espera.emplace(QStringLiteral("Aguarde...."),
                           quem + oQueFaz + QStringLiteral(" A geração começa quando ela terminar."));
        });
}

// Monthly runs on a database go one at a time, from whichever workstation: they send and mark
// the same shared rows (laws and acts, persons), so a run started while another lasts waits for
// it and then sees its marks, as if it had been started after it.
std::unique_ptr<ReservaNoBanco> esperarVezDeGerar()
{
    return esperarVez(QStringLiteral("GERACAO MENSAL"), QStringLiteral(" está gerando arquivos nesta base."));
}

// The files read the entity's sequence numbers: a renumbering of its year in progress is waited
// for, and none starts while the run reads them (the update is refused meanwhile).
std::unique_ptr<ReservaNoBanco> esperarNumeracao(const ValoresExecucao &v)
{
    return esperarVez(chaveReservaSequencias(v.IDPESSOA, v.Mexer),
                      QStringLiteral(" está atualizando as sequências desta entidade."));
}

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
    const QString codigo = codigoDaEntidadePedida(pedido.empresa, QStringLiteral("Atenção"), Icone::Aviso);
    if (codigo.isEmpty())
        return false;
    fixarValores(pedido, codigo);
    return !reenvioSemLicitacoes(valores());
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
    m_passos.iniciar();
    m_gerador.pasta = pedido.pasta;
    m_gerador.lstArqs.limpar();
    m_gerador.PararProgresso = 0;
    m_gerador.Memo.clear();
    m_gerador.lstArqs.definirProgressoGeral(m_selecao.GerarArquivo(pedido.marcacao));
}

ResultadoExecucao ExecucaoMensal::executar(const PedidoExecucao &pedido)
{
    const auto vez = esperarVezDeGerar();
    prepararDados();
    if (!validarPedido(pedido))
        return ResultadoExecucao::NaoIniciada;
    const auto numeracao = esperarNumeracao(valores());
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
    return m_passos.executarEscritor(rotina.escritores[i]);
}

void ExecucaoMensal::falhar(const QString &mensagem)
{
    m_passos.falhar(mensagem);
}

// Step 9.
ResultadoExecucao ExecucaoMensal::concluir()
{
    m_passos.concluirMarcas();
    m_emExecucao = false;
    ResultadoExecucao resultado = ResultadoExecucao::Sucesso;
    if (!m_passos.erro().isEmpty()) {
        resultado = ResultadoExecucao::Falhou;
    } else if (m_gerador.ExisteErro) {
        aviso(QStringLiteral("Atenção"),
              QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique o relatório de Log de erros."), Icone::Erro);
        resultado = ResultadoExecucao::ComErros;
    } else if (!m_passos.algumArquivoGerado()) {
        avisarNadaGerado();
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
