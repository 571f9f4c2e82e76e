/*
 * Builds the accounting diary member and the closing numbers of its debit and credit entries. A
 * monthly run first calls ATUALIZA_LANCTO_FECHADO, which clears the month's SEQ_SAGRES and lists
 * each unnumbered event and day. It then lets numerarMes give each pair one number, continuing
 * past the highest number left in CONDIA_TCE, and moves the product's generator up to the last
 * number given. The diary itself runs through executarMembroTabela with a description cached per
 * remittance, while MesDaNumeracao sets the run's MES_NUMERACAO for that call alone.
 */
#include "sequences/MembrosDiario.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ConexaoFirebird.h"
#include "sequences/MembrosTabela.h"

namespace {

// ---------------------------------------------------------------- the closing sequence

// The month's entries of the entity: its own, and those of any entity on accounts '511' and
// '61111', which the court reads with every entity.
const QString entradasDoMes = QStringLiteral(
    " C.DATAE >= :INICIO AND C.DATAE < :FIM AND (C.BALCO LIKE '511%' OR C.BALCO LIKE '61111%'"
    " OR EXISTS (SELECT 1 FROM TABEMPRESA EU WHERE EU.EMPRESA = C.UG AND EU.CODAUDESP = :IDPESSOA))");

// Clearing first means the month is numbered afresh on every run, and MAX(SEQ_SAGRES) afterwards
// reflects only numbers still held outside this month's entries.
const QString limpaFechamento = QStringLiteral("UPDATE CONDIA_TCE C SET C.SEQ_SAGRES = NULL WHERE C.SEQ_SAGRES IS NOT NULL AND")
    + entradasDoMes;

// The debit and credit entries (IE 2 to 29, all of movement type 2) of one event on one day.
const QString eventosDoMes = QStringLiteral(
    "SELECT DISTINCT C.EVENTO, C.DATAE FROM CONDIA_TCE C WHERE C.SEQ_SAGRES IS NULL AND C.IE BETWEEN 2 AND 29 AND")
    + entradasDoMes;
// IS NOT DISTINCT FROM lets entries with a null EVENTO share one number, since a plain equality
// would never match them.
const QString numeraEvento = QStringLiteral(
    "UPDATE CONDIA_TCE C SET C.SEQ_SAGRES = ? WHERE C.EVENTO IS NOT DISTINCT FROM ? AND C.DATAE = ?"
    " AND C.SEQ_SAGRES IS NULL AND C.IE BETWEEN 2 AND 29 AND")
    + entradasDoMes;

const QString rotuloFechamento = QStringLiteral("DiarioContabilidade.");

// The product's generator follows the highest number given, for its own entries.
void acompanharGerador(ConexaoFirebird &conexao, int ultimo)
{
    // GEN_ID adds the difference between the target and the current value. For example, a
    // generator at 40 and ultimo 57 is advanced by 17 to 57, and a generator above the target is
    // moved back down to it.
    ClientDataSet::consultar(conexao,
                             QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, CAST(? AS BIGINT)"
                                            " - GEN_ID(GEN_CONPLA_SAGRES_ID, 0)) FROM RDB$DATABASE"),
                             {Valor(qint64(ultimo))});
}

// ---------------------------------------------------------------- the diary

// Entries of the opening of the year: balances (IE 0 and 1) and the budget's opening entries on
// '72111' and '82111' on the side that opens them.
const QString entradasDeAbertura = QStringLiteral(
    "(C.IE = 2 AND C.BALCO LIKE '72111%' AND (C.DEBIT <> 0 OR (C.CREDI <> 0 AND C.EVENTO = '0.I.005.1' AND C.GRUPO = 3)))"
    " OR (C.IE = 2 AND C.BALCO LIKE '82111%' AND (C.CREDI <> 0 OR (C.DEBIT <> 0 AND C.EVENTO = '0.I.005.1'"
    " AND C.GRUPO = 4)))");

// Abertura keeps balances and opening entries, and Encerramento keeps IE 31 to 34. Mensal keeps
// everything else, leaving out the IE 2 entries on '511' and '61111', which selecaoDiario takes
// from any entity.
QString filtroDaRemessa(TipoRemessa remessa)
{
    switch (remessa) {
    case TipoRemessa::Abertura:
        return QStringLiteral(" AND (C.IE IN (0, 1) OR ") + entradasDeAbertura + QStringLiteral(")");
    case TipoRemessa::Encerramento:
        return QStringLiteral(" AND C.IE IN (31, 32, 33, 34)");
    case TipoRemessa::Mensal: break;
    }
    return QStringLiteral(" AND C.IE NOT IN (0, 1, 31, 32, 33, 34)"
                          " AND NOT (C.IE = 2 AND (C.BALCO LIKE '511%' OR C.BALCO LIKE '61111%'))"
                          " AND NOT (")
        + entradasDeAbertura + QStringLiteral(")");
}

