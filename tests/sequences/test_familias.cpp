// The accounting families of the numbering on fixture databases: the quantitative liquidation
// and its reversal, the payments (ordinary, discounts, retentions) and their reversals, the
// write-off of funded debt and its reversal, the reversal of fiscal documents, and the accounting
// diary with its closing sequence; each whole table after two months, numbers continuing, a month
// run again, and a failure leaving the month as it was.
#include "BaseSequencias.h"

namespace {

// Member names passed in PedidoAtualizacao::membros; the tests combine them to show which kinds a
// member needs numbered before it runs.
const QString quantMembro = QStringLiteral("ATUALIZA_VIEWLIQQUANT");
const QString quantEstMembro = QStringLiteral("ATUALIZA_VIEWLIQQUANTEST");
const QString bancoMembro = QStringLiteral("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA");
const QString caixaMembro = QStringLiteral("ATUALIZA_MOVIMENTODIARIOCAIXA");
const QString pagamentosMembro = QStringLiteral("ATUALIZA_PAGAMENTOS_ORDCRON_2013");
const QString estornoPagamentosMembro = QStringLiteral("ATUALIZA_PAGAMENTOS_ORDCRON_AN2013");
const QString baixaMembro = QStringLiteral("ATUALIZA_BAIXADIVIDA2014");
const QString estornoBaixaMembro = QStringLiteral("ATUALIZA_ESTORNOBAIXADIVIDA2014");
const QString documentoMembro = QStringLiteral("ATUALIZA_DOCUMENTOFISCAL_EST");
const QString diarioMembro = QStringLiteral("ATUALIZA_DIARIOCONTABILIDADE");

class SequenciasFamilias : public BaseSequencias {
protected:
    QStringList linhas(const QString &sql) { return base.linhas(sql); }

    // Numbers January, then February, with one list of members. ASSERT inside this void helper
    // returns only from the helper, so a failing test keeps running its later checks.
    void doisMeses(const QStringList &membros)
    {
        ASSERT_TRUE(atualizar("01", membros).sucesso()) << gravada.textos().join('\n').toStdString();
        ASSERT_TRUE(atualizar("02", membros).sucesso()) << gravada.textos().join('\n').toStdString();
    }

    // Builds the same request as atualizar but with a remittance kind set; the diary tests use it
    // for the opening and closing runs.
    ResultadoAtualizacao remessa(TipoRemessa tipo, const QString &mes, const QStringList &membros)
    {
        PedidoAtualizacao pedido;
        pedido.entidade = QStringLiteral("001 - X");
        pedido.mes = mes;
        pedido.remessa = tipo;
        pedido.membros = membros;
        return executarAtualizacao(pedido, QStringLiteral("2014"));
    }

