// varquel-cli sequencias: the chronological sequence update of one entity (or of every entity)
// and month, without a window. Prints one line per member run and the closing message; messages (the gap warning,
// the lock) go to standard error. Exit status 0, or 2 when the run stopped (entity without
// court code, locked month, gap, error) or nothing was chosen.
//
// With --listar or --definir it manages the stored last numbers instead, as the management
// window does: --listar prepares the rows (every kind, or the one of --chave) and prints them;
// --definir MM=N changes a month's value of the --chave kind under the window's rules (status 1
// when the change is refused).
#include "cli/RegistroComandos.h"
#include "cli/SaidaPadrao.h"
#include "cli/TodasEntidades.h"

#include "core/Erro.h"
#include "data/modulo/EntidadesTCE.h"
#include "data/modulo/TDM.h"
#include "sequences/AberturaSequencias.h"
#include "sequences/AtualizacaoSequencias.h"
#include "sequences/GerenciaSequencias.h"
#include "sequences/RegistroMembros.h"

#include <QTextStream>

namespace {

// Case is ignored, so "MENSAL" is the monthly remittance; an absent --remessa reads as empty and
// also chooses Mensal; any other text throws.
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
    // Width 2 with '0' fill turns 3 into "03" and leaves 11 as "11"; "13", "0" and "x" were
    // refused above.
    return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

// "todos" chooses every member available in this version (and the box that starts none).
void escolherMembros(const QString &lista, PedidoAtualizacao &pedido)
{
    if (lista.trimmed().toLower() == QLatin1String("todos")) {
        // Members whose disponivel() is false are left out silently, not refused.
        for (const MembroSequencia &m : membrosSequencia())
            if (m.disponivel())
                pedido.membros << m.nome;
        pedido.estornoTransferenciaMarcado = true;
        return;
    }
    // Empty pieces such as those from ",," are skipped. Names are trimmed and upper-cased before
    // lookup, so " atualiza_x" matches ATUALIZA_X. The first unknown name throws before any entity
    // runs. A repeated name is appended again.
    for (const QString &nome : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString n = nome.trimmed().toUpper();
        if (!membroPorNome(n))
            throw Erro(QStringLiteral("Rotina de sequência desconhecida: ") + n);
        pedido.membros << n;
    }
}

// Built and checked once for the whole command. The entity code is padded to three digits ("7"
// becomes "007"). When mesDaRemessa fixes the month, --mes is never parsed, so a bad --mes is
// ignored for opening or closing.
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

// The request is taken by value, so each entity in a run over all entities gets its own copy with
// its own code, and the shared request stays unchanged.
ResultadoEntidade atualizarEntidade(PedidoAtualizacao pedido, const QString &entidade, const QString &mexer)
{
    pedido.entidade = entidade;
    const ResultadoAtualizacao resultado = executarAtualizacao(pedido, mexer);
    for (const ResultadoMembro &r : resultado.membros)
        saida() << linhaDoMembro(r) << Qt::endl;
    if (!resultado.mensagemFinal.isEmpty())
        saida() << resultado.mensagemFinal << Qt::endl;
    // Only 0 or 2: the update has no validation-error outcome, and the entity result carries no
    // text.
    return {resultado.sucesso() ? 0 : 2, {}};
}

// ---------------------------------------------------------------- stored last numbers

QString idpessoaDaOpcao(const OpcoesLinha &opcoes)
{
    const QString entidade = opcoes.valor(QStringLiteral("--entidade")).trimmed().rightJustified(3, QLatin1Char('0'));
    // An empty IDPESSOA means the padded code has no entity or no court code; it stops the command
    // before any stored number is read or changed.
    const QString idpessoa = IDPESSOA_RETORNAR(entidade);
    if (idpessoa.isEmpty())
        throw Erro(QStringLiteral("A entidade ") + entidade
                   + QStringLiteral(" não existe ou não possui código do TCE. Verifique em Parâmetros, Config. da Entidade."));
    return idpessoa;
}

QString chaveDaOpcao(const OpcoesLinha &opcoes)
{
    // Upper-cased; empty means every kind, and an unknown key throws with the list of known keys.
    const QString chave = opcoes.valor(QStringLiteral("--chave")).trimmed().toUpper();
    if (!chave.isEmpty() && !chavesGerencia().contains(chave))
        throw Erro(QStringLiteral("Chave desconhecida: ") + chave + QStringLiteral(". As chaves são: ")
                   + chavesGerencia().join(QStringLiteral(", ")));
    return chave;
}

int listarGerencia(const QString &idpessoa, int ano, const QString &chave)
{
    // The preparation is told whether no key was given; if it reports failure, the command ends
    // with 2 before the header is printed.
    if (!atualizarDadosGerencia(DM().Conexao, idpessoa, ano, chave, chave.isEmpty()))
        return 2;
    saida() << QStringLiteral("IDPESSOA   ANO  MES TABELA                               ULTSEQ") << Qt::endl;
    // Rows of other years are read but skipped. Negative field widths left-align IDPESSOA in 10
    // columns and the table in 36, matching the header.
    for (const ValorGerencia &v : lerValoresGerencia(DM().Conexao, idpessoa, chave))
        if (v.ano == ano)
            saida() << QStringLiteral("%1 %2 %3  %4 %5")
                           .arg(v.idpessoa, -10)
                           .arg(v.ano)
                           .arg(v.mes)
                           .arg(v.tabela, -36)
                           .arg(v.ultseq)
                    << Qt::endl;
    return 0;
}

// "--definir 03=120": the month and its new last number.
int definirGerencia(const QString &idpessoa, int ano, const QString &chave, const QString &definicao)
{
    // "03=120" gives month 3 and value 120. "03=1=2" has three parts and is refused. Without "=",
    // the second part is empty and toInt fails.
    const QStringList partes = definicao.split(QLatin1Char('='));
    bool mesOk = false, valorOk = false;
    const int mes = partes.value(0).trimmed().toInt(&mesOk);
    const int valor = partes.value(1).trimmed().toInt(&valorOk);
    // Month 00 is accepted here, unlike the 01 to 12 of the update. The definition is checked
    // before the key, so a malformed one reports its own error even without --chave.
    if (partes.size() != 2 || !mesOk || !valorOk || mes < 0 || mes > 12)
        throw Erro(QStringLiteral("--definir inválido: ") + definicao
                   + QStringLiteral(" (informe o mês, 00 a 12, e o último número: --definir 03=120)"));
    if (chave.isEmpty())
        throw Erro(QStringLiteral("Informe --chave com --definir (veja varquel-cli sequencias --help)."));
    const QString textoMes = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    // A refusal by the management rules gives 1, kept apart from the 2 of a failed listing.
    return editarValorGerencia(DM().Conexao, idpessoa, ano, textoMes, chave, valor) ? 0 : 1;
}

int gerenciarSequencias(const OpcoesLinha &opcoes)
{
    if (!opcoes.tem(QStringLiteral("--entidade")))
        throw Erro(QStringLiteral("Informe --entidade (veja varquel-cli sequencias --help)."));
    const QString idpessoa = idpessoaDaOpcao(opcoes);
    const QString chave = chaveDaOpcao(opcoes);
    const int ano = lerMexer().toInt();
    // --definir takes precedence when both are given; --listar is only a switch that selects this
    // branch.
    if (opcoes.tem(QStringLiteral("--definir")))
        return definirGerencia(idpessoa, ano, chave, opcoes.valor(QStringLiteral("--definir")));
    return listarGerencia(idpessoa, ano, chave);
}

int executarSequencias(const OpcoesLinha &opcoes)
{
    // The management branch is chosen first, so --membros and --mes are not needed there.
    if (opcoes.tem(QStringLiteral("--listar")) || opcoes.tem(QStringLiteral("--definir")))
        return gerenciarSequencias(opcoes);
    if (!opcoes.tem(QStringLiteral("--entidade")) || !opcoes.tem(QStringLiteral("--membros")))
        throw Erro(QStringLiteral("Informe --entidade e --membros (veja varquel-cli --help)."));
    // The request and the year are read before any entity runs, so a bad option stops the command
    // with nothing updated.
    const PedidoAtualizacao pedido = pedidoDaLinha(opcoes);
    const QString mexer = lerMexer();
    if (!pedeTodasEntidades(opcoes))
        return atualizarEntidade(pedido, pedido.entidade, mexer).situacao;
    // Statuses of the entities are combined by executarParaTodas; each call passes the entity's
    // own code.
    return executarParaTodas(
        [&](const EntidadeTCE &entidade) { return atualizarEntidade(pedido, entidade.empresa, mexer); });
}

// Registered at static initialization; --listar is the only option declared without a value.
const bool registrado = registrarComando(
    {QStringLiteral("sequencias"),
     QStringLiteral("  sequencias --entidade NNN --mes MM [--remessa mensal|abertura|encerramento]\n"
                    "             --membros ATUALIZA_X,ATUALIZA_Y|todos\n"
                    "             atualiza as sequências em ordem cronológica de um mês (todos: as rotinas\n"
                    "             disponíveis nesta versão; --entidade todas: cada entidade com código do TCE)\n"
                    "  sequencias --entidade NNN --listar [--chave CHAVE]\n"
                    "             prepara e mostra os últimos números armazenados por chave e mês\n"
                    "  sequencias --entidade NNN --chave CHAVE --definir MM=N\n"
                    "             altera o último número armazenado de um mês (mês travado ou números\n"
                    "             fora de ordem são recusados)"),
     {{QStringLiteral("--entidade")}, {QStringLiteral("--mes")}, {QStringLiteral("--remessa")},
      {QStringLiteral("--membros")}, {QStringLiteral("--listar"), false}, {QStringLiteral("--chave")},
      {QStringLiteral("--definir")}},
     executarSequencias});

} // namespace
