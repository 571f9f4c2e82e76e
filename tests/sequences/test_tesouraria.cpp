// The treasury table members on a fixture cash book: the whole bank daily movement table and
// its reversals after January and February (every operation code, the amount normalisation,
// the opening balance left out, numbers continuing from month to month), a month run again,
// and a failure inside the run leaving every member's month as it was.
#include "BaseSequencias.h"

namespace {

// Name of the member that fills PR_MOVIMENTODIARIOBANCO. The tests pass it to atualizar alone or
// beside other members, so a test can run the bank table before the members that read its numbers.
const QString bancoMembro = QStringLiteral("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA");
// Reversal member of the bank table. In the two-month and repeat tests it runs right after
// bancoMembro in the same list, and its rows land in PR_MOVIMENTODIARIOBANCOEST.
const QString estornoBancoMembro = QStringLiteral("ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST");

// Adds a treasury fixture on top of BaseSequencias. Tests that need more rows insert them before
// calling atualizar, because each run reads the cash book as it stands at that moment.
class SequenciasTesouraria : public BaseSequencias {
protected:
    // The base SetUp must run first. This script updates DESDIS ficha 4 and refers to companies 1
    // and 2, so it relies on rows the base fixture provides.
    void SetUp() override
    {
        BaseSequencias::SetUp();
        // One call runs every statement, split at the semicolons. Company 1 owns accounts 1, 2 and
        // CX and company 2 owns CAM, so REG 10 on CAM never reaches company 1's tables. REG 1, the
        // opening balance on account 1, is expected to give no row either. REG 12 (debit -150 on
        // cheque 5, ordpg 4, sub-commitment 3) is the one expected as a reversal: DESSUB links sub
        // 3 to sub 1, whose cheque 850001 was paid as REG 7.
        base.executar(QStringLiteral(
            // Accounts: two bank accounts and the cash of the executive, a bank account of the chamber.
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('1', '1111106', '111110602', 1);"
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('2', '1111107', '111110603', 1);"
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('CX', '31110101', '111110101', 1);"
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('CAM', '1111108', '111110604', 2);"
            "UPDATE DESDIS SET BALCO_TCE = '218810101' WHERE FICHA = 4;"
            "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (10, 1, '1112.04.10', 'N', NULL);"
            "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (11, 1, '9999.99.99', 'S', '218810102');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, HISTO) VALUES (1, 1, 1, '2014-01-02', 900, 'OR', 'MATERIAL');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (4, 4, 4, '2014-01-02', 50, 'OR');"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA) VALUES (1, 3, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (1, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (2, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (3, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (4, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (1, 1, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (2, 4, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (3, 1, 2);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (4, 1, 3);"
            "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHAREC, VALOR, COMP) VALUES (1, 1, 10, 20, 'S');"
            "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHAREC, VALOR, COMP) VALUES (1, 1, 11, 5, 'S');"
            "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHAREC, VALOR, COMP) VALUES (1, 2, 10, -7, 'S');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (1, 1, '850001');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (2, 2, '850002');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (3, 1, 'DESCON');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (4, 3, '850003');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (5, 4, '850004');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (6, 3, 'DESCON');"
            "INSERT INTO ORDCRE (ORDCRE, EMPRESA, TRANSFENTIDADE) VALUES (1, 1, NULL);"
            "INSERT INTO ORDCRE (ORDCRE, EMPRESA, TRANSFENTIDADE) VALUES (2, 1, 1);"
            "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (1, 1, 10, 500, 1);"
            "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (2, 1, 10, -60, 2);"
            "INSERT INTO TRANSFENTIDADE (CODIGO, ENTIDADEORIGEM, ENTIDADEDESTINO, CONTAORIGEM, CONTADESTINO, VALOR) "
            "VALUES (1, 2, 1, 'CAM', '1', 60);"
            "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO) VALUES (1, 'CX', '1');"
            "INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO) VALUES (2, '1', '2');"
            // The cash book of January and February.
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NOME) VALUES (1, '1', '2014-01-02', 0, 1000, 'Saldo de Balanco');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (2, '1', '2014-01-05', 0, 200, 1);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (3, 'CX', '2014-01-05', 200, 0, 1);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (4, '1', '2014-01-06', 300, 0, 2);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NTRANSF) VALUES (5, '2', '2014-01-06', 0, 300, 2);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (6, '1', '2014-01-10', 0, 500, 1);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (7, '1', '2014-01-15', 150, 0, 1, '850001');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (8, '1', '2014-01-15', -40, 0, 2, '850002');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (9, '1', '2014-01-15', 20, 0, 3, 'DESCON');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (10, 'CAM', '2014-01-15', 99, 0, 1, '850001');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (11, '1', '2014-02-03', 80, 0, 4, '850003');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (12, '1', '2014-02-20', -150, 0, 5, '850004');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (13, '1', '2014-02-10', 0, -60, 2);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (14, '1', '2014-02-03', 0, 7, 6, 'DESCON');"
            // The cash: a cheque to the creditor's bank account, a receipt, a reversed cheque.
            "INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO) VALUES (1, '001', '3101', '999', 4);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA) VALUES (1, 5, 4);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (5, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (6, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (5, 1, 4);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (6, 1, 5);"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN, CODIF, BANCO, AGENCIA, CONTA) VALUES (7, 5, '850007', 1, '001', '3101', '999');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (8, 6, '850008');"
            "INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (3, 1);"
            "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (3, 1, 10, 90, 3);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, TIPODOCFINAN) VALUES (31, 'CX', '2014-01-20', 25, 0, 7, '850007', 1);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (32, 'CX', '2014-02-12', 0, 90, 3);"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN, TIPODOCFINAN) VALUES (33, 'CX', '2014-02-25', -5, 0, 8, '850008', 1)"));
    }

    // Every column of every row of a query, "|"-separated, as the program reads them.
    QStringList linhas(const QString &sql) { return base.linhas(sql); }

    // The 16 columns appear in the same order as each string of bancoEsperado. Ordering by CODIGO
    // makes the comparison follow the sequential numbers rather than the insertion order.
    QStringList movimentoBanco()
    {
        return linhas("SELECT IDPESSOA, CODIGO, ANO, CONTA, BALCO_TCE, ANOAPLIC, DTLAN, TIPOOPER, DEBIT, CREDI, MES, "
                      "DESCONTO, PKEMP, NUMSUB, CONSIGNA, ORDCAIREG FROM PR_MOVIMENTODIARIOBANCO ORDER BY CODIGO");
    }

    // CODORIG and ORDCAIREG_ORIG point back to the reversed movement. In the expected row, 5 and 7
    // name bank row 5, which was built from REG 7.
    QStringList estornosBanco()
    {
        return linhas("SELECT IDPESSOA, CODIGO, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MES, MOTIVO, PKEMP, "
                      "NUMSUB, CHEQORD, ORDCAIREG, ORDCAIREG_ORIG FROM PR_MOVIMENTODIARIOBANCOEST ORDER BY CODIGO");
    }

    // The 22 columns of the cash table. They include the counterpart's court account and
    // CONTACREDOR, which the cheque to the creditor's bank account fills.
    QStringList movimentoCaixa()
    {
        return linhas("SELECT IDPESSOA, CODIGO, ANO, BALCO_TCE, ANOAPLIC, VINCODIGO, DTLAN, TIPOOPER, TIPODOCFINAN, "
                      "NUMDOC, DTDOC, IDPESSOA_CONTRA, DEBIT, CREDI, BALCO_TCE_CONTRA, CONTACREDOR, MES, DESCONTO, "
                      "PKEMP, NUMSUB, CONSIGNA, ORDCAIREG FROM PR_MOVIMENTODIARIOCAIXA ORDER BY CODIGO");
    }

    // Same column list as estornosBanco, read from the cash reversal table, so both tables can be
    // checked the same way.
    QStringList estornosCaixa()
    {
        return linhas("SELECT IDPESSOA, CODIGO, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MES, MOTIVO, PKEMP, "
                      "NUMSUB, CHEQORD, ORDCAIREG, ORDCAIREG_ORIG FROM PR_MOVIMENTODIARIOCAIXAEST ORDER BY CODIGO");
    }

    // Runs January and then February with the same members. February's numbers continue from
    // January's stored last number. The messages recorded so far are streamed into a failure. A
    // fatal failure here returns only from this helper.
    void janeiroEFevereiro(const QStringList &membros)
    {
        // January has to succeed first: its stored last number is what February starts after, for
        // example 7 then 8 in the bank table.
        ASSERT_TRUE(atualizar("01", membros).sucesso()) << gravada.textos().join('\n').toStdString();
        ASSERT_TRUE(atualizar("02", membros).sucesso()) << gravada.textos().join('\n').toStdString();
    }
};

// Shared by the two-month, repeat and failed-run tests. The last column is the cash-book REG.
// January takes codes 1 to 7 and February takes 8 to 10, which matches the stored 01=7 and 02=10.
// REGs 11 and 14, both on 3 February, take 8 and 9. REG 13, on 10 February, takes 10. In row 7 the
// debit is the 20 discounted on ficha 10; the 5 on ficha 11 gives no row.
const QStringList bancoEsperado{
    // January: the opening balance and the chamber's entry are left out.
    "1001|1|2014|1|111110602|2014|05/01/2014|19|0|200|01|N|0|0|N|2",      // from the cash
    "1001|2|2014|1|111110602|2014|06/01/2014|5|300|0|01|N|0|0|N|4",       // bank to bank, both sides
    "1001|3|2014|2|111110603|2014|06/01/2014|5|0|300|01|N|0|0|N|5",
    "1001|4|2014|1|111110602|2014|10/01/2014|1|0|500|01|N|0|0|N|6",       // revenue of an ordinary line
    "1001|5|2014|1|111110602|2014|15/01/2014|3|150|0|01|N|1|1|N|7",       // cheque of an ordinary line
    "1001|6|2014|1|111110602|2014|15/01/2014|17|0|40|01|S|4|1|S|8",       // retention passed on: -40 debit to credit
    "1001|7|2014|1|111110602|2014|15/01/2014|3|20|0|01|S|1|1|N|9",        // discounts, the '2188' one left out
    // February continues at 8; the reversed cheque (-150) is not a movement of this table.
    "1001|8|2014|1|111110602|2014|03/02/2014|3|80|0|02|N|1|2|N|11",
    "1001|9|2014|1|111110602|2014|03/02/2014|3|0|-7|02|S|1|2|N|14",       // negative discounts: a credit
    "1001|10|2014|1|111110602|2014|10/02/2014|7|60|0|02|N|0|0|N|13",      // receipt of a transfer: -60 credit to debit
};

// Both bank members over two months. The movement and its reversal each keep their own numbering
// and their own stored last numbers.
TEST_F(SequenciasTesouraria, MovimentoDiarioBancarioDeDoisMesesComEstornos)
{
    janeiroEFevereiro({bancoMembro, estornoBancoMembro});

    EXPECT_EQ(movimentoBanco(), bancoEsperado);
    // The reversal REG 12 of 20 February gets code 1 and refers to bank code 5. Its debit stays at
    // -150 here, and its motive MATERIAL is the HISTO of commitment 1.
    EXPECT_EQ(estornosBanco(),
              QStringList({"1001|1|2014|5|2014|20/02/2014|-150|0|02|MATERIAL|1|3|5|12|7"}));
    // One stored last number per month, each equal to that month's highest CODIGO in
    // bancoEsperado.
    EXPECT_EQ(guardados("MOVIMENTODIARIOCONTABANCARIA"), QStringList({"01=7", "02=10"}));
    // Only February is listed, since January has no reversal for this member.
    EXPECT_EQ(guardados("ESTORNOMOVIMENTODIARIOCONTABANCARIA"), QStringList({"02=1"}));
    // One success message per monthly run, two in all.
    EXPECT_EQ(gravada.textos(), QStringList({sucesso, sucesso}));
}

// The cash members alone. The bank table is expected to stay empty, so these members write only
// their own tables.
TEST_F(SequenciasTesouraria, MovimentoDiarioDeCaixaDeDoisMesesComEstornos)
{
    janeiroEFevereiro({"ATUALIZA_MOVIMENTODIARIOCAIXA", "ATUALIZA_MOVIMENTODIARIOCAIXAEST"});

    EXPECT_EQ(movimentoCaixa(),
              QStringList({
                  // The cash gives to the bank: "19" as on the bank side, the bank's court account as counterpart.
                  "1001|1|2014|111110101|2014||05/01/2014|19|0||05/01/2014|0|200|0|111110602|0|01|N|0|0|N|3",
                  // A cheque: its document, and the creditor's bank account named on it.
                  "1001|2|2014|111110101|2014||20/01/2014|3|1|850007|20/01/2014|0|25|0||4|01|N|1|4|N|31",
                  // A receipt: the receipt's number as its document.
                  "1001|3|2014|111110101|2014||12/02/2014|1|0|3|12/02/2014|0|0|90||0|02|N|0|0|N|32",
                  // A reversed cheque stays in the cash table, its negative debit moved to the credit.
                  "1001|4|2014|111110101|2014||25/02/2014|3|1|850008|25/02/2014|0|0|5||0|02|N|1|5|N|33",
              }));
    // Cash REG 33 (debit -5, cheque 8, sub-commitment 5) reverses cash row 2. DESSUB links sub 5
    // back to sub 4, whose cheque 850007 was paid as REG 31, and that is why CODORIG is 2 and
    // ORDCAIREG_ORIG is 31.
    EXPECT_EQ(estornosCaixa(), QStringList({"1001|1|2014|2|2014|25/02/2014|-5|0|02|MATERIAL|1|5|8|33|31"}));
    EXPECT_EQ(guardados("MOVIMENTODIARIOCAIXA"), QStringList({"01=2", "02=4"}));
    // An empty list proves that no bank rows were written as a side effect.
    EXPECT_EQ(movimentoBanco(), QStringList());
}

// Receipt diary over two months. Receipt 104 (code 9500.00.00) and receipt 107 (ficha 16 of
// company 2) are expected to give no rows. Receipt 105 gives two rows.
TEST_F(SequenciasTesouraria, DiarioDeArrecadacaoDeDoisMesesComDeducaoEEstorno)
{
    base.executar(
        "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'EMPRESA', '12.345.678/0001-95', 1);"
        "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'PESSOA', '123.456.789-09', 2);"
        "INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('1112.04.10', 'A', '1112.04.00');"
        "INSERT INTO RECTAB (CODRE, TIPO) VALUES ('1112.04.00', 'S');"
        "INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('1721.01.02', 'A', '1721.01.00');"
        "INSERT INTO RECTAB (CODRE, TIPO) VALUES ('1721.01.00', 'A');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (12, 1, '1721.01.02', 'N');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (13, 1, '4721.01.02', 'N');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (14, 1, '1931.11.00', 'N');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (15, 1, '9500.00.00', 'N');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (16, 2, '1112.04.10', 'N');"
        "INSERT INTO RECEIT (NUMREC, FICHA, CODIF, DATAE, VALOR) VALUES (101, 10, 1, '2014-01-10', 100);"
        "INSERT INTO RECEIT (NUMREC, FICHA, CODIF, DATAE, VALOR) VALUES (102, 12, 2, '2014-01-12', 50);"
        "INSERT INTO RECEIT (NUMREC, FICHA, DATAE, VALOR) VALUES (103, 14, '2014-01-12', 30);"
        "INSERT INTO RECEIT (NUMREC, FICHA, DATAE, VALOR) VALUES (104, 15, '2014-01-13', 999);"
        "INSERT INTO RECEIT (NUMREC, FICHA, DATAE, VALOR) VALUES (107, 16, '2014-01-13', 70);"
        "INSERT INTO RECEIT (NUMREC, FICHA, FICHADEDUZ, DATAE, VALOR) VALUES (105, 12, 13, '2014-02-05', 200);"
        "INSERT INTO RECEIT (NUMREC, FICHA, DATAE, VALOR, NLANC_ANULA, HISTO) VALUES (106, 10, '2014-02-08', -40, 101, 'ANULAÇÃO')");

    // The diary and its reversal run together, month by month.
    janeiroEFevereiro({"ATUALIZA_DIARIOARRECADACAO", "ATUALIZA_ESTORNODIARIOARRECADACAO"});

    // In the deduction row, ficha 13's code 4721.01.02 appears as 9721.01.02 with the amount
    // negated to -200. It comes before the row of the receipt itself. Supplier CODTIP 1 gives
    // TIPODOC 3 with the CNPJ digits only, and CODTIP 2 gives TIPODOC 2.
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, ANO, MES, RECEITA, TIPOORIG, TIPOARREC, TIPODOC, DOC, DTLAN, VALOR, "
                     "RECEIT FROM PR_DIARIOARRECADACAO ORDER BY CODIGO"),
              QStringList({
                  // The line's own code when its origin is synthetic; a company's document.
                  "1001|1|2014|01|1112.04.10|1|1|3|12345678000195|10/01/2014|100|101",
                  // Otherwise the origin's code; a person's document.
                  "1001|2|2014|01|1721.01.00|1|1|2|12345678909|12/01/2014|50|102",
                  // Transfers of origin 1931; no payer: the municipality's document.
                  "1001|3|2014|01|1931.11.00|2|1|3|76123456000100|12/01/2014|30|103",
                  // A receipt with a deduction: the deduction negated, then the receipt.
                  "1001|4|2014|02|9721.01.02|1|1|3|76123456000100|05/02/2014|-200|105",
                  "1001|5|2014|02|1721.01.00|1|1|3|76123456000100|05/02/2014|200|105",
              }));
    // Receipt 106 annuls 101 through NLANC_ANULA, so CODORIG is 1, the diary code of receipt 101.
    // The -40 is stored as 40 and HISTO becomes the motive.
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, ANO, CODORIG, DTLAN, VALOR, MOTIVO, MES, RECEIT, RECEIT_ORIG "
                     "FROM PR_ESTORNODIARIOARRECADACAO ORDER BY CODIGO"),
              QStringList({"1001|1|2014|1|08/02/2014|40|ANULAÇÃO|02|106|101"}));
    // January's 3 rows and February's 2 more give 3 and 5.
    EXPECT_EQ(guardados("DIARIOARRECADACAO"), QStringList({"01=3", "02=5"}));
}

// A transfer between entities, seen from both sides. Each entity numbers its own transfers, which
// is why both rows have CODIGO 1.
TEST_F(SequenciasTesouraria, TransferenciaFinanceiraDoExecutivoPagaEDasOutrasRecebida)
{
    // The executive pays the chamber 300 in February; the chamber receives it.
    base.executar(
        "INSERT INTO TRANSFENTIDADE (CODIGO, ENTIDADEORIGEM, ENTIDADEDESTINO, CONTAORIGEM, CONTADESTINO, VALOR) "
        "VALUES (2, 1, 2, '1', 'CAM', 300);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, TRANSFENTIDADE) VALUES (7, 7, 1, '2014-02-01', 300, 'OR', 2);"
        "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (7, 1);"
        "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (7, 7, 1);"
        "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (9, 7, '850009');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (17, 2, '1721.35.00', 'N');"
        "INSERT INTO ORDCRE (ORDCRE, EMPRESA, TRANSFENTIDADE) VALUES (4, 2, 2);"
        "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (4, 2, 17, 300, 4);"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (40, '1', '2014-02-15', 300, 0, 9, '850009');"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (41, 'CAM', '2014-02-16', 0, 300, 4)");
    // The bank member runs before the transfer member. The transfer rows need the month's bank
    // codes, and a month without them stops the run, as the March test shows.
    const QStringList membros{bancoMembro, QStringLiteral("ATUALIZA_TRANSFERENCIAFINANCEIRA")};
    const QString transferencias = QStringLiteral(
        "SELECT IDPESSOA, CODIGO, ANO, MES, IDPESSOA_ORIGDEST, TIPOOPER, TIPOFLUXO, TIPONATUR, DTLAN, VALOR, "
        "SEQ_CAIXABANCO, ORDCAI_REG, ORDCRE, CHEQORD, TRANSFENTIDADE FROM PR_TRANSFERENCIAFINANCEIRA "
        "ORDER BY IDPESSOA, CODIGO");

    // The default entity's months run first; then the same months run again for the chamber.
    janeiroEFevereiro(membros);
    ASSERT_TRUE(atualizar("01", membros, "002 - CÂMARA").sucesso());
    ASSERT_TRUE(atualizar("02", membros, "002 - CÂMARA").sucesso());

    // SEQ_CAIXABANCO is the bank-table code. For the executive it is 11, since REG 40 of 15
    // February follows February's 8 to 10. For the chamber it is 2 in the chamber's own numbering.
    // TIPOFLUXO is 2 on the paying side and 1 on the receiving side. Each side names the other in
    // IDPESSOA_ORIGDEST.
    EXPECT_EQ(linhas(transferencias), QStringList({
                                          "1001|1|2014|02|1002|2|2|1|15/02/2014|300|11|40||9|2",
                                          "1002|1|2014|02|1001|2|1|1|16/02/2014|300|2|41|4|0|2",
                                      }));
}

// Deposits and returns, numbered by ficha rather than by date: ficha 4 takes 1, and ficha 11's
// deposits take 2 and 3.
TEST_F(SequenciasTesouraria, DepositosRecebidosEDevolvidosNaOrdemDaFicha)
{
    base.executar(
        "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'EMPRESA', '12.345.678/0001-95', 1);"
        "INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (5, 1);"
        "INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (6, 1);"
        // A deposit of commitment 1 (not a movement of the bank table), one of a supplier, and
        // the return of the first under another sub-commitment.
        "INSERT INTO RECEIT (NUMREC, FICHA, PKEMP, NUMSUB, DATAE, VALOR, ORDCRE, HISTO) VALUES (201, 11, 1, 1, '2014-02-04', 80, 5, 'CAUÇÃO');"
        "INSERT INTO RECEIT (NUMREC, FICHA, CODIF, DATAE, VALOR, ORDCRE) VALUES (202, 11, 1, '2014-02-06', 30, 6);"
        "INSERT INTO RECEIT (NUMREC, FICHA, PKEMP, NUMSUB, DATAE, VALOR, HISTO) VALUES (203, 11, 1, 2, '2014-02-20', -80, 'DEVOLUÇÃO');"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (50, '1', '2014-02-04', 0, 80, 5);"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (51, '1', '2014-02-06', 0, 30, 6);"
        // A withdrawal: a cheque of commitment 4, on the deposits' budget line.
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (52, '1', '2014-02-07', 15, 0, 2, '850002')");

    // The bank member runs first so the deposit rows can carry its codes. February's bank codes
    // then run 8 and 9 (REGs 11 and 14), 10 (REG 51) and 11 (REG 52). REG 50 takes none.
    janeiroEFevereiro({bancoMembro, "ATUALIZA_DEPOS_RESTITU_ORDCRO", "ATUALIZA_DEPOSRESTITU_EST"});

    // Row 1 is the withdrawal REG 52: cheque 2, commitment 4, ficha 4, the court account that
    // SetUp gave ficha 4, bank code 11. Row 3 is receipt 202 with the supplier's document and bank
    // code 10.
    EXPECT_EQ(linhas("SELECT CODIGO, IDPESSOA, BALCO, FICHA, ANO, TIPO_DEPOSRESTITU, FONTE, ANOAPLICPLANO, TIPODOCCREDOR, "
                     "DOCCREDOR, DTLAN, VALOR, NOTAS, SEQ_BANCOCAIXA, RECEIT, PKEMP, NUMSUB, NEMPG, ANO_NEMPG, "
                     "IDPESSOA_NEMPG FROM PR_DEPOSRESTITU ORDER BY CODIGO"),
              QStringList({
                  "1|1001|218810101|4|2014|5||2014|0|0|07/02/2014|15||11|0|4|1|0||",
                  "2|1001|218810102|11|2014|1||2014|0|0|04/02/2014|80|CAUÇÃO|0|201|1|1|1|2014|1001",
                  "3|1001|218810102|11|2014|2||2014|3|12345678000195|06/02/2014|30||10|202|||0||",
              }));
    // CODDEP 2 is the deposit row of receipt 201. The return -80 is stored as 80 with its HISTO as
    // the motive.
    EXPECT_EQ(linhas("SELECT IDPESSOA, ANO, CODIGO, CODDEP, DTLAN, VALOR, MOTIVO, PKEMP, NUMSUB, RECEIT "
                     "FROM PR_DEPOSRESTITU_EST"),
              QStringList({"1001|2014|1|2|20/02/2014|80|DEVOLUÇÃO|1|2|203"}));
}

// Realizable assets: a loan paid by cheque from the bank (type 2) in January, in February a
// receipt of it in the cash (4) and one in the bank with a negative debit (5, made positive);
// numbered in the order of the line, each with the number of its daily row.
TEST_F(SequenciasTesouraria, MovimentoRealizavelNaOrdemDaFichaComOsNumerosDoDiario)
{
    // The fixture's bank codes shift here. REG 60 of 21 January takes bank code 8 after January's
    // 7. February's bank codes then run 9 (REG 11), 10 (REG 14), 11 (REG 13) and 12 (REG 62). Cash
    // REG 61 of 11 February takes cash code 3, before REG 32 of 12 February.
    base.executar(
        "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('113410101', 'F');"
        "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('113510101', 'F');"
        "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'SERVIDOR', '123.456.789-09', 2);"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC, BALCO_TCE) VALUES (5, 1, 'S', '11341', 'N', '113410101');"
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE, VINCODIGO) VALUES (20, 1, '2.2.1', 'S', '113510101', '100');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODIF) VALUES (8, 8, 5, '2014-01-03', 500, 'OR', 1);"
        "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (8, 1);"
        "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (8, 8, 1);"
        "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (10, 8, '850010');"
        "INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (8, 1);"
        "INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (9, 1);"
        "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE, CODIF) VALUES (80, 1, 20, 200, 8, 1);"
        "INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (81, 1, 20, 50, 9);"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (60, '1', '2014-01-21', 500, 0, 10, '850010');"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (61, 'CX', '2014-02-11', 0, 200, 8);"
        "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, ORDCRE) VALUES (62, '1', '2014-02-12', -50, 0, 9)");

    // Cash and bank members run before the realizable member, whose rows carry their codes in
    // SEQ_BANCOCAIXA.
    janeiroEFevereiro({"ATUALIZA_MOVIMENTODIARIOCAIXA", bancoMembro, "ATUALIZA_MOVIMENTOREALIZAVEL"});

    EXPECT_EQ(linhas("SELECT CODIGO, IDPESSOA, IDORIGDEST, BALCO, FICHA, ANO, TIPOMOV, FONTE, ANOAPLICPLANO, TIPODOCDEV, "
                     "DOCDEV, DTLAN, VALOR, NOTAS, SEQ_BANCOCAIXA, RECEIT, PKEMP, NUMSUB, NEMPG, ANO_NEMPG, "
                     "IDPESSOA_NEMPG FROM PR_MOVIMENTOREALIZAVEL ORDER BY CODIGO"),
              QStringList({
                  "1|1001|1001|113410101|5|2014|2||2014|2|12345678909|21/01/2014|500||8|0|8|1|8|2014|1001",
                  "2|1001|1001|113510101|20|2014|4|100|2014|2|12345678909|11/02/2014|200||3|80|||0||",
                  "3|1001|1001|113510101|20|2014|5|100|2014|0|0|12/02/2014|50||12|81|||0||",
              }));
    // January holds 1 row, and February adds 2 for a total of 3.
    EXPECT_EQ(guardados("MOVIMENTOREALIZAVEL"), QStringList({"01=1", "02=3"}));
}