    // Makes every insert into the table raise E_TESTE through a BEFORE INSERT trigger, so the next
    // run fails inside the member that writes that table. The exception name is fixed, so a test
    // can call this only once.
    void falharAoInserirEm(const QString &tabela)
    {
        base.executar(QStringLiteral("CREATE EXCEPTION E_TESTE 'falha provocada';"
                                     "SET TERM ^ ;"
                                     "CREATE TRIGGER T_FALHA FOR %1 BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END^"
                                     "SET TERM ; ^")
                          .arg(tabela));
    }
};

// ---------------------------------------------------------------- quantitative liquidation

class LiquidacaoQuantitativa : public SequenciasFamilias {
protected:
    void SetUp() override
    {
        SequenciasFamilias::SetUp();
        // Liquidation 2/2 has no items, so neither it nor its February reversal 2/3 gets a
        // quantitative row. The reversal 1/3 of 1/1 carries one item of quantity 2.
        base.executar(
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'PAPELARIA', '12.345.678/0001-95', 1);"
            "INSERT INTO CADLIC (NUMLIC, NUMPRO, ANO, LICIT, EMPRESA) VALUES (50, '12', '2013', 'PREGÃO PRESENCIAL', 1);"
            "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (5, 50);"
            "INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO) VALUES (50, 1, 1);"
            "INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO) VALUES (50, 1, 2);"
            "INSERT INTO CADUNIMEDIDA (SIGLA, TCEMT_COD) VALUES ('UN', '1');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, NUMLIC, CODIF) VALUES (1, 1, 1, '2014-01-02', 900, 'OR', 5, 1);"
            // A commitment without procurement, and one of the chamber.
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (2, 2, 1, '2014-01-02', 900, 'OR');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 2, '2014-01-02', 900, 'OR');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (1, 1, '2014-01-10', 100, 'CANETAS');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (2, 1, '2014-01-08', 40, 'LÁPIS');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (3, 1, '2014-01-08', 40, 'CÂMARA');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, PRODU) VALUES (1, 2, '2014-02-03', 50, 'CANETAS II');"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (1, 3, 1, '2014-02-20', -11, 'DEVOLUÇÃO');"
            // A reversal of a liquidation that has no quantitative row.
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 2, '2014-01-09', 10);"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (2, 3, 2, '2014-02-21', -10);"
            // Two items of one group (summed), one of another item without a unit of the court.
            "INSERT INTO VIEWLIQ_ITEM VALUES (1, 1, 1, '3', '339030010', '1', 1, 'UN', 10, 5.5);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (1, 1, 2, '3', '339030010', '1', 1, 'UN', 5, 5.5);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (1, 1, 3, '3', '339030020', '1', 2, 'CX', 2, 7);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (2, 1, 1, '3', '339030010', NULL, NULL, 'UN', 1, 40);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (3, 1, 1, '3', '339030010', NULL, NULL, 'UN', 1, 40);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (1, 2, 1, '3', '339030010', '1', 1, 'UN', 4, 5.5);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (1, 3, 1, '3', '339030010', '1', 1, 'UN', 2, 5.5);"
            "INSERT INTO VIEWLIQ_ITEM VALUES (2, 3, 1, '3', '339030010', NULL, NULL, 'UN', 1, 10)");
    }

    // One '|'-joined row per quantitative entry, in sequence order; decimals print with a comma,
    // as in '5,5'.
    QStringList quantitativas()
    {
        return linhas("SELECT IDPESSOA, SEQ, ANO, PKEMP, NUMSUB, MES, CATEG_DESP, OBJETO_DESP, IDPESSOA_LIC, NUMPRO_LIC, "
                      "ANO_LIC, MODALI_LIC, LOTE_LIC, ITEM_LIC, TIPODOC_VENCEDOR, DOC_VENCEDOR, UNIDMED, QTDE, VLITEM, "
                      "VLDESCO, HISTO_ITEM, SEQ_ENTRADA, ANO_ENTRADA, QTDE_ENTRADA FROM PR_VIEWLIQ_QUANT ORDER BY SEQ");
    }
};

// Row 1 merges items 1 and 2 of liquidation 1/1, which share element and procurement item:
// quantity 10+5=15 and item value 5.5+5.5=11. Row 2 is item 3, whose unit 'CX' gets 0 where 'UN'
// gets 1. Row 3 has no procurement and leaves every procurement field empty. The element
// '339030010' becomes OBJETO_DESP 33903.
const QStringList quantitativasEsperadas{
    // January: the procurement's pregão and winner; the chamber's liquidation is left out.
    "1001|1|2014|1|1|01|3|33903|1001|12|2013|6|1|1|3|12345678000195|1|15|11|0|CANETAS|||0",
    "1001|2|2014|1|1|01|3|33903|1001|12|2013|6|1|2|3|12345678000195|0|2|7|0|CANETAS|||0",
    "1001|3|2014|2|1|01|3|33903|||||||||1|1|40|0|LÁPIS|||0",
    // February continues.
    "1001|4|2014|1|2|02|3|33903|1001|12|2013|6|1|1|3|12345678000195|1|4|5,5|0|CANETAS II|||0",
};

TEST_F(LiquidacaoQuantitativa, DoisMesesComEstornoDaQuantitativaExistente)
{
    // Both members run in both months; only February has a reversal.
    doisMeses({quantMembro, quantEstMembro});

    EXPECT_EQ(quantitativas(), quantitativasEsperadas);
    // The reversal points by SEQORIG to row 1, the first quantitative row of liquidation 1/1. It
    // carries the item's quantity 2 and the reversal's own PRODU text as MOTIVO.
    EXPECT_EQ(linhas("SELECT IDPESSOA, SEQ, ANO, SEQORIG, ANOORIG, PKEMP, NUMSUB, ITEM, MES, QTDE, VLITEM, VLDESCO, "
                     "MOTIVO FROM PR_VIEWLIQ_QUANTEST ORDER BY SEQ"),
              QStringList({"1001|1|2014|1|2014|1|3|1|02|2|5,5|0|DEVOLUÇÃO"}));
    // The quantitative kind ends January at 3 and February at 4. The reversal kind is stored only
    // for February, where its one row is.
    EXPECT_EQ(guardados("LIQUIDACAOQUANTITATIVAEMPENHO"), QStringList({"01=3", "02=4"}));
    EXPECT_EQ(guardados("ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO"), QStringList({"02=1"}));
}

