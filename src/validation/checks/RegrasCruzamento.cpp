// The court's cross-check rules of a month's layouts with the accounting journal, as data. The
// layout totals are rounded to the cent in their queries, like the journal totals.
#include "validation/checks/CruzamentoDiario.h"

namespace {

using namespace TMSG;

// Allocations of the entity (D = DESDIS, T = TABEMPRESA).
const QString fichasDaEntidade = QStringLiteral(
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA\r\n"
    "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n"
    "WHERE T.CODAUDESP = {ENTIDADE}\r\n");
// Commitments of earlier years: extra-budgetary allocations on accounts '3211...'.
const QString restosAPagar = QStringLiteral("AND D.EXTRA = 'S' AND D.BALCO LIKE '3211%'\r\n");
// The commitment cycle: budgetary allocations, and those of earlier years.
const QString escopoEmpenho =
    QStringLiteral("AND (D.EXTRA = 'N' OR (D.EXTRA = 'S' AND D.BALCO LIKE '3211%'))\r\n");

// Both month and year of the same column, since the month alone would also take that month of
// other years. Example with E.DATAE: AND EXTRACT(MONTH FROM E.DATAE) = {MES} AND EXTRACT(YEAR FROM
// E.DATAE) = {ANO}, then a line break for the next fragment.
QString noMes(const QString &coluna)
{
    return QStringLiteral("AND EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = {MES} AND EXTRACT(YEAR FROM ")
           + coluna + QStringLiteral(") = {ANO}\r\n");
}

// ---- Commitment cycle

QString empenhos()
{
    // Rule 5174: commitments of the month on budgetary allocations only; the inner join with
    // DESFOR leaves out commitments whose CODIF has no row there. The journal side is credits
    // minus debits of 6221301 on events 2.R.001 and 2.R.002.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(E.VADEM), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM DESPES E\r\n"
                          "INNER JOIN DESFOR F ON F.CODIF = E.CODIF\r\n")
           + fichasDaEntidade + QStringLiteral("AND D.EXTRA = 'N'\r\n") + noMes(QStringLiteral("E.DATAE"));
}

QString restosInscritos(const QString &processados)
{
    // processados is spliced in as SQL, so callers pass it with its quotes ('N' for 5107, 'S' for
    // 5108); a null RPROC counts as 'N'. Only positive commitments count, dated by DT_INSERIR
    // rather than DATAE.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(E.VADEM), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM DESPES E\r\n")
           + fichasDaEntidade + restosAPagar + QStringLiteral("AND COALESCE(D.RPROC, 'N') = ") + processados
           + QStringLiteral("\r\nAND E.VADEM > 0\r\n") + noMes(QStringLiteral("E.DT_INSERIR"));
}

QString liquidacoes(const QString &escopo)
{
    // escopo is a whole AND line: escopoEmpenho for 5179, restosAPagar for 5180. Allocations with
    // RPROC 'S' never enter, and a liquidation is dated by V.DATAE.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(V.VADEM), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM VIEWLIQ V\r\n"
                          "INNER JOIN DESPES E ON E.PKEMP = V.PKEMP\r\n")
           + fichasDaEntidade + escopo + QStringLiteral("AND COALESCE(D.RPROC, 'N') = 'N'\r\n")
           + noMes(QStringLiteral("V.DATAE"));
}

QString pagamentos(const QString &escopo)
{
    // escopo is budgetary allocations for 5197 and restosAPagar for 5198. With no RPROC condition
    // here, 5198 takes payments of both RPROC kinds, and its journal side joins 6314 and 6322.
    // Only positive values count, dated by DTLAN.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(P.VALOR), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM RATEIO_PAGAMENTO P\r\n"
                          "INNER JOIN DESPES E ON E.PKEMP = P.PKEMP\r\n")
           + fichasDaEntidade + escopo + QStringLiteral("AND P.VALOR > 0\r\n") + noMes(QStringLiteral("P.DTLAN"));
}

// ---- Budget

