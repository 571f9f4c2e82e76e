// varquel-cli sequencias: the chronological sequence update of one entity (or of every entity)
// and month, without a window. Prints one line per member run and the closing message; messages (the gap warning,
// the lock) go to standard error. Exit status 0, or 2 when the run stopped (entity without
// court code, locked month, gap, error) or nothing was chosen.
#include "cli/RegistroComandos.h"
#include "cli/SaidaPadrao.h"
#include "cli/TodasEntidades.h"

#include "core/Erro.h"
#include "sequences/AberturaSequencias.h"
#include "sequences/AtualizacaoSequencias.h"
#include "sequences/RegistroMembros.h"

#include <QTextStream>

namespace {

TipoRemessa remessaDaOpcao(const QString &texto)
{
    const QString t = texto.toLower();
    if (t.isEmpty() || t == QLatin1String("mensal"))
        return TipoRemessa::Mensal;
    if (t == QLatin1String("abertura"))
        return TipoRemessa::Abertura;
    if (t == QLatin1String("encerramento"))
        return TipoRemessa::Encerramento;
    throw Erro(QStringLiteral("Remessa inválida: ") + texto + QStringLiteral(" (mensal, abertura ou encerramento)"));
}

// "3" or "03"; the opening and closing remittances fix their own month.
QString mesDaOpcao(const QString &texto)
{
    bool ok = false;
    const int mes = texto.trimmed().toInt(&ok);
    if (!ok || mes < 1 || mes > 12)
        throw Erro(QStringLiteral("Mês inválido: ") + texto + QStringLiteral(" (01 a 12)"));
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// "todos" chooses every member available in this version (and the box that starts none).
void escolherMembros(const QString &lista, PedidoAtualizacao &pedido)
{
    if (lista.trimmed().toLower() == QLatin1String("todos")) {
        for (const MembroSequencia &m : membrosSequencia())
            if (m.disponivel())
                pedido.membros << m.nome;
        pedido.estornoTransferenciaMarcado = true;
        return;
    }
    for (const QString &nome : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString n = nome.trimmed().toUpper();
        if (!membroPorNome(n))
            throw Erro(QStringLiteral("Rotina de sequência desconhecida: ") + n);
        pedido.membros << n;
    }
}

PedidoAtualizacao pedidoDaLinha(const OpcoesLinha &opcoes)
{
    PedidoAtualizacao pedido;
    pedido.remessa = remessaDaOpcao(opcoes.valor(QStringLiteral("--remessa")));
    pedido.entidade = opcoes.valor(QStringLiteral("--entidade")).trimmed().rightJustified(3, QLatin1Char('0'));
    const QString fixado = mesDaRemessa(pedido.remessa);
    pedido.mes = fixado.isEmpty() ? mesDaOpcao(opcoes.valor(QStringLiteral("--mes"))) : fixado;
    escolherMembros(opcoes.valor(QStringLiteral("--membros")), pedido);
    return pedido;
}

QString linhaDoMembro(const ResultadoMembro &r) { return r.nome + QStringLiteral(": ") + textoResultado(r); }

ResultadoEntidade atualizarEntidade(PedidoAtualizacao pedido, const QString &entidade, const QString &mexer)
{
    pedido.entidade = entidade;
    const ResultadoAtualizacao resultado = executarAtualizacao(pedido, mexer);
    for (const ResultadoMembro &r : resultado.membros)
        saida() << linhaDoMembro(r) << Qt::endl;
    if (!resultado.mensagemFinal.isEmpty())
        saida() << resultado.mensagemFinal << Qt::endl;
    return {resultado.sucesso() ? 0 : 2, {}};
}

int executarSequencias(const OpcoesLinha &opcoes)
{
    if (!opcoes.tem(QStringLiteral("--entidade")) || !opcoes.tem(QStringLiteral("--membros")))
        throw Erro(QStringLiteral("Informe --entidade e --membros (veja varquel-cli --help)."));
    const PedidoAtualizacao pedido = pedidoDaLinha(opcoes);
    const QString mexer = lerMexer();
    if (!pedeTodasEntidades(opcoes))
        return atualizarEntidade(pedido, pedido.entidade, mexer).situacao;
    return executarParaTodas(
        [&](const EntidadeTCE &entidade) { return atualizarEntidade(pedido, entidade.empresa, mexer); });
}

const bool registrado = registrarComando(
    {QStringLiteral("sequencias"),
     QStringLiteral("  sequencias --entidade NNN --mes MM [--remessa mensal|abertura|encerramento]\n"
                    "             --membros ATUALIZA_X,ATUALIZA_Y|todos\n"
                    "             atualiza as sequências em ordem cronológica de um mês (todos: as rotinas\n"
                    "             disponíveis nesta versão; --entidade todas: cada entidade com código do TCE)"),
     {{QStringLiteral("--entidade")}, {QStringLiteral("--mes")}, {QStringLiteral("--remessa")},
      {QStringLiteral("--membros")}},
     executarSequencias});

} // namespace
