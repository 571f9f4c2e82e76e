// varquel-cli gerar: the monthly package of one entity (or of every entity) and month, without a window, through the
// same run as the generator window and with the same messages (on standard error). Prints the
// file list as the window shows it, where the files went and, for a rerun of the month, how
// many rows marked as sent by its earlier runs were sent again. Exit status 0 when every file
// was generated without errors, 1 when some file has validation errors (or the run was
// cancelled), 2 when the run failed, did not start or wrote no file.
#include "cli/RegistroComandos.h"
#include "cli/SaidaGeracao.h"
#include "cli/TodasEntidades.h"

#include "core/Erro.h"
#include "generator/execucao/ExecucaoMensal.h"
#include "generator/execucao/PacotesLayouts.h"
#include "generator/execucao/PastaSaida.h"
#include "generator/execucao/RotinasAssunto.h"

#include <QDir>
#include <QTextStream>
#include <optional>

namespace {

PacoteMensal pacoteDaOpcao(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("mensal"))
        return PacoteMensal::RemessaMensal;
    if (t == QLatin1String("abertura"))
        return PacoteMensal::AberturaExercicio;
    if (t == QLatin1String("encerramento"))
        return PacoteMensal::EncerramentoExercicio;
    throw Erro(QStringLiteral("Remessa inválida: ") + texto + QStringLiteral(" (mensal, abertura ou encerramento)"));
}

