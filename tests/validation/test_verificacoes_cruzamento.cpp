// The cross-checks of the month's layout totals with the accounting journal: for every rule,
// totals that agree, differ by one cent (logged) or by less than a cent (not logged); the
// journal's filters; the texts of the entries; the fiscal documents of each liquidation.
#include "test_verificacoes_fixture.h"

#include "validation/checks/CruzamentoDiario.h"
#include "validation/checks/VerificacoesContabeis.h"
#include "validation/checks/VerificacoesOrcamento.h"
#include "validation/checks/VerificacoesPPA.h"
#include "validation/checks/VerificacoesPatrimonio.h"

#include <functional>

namespace {

using namespace TMSG;

// One rule on a fixture: layout rows whose total is 1.500,00, the journal line that should
// hold the same amount ({VALOR} stands for it), and the check that runs the rule.
struct CasoRegra {
    // The rule number selects the journal line in linhaDiarioDaRegra and is checked against
    // regrasCruzamento().
    int regra;
    // Every entry's arquivo must equal this value; rules 5179 and 5180 report under "Empenho".
    const char *arquivo;
    std::function<bool()> verificar;
    // SQL that fills the layout side; in every case its total is 1.500,00.
    QString dadosArquivo;
    QList<int> regrasComDiferenca;  // rules logged when the journal is off by a cent
};

// Two March commitments on ficha 101 (not extra, RPROC 'N'), of kinds OR and GL, with supplier 1:
// 1000 + 500 = 1500.
const char *const empenhoDoMes =
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (101, 1, 'N', 'N');"
    "INSERT INTO DESFOR (CODIF) VALUES (1);"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF, TPEM) VALUES (1, 1, 101, '2014-03-05', 1000.00, 1, 'OR');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF, TPEM) VALUES (2, 2, 101, '2014-03-20', 500.00, 1, 'GL');";
// A prior-year commitment (2013-10-05) on an extra ficha with its own account. Rule 5198 pays it
// in March.
const char *const restoAPagarDoMes =
    "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (103, 1, 'S', '32110101', 'N');"
    "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF, TPEM) VALUES (3, 3, 103, '2013-10-05', 1500.00, 1, 'OR');";
// Revenue classification of kind 'A', read by rules 5149 and 5152.
const char *const receitaDeIPTU =
    "INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('1.1.1.2.02.00.00.00.00', 'A', '1.1.1.2.02.00.00');";
// Deduction classification, read by rules 5150 and 5153, whose forecasts are negative.
const char *const deducaoDoFPM =
    "INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('9.1.7.2.1.01.02.00.00', 'A', '9.1.7.2.1.01.02');";

// Builds one CONDIA_TCE row for UG 1, leaving {VALOR} in the credit column when credito is true
// and in the debit column otherwise. For example, linha("622130101", "2014-03-31", 5, "2.R.001",
// true) ends in (1, '622130101', '2014-03-31', 5, '2.R.001', 0, {VALOR}).
QString linha(const char *balco, const char *data, int ie, const char *evento, bool credito)
{
    return QStringLiteral("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (1, '%1', '%2', %3, '%4', %5)")
        .arg(QString::fromLatin1(balco), QString::fromLatin1(data), QString::number(ie), QString::fromLatin1(evento),
             credito ? QStringLiteral("0, {VALOR}") : QStringLiteral("{VALOR}, 0"));
}

