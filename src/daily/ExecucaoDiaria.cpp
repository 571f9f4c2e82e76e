/*
 * Runs the daily generation without a window. abrir reads the fiscal year and the entities when
 * the window shows. executar checks the request, fixes the run values, reopens the registries,
 * resets the generator and the layout selection, and starts the sent marks. It then runs each
 * group in turn. PassosExecucao records any error that stops the run, and a failing group ends the
 * loop, so later groups get no status row. concluir settles the marks and picks the result from
 * that error, the generator's error flag and whether any file was written.
 */
#include "daily/ExecucaoDiaria.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/modulo/TDM.h"
#include "daily/GruposDiarios.h"
#include "validation/LogErros.h"

#include <QDir>
#include <optional>

namespace {

// Application codes whose court source is null or blank; any row at all triggers the warning in
// abrir.
const QString sqlFontesSemRelacao =
    QStringLiteral("SELECT A.* FROM VINCODIGO A WHERE COALESCE(A.VINCODIGO_TCE2,'') = '' ");

void aviso(const QString &texto)
{
    interacao().mensagem(QStringLiteral("Aviso"), texto, Icone::Informacao);
}

// The layouts of the groups a run goes through: the four, or the procurement group alone.
std::vector<const GrupoDiario *> gruposDoPedido(const PedidoDiario &pedido)
{
    // A resend runs only the procurement group, whatever layouts of other groups are ticked.
    if (pedido.REENVIO)
        return {&grupoLicitacaoDiario()};
    std::vector<const GrupoDiario *> r;
    for (const GrupoDiario &g : gruposDiarios())
        r.push_back(&g);
    return r;
}

bool algumMarcado(const GrupoDiario &grupo, const PedidoDiario &pedido)
{
    // True when any entry of the group, built or pending, has its layout ticked.
    for (const EntradaRotina &e : grupo.rotina.escritores)
        if (pedido.layouts.contains(e.layout))
            return true;
    return false;
}

} // namespace

QString legendaEstadoGrupo(EstadoGrupo estado)
{
    switch (estado) {
    case EstadoGrupo::ErrosEncontrados: return QStringLiteral("Erros Encontrados");
    case EstadoGrupo::SemErros: return QStringLiteral("Sem Erros");
    case EstadoGrupo::NaoGerado: break;
    }
    // NaoGerado and any unlisted value both fall through to "Não Gerado".
    return QStringLiteral("Não Gerado");
}

ExecucaoDiaria::ExecucaoDiaria() : m_gerador(m_selecao), m_passos(m_gerador, m_selecao) {}

EntidadesTCE ExecucaoDiaria::abrir()
{
    // This is only a warning; the window opens either way.
    if (!ClientDataSet::consultar(DM().Conexao, sqlFontesSemRelacao).vazio())
        interacao().mensagem(QStringLiteral("Código de Aplicação X Fonte TCE"),
                             QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a fonte do TCE."),
                             Icone::Aviso);
    ValoresExecucao &v = valores();
    v.Mexer = lerMexer();
    const EntidadesTCE entidades = lerEntidadesTCE();
    // Both the entity and the executing entity start as the executive; fixarValores later replaces
    // IDPESSOA with the requested entity's code.
    v.IDPESSOA = entidades.idpessoaExecutivo;
    v.IDPESSOA_EXECUTORA = entidades.idpessoaExecutivo;
    return entidades;
}

// The entity, then the dates, in this order; then the range and the folder, then the court
// code of the entity and, for a procurement resend, something to resend.
bool ExecucaoDiaria::validarPedido(const PedidoDiario &pedido)
{
    // With no entity, codigoDaEntidadePedida is still called with the empty number and the notice
    // title and icon. Its answer is dropped and the request is refused.
    if (pedido.empresa.trimmed().isEmpty()) {
        codigoDaEntidadePedida(pedido.empresa, QStringLiteral("Aviso"), Icone::Informacao);
        return false;
    }
    // Evaluation stops at the first failure, so the folder is not created when the dates are
    // refused.
    if (!validarPeriodo(pedido) || !prepararPasta(pedido.pasta))
        return false;
    const QString codigo = codigoDaEntidadePedida(pedido.empresa, QStringLiteral("Aviso"), Icone::Informacao);
    // An empty code means the entity has no court code, so the request stops before any value is
    // fixed.
    if (codigo.isEmpty())
        return false;
    fixarValores(pedido, codigo);
    // reenvioSemLicitacoes reads the values just fixed, so it must come after fixarValores; a true
    // answer refuses the request.
    return !reenvioSemLicitacoes(valores());
}