QString receitaOrcada()
{
    // Rule 5144: no date condition, the whole budget of the entity, set against the January lines
    // of 5211. The text ends after the WHERE with no line break, so it has to stay the last
    // fragment.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(R.TOTOR), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM RECORC R\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = R.EMPRESA\r\n"
                          "WHERE T.CODAUDESP = {ENTIDADE}");
}

// Budgetary revenue allocations of the entity (R = RECDIS) with their origin code (C = RECTAB);
// `origem` tells which: "NOT LIKE '9%'" (revenues) or "LIKE '9%'" (deductions).
QString fichasDeReceita(const QString &origem)
{
    // The LEFT JOIN keeps codes missing from RECTAB, which then test their own CODRE. Example:
    // origem "LIKE '9%'" gives AND COALESCE(C.CODRE_ORIGEM, R.CODRE) LIKE '9%', the deductions;
    // "NOT LIKE '9%'" takes the revenues.
    return QStringLiteral("INNER JOIN TABEMPRESA T ON T.EMPRESA = R.EMPRESA\r\n"
                          "LEFT JOIN RECTAB C ON C.CODRE = R.CODRE\r\n"
                          "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
                          "AND R.EXTRA = 'N'\r\n"
                          "AND COALESCE(C.CODRE_ORIGEM, R.CODRE) ")
           + origem + QStringLiteral("\r\n");
}

// soma is an SQL expression inside SUM: 5149 passes R.TOTOR; 5150 passes -R.TOTOR, giving the
// deductions as a negative total to set against credits minus debits of 52112. No date condition
// here; the journal side takes January.
QString previsaoInicial(const QString &soma, const QString &origem)
{
    return QStringLiteral("SELECT CAST(COALESCE(SUM(") + soma
           + QStringLiteral("), 0) AS NUMERIC(14,2)) AS TOTAL\r\nFROM RECDIS R\r\n") + fichasDeReceita(origem);
}

QString reestimativas(const QString &origem)
{
    // Only the fiscal year of A.DTLAN, no month, matching the journal period Ano of 5152 and 5153;
    // zero entries are skipped.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(A.VALOR), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM RECALP A\r\n"
                          "INNER JOIN RECDIS R ON R.FICHA = A.FICHA\r\n")
           + fichasDeReceita(origem)
           + QStringLiteral("AND A.VALOR <> 0\r\nAND EXTRACT(YEAR FROM A.DTLAN) = {ANO}\r\n");
}

QString dotacaoInicial()
{
    // Rule 5154: initial appropriations of budgetary allocations, with no date, set against the
    // whole year of 5221101.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(D.DOTAC), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM DESDIS D\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n"
                          "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
                          "AND D.EXTRA = 'N'\r\n"
                          "AND D.DOTAC <> 0\r\n");
}

// Increases of allocations by the decrees of the month; `credito` picks the kind of credit.
QString creditosAdicionais(const QString &credito)
{
    // Decrees are dated by C.DTLAN and only positive increases count. credito follows the final
    // AND with no line break, so it must stay the last fragment of the query.
    return QStringLiteral("SELECT CAST(COALESCE(SUM(A.VALOR), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
                          "FROM DESALD A\r\n"
                          "INNER JOIN DESDIS D ON D.FICHA = A.FICHA\r\n"
                          "INNER JOIN CADDECRETO C ON C.DECRETO = A.DECRETO\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA\r\n"
                          "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
                          "AND COALESCE(A.VALOR, 0) > 0\r\n")
           + noMes(QStringLiteral("C.DTLAN")) + QStringLiteral("AND ") + credito;
}
// Special and extraordinary credits open allocations without an appropriation; every other
// increase is a supplementary credit.
const QString creditoEspecial = QStringLiteral("COALESCE(D.DOTAC, 0) = 0 AND D.CREDITO = 'ES'");
// Special and extraordinary credits both need DOTAC null or zero; they differ only in D.CREDITO.
const QString creditoExtraordinario = QStringLiteral("COALESCE(D.DOTAC, 0) = 0 AND D.CREDITO = 'EX'");
// The complement of the two conditions above. COALESCE on CREDITO makes a null kind count as
// supplementary instead of leaving NOT(...) unknown and the row out. So each positive increase
// falls under exactly one of rules 5160, 5161 and 5162. Example: DOTAC 0 with CREDITO null is
// supplementary, and so is DOTAC 500 with CREDITO 'ES'.
const QString creditoSuplementar =
    QStringLiteral("NOT (COALESCE(D.DOTAC, 0) = 0 AND COALESCE(D.CREDITO, '') IN ('ES', 'EX'))");