TEST_F(LiquidacaoQuantitativa, RepetirOMesDaAsMesmasLinhasEFalhaDeixaOMesComoEstava)
{
    doisMeses({quantMembro});
    ASSERT_TRUE(atualizar("01", {quantMembro}).sucesso());
    // Only January's three rows are compared here; February's row is checked again after the next
    // call.
    EXPECT_EQ(quantitativas().mid(0, 3), quantitativasEsperadas.mid(0, 3));
    ASSERT_TRUE(atualizar("02", {quantMembro}).sucesso());
    EXPECT_EQ(quantitativas(), quantitativasEsperadas);

    // From here on, any insert into PR_VIEWLIQ_QUANT raises.
    falharAoInserirEm("PR_VIEWLIQ_QUANT");
    EXPECT_FALSE(atualizar("01", {quantMembro}).sucesso());

    // Rows and stored last numbers are exactly as before the failed run, so nothing of that run
    // stays.
    EXPECT_EQ(quantitativas(), quantitativasEsperadas);
    EXPECT_EQ(guardados("LIQUIDACAOQUANTITATIVAEMPENHO"), QStringList({"01=3", "02=4"}));
}

// ---------------------------------------------------------------- payments and funded debt

// A bank account and the cash; commitment 1 paid in January by cheque with a discount to a
// revenue line and a retention to a '2188' line, paid again in February; commitment 2 paid from
// the cash and partly reversed in February; commitment 3 paying a funded debt, partly reversed.
class Pagamentos : public SequenciasFamilias {
protected:
    void SetUp() override
    {
        SequenciasFamilias::SetUp();
        base.executar(
            "UPDATE TABEMPRESA SET CPF_CONT = '123.456.789-09' WHERE EMPRESA = 1;"
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('1', '1111106', '111110602', 1);"
            "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('CX', '31110101', '111110101', 1);"
            "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (10, 1, '1112.04.10', 'N');"
            "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (11, 1, '9999.99.99', 'S', '218810102');"
            "INSERT INTO CADDIVIDA_FUNDADA (CODIGO, EMPRESA, NUMDOC, BALCO_TCE) VALUES (7, 1, '3/2010', '222110101');"
            "INSERT INTO CONTRATOS (CODIGO, ANO, DTASSI) VALUES ('3/2010', 2010, '2010-05-01');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-02', 900, 'OR');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (2, 2, 1, '2014-01-02', 900, 'OR');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, CODDIVIDA_FUNDADA) VALUES (3, 3, 1, '2014-01-02', 5000, 'OR', 7);"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2014-01-05', 200);"
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 1, '2014-01-06', 300);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (1, 1, 1);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ) VALUES (2, 1, 1);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA, NUMLIQ) VALUES (2, 2, 1, 1);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB) VALUES (3, 1);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMSUBA) VALUES (3, 2, 1);"
            "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHAREC, VALOR, COMP) VALUES (1, 1, 10, 8, 'S');"
            "INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHAREC, VALOR, COMP) VALUES (1, 1, 11, 2, 'S');"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (1, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (2, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (3, 1);"
            "INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (4, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (1, 1, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (2, 2, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (3, 1, 1);"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (4, 3, 1);"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (1, 1, '850001');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (2, 1, 'DESCON');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (3, 2, '850003');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (4, 3, '850004');"
            "INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (10, 4, '850010');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (1, '1', '2014-01-10', 90, 0, 1, '850001');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (2, '1', '2014-01-10', 8, 0, 2, 'DESCON');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (3, 'CX', '2014-01-20', 300, 0, 3, '850003');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (10, '1', '2014-01-25', 1000, 0, 10, '850010');"
            "INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, CHEQN) VALUES (4, '1', '2014-02-03', 50, 0, 4, '850004');"
            // The apportionments: the cheque, two discounts to one revenue line (summed), the
            // retention, the cash payment, the debt, February's payment and the reversals.
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR) VALUES (1, 1, 1, 1, '2014-01-10', 90, '850001', 1);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR, FICHAREC) VALUES (2, 1, 1, 1, '2014-01-10', 5, 'DESCON', 2, 10);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR, FICHAREC) VALUES (3, 1, 1, 1, '2014-01-10', 3, 'DESCON', 2, 10);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR, FICHAREC) VALUES (4, 1, 1, 1, '2014-01-10', 2, 'DESCON', 2, 11);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR) VALUES (5, 1, 2, 1, '2014-01-20', 300, '850003', 3);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR) VALUES (10, 1, 3, 1, '2014-01-25', 1000, '850010', 10);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN, CHEQORDR) VALUES (7, 1, 1, 1, '2014-02-03', 50, '850004', 4);"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN) VALUES (6, 1, 2, 2, '2014-02-12', -100, '850003');"
            "INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR, CHEQN) VALUES (11, 1, 3, 2, '2014-02-14', -400, '')");
    }

    // Liquidation, cash and bank are listed before payments, and payments before their reversals.
    // The warning tests below show payments needing liquidation and bank numbers, and reversals
    // needing payment numbers.
    const QStringList todos{liquidacaoMembro, caixaMembro, bancoMembro, pagamentosMembro, estornoPagamentosMembro,
                            baixaMembro, estornoBaixaMembro};

    // One row per payment in code order. SEQLIQ is the liquidation's number, and SEQ_CAIXABANCO is
    // the number of the daily bank or cash row.
    QStringList pagamentos()
    {
        return linhas("SELECT CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, "
                      "ANO_CAIXABANCO, TIPODOCRESP, DOCRESP, MES, IDRATEIO, PKEMP, NUMSUB, CHEQORDR, FICHADESCO "
                      "FROM PR_PAGAMENTOS ORDER BY CODIGO");
    }
};