// Built on the first call and shared by the tests that read it. For 5180, a one-cent difference
// logs 5179 as well, with 5179 first.
const QList<CasoRegra> &casos()
{
    // 5152 adds only the year's alterations, 2000 - 500 = 1500, not the initial 9000. 5160 reaches
    // 1500 although 1500 - 700 = 800, so the -700 stays out. 5163 adds January, June and December
    // (500 + 600 + 400), and 5166 adds March and October, so both take the whole year. 5031 takes
    // ANO2, the 2014 column of a 2013-2016 plan: 1000 + 500. 5075 adds the movements before 2014,
    // 1000 + 500, leaving January's 999 out.
    static const QList<CasoRegra> lista = {
        {5174, "Empenho", [] { return Empenho_MSG("1001", "'03'", "2014"); }, empenhoDoMes, {5174}},
        {5179, "Empenho", [] { return Liquidacao_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (101, 1, 'N', 'N');"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 101, '2014-03-05', 1500.00, 'OR');"
         "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2014-03-10', 1500.00);",
         {5179}},
        {5180, "Empenho", [] { return Liquidacao_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (103, 1, 'S', '32110101', 'N');"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 103, '2013-10-05', 1500.00, 'OR');"
         "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 1, '2014-03-10', 1500.00);",
         {5179, 5180}},
        {5197, "Pagamento", [] { return Pagamento_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC) VALUES (101, 1, 'N', 'N');"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (1, 1, 101, '2014-02-05', 1500.00);"
         "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 1, 1, 1, '2014-03-15', 1500.00);",
         {5197}},
        {5198, "Pagamento", [] { return Pagamento_MSG("1001", "'03'", "2014"); },
         QString(restoAPagarDoMes) + "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (1, 1, 3, 1, '2014-03-15', 1500.00);",
         {5198}},
        {5107, "MovimentoContabilMensal", [] { return MovimentoContabilMensal_INCONS("1001", "01", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (103, 1, 'S', '32110101', 'N');"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, DT_INSERIR) VALUES (3, 3, 103, '2013-10-05', 1500.00, '2014-01-02');",
         {5107}},
        {5108, "MovimentoContabilMensal", [] { return MovimentoContabilMensal_INCONS("1001", "01", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (103, 1, 'S', '32110101', 'S');"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, DT_INSERIR) VALUES (3, 3, 103, '2013-10-05', 1500.00, '2014-01-02');",
         {5108}},
        {5144, "ConsolidacaoLOA", [] { return ConsolidacaoLOA_MSG("1001"); },
         "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1.1.1.2', 1000.00);"
         "INSERT INTO RECORC (EMPRESA, CODRE, TOTOR) VALUES (1, '1.7.2.1', 500.00);",
         {5144}},
        {5149, "PrevisaoInicialReceita", [] { return PrevisaoInicialReceita_MSG("1001"); },
         QString(receitaDeIPTU) + "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (1, 1, '1.1.1.2.02.00.00.00.00', 'N', 1500.00);",
         {5149}},
        {5150, "PrevisaoInicialReceita", [] { return PrevisaoInicialReceita_MSG("1001"); },
         QString(deducaoDoFPM) + "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (2, 1, '9.1.7.2.1.01.02.00.00', 'N', -1500.00);",
         {5150}},
        {5152, "PrevisaoAtualizadaReceita", [] { return PrevisaoAtualizadaReceita_MSG("1001"); },
         QString(receitaDeIPTU) + "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (1, 1, '1.1.1.2.02.00.00.00.00', 'N', 9000.00);"
                     "INSERT INTO RECALP (CODIGO, FICHA, DTLAN, VALOR) VALUES (1, 1, '2014-05-10', 2000.00);"
                     "INSERT INTO RECALP (CODIGO, FICHA, DTLAN, VALOR) VALUES (2, 1, '2014-08-10', -500.00);",
         {5152}},
        {5153, "PrevisaoAtualizadaReceita", [] { return PrevisaoAtualizadaReceita_MSG("1001"); },
         QString(deducaoDoFPM) + "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (2, 1, '9.1.7.2.1.01.02.00.00', 'N', -900.00);"
                     "INSERT INTO RECALP (CODIGO, FICHA, DTLAN, VALOR) VALUES (1, 2, '2014-05-10', 1500.00);",
         {5153}},
        {5154, "PrevisaoInicialDespesa", [] { return PrevisaoInicialDespesa_MSG("1001"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC) VALUES (101, 1, 'N', 1000.00);"
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC) VALUES (102, 1, 'N', 500.00);",
         {5154}},
        {5160, "AlteracaoOrcamentaria", [] { return AlteracaoOrcamentaria_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC) VALUES (101, 1, 'N', 1000.00);"
         "INSERT INTO CADDECRETO (DECRETO, DTLAN) VALUES (10, '2014-03-12');"
         "INSERT INTO DESALD (CODIGO, FICHA, DECRETO, VALOR) VALUES (1, 101, 10, 1500.00);"
         "INSERT INTO DESALD (CODIGO, FICHA, DECRETO, VALOR) VALUES (2, 101, 10, -700.00);",
         {5160}},
        {5161, "AlteracaoOrcamentaria", [] { return AlteracaoOrcamentaria_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (102, 1, 'N', 0, 'ES');"
         "INSERT INTO CADDECRETO (DECRETO, DTLAN) VALUES (10, '2014-03-12');"
         "INSERT INTO DESALD (CODIGO, FICHA, DECRETO, VALOR) VALUES (1, 102, 10, 1500.00);",
         {5161}},
        {5162, "AlteracaoOrcamentaria", [] { return AlteracaoOrcamentaria_MSG("1001", "'03'", "2014"); },
         "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CREDITO) VALUES (102, 1, 'N', 0, 'EX');"
         "INSERT INTO CADDECRETO (DECRETO, DTLAN) VALUES (10, '2014-03-12');"
         "INSERT INTO DESALD (CODIGO, FICHA, DECRETO, VALOR) VALUES (1, 102, 10, 1500.00);",
         {5162}},
        {5163, "ProgramacaoFinanceira", [] { return ProgramacaoFinanceira_MSG("1001", "'03'"); },
         "INSERT INTO PREREC (EMPRESA, FICHA, VJANEIRO, VJUNHO, VDEZEMBRO) VALUES (1, 1, 500.00, 600.00, 400.00);",
         {5163}},
        {5166, "ProgramacaoFinanceira", [] { return ProgramacaoFinanceira_MSG("1001", "'03'"); },
         "INSERT INTO CRODES (EMPRESA, VINCODIGO, VMARCO, VOUTUBRO) VALUES (1, '00000', 1000.00, 500.00);",
         {5166}},
        {5031, "MovimentoAcaoAno", [] { return MovimentoAcaoAno_INCONS("1001", "01", "2014"); },
         "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, ANOINI, ANOFIM) VALUES (1, 'PPA', 2013, 2016);"
         "INSERT INTO PPA_ACOES (CODACAO, CODLEI, EMPRESA, ANO1, ANO2, ANO3, ANO4) VALUES (1, 1, 1, 9000, 1000, 7000, 7000);"
         "INSERT INTO PPA_ACOES (CODACAO, CODLEI, EMPRESA, ANO1, ANO2, ANO3, ANO4) VALUES (2, 1, 1, 9000, 500, 7000, 7000);"
         "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, DTMOV, TABELA) VALUES ('1001', 1, 1, 1, '2014-01-01', 'PPA_CADASTRO');"
         "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, DTMOV, TABELA) VALUES ('1001', 2, 1, 1, '2014-01-01', 'PPA_CADASTRO');",
         {5031}},
        {5075, "SaldoAnteriorBem", [] { return SaldoAnteriorBem_INCONS("1001", "01"); },
         "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (1, 1, '1231101010000000000');"
         "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (1, 1, '2012-05-10', 1000.00);"
         "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (2, 1, '2013-06-10', 500.00);"
         "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (3, 1, '2014-01-10', 999.00);",
         {5075}},
        {5076, "SaldoAnteriorBem", [] { return SaldoAnteriorBem_INCONS("1001", "01"); },
         "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (1, 1, '1238101010000000000');"
         "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (1, 1, '2013-12-31', 1500.00);",
         {5076}},
    };
    return lista;
}

// The journal line of each rule, on its account, event, entry kind and period.
QString linhaDiarioDaRegra(int regra)
{
    // Most lines use entry kind 5; 5107 and 5075 use 0, 5108 and 5076 use 1, and 5031 uses 2.
    // Rules 5174 to 5198, 5150 and 5076 book the amount as a credit, and the rest as a debit.
    switch (regra) {
    case 5174: return linha("622130101", "2014-03-31", 5, "2.R.001", true);
    case 5179: return linha("622130301", "2014-03-10", 5, "3.R.004", true);
    case 5180: return linha("631300000", "2014-03-10", 5, "3.R.054", true);
    case 5197: return linha("622130401", "2014-03-15", 5, "4.R.001", true);
    case 5198: return linha("631400000", "2014-03-15", 5, "4.R.010", true);
    case 5107: return linha("531100000", "2014-01-02", 0, "5.R.001", false);
    case 5108: return linha("532100000", "2014-01-02", 1, "5.R.002", false);
    case 5144: return linha("521100000", "2014-01-02", 5, "1.R.001", false);
    case 5149: return linha("521110000", "2014-01-02", 5, "1.R.001", false);
    case 5150: return linha("521120000", "2014-01-02", 5, "1.R.002", true);
    case 5152: return linha("521210100", "2014-05-10", 5, "1.R.003", false);
    // 5153's line is dated November while its alteration is in May, so this line is read from the
    // whole year.
    case 5153: return linha("521210200", "2014-11-10", 5, "1.R.004", false);
    case 5154: return linha("522110101", "2014-01-02", 5, "1.R.005", false);
    case 5160: return linha("522120101", "2014-03-12", 5, "1.R.006", false);
    case 5161: return linha("522120201", "2014-03-12", 5, "1.R.007", false);
    case 5162: return linha("522120301", "2014-03-12", 5, "1.R.008", false);
    case 5163: return linha("722110100", "2014-03-02", 5, "1.R.009", false);
    case 5166: return linha("723110100", "2014-03-02", 5, "1.R.010", false);
    case 5031: return linha("511000000", "2014-01-02", 2, "1.R.011", false);
    case 5075: return linha("1231101010000000000", "2014-01-02", 0, "1.R.012", false);
    case 5076: return linha("1238101010000000000", "2014-01-02", 1, "1.R.013", true);
    }
    // An unknown rule gives an empty string, so no journal line is written for it.
    return QString();
}

// Fixture whose helper rewrites the journal between the runs of one case.
class CruzamentoComDiario : public VerificacaoNoBanco {
protected:
    // Replaces the journal by the rule's line with this amount and runs the check afresh.
    QList<EntradaVerificacao> verificarComDiario(const CasoRegra &caso, const char *valor)
    {
        // Only the rule's line remains in the journal before each run.
        base.executar("DELETE FROM CONDIA_TCE");
        // replace edits the returned copy and puts the amount in as literal text, for example
        // "1500.004".
        base.executar(linhaDiarioDaRegra(caso.regra).replace("{VALOR}", valor));
        // Clears earlier entries and windows, so lidas holds only this run's entries.
        recomecar();
        const bool registrou = caso.verificar();
        const QList<EntradaVerificacao> lidas = entradas();
        // The check's result must agree with whether it logged anything.
        EXPECT_EQ(registrou, !lidas.isEmpty()) << caso.regra << " " << valor;
        return lidas;
    }
};

TEST_F(CruzamentoComDiario, TodaRegraComparaOsTotaisNoCentavo)
{
    // For each rule, amounts that round to 1500.00 must log nothing, and amounts one cent off must
    // log exactly the rules in regrasComDiferenca.
    for (const CasoRegra &caso : casos()) {
        SCOPED_TRACE(caso.regra);
        // Empties every table any case writes, because cases reuse ficha 101 and PKEMP 1. Rows
        // left from one case would otherwise add to the next case's totals.
        base.executar("DELETE FROM CONDIA_TCE; DELETE FROM RATEIO_PAGAMENTO; DELETE FROM VIEWLIQ; DELETE FROM DESPES;"
                      "DELETE FROM DESDIS; DELETE FROM DESFOR; DELETE FROM RECALP; DELETE FROM RECDIS; DELETE FROM RECTAB;"
                      "DELETE FROM RECORC; DELETE FROM DESALD; DELETE FROM CADDECRETO; DELETE FROM PREREC;"
                      "DELETE FROM CRODES; DELETE FROM PR_MOVIMENTOACAO; DELETE FROM PPA_ACOES; DELETE FROM PPA_CADASTRO;"
                      "DELETE FROM PT_MOVBEM; DELETE FROM PT_CADPAT");
        base.executar(caso.dadosArquivo);

        // Rounded to cents, 1500.004 and 1499.996 both give 150000, the same as 1500.00.
        for (const char *igual : {"1500.00", "1500.004", "1499.996"})
            EXPECT_TRUE(verificarComDiario(caso, igual).isEmpty()) << igual;

        // 1500.01 and 1499.99 are one cent off in each direction and must be logged.
        for (const char *diferente : {"1500.01", "1499.99"}) {
            const QList<EntradaVerificacao> lidas = verificarComDiario(caso, diferente);
            ASSERT_EQ(lidas.size(), caso.regrasComDiferenca.size()) << diferente;
            // The entry shows the journal amount with Brazilian separators, so "1500.01" appears
            // as "1.500,01".
            const QString valorDiario = QString(diferente) == "1500.01" ? "1.500,01" : "1.499,99";
            for (qsizetype i = 0; i < lidas.size(); ++i) {
                EXPECT_EQ(lidas[i].arquivo, caso.arquivo);
                // Every such entry has linha 1 and shows the layout value 1.500,00.
                EXPECT_EQ(lidas[i].linha, 1);
                const QString descricao = QString::fromStdString(lidas[i].descricao);
                const QString resolver = QString::fromStdString(lidas[i].resolver);
                EXPECT_TRUE(descricao.startsWith(QString("REGRA %1: ").arg(caso.regrasComDiferenca[i]))) << lidas[i].descricao;
                EXPECT_TRUE(descricao.contains(QString(" com o valor 1.500,00 é diferente \r do total de (")))
                    << lidas[i].descricao;
                EXPECT_TRUE(descricao.endsWith(" \r com o valor " + valorDiario + QString(" contabilizado no módulo Diário.")))
                    << lidas[i].descricao;
                EXPECT_TRUE(resolver.startsWith(QString(" 1 - Verifique os valores informados de Débito e Crédito")));
                EXPECT_TRUE(resolver.contains("\r 2 - "));
            }
        }
        // Each run in verificarComDiario starts with recomecar, so only the last run's window is
        // left, and it must be closed.
        ASSERT_EQ(interacao.aguardes.size(), 1);
        EXPECT_EQ(interacao.aguardes[0].titulo, "Aguarde: Verificando Inconsistências.");
        EXPECT_TRUE(interacao.aguardes[0].fechado);
    }
}

TEST_F(CruzamentoComDiario, TodaRegraTemUmCasoDeTeste)
{
    // Every rule that regrasCruzamento() lists needs a case in casos(). A case for a rule it does
    // not list does not fail here.
    QList<int> testadas;
    for (const CasoRegra &caso : casos())
        testadas << caso.regra;
    for (const RegraCruzamento &regra : regrasCruzamento())
        EXPECT_TRUE(testadas.contains(regra.numero)) << regra.numero;
}

TEST_F(CruzamentoComDiario, EmpenhoComOsTextosDaRegra5174)
{
    base.executar(empenhoDoMes);
    // Journal on 622130101 in March: credits 1000.00 + 1734.56 = 2734.56, less a debit of 200.00,
    // gives 2534.56. The commitments total 1000 + 500 = 1500.00, so one 5174 entry is logged;
    // events 2.R.001 and 2.R.002 both count.
    base.executar("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (1, '622130101', '2014-03-05', 5, '2.R.001', 0, 1000.00);"
                  "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (1, '622130101', '2014-03-20', 5, '2.R.002', 0, 1734.56);"
                  "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (1, '622130101', '2014-03-25', 5, '2.R.002', 200.00, 0);");
    EXPECT_TRUE(Empenho_MSG("1001", "'03'", "2014"));
    ASSERT_EQ(entradas().size(), 1);
    const EntradaVerificacao e = entradas()[0];
    EXPECT_EQ(e.arquivo, "Empenho");
    EXPECT_EQ(e.linha, 1);
    EXPECT_EQ(e.descricao, "REGRA 5174: A soma do valor dos Empenhos com o valor 1.500,00 é diferente \r do total de "
                           "(Créditos - Débitos) da conta 6.2.2.1.3.01 (CRÉDITO EMPENHADO A LIQUIDAR) \r com o valor "
                           "2.534,56 contabilizado no módulo Diário.");
    EXPECT_EQ(e.resolver, " 1 - Verifique os valores informados de Débito e Crédito para a conta iniciada com 6.2.2.1.3.01 \r"
                          " do módulo Diário Razão.\r 2 - Verifique os valores Empenhados do Módulo Contas. ");
    ASSERT_EQ(interacao.aguardes.size(), 1);
    EXPECT_EQ(interacao.aguardes[0], (AguardeGravado{"Aguarde: Verificando Inconsistências.", "Empenho", 1, 1, true}));
}

// Lines of another entity, month, year, event, account or entry kind, and commitments of
// another entity, month, kind of allocation or without a supplier, stay out of the totals.
TEST_F(CruzamentoComDiario, FiltrosDoEmpenhoEDoDiario)
{
    base.executar(empenhoDoMes);
    // Commitments 10 to 14 are each excluded for one reason: company 2, February, extra ficha 104,
    // supplier 99 missing from DESFOR, and the year 2013. The layout total stays at 1500.
    base.executar(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (201, 2, 'N');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (104, 1, 'S', '21880101');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF) VALUES (10, 10, 201, '2014-03-05', 70.00, 1);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF) VALUES (11, 11, 101, '2014-02-05', 71.00, 1);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF) VALUES (12, 12, 104, '2014-03-05', 72.00, 1);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF) VALUES (13, 13, 101, '2014-03-05', 73.00, 99);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, CODIF) VALUES (14, 14, 101, '2013-03-05', 74.00, 1);");
    // Only the first line passes every filter, so the journal total is also 1500.
    const char *const diario[] = {
        "(1, '622130101', '2014-03-31', 5, '2.R.001', 0, 1500.00)",  // the month's commitments
        "(2, '622130101', '2014-03-31', 5, '2.R.001', 0, 80.00)",    // the chamber
        "(1, '622130101', '2014-02-28', 5, '2.R.001', 0, 81.00)",    // February
        "(1, '622130101', '2013-03-31', 5, '2.R.001', 0, 82.00)",    // the year before
        "(1, '622130101', '2014-03-31', 5, '2.R.003', 0, 83.00)",    // another event
        "(1, '622130201', '2014-03-31', 5, '2.R.001', 0, 84.00)",    // another account
        "(1, '622130101', '2014-03-31', 0, '2.R.001', 0, 85.00)",    // opening entries
        "(1, '622130101', '2014-03-31', 1, '2.R.001', 0, 86.00)",
        "(1, '622130101', '2014-03-31', 31, '2.R.001', 0, 87.00)",   // closing entries
        "(1, '622130101', '2014-03-31', 34, '2.R.001', 0, 88.00)",
        "(1, NULL, '2014-03-31', 5, '2.R.001', 0, 89.00)",
    };
    for (const char *valores : diario)
        base.executar(QString("INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES ") + valores);
    // Both sides are at 1500, so no entry is logged and the check returns false.
    EXPECT_FALSE(Empenho_MSG("1001", "'03'", "2014"));
    EXPECT_TRUE(entradas().isEmpty());
    EXPECT_FALSE(Empenho_MSG("1001'--", "'03'", "2014"));  // a quote in the code stays in its literal
}

// Per account: each account is compared on its own, and an account only the journal has
// counts as zero on the layout side; the entry names the account and its own line.
TEST_F(CruzamentoComDiario, SaldoAnteriorDeBensPorConta)
{
    // Account 1231… has 1000 on both sides, and 1232… has 250 against 260 - 10 = 250. 1241…
    // belongs to asset 3 of company 2 and has no journal line. 1243… has 30 in the journal only,
    // on entry kind 1, and these journal rows carry no event.
    base.executar(
        "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (1, 1, '1231101010000000000');"
        "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (2, 1, '1232101010000000000');"
        "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT) VALUES (3, 2, '1241101010000000000');"
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (1, 1, '2012-05-10', 1000.00);"
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (2, 2, '2013-05-10', 250.00);"
        "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, VALOR_MOV) VALUES (3, 3, '2013-05-10', 400.00);"
        "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, '1231101010000000000', '2014-01-02', 0, 1000.00, 0);"
        "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, '1232101010000000000', '2014-01-02', 0, 260.00, 10.00);"
        "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, '1243101010000000000', '2014-01-02', 1, 30.00, 0);");
    // The month is passed quoted here, "'01'".
    EXPECT_TRUE(SaldoAnteriorBem_INCONS("1001", "'01'"));
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 1);
    // linha 3 places 1243… after the two accounts that agree.
    EXPECT_EQ(lidas[0].linha, 3);
    EXPECT_EQ(lidas[0].descricao,
              "REGRA 5075: A soma das movimentações dos Bens anteriores ao exercício na conta 1243101010000000000 com o "
              "valor 0,00 é diferente \r do total de (Débitos - Créditos) da conta 1243101010000000000 (SALDO DE ABERTURA "
              "DOS BENS) \r com o valor 30,00 contabilizado no módulo Diário.");
    EXPECT_EQ(lidas[0].resolver, " 1 - Verifique os valores informados de Débito e Crédito para a conta iniciada com "
                                 "1243101010000000000 \r do módulo Diário Razão.\r 2 - Verifique as movimentações dos "
                                 "Bens do Módulo Patrimônio. ");
}

// ---- Fiscal documents of each liquidation (rules 5181 and 5182)

class DocumentosFiscais : public VerificacaoNoBanco {
protected:
    // Commitment 7 (GL) has liquidations 1 (1500.00) and 2 (800.00), and liquidation 3, an estorno
    // of liquidation 1 for -300.00. The journal's 2000.00 equals 1500 + 800 - 300, so only the
    // document rules can log.
    void SetUp() override
    {
        VerificacaoNoBanco::SetUp();
        base.executar(
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (101, 1, 'N');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 7, 101, '2014-03-05', 3000.00, 'GL');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2014-03-10', 1500.00);"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2014-03-12', 800.00);"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (1, 3, 1, '2014-03-20', -300.00);"
            "INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (1, '622130301', '2014-03-10', 5, '3.R.004', 0, 2000.00);");
    }
};