// The year's schedule of a table with the twelve monthly columns VJANEIRO ... VDEZEMBRO.
QString cronograma(const QString &tabela)
{
    // Each month column gets its own COALESCE, since one null column would make that row's sum
    // null and SUM would skip the row. tabela is spliced as a name: PREREC for 5163, CRODES for
    // 5166. The year's schedule is set against the month's journal lines.
    return QStringLiteral(
               "SELECT CAST(COALESCE(SUM(COALESCE(P.VJANEIRO, 0) + COALESCE(P.VFEVEREIRO, 0) + COALESCE(P.VMARCO, 0)"
               " + COALESCE(P.VABRIL, 0) + COALESCE(P.VMAIO, 0) + COALESCE(P.VJUNHO, 0) + COALESCE(P.VJULHO, 0)"
               " + COALESCE(P.VAGOSTO, 0) + COALESCE(P.VSETEMBRO, 0) + COALESCE(P.VOUTUBRO, 0)"
               " + COALESCE(P.VNOVEMBRO, 0) + COALESCE(P.VDEZEMBRO, 0)), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
               "FROM ")
           + tabela
           + QStringLiteral(" P\r\n"
                            "INNER JOIN TABEMPRESA T ON T.EMPRESA = P.EMPRESA\r\n"
                            "WHERE T.CODAUDESP = {ENTIDADE}");
}

// ---- Plan and assets

// The values of the fiscal year of the plan's actions moved in the month: ANO1 for the law's
// first year, ANO2 for the second ...
QString acoesDoPPA()
{
    // The CASE picks the column by how many years {ANO} lies after the law's first year ANOINI:
    // offset 0 takes ANO1, offset 2 takes ANO3, and offsets outside 0 to 3 add nothing. The entity
    // is matched on M.IDPESSOA directly, without TABEMPRESA. Rule 5031 sets this against debits
    // minus credits of 511 with A.IE = 2.
    return QStringLiteral(
        "SELECT CAST(COALESCE(SUM(CASE {ANO} - L.ANOINI WHEN 0 THEN A.ANO1 WHEN 1 THEN A.ANO2"
        " WHEN 2 THEN A.ANO3 WHEN 3 THEN A.ANO4 ELSE 0 END), 0) AS NUMERIC(14,2)) AS TOTAL\r\n"
        "FROM PR_MOVIMENTOACAO M\r\n"
        "INNER JOIN PPA_ACOES A ON A.CODACAO = M.CODACAO\r\n"
        "INNER JOIN PPA_CADASTRO L ON L.CODLEI = M.CODLEI\r\n"
        "WHERE M.IDPESSOA = {ENTIDADE}\r\n"
        "AND M.TABELA = 'PPA_CADASTRO'\r\n"
        "AND EXTRACT(MONTH FROM M.DTMOV) = {MES} AND EXTRACT(YEAR FROM M.DTMOV) = {ANO}\r\n");
}

