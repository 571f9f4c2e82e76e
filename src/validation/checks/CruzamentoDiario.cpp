/*
 * Runs the court's cross-check rules. The journal query is built here from the rule's filter; the
 * layout query comes with the rule. Both are filled with the check's arguments and read into lists
 * of (account, cents) totals, which are merged by account and compared pair by pair. The layout
 * side reads through DM().CdsAux3 and the journal side through DM().CdsAux4, in that order. Each
 * unequal pair becomes one log entry under the rule's ARQUIVO, and conferirRegras chains rules,
 * telling whether any logged.
 */
#include "validation/checks/CruzamentoDiario.h"

#include "core/Erro.h"
#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"

namespace {

using namespace TMSG;

// One total read from a query: its account (empty for a one-row total) and its cents.
struct Total {
    QString chave;
    qint64 centavos = 0;
};

// The two totals of one account (or of the whole rule).
struct Confronto {
    QString chave;
    qint64 arquivo = 0;
    qint64 diario = 0;
};

// A query without a CHAVE column gives an empty key, so one-row totals on both sides meet under
// that same key in confrontar. Keys are trimmed so surrounding blanks do not split one account in
// two, and TOTAL is turned into whole cents by centavos.
QList<Total> lerTotais(ConsultaDM &cds, const QString &sql)
{
    QList<Total> totais;
    percorrer(cds, sql, [&](const ClientDataSet &linha, int) {
        const Campo chave = linha.procurarCampo(QStringLiteral("CHAVE"));
        totais.append({chave.valido() ? chave.comoTexto().trimmed() : QString(),
                       centavos(linha.campo(QStringLiteral("TOTAL")).comoDecimal())});
    });
    return totais;
}

// The layout's totals in their order, then the accounts only the journal has.
QList<Confronto> confrontar(const QList<Total> &arquivo, const QList<Total> &diario)
{
    // Example: layout [(1231, 500)] and journal [(1231, 300), (1243, 200)] give [(1231, 500, 300),
    // (1243, 0, 200)], so an account only the journal has is compared with a layout zero. A
    // journal key met twice is added into one entry; a layout key met twice stays two entries, and
    // the journal amount goes to the first.
    QList<Confronto> confrontos;
    for (const Total &t : arquivo)
        confrontos.append({t.chave, t.centavos, 0});
    for (const Total &t : diario) {
        auto igual = [&](const Confronto &c) { return c.chave == t.chave; };
        const auto it = std::find_if(confrontos.begin(), confrontos.end(), igual);
        if (it != confrontos.end())
            it->diario += t.centavos;
        else
            confrontos.append({t.chave, 0, t.centavos});
    }
    return confrontos;
}

QString somaDoDiario(SinalDiario sinal)
{
    // COALESCE gives 0 instead of NULL when no line matches, and the cast rounds to the cent like
    // the layout totals. Example: debits 100.00 and credits 30.00 give 70.00 for
    // DebitosMenosCreditos and -70.00 for CreditosMenosDebitos.
    const QString debitos = QStringLiteral("CAST(COALESCE(SUM(A.DEBIT), 0) AS NUMERIC(14,2))");
    const QString creditos = QStringLiteral("CAST(COALESCE(SUM(A.CREDI), 0) AS NUMERIC(14,2))");
    return sinal == SinalDiario::DebitosMenosCreditos ? debitos + QStringLiteral(" - ") + creditos
                                                      : creditos + QStringLiteral(" - ") + debitos;
}

QString condicaoPeriodo(PeriodoDiario periodo)
{
    switch (periodo) {
    // {MES} is left for the later filling; the year condition is always in consultaDiario, so Ano
    // adds nothing.
    case PeriodoDiario::Mes: return QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) = {MES}\r\n");
    case PeriodoDiario::Janeiro: return QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) = 1\r\n");
    case PeriodoDiario::Ano: break;
    }
    return QString();
}

// "A.BALCO LIKE '6313%' OR A.BALCO LIKE '6221303%'"
QString condicaoContas(const QStringList &contas)
{
    QStringList termos;
    for (const QString &conta : contas)
        termos << QStringLiteral("A.BALCO LIKE ") + sqlTexto(conta + QLatin1Char('%'));
    return termos.join(QStringLiteral(" OR "));
}

QString condicaoEventos(const QStringList &eventos)
{
    if (eventos.isEmpty())
        return QString();
    QStringList literais;
    for (const QString &evento : eventos)
        literais << sqlTexto(evento);
    return QStringLiteral("AND A.EVENTO IN (") + literais.join(QStringLiteral(", ")) + QStringLiteral(")\r\n");
}