TEST_F(DocumentosFiscais, NotasEOutrosDocumentosSomamOValorDaLiquidacao)
{
    // Liquidation 1: an invoice and a receipt; the documents of kind 1 are the invoices
    // again and do not count. Liquidation 2 has no document and stands for itself.
    base.executar("INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 1, '1520', 1000.00);"
                  "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC) VALUES (1, 1, 2, 'R-88', 500.00);"
                  "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC) VALUES (1, 1, 1, '1520', 1000.00);");
    EXPECT_FALSE(Liquidacao_MSG("1001", "'03'", "2014"));
    EXPECT_TRUE(entradas().isEmpty());

    // The receipt drops to 499.99, so liquidation 1's documents add up to 1000 + 499.99 = 1499.99,
    // one cent short of 1500.00.
    base.executar("UPDATE VIEWLIQ_DOCFISCAL SET VALORDOC = 499.99 WHERE TIPODOC = 2");
    recomecar();
    EXPECT_TRUE(Liquidacao_MSG("1001", "'03'", "2014"));
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 1);
    // Rule 5181 is reported under "Empenho", with linha 1.
    EXPECT_EQ(lidas[0].arquivo, "Empenho");
    EXPECT_EQ(lidas[0].linha, 1);
    EXPECT_EQ(lidas[0].descricao,
              "REGRA 5181: A soma dos documentos fiscais da Liquidação com o valor 1.499,99 é diferente da liquidação "
              "com o valor 1.500,00.");
    EXPECT_EQ(lidas[0].resolver, " Verifique os documentos fiscais da liquidação do módulo Contas.\rMÓDULO CONTAS - "
                                 "LIQUIDAÇÕES \r (EMPENHO Nº: 7 TIPO: 'GL'  LIQUIDAÇÃO Nº: 1)");
}