// A range that ends before it starts, or leaves the fiscal year of the database, would send
// nothing or another year's movements: it is refused.
bool ExecucaoDiaria::validarPeriodo(const PedidoDiario &pedido)
{
    if (!pedido.dataInicial.isValid()) {
        aviso(QStringLiteral("Digite a Data Inicial."));
        return false;
    }
    if (!pedido.dataFinal.isValid()) {
        aviso(QStringLiteral("Digite a Data Final."));
        return false;
    }
    if (pedido.dataFinal < pedido.dataInicial) {
        aviso(QStringLiteral("A Data Final (%1) é anterior à Data Inicial (%2). Informe uma Data Final igual ou "
                             "posterior à Data Inicial.")
                  .arg(textoData(pedido.dataFinal), textoData(pedido.dataInicial)));
        return false;
    }
    // The fiscal year is read here when abrir has not filled it. Both branches are lvalues, so
    // Mexer refers to the stored value.
    const QString &Mexer = valores().Mexer.isEmpty() ? (valores().Mexer = lerMexer()) : valores().Mexer;
    // Both dates must fall in the fiscal year. With Mexer "2014", the range 15/12/2014 to
    // 10/01/2015 is refused because it ends in 2015.
    if (QString::number(pedido.dataInicial.year()) != Mexer || QString::number(pedido.dataFinal.year()) != Mexer) {
        aviso(QStringLiteral("O período de %1 a %2 sai do exercício %3 da base de dados. Informe datas de 01/01/%3 a "
                             "31/12/%3.")
                  .arg(textoData(pedido.dataInicial), textoData(pedido.dataFinal), Mexer));
        return false;
    }
    return true;
}

// The folder is made when missing; a folder that cannot be made stops the run before any file.
bool ExecucaoDiaria::prepararPasta(const QString &pasta)
{
    if (pasta.trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe a pasta onde os arquivos serão salvos."));
        return false;
    }
    if (!QDir().mkpath(pasta)) {
        aviso(QStringLiteral("Não foi possível criar a pasta %1. Verifique o caminho e as permissões da pasta.")
                  .arg(QDir::toNativeSeparators(pasta)));
        return false;
    }
    return true;
}

void ExecucaoDiaria::fixarValores(const PedidoDiario &pedido, const QString &IDPESSOA)
{
    ValoresExecucao &v = valores();
    // Only the start date's month is used, even for a range that crosses months. March gives "03",
    // which is stored quoted as "'03'".
    const QString mes = pedido.dataInicial.toString(QStringLiteral("MM"));
    v.IDPESSOA = IDPESSOA;
    v.TIPO_IDPESSOA = tipoDaEntidade(pedido.empresa);
    v.mes = QStringLiteral("'") + mes + QStringLiteral("'");
    v.dataInicial = pedido.dataInicial;
    v.dataFinal = pedido.dataFinal;
    v.REENVIO = pedido.REENVIO;
    // montarLicitacaoSel receives the month without the quotes.
    v.LICITACAO_SEL = montarLicitacaoSel(v.IDPESSOA, mes);
}

// The registries the writers and checks read, fresh for every run.
void ExecucaoDiaria::prepararDados()
{
    TDM &dm = DM();
    dm.CdsLeiAto.definirIndice(QString());
    dm.CdsLeiAto.reabrir();
    dm.CdsLeiAto.definirIndice(QStringLiteral("VORN_CODIGO;TB;ANOINICIAL"));
    dm.CdsCliente.reabrir();
    dm.CdsTabAutorizador.reabrir();
    dm.CdsPessoa.reabrir();
    dm.CdsAux.definirIndice(QString());
    // Cleared for every run, so a previous run's validation errors do not mark this one.
    m_gerador.ExisteErro = false;
}