// SEQLIQ traces the liquidations: 1/1 on January 5 got 1, and 2/1 on January 6 got 2. TIPOOPER is
// 1 on the cash payment, 2 on bank rows and 3 on the retention. FICHADESCO names the revenue line
// of a discount or retention.
const QStringList pagamentosEsperados{
    // The cheque, on the bank row of its own entry (1); the discounts to line 10 summed, on the
    // discount row (2); the retention to '2188', no daily row.
    "1|2014|2|1001|1|2014|1001|10/01/2014|90|1|2014|2|12345678909|01|1|1|1|1|0",
    "2|2014|2|1001|1|2014|1001|10/01/2014|8|2|2014|2|12345678909|01|2|1|1|2|10",
    "3|2014|3|1001|1|2014|1001|10/01/2014|2|0|2014|2|12345678909|01|4|1|1|2|11",
    // From the cash: the cash row; a payment without liquidation keeps the number 0.
    "4|2014|1|1001|2|2014|1001|20/01/2014|300|1|2014|2|12345678909|01|5|2|1|3|0",
    "5|2014|2|1001|0||1001|25/01/2014|1000|3|2014|2|12345678909|01|10|3|1|10|0",
    // February: a second payment of the same sub-commitment points to its own bank row (4).
    "6|2014|2|1001|1|2014|1001|03/02/2014|50|4|2014|2|12345678909|02|7|1|1|4|0",
};

TEST_F(Pagamentos, DoisMesesComDescontosRetencoesEEstornos)
{
    doisMeses(todos);

    EXPECT_EQ(pagamentos(), pagamentosEsperados);
    // Each reversal turns its apportionment's negative value positive (-100 to 100, -400 to 400).
    // CODPAG points to the payment reversed: 4 for the cash payment of 2/1, 5 for the debt
    // payment. IDRATEIO_PAG points to that payment's apportionment, and TIPOOPER repeats the
    // payment's.
    EXPECT_EQ(linhas("SELECT IDPESSOA, ANO, CODIGO, CODPAG, TIPOOPER, DTLAN, VALOR, MES, IDRATEIO, PKEMP, NUMSUB, "
                     "NUMSUBA, IDRATEIO_PAG FROM PR_PAGAMENTOS_EST ORDER BY CODIGO"),
              QStringList({
                  "1001|2014|1|4|1|12/02/2014|100|02|6|2|2|1|5",
                  "1001|2014|2|5|2|14/02/2014|400|02|11|3|2|1|10",
              }));
    // Payments end January at 5 and February at 6; reversals exist only in February.
    EXPECT_EQ(guardados("PAGAMENTO"), QStringList({"01=5", "02=6"}));
    EXPECT_EQ(guardados("ESTORNOPAGAMENTO"), QStringList({"02=2"}));
}