// The surplus indicator of the entry, else of its account.
const QString indicador = QStringLiteral("COALESCE(NULLIF(TRIM(C.ISF), ''), P.IDENTIFICADOR_SUP_FINAN)");

QString selecaoDiario(TipoRemessa remessa)
{
    // Opening rows are always marked closed with 1. Other rows carry their closing number, or 0
    // when they have none.
    const QString fechado = remessa == TipoRemessa::Abertura ? QStringLiteral("1") : QStringLiteral("COALESCE(C.SEQ_SAGRES, 0)");
    // TIPOMOV is 1 for balances and IE 2 on the four special accounts, 2 for the other IE 2 to 29,
    // and 3 otherwise. ISF is 3 for funded-debt accounts, 9 for '23' and classes 3 to 8, and
    // otherwise follows the indicator: 'F' gives 1, 'P' gives 2, anything else gives 9.
    return QStringLiteral(
               "SELECT CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, CAST(:ANO AS INTEGER) AS ANO,"
               " CAST(:MESNUMERACAO AS CHAR(2)) AS MES, C.DATAE AS DTLAN,"
               " CASE WHEN C.IE IN (0, 1) OR (C.IE = 2 AND (C.BALCO LIKE '511%' OR C.BALCO LIKE '61111%'"
               " OR C.BALCO LIKE '72111%' OR C.BALCO LIKE '82111%')) THEN 1 WHEN C.IE BETWEEN 2 AND 29 THEN 2"
               " ELSE 3 END AS TIPOMOV,"
               " CASE WHEN (C.BALCO LIKE '22%' OR C.BALCO LIKE '211110302%')"
               " AND EXISTS (SELECT 1 FROM CADDIVIDA_FUNDADA DV WHERE DV.BALCO_TCE = C.BALCO) THEN 3"
               " WHEN C.BALCO LIKE '23%' OR SUBSTRING(C.BALCO FROM 1 FOR 1) BETWEEN '3' AND '8' THEN 9"
               " WHEN %1 = 'F' THEN 1 WHEN %1 = 'P' THEN 2 ELSE 9 END AS ISF,"
               " C.BALCO, CAST(:ANO AS INTEGER) AS ANOAPLIC,"
               " CASE WHEN C.DEBIT <> 0 THEN 'D' WHEN C.CREDI <> 0 THEN 'C' END AS TIPONATUR,"
               " CAST(C.DEBIT AS NUMERIC(15,2)) AS DEBIT, CAST(C.CREDI AS NUMERIC(15,2)) AS CREDI,"
               " '9999' AS EVENTOTCE, C.EVENTO AS EVENTOVORN, %2 AS LANC_FECHADO, C.DISCRI AS HISTO,"
               " CASE WHEN C.BALCO LIKE '1%' AND %1 = 'P'"
               " AND SUBSTRING(C.CDCATEC FROM 8 FOR 2) IN ('51', '52', '61', '63', '64', '65', '66')"
               " AND SUBSTRING(C.CDCATEC FROM 5 FOR 2) NOT IN ('70', '71', '72', '73', '74') THEN 1 ELSE 99 END"
               " AS TIPOVARIA, C.SEQUENCIA AS SEQCONDIA_TCE"
               " FROM CONDIA_TCE C"
               " INNER JOIN TABEMPRESA E ON E.EMPRESA = C.UG"
               " INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO"
               " WHERE C.DATAE >= :INICIO AND C.DATAE < :FIM AND (E.CODAUDESP = :IDPESSOA"
               " OR (C.IE IN (2, 34) AND (C.BALCO LIKE '511%' OR C.BALCO LIKE '61111%')))")
               .arg(indicador, fechado)
        + filtroDaRemessa(remessa);
}