TEST_F(DocumentosFiscais, EstornoComparadoComSeusDocumentos)
{
    // Liquidation 3's note of -300.00 equals the estorno, so nothing is logged.
    base.executar("INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR) VALUES (1, 3, '1520-E', -300.00)");
    EXPECT_FALSE(EstornoLiquidacao_MSG("1001", "'03'", "2014"));

    // One cent more negative: -300.01 against -300.00 logs rule 5182.
    base.executar("UPDATE NOTA SET VALOR = -300.01");
    recomecar();
    EXPECT_TRUE(EstornoLiquidacao_MSG("1001", "'03'", "2014"));
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 1);
    EXPECT_EQ(lidas[0].descricao, "REGRA 5182: A soma dos documentos fiscais do Estorno da Liquidação com o valor "
                                  "-300,01\r é diferente do Estorno da liquidação com o valor -300,00.");
    EXPECT_EQ(lidas[0].resolver, " Verifique os documentos fiscais da liquidação do módulo Contas.\rMÓDULO CONTAS - "
                                 "LIQUIDAÇÕES \r (EMPENHO Nº: 7 TIPO: 'GL'  LIQUIDAÇÃO Nº: 3)");
    ASSERT_EQ(interacao.aguardes.size(), 1);
    EXPECT_EQ(interacao.aguardes[0].aviso, "EstornoLiquidacao");
}

// ---- Amounts as the entries show them

TEST(MascaraValor, SeparadoresBrasileirosComDuasCasas)
{
    // mascaraValor takes cents, so 5 shows as 0,05 and -1500 as -15,00, with dots between the
    // thousands.
    EXPECT_EQ(mascaraValor(0), "0,00");
    EXPECT_EQ(mascaraValor(5), "0,05");
    EXPECT_EQ(mascaraValor(123456), "1.234,56");
    EXPECT_EQ(mascaraValor(-1500), "-15,00");
    EXPECT_EQ(mascaraValor(123456789012), "1.234.567.890,12");
    // centavos rounds half away from zero: 1500.0049 gives 150000, 1500.0050 gives 150001, and
    // -1500.0050 gives -150001.
    EXPECT_EQ(centavos(Decimal(15000049, 4)), 150000);
    EXPECT_EQ(centavos(Decimal(15000050, 4)), 150001);
    EXPECT_EQ(centavos(Decimal(-15000050, 4)), -150001);
}

} // namespace
