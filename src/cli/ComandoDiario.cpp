// varquel-cli diario: the daily package of one entity and date range, without a window, through
// the same run as the daily generator window and with the same messages (on standard error).
// Prints the file list, the status of each group, the layouts still to be built and where the
// files went. Exit status as gerar: 0 every file generated without errors, 1 some file has
// validation errors, 2 the run failed, did not start or wrote no file.
#include "cli/RegistroComandos.h"
#include "cli/SaidaGeracao.h"

#include "core/Erro.h"
#include "daily/ExecucaoDiaria.h"
#include "daily/GruposDiarios.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace {

// "DD/MM/AAAA", a real day.
QDate dataDaOpcao(const QString &opcao, const QString &texto)
{
    static const QRegularExpression formato(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!formato.match(texto.trimmed()).hasMatch() || !data.isValid())
        throw Erro(QStringLiteral("Data inválida em %1: \"%2\". Informe a data como DD/MM/AAAA, por exemplo 01/03/2014.")
                       .arg(opcao, texto));
    return data;
}

// The layouts of --layouts, among those of the daily package.
QStringList layoutsDaOpcao(const QString &lista)
{
    return ::layoutsDaOpcao(
        lista, {QStringLiteral("Empenho,Licitacao"), layoutDiario,
                [](const QString &nome) {
                    return QStringLiteral("Layout desconhecido no pacote diário: %1. Os layouts do pacote diário são: %2.")
                        .arg(nome, layoutsDiarios().join(QStringLiteral(", ")));
                },
                layoutDiarioComEscritor});
}

void exigir(const OpcoesLinha &opcoes, const QString &nome, const QString &exemplo)
{
    if (!opcoes.tem(nome))
        throw Erro(QStringLiteral("Informe %1 %2 (veja varquel-cli diario --help).").arg(nome, exemplo));
}

PedidoDiario pedidoDaLinha(const OpcoesLinha &opcoes)
{
    exigir(opcoes, QStringLiteral("--entidade"), QStringLiteral("NNN"));
    exigir(opcoes, QStringLiteral("--de"), QStringLiteral("DD/MM/AAAA"));
    exigir(opcoes, QStringLiteral("--ate"), QStringLiteral("DD/MM/AAAA"));
    exigir(opcoes, QStringLiteral("--pasta"), QStringLiteral("DIR"));
    PedidoDiario pedido;
    pedido.empresa = opcoes.valor(QStringLiteral("--entidade")).trimmed().rightJustified(3, QLatin1Char('0'));
    pedido.dataInicial = dataDaOpcao(QStringLiteral("--de"), opcoes.valor(QStringLiteral("--de")));
    pedido.dataFinal = dataDaOpcao(QStringLiteral("--ate"), opcoes.valor(QStringLiteral("--ate")));
    pedido.REENVIO = opcoes.tem(QStringLiteral("--reenvio"));
    pedido.pasta = opcoes.valor(QStringLiteral("--pasta"));
    pedido.layouts = opcoes.tem(QStringLiteral("--layouts")) ? layoutsDaOpcao(opcoes.valor(QStringLiteral("--layouts")))
                                                             : layoutsDiarios();
    return pedido;
}

void imprimirGrupos(const ExecucaoDiaria &execucao)
{
    for (const LinhaStatusGrupo &g : execucao.Lista())
        saida() << QStringLiteral("%1  %2").arg(g.legenda.leftJustified(22), legendaEstadoGrupo(g.estado)) << Qt::endl;
}

int executarDiario(const OpcoesLinha &opcoes)
{
    const PedidoDiario pedido = pedidoDaLinha(opcoes);
    ExecucaoDiaria execucao;
    execucao.abrir();
    const ResultadoExecucao resultado = execucao.executar(pedido);
    if (resultado == ResultadoExecucao::NaoIniciada)
        return 2;
    imprimirLista(execucao.gerador().lstArqs);
    imprimirGrupos(execucao);
    imprimirPendentes(execucao.layoutsPendentes());
    saida() << QStringLiteral("Arquivos em: ") << QDir::toNativeSeparators(QDir(pedido.pasta).absolutePath()) << Qt::endl;
    return codigoDeSaida(resultado);
}

const bool registrado = registrarComando(
    {QStringLiteral("diario"),
     QStringLiteral("  diario --entidade NNN --de DD/MM/AAAA --ate DD/MM/AAAA --pasta DIR [--reenvio]\n"
                    "        [--layouts A,B,...]\n"
                    "             gera o pacote diário de arquivos do SIM-AM de uma entidade para o período, na\n"
                    "             pasta DIR (--reenvio: somente as licitações marcadas para o mês da data\n"
                    "             inicial; --layouts: somente os layouts da lista)"),
     {{QStringLiteral("--entidade")}, {QStringLiteral("--de")}, {QStringLiteral("--ate")}, {QStringLiteral("--pasta")},
      {QStringLiteral("--reenvio"), false}, {QStringLiteral("--layouts")}},
     executarDiario});

} // namespace