// One description per remittance; the rows recorded under the diary's month (see the header).
DefinicaoTabela definicaoDiario(TipoRemessa remessa)
{
    // Rows are numbered in date order, with the CONDIA_TCE sequence breaking ties within a day.
    DefinicaoTabela d = membroDoMesEmDiante("ATUALIZA_DIARIOCONTABILIDADE", "Diário Contabilidade.",
                                            "DIARIOCONTABILIDADE", "DiarioContabilidade", "PR_DIARIOCONTABILIDADE",
                                            selecaoDiario(remessa), "DTLAN;SEQCONDIA_TCE");
    // MES is a two-character month, so "13" sorts after "12" and "00" sorts before "01". A closing
    // run rebuilds only "13", and its numbers follow all rows of "00" to "12" of the same year and
    // entity.
    d.reconstruidas = QStringLiteral("MES >= :MESNUMERACAO AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    d.anteriores = QStringLiteral("MES < :MESNUMERACAO AND ANO = :ANO AND IDPESSOA = :IDPESSOA");
    return d;
}

const DefinicaoTabela &diarioDaRemessa(TipoRemessa remessa)
{
    // Function-local statics build each SQL text once and keep the returned reference valid for
    // the rest of the program.
    static const DefinicaoTabela mensal = definicaoDiario(TipoRemessa::Mensal);
    static const DefinicaoTabela abertura = definicaoDiario(TipoRemessa::Abertura);
    static const DefinicaoTabela encerramento = definicaoDiario(TipoRemessa::Encerramento);
    switch (remessa) {
    case TipoRemessa::Abertura: return abertura;
    case TipoRemessa::Encerramento: return encerramento;
    case TipoRemessa::Mensal: break;
    }
    return mensal;
}

QString mesDoDiario(const ExecucaoSequencias &e)
{
    switch (e.remessa) {
    case TipoRemessa::Abertura: return QStringLiteral("00");
    case TipoRemessa::Encerramento: return QStringLiteral("13");
    case TipoRemessa::Mensal: break;
    }
    return e.MES1;
}

// The diary's month holds for the member only.
class MesDaNumeracao {
public:
    // The month is set for the member's run and cleared on destruction, even when the run throws.
    // Copying is deleted so that only one object clears it.
    MesDaNumeracao(ExecucaoSequencias &e, const QString &mes) : m_e(e) { m_e.MES_NUMERACAO = mes; }
    ~MesDaNumeracao() { m_e.MES_NUMERACAO.clear(); }
    MesDaNumeracao(const MesDaNumeracao &) = delete;
    MesDaNumeracao &operator=(const MesDaNumeracao &) = delete;

private:
    ExecucaoSequencias &m_e;
};

} // namespace

Numeracao ATUALIZA_LANCTO_FECHADO(ExecucaoSequencias &execucao)
{
    ConexaoFirebird &conexao = execucao.conexao();
    {
        Aguarde limpeza(QStringLiteral("Aguarde: Refazendo Sequência de Fechamento de Débito X Crédito. "
                                       "Atualização Demorada!"),
                        rotuloFechamento);
        const ConsultaMembro c = comValoresDaExecucao(execucao, limpaFechamento);
        conexao.executar(c.sql, c.parametros);
    }
    // Adding 1 makes the month's numbers start past every number still held by other months or
    // entities.
    const int inicio = primeiroInteiro(conexao, QStringLiteral("SELECT MAX(SEQ_SAGRES) FROM CONDIA_TCE"), {}) + 1;
    const ConsultaMembro eventos = comValoresDaExecucao(execucao, eventosDoMes + QStringLiteral(" ORDER BY 1, 2"));
    ClientDataSet cds = ClientDataSet::consultar(conexao, eventos.sql, eventos.parametros);
    const ConsultaMembro numera = comValoresDaExecucao(execucao, numeraEvento);
    std::vector<RegistroParaNumerar> registros;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        RegistroParaNumerar r;
        // The key holds the event and the day, followed by the run's values, in the order the
        // update's markers take them after the number.
        r.chave = {cds.campo(0).valor(), cds.campo(1).valor()};
        r.chave.insert(r.chave.end(), numera.parametros.begin(), numera.parametros.end());
        registros.push_back(std::move(r));
    }
    const Numeracao feita =
        numerarMes(execucao, rotuloFechamento, {numera.sql}, registros, inicio, {},
                   QStringLiteral("Aguarde: Atualizando sequência de Fechamento de Débito X Crédito."));
    // The generator is moved only when at least one number was given.
    if (feita.registros > 0)
        acompanharGerador(conexao, feita.ultimo());
    return feita;
}

Numeracao ATUALIZA_DIARIOCONTABILIDADE(ExecucaoSequencias &execucao)
{
    // Only a monthly remittance renumbers the closing sequence before the diary is built, and its
    // result is not returned.
    if (execucao.remessa == TipoRemessa::Mensal)
        ATUALIZA_LANCTO_FECHADO(execucao);
    MesDaNumeracao mes(execucao, mesDoDiario(execucao));
    return executarMembroTabela(execucao, diarioDaRemessa(execucao.remessa));
}