// Per account of the court's plan, the movements of the entity's assets before the fiscal year.
QString bensAnteriores(const QString &contas)
{
    // CHAVE is the court-plan code, which confrontar matches against the journal's BALCO as plain
    // text, so both sides must write an account the same way. The sum takes only movements of
    // years before {ANO}, and its rules set it against the journal's opening entries (ieAbertura).
    // contas is an OR chain placed inside parentheses, and NUMERIC(18,2) is wider than the other
    // totals.
    return QStringLiteral("SELECT P.CODIGO_CPL_PAT AS CHAVE, CAST(COALESCE(SUM(M.VALOR_MOV), 0) AS NUMERIC(18,2)) AS TOTAL\r\n"
                          "FROM PT_MOVBEM M\r\n"
                          "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = P.EMPRESA_PAT\r\n"
                          "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
                          "AND EXTRACT(YEAR FROM M.DATA_MOV) < {ANO}\r\n"
                          "AND (")
           + contas + QStringLiteral(")\r\nGROUP BY P.CODIGO_CPL_PAT\r\nORDER BY P.CODIGO_CPL_PAT");
}

// Liquidation events of rule 5179; rule 5180 keeps only 3.R.054 of them.
const QStringList eventosLiquidacao = {QStringLiteral("3.R.004"), QStringLiteral("3.R.009"), QStringLiteral("3.R.018"),
                                       QStringLiteral("3.R.023"), QStringLiteral("3.R.054")};
// A condition on A.IE that replaces the usual exclusion and selects these kinds instead; used by
// 5107, 5108, 5075 and 5076.
const QString ieAbertura = QStringLiteral("A.IE IN (0, 1)");

// Takes the FiltroDiario fields in another order (contas, sinal, periodo, then eventos and
// condicaoIE), so rules can leave out the last two: empty eventos means any event, and empty
// condicaoIE means the usual exclusion.
FiltroDiario diario(QStringList contas, SinalDiario sinal, PeriodoDiario periodo, QStringList eventos = {},
                    QString condicaoIE = {})
{
    return FiltroDiario{std::move(contas), std::move(eventos), std::move(condicaoIE), sinal, periodo};
}

// Short names for the table below: DmC and CmD pick the journal sign; Mes, Janeiro and Ano pick
// the period.
constexpr auto DmC = SinalDiario::DebitosMenosCreditos;
constexpr auto CmD = SinalDiario::CreditosMenosDebitos;
constexpr auto Mes = PeriodoDiario::Mes;
constexpr auto Janeiro = PeriodoDiario::Janeiro;
constexpr auto Ano = PeriodoDiario::Ano;