// The month of the package: the opening is always January, the closing December.
QString mesDoPedido(PacoteMensal pacote, const QString &texto)
{
    if (pacote == PacoteMensal::AberturaExercicio)
        return QStringLiteral("01");
    if (pacote == PacoteMensal::EncerramentoExercicio)
        return QStringLiteral("12");
    bool ok = false;
    const int mes = texto.trimmed().toInt(&ok);
    if (!ok || mes < 1 || mes > 12)
        throw Erro(QStringLiteral("Mês inválido: ") + texto + QStringLiteral(" (01 a 12)"));
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// The layouts of --layouts, among those of the monthly tree.
QStringList layoutsDaOpcao(const QString &lista)
{
    return ::layoutsDaOpcao(lista, {QStringLiteral("PessoaAM,LeiAto"),
                                  [](const QString &nome) { return layoutDaArvore(nome); },
                                  [](const QString &nome) { return QStringLiteral("Layout desconhecido: ") + nome; },
                                  layoutComEscritor});
}

// What the package ticks, as the window's package buttons do; --layouts narrows it to a list.
void marcarLayouts(PedidoExecucao &pedido, const QString &tipoEntidade, const std::optional<QString> &lista)
{
    MarcacaoLayouts &m = pedido.marcacao;
    if (pedido.REENVIO)
        MARCA_ARQUIVOSLICITACOES(m);
    else if (pedido.pacote == PacoteMensal::AberturaExercicio)
        tipoEntidade == QLatin1String("2") ? MARCA_ARQUIVOSABERTURA_CAM(m) : MARCA_ARQUIVOSABERTURA(m);
    else if (pedido.pacote == PacoteMensal::EncerramentoExercicio)
        marcarEncerramento(m);
    else
        marcarRemessaMensal(m, true, tipoEntidade);
    if (!lista)
        return;
    const QStringList nomes = layoutsDaOpcao(*lista);
    m.marcarTodos(false);
    m.marcar(nomes, true);
}

// A rerun of the month sent again the rows that its earlier runs had marked.
void imprimirReenviados(ExecucaoMensal &execucao, const PedidoExecucao &pedido)
{
    if (execucao.registrosReenviados() == 0)
        return;
    saida() << QStringLiteral("Geração repetida de %1/%2: %3 registro(s) marcado(s) como enviado(s) por geração "
                              "anterior deste mês foram enviados novamente.")
                   .arg(pedido.mes, execucao.valores().Mexer)
                   .arg(execucao.registrosReenviados())
            << Qt::endl;
}

// What the options ask of every entity's run: the package, month and layouts, checked once.
struct PedidoDaLinha {
    bool REENVIO = false;
    PacoteMensal pacote = PacoteMensal::RemessaMensal;
    QString mes;
    std::optional<QString> layouts;
};

PedidoDaLinha lerPedido(const OpcoesLinha &opcoes)
{
    PedidoDaLinha p;
    p.REENVIO = opcoes.tem(QStringLiteral("--reenvio"));
    p.pacote = p.REENVIO ? PacoteMensal::RemessaMensal : pacoteDaOpcao(opcoes.valor(QStringLiteral("--remessa")));
    p.mes = mesDoPedido(p.pacote, opcoes.valor(QStringLiteral("--mes")));
    if (opcoes.tem(QStringLiteral("--layouts")))
        p.layouts = opcoes.valor(QStringLiteral("--layouts"));
    return p;
}

// One entity's package into `pasta` (empty: the automatic folder of the entity and month).
ResultadoEntidade gerarEntidade(const PedidoDaLinha &daLinha, const QString &empresa, const QString &pasta)
{
    ExecucaoMensal execucao;
    execucao.abrir();
    PedidoExecucao pedido;
    pedido.empresa = empresa;
    pedido.REENVIO = daLinha.REENVIO;
    pedido.pacote = daLinha.pacote;
    pedido.mes = daLinha.mes;
    marcarLayouts(pedido, tipoDaEntidade(pedido.empresa), daLinha.layouts);
    pedido.pasta = pasta.isEmpty() ? GETPASTA(pedido.empresa, execucao.valores().Mexer, pedido.mes, true) : pasta;
    QDir().mkpath(pedido.pasta);
    const ResultadoExecucao resultado = execucao.executar(pedido);
    if (resultado == ResultadoExecucao::NaoIniciada)
        return {};
    imprimirLista(execucao.gerador().lstArqs);
    if (resultado == ResultadoExecucao::Sucesso || resultado == ResultadoExecucao::ComErros)
        imprimirReenviados(execucao, pedido);
    imprimirPendentes(execucao.layoutsPendentes());
    const QString onde = QDir::toNativeSeparators(QDir(pedido.pasta).absolutePath());
    saida() << QStringLiteral("Arquivos em: ") << onde << Qt::endl;
    return {codigoDeSaida(resultado), QStringLiteral("arquivos em ") + onde};
}

int executarGerar(const OpcoesLinha &opcoes)
{
    if (!opcoes.tem(QStringLiteral("--entidade")))
        throw Erro(QStringLiteral("Informe --entidade (veja varquel-cli --help)."));
    const QString pasta = opcoes.valor(QStringLiteral("--pasta"));
    const PedidoDaLinha pedido = lerPedido(opcoes);
    if (pedido.layouts)
        layoutsDaOpcao(*pedido.layouts);  // a bad list stops the command before any entity runs
    if (!pedeTodasEntidades(opcoes))
        return gerarEntidade(pedido, opcoes.valor(QStringLiteral("--entidade")).trimmed().rightJustified(3, QLatin1Char('0')),
                             pasta)
            .situacao;
    // Every entity into its own folder: the automatic one, or a subfolder of --pasta per entity.
    return executarParaTodas([&](const EntidadeTCE &entidade) {
        return gerarEntidade(pedido, entidade.empresa, pasta.isEmpty() ? pasta : QDir(pasta).filePath(entidade.empresa));
    });
}

const bool registrado = registrarComando(
    {QStringLiteral("gerar"),
     QStringLiteral("  gerar --entidade NNN --mes MM [--remessa mensal|abertura|encerramento] [--reenvio]\n"
                    "        [--pasta DIR] [--layouts A,B,...]\n"
                    "             gera o pacote mensal de arquivos do SIM-AM de uma entidade (sem --pasta: a\n"
                    "             pasta automática do mês; --layouts: somente os layouts da lista); com\n"
                    "             --entidade todas, o de cada entidade com código do TCE, na sua pasta (com\n"
                    "             --pasta, uma subpasta por entidade)"),
     {{QStringLiteral("--entidade")}, {QStringLiteral("--mes")}, {QStringLiteral("--remessa")},
      {QStringLiteral("--reenvio"), false}, {QStringLiteral("--pasta")}, {QStringLiteral("--layouts")}},
     executarGerar});

} // namespace