TEST_F(Pagamentos, BaixaDeDividaFundadaEEstorno)
{
    doisMeses(todos);

    // The write-off copies the debt payment's apportionment 10, its value 1000 and its bank row 3.
    // CODDIVIDA 7 and ANODIVIDA 2010 come from the debt and its contract, and BALCO from the
    // debt's court account.
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, ANO, MES, CODDIVIDA, ANODIVIDA, DTLAN, TIPOOPER, VALOR, SEQ_CAIXABANCO, "
                     "ANO_CAIXABANCO, QTDEPARCS, BALCO, ANOBALCO, IDRATEIO FROM PR_BAIXADIVIDA ORDER BY CODIGO"),
              QStringList({"1001|1|2014|01|7|2010|25/01/2014|2|1000|3|2014|1|222110101|2014|10"}));
    // The reversal made by apportionment 11 refers to write-off 1 through CODBAIXA and to the
    // original apportionment 10.
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, ANO, MES, CODBAIXA, ANOBAIXA, DTLAN, VALOR, MOTIVO, IDRATEIO_ORIG, "
                     "IDRATEIO FROM PR_ESTORNOBAIXADIVIDA ORDER BY CODIGO"),
              QStringList({"1001|1|2014|02|1|2014|14/02/2014|400|ESTORNO DE PAGAMENTO DE DIVIDA|10|11"}));
    // February has no write-off, so BAIXADIVIDA holds only January's 1.
    EXPECT_EQ(guardados("BAIXADIVIDA"), QStringList({"01=1"}));
}

TEST_F(Pagamentos, RepetirOMesDaAsMesmasLinhas)
{
    doisMeses(todos);
    ASSERT_TRUE(atualizar("02", todos).sucesso());

    EXPECT_EQ(pagamentos(), pagamentosEsperados);
    // The reversal table still has two rows, not four: the rerun replaces February's rows instead
    // of adding to them.
    EXPECT_EQ(base.linhas("SELECT COUNT(*) FROM PR_PAGAMENTOS_EST"), QStringList({"2"}));
}

// A kind the member copies numbers from was not numbered for the month: the member warns, its
// table keeps its rows, and the run goes on with the next member and ends with the error message.
TEST_F(Pagamentos, SemMovimentoBancarioOuSemPagamentosDoMesOMembroAvisaEAExecucaoSegue)
{
    // A member list and the first message expected from it.
    struct Caso {
        QStringList membros;
        QString aviso;
    };
    // Case 1 runs payments with no bank movement numbered for March. Case 2 runs reversals without
    // March's payments numbered.
    const QList<Caso> casos{
        {{pagamentosMembro, baixaMembro},
         "Execute a atualização de sequência de Movimento Diário de Conta Bancária para o mês."},
        {{estornoPagamentosMembro, baixaMembro}, "Execute a atualização de sequência de Pagamentos para o mês."},
    };
    // January, numbered with every member, is the baseline the failed runs must leave untouched.
    ASSERT_TRUE(atualizar("01", todos).sucesso());
    const QStringList janeiro = pagamentos();
    for (const Caso &caso : casos) {
        // Drops the previous run's messages so that index 0 is this case's first.
        gravada.gravadas.clear();
        const ResultadoAtualizacao r = atualizar("03", caso.membros);

        EXPECT_EQ(r.Erros, 1);
        // Both members are reported, so the warning does not stop the second member.
        ASSERT_EQ(r.membros.size(), 2) << caso.aviso.toStdString();
        EXPECT_EQ(gravada.textos().value(0), caso.aviso);
        // The run still ends with the failure message, not the success one.
        EXPECT_EQ(gravada.textos().last(), falha);
        EXPECT_EQ(pagamentos(), janeiro);
    }
}

TEST_F(Pagamentos, LiquidacaoDoMesSemNumeroImpedeOsPagamentos)
{
    ASSERT_TRUE(atualizar("01", {bancoMembro}).sucesso());
    gravada.gravadas.clear();

    // Payments need the month's liquidations numbered too. With only the bank kind done, the
    // member warns and writes nothing.
    const ResultadoAtualizacao r = atualizar("01", {pagamentosMembro});

    EXPECT_EQ(r.Erros, 1);
    EXPECT_EQ(gravada.textos().value(0), "Execute a atualização de sequência de Liquidação para o mês.");
    EXPECT_TRUE(pagamentos().isEmpty());
}

TEST_F(Pagamentos, FalhaDentroDoMembroDeixaOMesComoEstava)
{
    doisMeses(todos);
    // Only the payment reversal member reaches the failing insert.
    falharAoInserirEm("PR_PAGAMENTOS_EST");

    EXPECT_FALSE(atualizar("02", todos).sucesso());

    // Payments, the reversal count and the stored numbers all match the state after doisMeses, so
    // the failed February run left no change behind.
    EXPECT_EQ(pagamentos(), pagamentosEsperados);
    EXPECT_EQ(base.linhas("SELECT COUNT(*) FROM PR_PAGAMENTOS_EST"), QStringList({"2"}));
    EXPECT_EQ(guardados("PAGAMENTO"), QStringList({"01=5", "02=6"}));
}