// March has no bank movement rows, so the transfer member stops the run.
TEST_F(SequenciasTesouraria, TransferenciaSemMovimentoBancarioDoMesInterrompeAExecucao)
{
    // Only the transfer member runs. It finds no sequential codes for March's bank movement.
    const ResultadoAtualizacao r = atualizar("03", {QStringLiteral("ATUALIZA_TRANSFERENCIAFINANCEIRA")});

    EXPECT_EQ(r.Erros, 1);
    // Three messages in order: the member's explanation with a carriage return inside, "Operation
    // aborted", then the base's failure text.
    EXPECT_EQ(gravada.textos(),
              QStringList({"Lançamentos de Conciliação (Movimento Diário Banco) com código sequencial nulo para o mês 03\r"
                           "Primeiramente execute as atualizações \"Movimento Diário Conta Bancária\" e \"Movimento "
                           "Diário Caixa\".",
                           "Operation aborted", falha}));
}

// Running a month again must reproduce it and not add to it.
TEST_F(SequenciasTesouraria, RepetirOMesDaAsMesmasLinhas)
{
    janeiroEFevereiro({bancoMembro, estornoBancoMembro});

    // February runs a second time. January's stored 7 must again make its codes start at 8, and
    // the earlier February rows must not stay beside the new ones.
    ASSERT_TRUE(atualizar("02", {bancoMembro, estornoBancoMembro}).sucesso());

    EXPECT_EQ(movimentoBanco(), bancoEsperado);
    // Exactly one reversal remains after the repeat.
    EXPECT_EQ(estornosBanco().size(), 1);
}