QString condicaoIE(const QString &condicao)
{
    // A rule's own condition replaces the usual exclusion rather than adding to it.
    if (condicao.isEmpty())
        return QStringLiteral("AND A.IE NOT IN ('0', '1', '31', '32', '33', '34')\r\n");
    return QStringLiteral("AND ") + condicao + QStringLiteral("\r\n");
}

QString comConta(QString texto, const QString &conta)
{
    // The one-total rules, whose texts hold no %1, pass an empty key and get their texts back
    // unchanged.
    return texto.replace(QStringLiteral("%1"), conta);
}

} // namespace

namespace TMSG {

const RegraCruzamento &regraCruzamento(int numero)
{
    for (const RegraCruzamento &regra : regrasCruzamento())
        if (regra.numero == numero)
            return regra;
    // An unknown number throws; inside conferirRegras that stops the run after earlier rules may
    // already have logged.
    throw Erro(QStringLiteral("Regra de cruzamento desconhecida: ") + QString::number(numero));
}

QString consultaDiario(const RegraCruzamento &regra)
{
    const FiltroDiario &f = regra.diario;
    // Per account, BALCO goes out as CHAVE and the sum is grouped by it, one row per account;
    // otherwise the query gives one aggregate row. {ENTIDADE}, {ANO} and {MES} stay for preencher.
    const QString chave = regra.porConta ? QStringLiteral("A.BALCO AS CHAVE, ") : QString();
    const QString agrupamento = regra.porConta ? QStringLiteral("GROUP BY A.BALCO\r\nORDER BY A.BALCO") : QString();
    return QStringLiteral("SELECT ") + chave + somaDoDiario(f.sinal) + QStringLiteral(" AS TOTAL\r\n")
           + QStringLiteral("FROM CONDIA_TCE A\r\n"
                            "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.UG\r\n"
                            "WHERE B.CODAUDESP = {ENTIDADE}\r\n"
                            "AND EXTRACT(YEAR FROM A.DATAE) = {ANO}\r\n")
           + condicaoPeriodo(f.periodo) + QStringLiteral("AND A.BALCO IS NOT NULL\r\nAND (")
           + condicaoContas(f.contas) + QStringLiteral(")\r\n") + condicaoEventos(f.eventos)
           + condicaoIE(f.condicaoIE) + agrupamento;
}

QString descricaoCruzamento(const RegraCruzamento &regra, const QString &conta, qint64 totalArquivo,
                            qint64 totalDiario)
{
    // The sign text follows the rule's journal sign, so the message names the same subtraction the
    // query made.
    const QString sinal = regra.diario.sinal == SinalDiario::CreditosMenosDebitos
                              ? QStringLiteral("Créditos - Débitos")
                              : QStringLiteral("Débitos - Créditos");
    return QStringLiteral("REGRA ") + QString::number(regra.numero) + QStringLiteral(": ")
           + comConta(regra.somaArquivo, conta) + QStringLiteral(" com o valor ") + mascaraValor(totalArquivo)
           + QStringLiteral(" é diferente ") + QStringLiteral("\r") + QStringLiteral(" do total de (") + sinal
           + QStringLiteral(") da conta ") + comConta(regra.nomeConta, conta) + QStringLiteral(" ")
           + QStringLiteral("\r") + QStringLiteral(" com o valor ") + mascaraValor(totalDiario)
           + QStringLiteral(" contabilizado no módulo Diário.");
}

QString resolverCruzamento(const RegraCruzamento &regra, const QString &conta)
{
    return QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a conta iniciada com ")
           + comConta(regra.contaDiario, conta) + QStringLiteral(" \r do módulo Diário Razão.\r 2 - ")
           + regra.passoModulo + QStringLiteral(" ");
}

bool conferir(const RegraCruzamento &regra, const ArgumentosVerificacao &args)
{
    const QList<Total> arquivo = lerTotais(DM().CdsAux3, preencher(regra.consultaArquivo, args));
    const QList<Total> diario = lerTotais(DM().CdsAux4, preencher(consultaDiario(regra), args));
    const QList<Confronto> confrontos = confrontar(arquivo, diario);
    bool registrou = false;
    // i + 1 is the pair's place in the merged list, counting equal pairs too, so the numbers of
    // the logged entries can have gaps.
    for (qsizetype i = 0; i < confrontos.size(); ++i) {
        const Confronto &c = confrontos[i];
        if (c.arquivo == c.diario)
            continue;
        Log(regra.arquivo, descricaoCruzamento(regra, c.chave, c.arquivo, c.diario), resolverCruzamento(regra, c.chave),
            int(i + 1));
        registrou = true;
    }
    return registrou;
}

bool conferirRegras(std::initializer_list<int> numeros, const ArgumentosVerificacao &args)
{
    bool registrou = false;
    for (int numero : numeros)
        registrou = conferir(regraCruzamento(numero), args) || registrou;
    return registrou;
}

} // namespace TMSG