// ---------------------------------------------------------------- fiscal documents

TEST_F(SequenciasFamilias, EstornoDeDocumentoFiscalDeNotaDeDocumentoEDaPropriaLiquidacao)
{
    // A commitment whose reversal has no document: its TPEM, element and category code, and the
    // text the reversal carries as DOCUMENTO.
    struct Empenho {
        int pkemp;
        const char *tpem;
        const char *elemento;
        const char *catec;
        const char *documento;
    };
    // The type of a reversal without a document of its own, the first rule that matches.
    const QList<Empenho> semDocumento{
        {3, "AD", "14", "3.1.90", "RECIBO"},  // "16" advance
        {4, "OR", "14", "3.1.90", "RECIBO"},  // "23" element 14
        {5, "OR", "30", "3.1.90", "RECIBO"},  // "09" personnel
        {6, "OR", "30", "3.3.90", "Recibo"},  // "25"
        {7, "OR", "30", "3.3.90", "Diária"},  // "23"
        {8, "OR", "30", "3.3.90", "CONTRATO 4"},  // "14"
        {9, "OR", "30", "3.3.90", "FOLHA DE PAGAMENTO"},  // "9"
        {10, "OR", "30", "3.3.90", "BILHETE PASSAGEM"},  // "8"
        {11, "OR", "30", "3.3.90", "OUTRO"},  // "25"
    };
    // Liquidation 1/1 in January gets number 1. The loop's liquidations on the same day follow
    // with 2 to 10 in key order.
    liquidacao(1, 1, "2014-01-05");
    for (const Empenho &e : semDocumento) {
        base.executar(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO, CATEC) "
                                     "VALUES (%1, %1, 1, '2014-01-02', 100, '%2', '%3', '%4')")
                          .arg(e.pkemp)
                          .arg(QLatin1String(e.tpem), QLatin1String(e.elemento), QLatin1String(e.catec)));
        // Each commitment gets a January liquidation of 10 and a February reversal of -pkemp with
        // the listed text as DOCUMENTO, so each row's VLESTORNO equals its pkemp.
        base.executar(QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, 1, '2014-01-05', 10);"
                                     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, DOCUMENTO) "
                                     "VALUES (%1, 2, 1, '2014-02-15', -%1, '%2')")
                          .arg(e.pkemp)
                          .arg(QString::fromUtf8(e.documento)));
    }
    // Reversals 1/2 and 1/3 take their documents from NOTA and VIEWLIQ_DOCFISCAL, which become the
    // TABELA of their rows. The NOTA's series kind '1' is kept; the other rows get 99.
    base.executar(
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (1, 2, 1, '2014-02-10', -30);"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR, TIPOSERIE, SERIE) VALUES (1, 2, '123', -30, '1', NULL);"
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (1, 3, 1, '2014-02-11', -20);"
        "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC) VALUES (1, 3, 2, 'NF77', -20);"
        // A document of type 1 is no document here: the liquidation is reversed as itself.
        "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (1, 4, 1, '2014-02-12', -5);"
        "INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC) VALUES (1, 4, 1, 'X', -5)");

    // The liquidation member is included so that LIQSEQ has January's numbers to copy.
    doisMeses({liquidacaoMembro, documentoMembro});

    // Rows follow key order: 1/2, 1/3 and 1/4, then pkemp 3 to 11. LIQSEQ is the reversed
    // liquidation's number, and TIPODOC is the type noted beside each entry of semDocumento.
    EXPECT_EQ(linhas("SELECT IDPESSOA, CODIGO, ANO, MES, LIQSEQ, ANOLIQSEQ, IDPESSOAORIGEM, TIPODOC, NRDOCUMENTO, "
                     "TIPOSERIE, DESCR_TIPOSERIE, VLESTORNO, PKEMP, NUMSUB, TABELA "
                     "FROM PR_ESTORNODOCUMENTOFISCALLIQUID ORDER BY CODIGO"),
              QStringList({
                  "1001|1|2014|02|1|2014|1001|01|123|1|NINF|30|1|2|NOTA",
                  "1001|2|2014|02|1|2014|1001|2|NF77|99|NINF|20|1|3|VIEWLIQ_DOCFISCAL",
                  "1001|3|2014|02|1|2014|1001|25|1|99|NINF|5|1|4|VIEWLIQ",
                  "1001|4|2014|02|2|2014|1001|16|3|99|NINF|3|3|2|VIEWLIQ",
                  "1001|5|2014|02|3|2014|1001|23|4|99|NINF|4|4|2|VIEWLIQ",
                  "1001|6|2014|02|4|2014|1001|09|5|99|NINF|5|5|2|VIEWLIQ",
                  "1001|7|2014|02|5|2014|1001|25|6|99|NINF|6|6|2|VIEWLIQ",
                  "1001|8|2014|02|6|2014|1001|23|7|99|NINF|7|7|2|VIEWLIQ",
                  "1001|9|2014|02|7|2014|1001|14|8|99|NINF|8|8|2|VIEWLIQ",
                  "1001|10|2014|02|8|2014|1001|9|9|99|NINF|9|9|2|VIEWLIQ",
                  "1001|11|2014|02|9|2014|1001|8|10|99|NINF|10|10|2|VIEWLIQ",
                  "1001|12|2014|02|10|2014|1001|25|11|99|NINF|11|11|2|VIEWLIQ",
              }));
    // All twelve reversals are in February, so only February is stored, at 12.
    EXPECT_EQ(guardados("ESTORNODOCUMENTOFISCALLIQUIDACAO"), QStringList({"02=12"}));
}