// The month is one transaction across the members: a failure in a later member (or inside the
// table member itself) leaves the rows and the stored last numbers of every member as they were.
TEST_F(SequenciasTesouraria, FalhaEmMembroPosteriorDeixaOMesDeTodosComoEstava)
{
    // A works record for the intervention member to handle in January.
    base.executar("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, '2014-01-10', '2014-01-15')");
    // The first liquidation, dated 20 January.
    liquidacao(1, 1, "2014-01-20");
    const QStringList membros{liquidacaoMembro, bancoMembro, QStringLiteral("ATUALIZA_INTERVENCAO")};
    // A first successful January run. Its bank rows and stored numbers are what the failed run
    // must leave untouched.
    ASSERT_TRUE(atualizar("01", membros).sucesso());
    const QStringList banco = movimentoBanco();
    // A cash row dated 3 January. It sorts before the existing rows, so a January run that went
    // through would renumber the bank table.
    base.executar("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) "
                  "VALUES (20, '1', '2014-01-03', 10, 0, 1, '850001')");
    // A second liquidation dated 2 January. After the failed run it must still have no number.
    liquidacao(1, 2, "2014-01-02");
    // Any update of CADOBRA now raises E_TESTE. The test expects the interruption on the third
    // member, after the first two have done their work. SET TERM switches the terminator to ^ so
    // that the semicolon inside the trigger body stays part of it.
    base.executar("CREATE EXCEPTION E_TESTE 'falha provocada';"
                  "SET TERM ^ ;"
                  "CREATE TRIGGER T_FALHA FOR CADOBRA BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE; END^"
                  "SET TERM ; ^");

    // The failing run with the same members and month as the first run.
    const ResultadoAtualizacao r = atualizar("01", membros);

    EXPECT_FALSE(r.sucesso());
    ASSERT_EQ(r.membros.size(), 3);
    EXPECT_EQ(r.membros[2].situacao, ResultadoMembro::Situacao::Interrompido);
    // The bank rows equal the snapshot, so the bank member's January work was undone together with
    // the third member's.
    EXPECT_EQ(movimentoBanco(), banco);
    // Liquidation 1/2 still has an empty number, so the first member's numbering was undone too.
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "1/2="}));
    EXPECT_EQ(guardados("MOVIMENTODIARIOCONTABANCARIA"), QStringList({"01=7"}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=1"}));
}

TEST_F(SequenciasTesouraria, FalhaDentroDoMembroDeixaAsLinhasDoMesComoEstavam)
{
    // Two good months; February holds codes 8 to 10 from REGs 11, 14 and 13.
    janeiroEFevereiro({bancoMembro});
    // The trigger fires only for REG 14, February's second row. February's run is therefore cut
    // off after code 8 has been inserted.
    base.executar("CREATE EXCEPTION E_TESTE 'falha provocada';"
                  "SET TERM ^ ;"
                  "CREATE TRIGGER T_FALHA FOR PR_MOVIMENTODIARIOBANCO BEFORE INSERT AS BEGIN"
                  "  IF (NEW.ORDCAIREG = 14) THEN EXCEPTION E_TESTE; END^"
                  "SET TERM ; ^");

    // The failing rerun of February.
    EXPECT_FALSE(atualizar("02", {bancoMembro}).sucesso());

    // The partial February insert was rolled back, and the February rows written by the earlier
    // run are still in place.
    EXPECT_EQ(movimentoBanco(), bancoEsperado);
    // February's stored last number stays at 10 as well.
    EXPECT_EQ(guardados("MOVIMENTODIARIOCONTABANCARIA"), QStringList({"01=7", "02=10"}));
}

// One bank run, to check the SQL page and the progress notice.
TEST_F(SequenciasTesouraria, ConsultaPrincipalVaiParaAPaginaSql)
{
    const ResultadoAtualizacao r = atualizar("01", {bancoMembro});

    // The SQL page starts the member's section with a banner and the target table, then shows the
    // main SELECT.
    EXPECT_TRUE(r.memoSql.contains("--############ (MovimentoDiarioContaBancaria) ############\n\n"
                                   "-- Salva na tabela PR_MOVIMENTODIARIOBANCO\n\nSELECT "));
    // Exactly one wait notice is recorded, and its text is the member's description.
    ASSERT_EQ(gravada.aguardes.size(), 1);
    EXPECT_EQ(gravada.aguardes[0].aviso, "Movimento Diário de Conta Bancária.");
}

} // namespace