void ExecucaoDiaria::iniciar(const PedidoDiario &pedido)
{
    // Every piece of per-run state is reset here, so nothing carries over from the previous
    // executar.
    m_passos.iniciar();
    m_lista.clear();
    m_gerador.pasta = pedido.pasta;
    m_gerador.lstArqs.limpar();
    m_gerador.PararProgresso = 0;
    m_gerador.Memo.clear();
    // m_selecao is assigned in place, so the references the generator and steps took in the
    // constructor stay valid. Every daily layout is defined, true only when ticked. The progress
    // total therefore counts ticked daily layouts: 3 ticked gives 3 parts.
    m_selecao = SelecaoPorNome();
    int partes = 0;
    for (const QString &nome : layoutsDiarios()) {
        const bool gerar = pedido.layouts.contains(nome);
        m_selecao.definir(nome, gerar);
        partes += gerar ? 1 : 0;
    }
    m_gerador.lstArqs.definirProgressoGeral(partes);
}

bool ExecucaoDiaria::iniciarMarcas(const PedidoDiario &pedido)
{
    try {
        // Only an Erro is caught. Its message, after a carriage return, becomes the run's error
        // and no group runs.
        m_gerador.iniciarMarcas([&](const QString &layout) { return pedido.layouts.contains(layout); });
    } catch (const Erro &e) {
        m_passos.falhar(QStringLiteral("Erro ao iniciar a geração:\r") + e.mensagem());
        return false;
    }
    return true;
}

ResultadoExecucao ExecucaoDiaria::executar(const PedidoDiario &pedido)
{
    if (!validarPedido(pedido))
        return ResultadoExecucao::NaoIniciada;
    prepararDados();
    iniciar(pedido);
    // When the marks fail to start, no group runs, but concluir still runs and reports the
    // recorded failure.
    if (iniciarMarcas(pedido)) {
        for (const GrupoDiario *grupo : gruposDoPedido(pedido))
            if (!executarGrupo(*grupo, pedido))
                break;
    }
    return concluir();
}

// A group cut short by a failing writer saves no log: the previous run's file stays.
bool ExecucaoDiaria::executarGrupo(const GrupoDiario &grupo, const PedidoDiario &pedido)
{
    iniciarPacoteLog();
    for (const EntradaRotina &entrada : grupo.rotina.escritores) {
        // The wait window exists only for a ticked, built writer. It closes when aguarde leaves
        // scope at the end of each pass, including on the early return.
        std::optional<Aguarde> aguarde;
        if (entrada.escritor && pedido.layouts.contains(entrada.layout))
            aguarde.emplace(QStringLiteral("Aguarde: Gerando arquivo ") + entrada.layout + QStringLiteral(".txt"),
                            QString());
        // Every entry goes through executarEscritor, ticked or not, built or pending. A false
        // answer abandons the group with no status row and no saved log.
        if (!m_passos.executarEscritor(entrada))
            return false;
    }
    EstadoGrupo estado = EstadoGrupo::NaoGerado;
    // A group with no ticked layout stays NaoGerado. Otherwise its state depends on whether the
    // log dataset is open and has rows.
    if (algumMarcado(grupo, pedido))
        estado = DM().CdsLogErros.ativo() && !DM().CdsLogErros.vazio() ? EstadoGrupo::ErrosEncontrados
                                                                        : EstadoGrupo::SemErros;
    // The row is added before the log is saved, in run order.
    m_lista.push_back({grupo.legenda, estado});
    encerrarPacoteLog(*pacoteLog(grupo.rotina.siglaLog));
    return true;
}

ResultadoExecucao ExecucaoDiaria::concluir()
{
    // The marks are settled first, whatever the outcome.
    m_passos.concluirMarcas();
    // Results in order of precedence: a stopping error, then validation errors, then no file
    // written, then success. Only the first that applies is reported.
    if (!m_passos.erro().isEmpty())
        return ResultadoExecucao::Falhou;
    if (m_gerador.ExisteErro) {
        interacao().mensagem(QStringLiteral("Atenção"),
                             QStringLiteral("Arquivo gerado com erro! \rVerifique o relatório de Log de erros."),
                             Icone::Erro);
        return ResultadoExecucao::ComErros;
    }
    if (!m_passos.algumArquivoGerado()) {
        avisarNadaGerado();
        return ResultadoExecucao::NadaGerado;
    }
    interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Arquivos gerados com sucesso."), Icone::Informacao);
    return ResultadoExecucao::Sucesso;
}