// ---------------------------------------------------------------- accounting diary

// The opening balances, January's entries (one event of three entries, another of one, an entry
// on '511' the monthly diary leaves out, another entity's entry already closed with 40),
// December's and the closing of the year.
class DiarioContabilidade : public SequenciasFamilias {
protected:
    void SetUp() override
    {
        SequenciasFamilias::SetUp();
        // Entries 1 and 2 (IE 0 and 1, event '0.I.001') are the opening balances, and entries 3 to
        // 5 share event '1.A.001'. Entry 7 already holds SEQ_SAGRES 40 and must keep it.
        base.executar(
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('111110602', 'F');"
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('211110302', 'P');"
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('421110101', 'F');"
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('123110101', 'F');"
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('511100000', NULL);"
            "INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('621100000', 'P');"
            "INSERT INTO CADDIVIDA_FUNDADA (CODIGO, EMPRESA, BALCO_TCE) VALUES (7, 1, '211110302');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (1, 1, '111110602', '2014-01-01', 0, '0.I.001', 1000, 0, 'SALDO');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (2, 1, '211110302', '2014-01-01', 1, '0.I.001', 0, 1000, 'SALDO');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (3, 1, '111110602', '2014-01-10', 2, '1.A.001', 50, 0, 'RECEITA');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (4, 1, '421110101', '2014-01-10', 2, '1.A.001', 0, 30, 'RECEITA');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (5, 1, '421110101', '2014-01-10', 2, '1.A.001', 0, 20, 'RECEITA');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI, ISF, CDCATEC) VALUES (6, 1, '123110101', '2014-01-09', 2, '1.B.002', 70, 0, 'BEM', 'P', '3.4.90.52.00');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI) VALUES (8, 1, '511100000', '2014-01-12', 2, '1.C.003', 70, 0);"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, SEQ_SAGRES) VALUES (7, 2, '421110101', '2014-01-10', 2, '1.A.001', 0, 5, 40);"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (9, 1, '621100000', '2014-12-05', 2, '1.D.004', 0, 15, 'DEZEMBRO');"
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, IE, EVENTO, DEBIT, CREDI, DISCRI) VALUES (10, 1, '621100000', '2014-12-31', 31, '9.E.001', 15, 0, 'ENCERRAMENTO')");
    }

    // One row per diary entry in code order; SEQCONDIA_TCE names the CONDIA_TCE entry it came
    // from.
    QStringList diario()
    {
        return linhas("SELECT IDPESSOA, CODIGO, ANO, MES, DTLAN, TIPOMOV, ISF, BALCO, ANOAPLIC, TIPONATUR, DEBIT, CREDI, "
                      "EVENTOTCE, EVENTOVORN, LANC_FECHADO, HISTO, TIPOVARIA, SEQCONDIA_TCE "
                      "FROM PR_DIARIOCONTABILIDADE ORDER BY CODIGO");
    }

    // Each source entry's closing number, as 'sequence=' when it has none.
    QStringList fechamentos() { return valores("SELECT SEQUENCIA || '=' || COALESCE(SEQ_SAGRES, '') FROM CONDIA_TCE ORDER BY SEQUENCIA"); }
};