// Each brace fills a RegraCruzamento in field order: numero, arquivo, somaArquivo, contaDiario,
// nomeConta, passoModulo, consultaArquivo, diario, then porConta, which stays false except in 5075
// and 5076. The list is not in numeric order; regraCruzamento searches it by number, so its order
// only shows through regrasCruzamento.
QList<RegraCruzamento> criarRegras()
{
    // SQL literals with their quotes, for restosInscritos.
    const QString q = QStringLiteral("'N'"), s = QStringLiteral("'S'");
    // Shared start of passoModulo in the commitment and payment rules 5174 to 5198.
    const QString verifiqueValores = QStringLiteral("Verifique os valores ");
    // Rules with two journal prefixes (5179, 5198) still compare a single total, since porConta is
    // false and the journal query adds both accounts' lines. In 5075 and 5076, somaArquivo,
    // contaDiario and nomeConta hold %1, which descricaoCruzamento and resolverCruzamento replace
    // with each account's CHAVE.
    return {
        {5031, QStringLiteral("MovimentoAcaoAno"), QStringLiteral("A soma dos valores das Ações do PPA movimentadas no mês"),
         QStringLiteral("5.1.1"), QStringLiteral("5.1.1 - PPA-APROVADO"),
         QStringLiteral("Verifique os valores das Ações do Módulo PPA."), acoesDoPPA(),
         diario({QStringLiteral("511")}, DmC, Mes, {}, QStringLiteral("A.IE = 2"))},
        {5107, QStringLiteral("MovimentoContabilMensal"),
         QStringLiteral("A soma dos Empenhos de Restos a Pagar Não Processados inscritos no mês"), QStringLiteral("5.3.1"),
         QStringLiteral("5.3.1 (INSCRIÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS)"),
         QStringLiteral("Verifique os Empenhos de Restos a Pagar do Módulo Contas."), restosInscritos(q),
         diario({QStringLiteral("531")}, DmC, Mes, {}, ieAbertura)},
        {5108, QStringLiteral("MovimentoContabilMensal"),
         QStringLiteral("A soma dos Empenhos de Restos a Pagar Processados inscritos no mês"), QStringLiteral("5.3.2"),
         QStringLiteral("5.3.2 (INSCRIÇÃO DE RESTOS A PAGAR PROCESSADOS)"),
         QStringLiteral("Verifique os Empenhos de Restos a Pagar do Módulo Contas."), restosInscritos(s),
         diario({QStringLiteral("532")}, DmC, Mes, {}, ieAbertura)},
        {5144, QStringLiteral("ConsolidacaoLOA"), QStringLiteral("A soma da Receita Orçada da LOA"), QStringLiteral("5.2.1.1"),
         QStringLiteral("5.2.1.1 (PREVISÃO DA RECEITA)"), QStringLiteral("Verifique a Receita Orçada do Módulo Orçamento."),
         receitaOrcada(), diario({QStringLiteral("5211")}, DmC, Janeiro)},
        {5149, QStringLiteral("PrevisaoInicialReceita"), QStringLiteral("A soma da Previsão Inicial da Receita"),
         QStringLiteral("5.2.1.1.1"), QStringLiteral("5.2.1.1.1 (PREVISÃO INICIAL DA RECEITA BRUTA)"),
         QStringLiteral("Verifique as Fichas de Receita do Módulo Orçamento."),
         previsaoInicial(QStringLiteral("R.TOTOR"), QStringLiteral("NOT LIKE '9%'")),
         diario({QStringLiteral("52111")}, DmC, Janeiro)},
        {5150, QStringLiteral("PrevisaoInicialReceita"), QStringLiteral("A soma das Deduções da Previsão Inicial da Receita"),
         QStringLiteral("5.2.1.1.2"), QStringLiteral("5.2.1.1.2 ((-) DEDUÇÕES DA RECEITA)"),
         QStringLiteral("Verifique as Fichas de Dedução da Receita do Módulo Orçamento."),
         previsaoInicial(QStringLiteral("-R.TOTOR"), QStringLiteral("LIKE '9%'")),
         diario({QStringLiteral("52112")}, CmD, Janeiro)},
        {5152, QStringLiteral("PrevisaoAtualizadaReceita"), QStringLiteral("A soma das Reestimativas da Receita"),
         QStringLiteral("5.2.1.2.1.01"), QStringLiteral("5.2.1.2.1.01 (PREVISÃO ADICIONAL DA RECEITA)"),
         QStringLiteral("Verifique as Reestimativas da Receita do Módulo Orçamento."),
         reestimativas(QStringLiteral("NOT LIKE '9%'")), diario({QStringLiteral("5212101")}, DmC, Ano)},
        {5153, QStringLiteral("PrevisaoAtualizadaReceita"), QStringLiteral("A soma das Reestimativas das Deduções da Receita"),
         QStringLiteral("5.2.1.2.1.02"), QStringLiteral("5.2.1.2.1.02 ((-) DEDUÇÕES DA PREVISÃO ADICIONAL DA RECEITA)"),
         QStringLiteral("Verifique as Reestimativas da Receita do Módulo Orçamento."),
         reestimativas(QStringLiteral("LIKE '9%'")), diario({QStringLiteral("5212102")}, DmC, Ano)},
        {5154, QStringLiteral("PrevisaoInicialDespesa"), QStringLiteral("A soma das Dotações Iniciais da Despesa"),
         QStringLiteral("5.2.2.1.1.01"), QStringLiteral("5.2.2.1.1.01 (CRÉDITO INICIAL)"),
         QStringLiteral("Verifique as Dotações das Fichas de Despesa do Módulo Orçamento."), dotacaoInicial(),
         diario({QStringLiteral("5221101")}, DmC, Ano)},
        {5160, QStringLiteral("AlteracaoOrcamentaria"), QStringLiteral("A soma dos Créditos Suplementares dos Decretos do mês"),
         QStringLiteral("5.2.2.1.2.01"), QStringLiteral("5.2.2.1.2.01 (CRÉDITOS ADICIONAIS - SUPLEMENTARES)"),
         QStringLiteral("Verifique os Decretos de Alteração Orçamentária do Módulo Orçamento."),
         creditosAdicionais(creditoSuplementar), diario({QStringLiteral("5221201")}, DmC, Mes)},
        {5161, QStringLiteral("AlteracaoOrcamentaria"), QStringLiteral("A soma dos Créditos Especiais dos Decretos do mês"),
         QStringLiteral("5.2.2.1.2.02"), QStringLiteral("5.2.2.1.2.02 (CRÉDITOS ADICIONAIS - ESPECIAIS)"),
         QStringLiteral("Verifique os Decretos de Alteração Orçamentária do Módulo Orçamento."),
         creditosAdicionais(creditoEspecial), diario({QStringLiteral("5221202")}, DmC, Mes)},
        {5162, QStringLiteral("AlteracaoOrcamentaria"), QStringLiteral("A soma dos Créditos Extraordinários dos Decretos do mês"),
         QStringLiteral("5.2.2.1.2.03"), QStringLiteral("5.2.2.1.2.03 (CRÉDITOS ADICIONAIS - EXTRAORDINÁRIOS)"),
         QStringLiteral("Verifique os Decretos de Alteração Orçamentária do Módulo Orçamento."),
         creditosAdicionais(creditoExtraordinario), diario({QStringLiteral("5221203")}, DmC, Mes)},
        {5163, QStringLiteral("ProgramacaoFinanceira"), QStringLiteral("A soma da Programação Financeira da Receita"),
         QStringLiteral("7.2.2.1.1.01"), QStringLiteral("7.2.2.1.1.01 (PROGRAMAÇÃO FINANCEIRA DA RECEITA)"),
         QStringLiteral("Verifique a Programação Financeira da Receita do Módulo Orçamento."),
         cronograma(QStringLiteral("PREREC")), diario({QStringLiteral("7221101")}, DmC, Mes)},
        {5166, QStringLiteral("ProgramacaoFinanceira"), QStringLiteral("A soma do Cronograma de Desembolso da Despesa"),
         QStringLiteral("7.2.3.1.1.01"), QStringLiteral("7.2.3.1.1.01 (CRONOGRAMA DE DESEMBOLSO)"),
         QStringLiteral("Verifique o Cronograma de Desembolso da Despesa do Módulo Orçamento."),
         cronograma(QStringLiteral("CRODES")), diario({QStringLiteral("7231101")}, DmC, Mes)},
        {5174, QStringLiteral("Empenho"), QStringLiteral("A soma do valor dos Empenhos"), QStringLiteral("6.2.2.1.3.01"),
         QStringLiteral("6.2.2.1.3.01 (CRÉDITO EMPENHADO A LIQUIDAR)"),
         verifiqueValores + QStringLiteral("Empenhados do Módulo Contas."), empenhos(),
         diario({QStringLiteral("6221301")}, CmD, Mes, {QStringLiteral("2.R.001"), QStringLiteral("2.R.002")})},
        {5179, QStringLiteral("Empenho"), QStringLiteral("A soma do valor das Liquidações"),
         QStringLiteral("6.2.2.1.3.03 e 6.3.1.3"),
         QStringLiteral("6.2.2.1.3.03 (CRÉDITO EMPENHADO LIQUIDADO A PAGAR) e 6.3.1.3 (RP NÃO PROCESSADOS LIQUIDADOS)"),
         verifiqueValores + QStringLiteral("Liquidados do Módulo Contas."), liquidacoes(escopoEmpenho),
         diario({QStringLiteral("6221303"), QStringLiteral("6313")}, CmD, Mes, eventosLiquidacao)},
        {5180, QStringLiteral("Empenho"), QStringLiteral("A soma do valor das Liquidações de Restos a Pagar"),
         QStringLiteral("6.3.1.3"), QStringLiteral("6.3.1.3 (RP NÃO PROCESSADOS LIQUIDADOS)"),
         verifiqueValores + QStringLiteral("Liquidados de Restos a Pagar do Módulo Contas."), liquidacoes(restosAPagar),
         diario({QStringLiteral("6313")}, CmD, Mes, {QStringLiteral("3.R.054")})},
        {5197, QStringLiteral("Pagamento"), QStringLiteral("A soma do valor dos Pagamentos"), QStringLiteral("6.2.2.1.3.04"),
         QStringLiteral("6.2.2.1.3.04 (CRÉDITO EMPENHADO PAGO)"), verifiqueValores + QStringLiteral("Pagos do Módulo Contas."),
         pagamentos(QStringLiteral("AND D.EXTRA = 'N'\r\n")), diario({QStringLiteral("6221304")}, CmD, Mes)},
        {5198, QStringLiteral("Pagamento"), QStringLiteral("A soma do valor dos Pagamentos de Restos a Pagar"),
         QStringLiteral("6.3.1.4 e 6.3.2.2"),
         QStringLiteral("6.3.1.4 (RP NÃO PROCESSADOS PAGOS) e 6.3.2.2 (RP PROCESSADOS PAGOS)"),
         verifiqueValores + QStringLiteral("Pagos de Restos a Pagar do Módulo Contas."), pagamentos(restosAPagar),
         diario({QStringLiteral("6314"), QStringLiteral("6322")}, CmD, Mes)},
        {5075, QStringLiteral("SaldoAnteriorBem"), QStringLiteral("A soma das movimentações dos Bens anteriores ao exercício na conta %1"),
         QStringLiteral("%1"), QStringLiteral("%1 (SALDO DE ABERTURA DOS BENS)"),
         QStringLiteral("Verifique as movimentações dos Bens do Módulo Patrimônio."),
         bensAnteriores(QStringLiteral("P.CODIGO_CPL_PAT LIKE '1231%' OR P.CODIGO_CPL_PAT LIKE '1232%'"
                                       " OR P.CODIGO_CPL_PAT LIKE '1241%' OR P.CODIGO_CPL_PAT LIKE '1242%'"
                                       " OR P.CODIGO_CPL_PAT LIKE '1243%'")),
         diario({QStringLiteral("1231"), QStringLiteral("1232"), QStringLiteral("1241"), QStringLiteral("1242"),
                 QStringLiteral("1243")},
                DmC, Mes, {}, ieAbertura),
         true},
        {5076, QStringLiteral("SaldoAnteriorBem"), QStringLiteral("A soma das depreciações dos Bens anteriores ao exercício na conta %1"),
         QStringLiteral("%1"), QStringLiteral("%1 (SALDO DE ABERTURA DA DEPRECIAÇÃO DOS BENS)"),
         QStringLiteral("Verifique as movimentações de depreciação dos Bens do Módulo Patrimônio."),
         bensAnteriores(QStringLiteral("P.CODIGO_CPL_PAT LIKE '1238%' OR P.CODIGO_CPL_PAT LIKE '1239%'"
                                       " OR P.CODIGO_CPL_PAT LIKE '1248%' OR P.CODIGO_CPL_PAT LIKE '1249%'")),
         diario({QStringLiteral("1238"), QStringLiteral("1239"), QStringLiteral("1248"), QStringLiteral("1249")}, CmD, Mes,
                {}, ieAbertura),
         true},
    };
}

} // namespace

const QList<RegraCruzamento> &TMSG::regrasCruzamento()
{
    // Built once, on the first call, as a function-local static whose initialization C++ makes
    // thread-safe; it lives to the end of the program, so the references regraCruzamento returns
    // stay valid.
    static const QList<RegraCruzamento> regras = criarRegras();
    return regras;
}