// Opening balances come out as month 00 with codes 1 and 2. January's entries follow from 3 in
// date order, so entry 6 of January 9 comes before entries 3, 4 and 5 of January 10. Entries 7 (UG
// 2) and 8 (account '511') are not in the diary.
const QStringList diarioDeJaneiro{
    "1001|1|2014|00|01/01/2014|1|1|111110602|2014|D|1000|0|9999|0.I.001|1|SALDO|99|1",
    "1001|2|2014|00|01/01/2014|1|3|211110302|2014|C|0|1000|9999|0.I.001|1|SALDO|99|2",
    // The entry's own indicator ('P') before its account's ('F').
    "1001|3|2014|01|09/01/2014|2|2|123110101|2014|D|70|0|9999|1.B.002|42|BEM|1|6",
    "1001|4|2014|01|10/01/2014|2|1|111110602|2014|D|50|0|9999|1.A.001|41|RECEITA|99|3",
    "1001|5|2014|01|10/01/2014|2|9|421110101|2014|C|0|30|9999|1.A.001|41|RECEITA|99|4",
    "1001|6|2014|01|10/01/2014|2|9|421110101|2014|C|0|20|9999|1.A.001|41|RECEITA|99|5",
};

TEST_F(DiarioContabilidade, AberturaMesesEEncerramentoComSequenciaDeFechamento)
{
    // The opening remittance is run with month 01 and writes the month-00 rows.
    ASSERT_TRUE(remessa(TipoRemessa::Abertura, "01", {diarioMembro}).sucesso());
    ASSERT_TRUE(atualizar("01", {diarioMembro}).sucesso());
    EXPECT_EQ(diario(), diarioDeJaneiro);
    // One closing number per event: 41 for the three '1.A.001' entries, 42 for entry 6, and 43 for
    // entry 8, even though the diary leaves 8 out. Entry 7 keeps 40, and the opening entries get
    // no SEQ_SAGRES.
    EXPECT_EQ(fechamentos(), QStringList({"1=", "2=", "3=41", "4=41", "5=41", "6=42", "7=40", "8=43", "9=", "10="}));

    ASSERT_TRUE(atualizar("01", {diarioMembro}).sucesso());
    EXPECT_EQ(diario(), diarioDeJaneiro);
    ASSERT_TRUE(atualizar("12", {diarioMembro}).sucesso());
    // December continues at code 7. The closing remittance adds entry 10 as month 13, code 8, with
    // LANC_FECHADO 0 and no closing number.
    ASSERT_TRUE(remessa(TipoRemessa::Encerramento, "12", {diarioMembro}).sucesso());

    EXPECT_EQ(diario(), diarioDeJaneiro + QStringList({
                                              "1001|7|2014|12|05/12/2014|2|9|621100000|2014|C|0|15|9999|1.D.004|44|DEZEMBRO|99|9",
                                              "1001|8|2014|13|31/12/2014|3|9|621100000|2014|D|15|0|9999|9.E.001|0|ENCERRAMENTO|99|10",
                                          }));
    // Each month stores its last code: 00=2, 01=6, 12=7, and the closing as 13=8.
    EXPECT_EQ(guardados("DIARIOCONTABILIDADE"), QStringList({"00=2", "01=6", "12=7", "13=8"}));
    // GEN_ID with step 0 reads the generator without moving it. 44 is December's number, so the
    // repeated January run drew none beyond it.
    EXPECT_EQ(base.linhas("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) FROM RDB$DATABASE"), QStringList({"44"}));
}

TEST_F(DiarioContabilidade, FalhaDoDiarioDesfazTambemASequenciaDeFechamento)
{
    ASSERT_TRUE(atualizar("01", {diarioMembro}).sucesso());
    const QStringList antes = diario();
    const QStringList fechados = fechamentos();
    // Entry 5 gets a new event, so the rerun would group and number January's entries differently
    // from before.
    base.executar("UPDATE CONDIA_TCE SET EVENTO = '1.A.009' WHERE SEQUENCIA = 5");
    falharAoInserirEm("PR_DIARIOCONTABILIDADE");

    // The rerun fails at its first diary insert.
    EXPECT_FALSE(atualizar("01", {diarioMembro}).sucesso());

    // Both the diary and the SEQ_SAGRES numbers in CONDIA_TCE are as before, so the closing
    // numbers are undone together with the failed diary.
    EXPECT_EQ(diario(), antes);
    EXPECT_EQ(fechamentos(), fechados);
}

} // namespace
