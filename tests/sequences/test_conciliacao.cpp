// The bank reconciliation's pending items: the items CONCILIA_PR answers at the month's end on
// the entity's bank accounts (cash, other entities' accounts and groups 0 and 10 left out), an
// application account reported on its checking account, items of one kind summed, January
// taking what is still pending from earlier years; numbers continuing into February.
#include "BaseSequencias.h"

namespace {

const QString conciliacaoMembro = QStringLiteral("ATUALIZA_CONCILIACAO");

// Adds the bank side to the base fixture: a checking account and an application account sharing
// CONTAC '12345', the cash, the chamber's account, three groups, and items that each exercise one
// rule of the selection.
class SequenciasConciliacao : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        // Items 2 and 3 share account, group, date and document, so they become one row of
        // 200+50=250. Items 5 (cash), 6 and 7 (groups 0 and 10) and 10 (the chamber's account)
        // must not appear. Item 1, from 2013 and still open, comes into January.
        base.executar(
            "INSERT INTO AGENCIA (AGENCIA) VALUES (3101);"
            "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, BANCO) VALUES ('12.345-6', '12345', '1111106', 1, 3101, '001');"
            "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, BANCO) VALUES ('12.345-A', '12345', '3114101', 1, 3101, '001');"
            "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA) VALUES ('CX', NULL, '31110101', 1);"
            "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, AGENCIA, BANCO) VALUES ('99.999-9', '99999', '1111106', 2, 3101, '104');"
            "INSERT INTO CONCILIA_GRUPO (GRUPO, NOMEGRUPO) VALUES (1, 'DEPÓSITOS NÃO CREDITADOS');"
            "INSERT INTO CONCILIA_GRUPO (GRUPO, NOMEGRUPO) VALUES (2, 'CHEQUES NÃO COMPENSADOS');"
            "INSERT INTO CONCILIA_GRUPO (GRUPO, NOMEGRUPO) VALUES (3, 'CRÉDITOS NÃO CONTABILIZADOS');"
            "INSERT INTO CONCILIA_ITEM VALUES (1, '12.345-6', 2, 'CHEQUE 10', '2013-12-20', '10', NULL, NULL, 0, 300, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (2, '12.345-6', 1, '', '2014-01-15', NULL, '3', 7, 200, 0, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (3, '12.345-6', 1, '', '2014-01-15', NULL, '3', 7, 50, 0, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (4, '12.345-A', 3, NULL, '2014-01-20', NULL, ' ', NULL, 0, 80, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (5, 'CX', 2, 'CAIXA', '2014-01-20', NULL, NULL, NULL, 0, 5, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (6, '12.345-6', 0, 'SALDO', '2014-01-02', NULL, NULL, NULL, 0, 1, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (7, '12.345-6', 10, 'OUTRO', '2014-01-02', NULL, NULL, NULL, 0, 1, NULL);"
            // Cleared before the end of January.
            "INSERT INTO CONCILIA_ITEM VALUES (8, '12.345-6', 2, 'CHEQUE 11', '2014-01-25', '11', NULL, NULL, 0, 100, '2014-01-28');"
            "INSERT INTO CONCILIA_ITEM VALUES (9, '12.345-6', 2, 'CHEQUE 12', '2014-02-05', '12', '1', NULL, 0, 40, NULL);"
            "INSERT INTO CONCILIA_ITEM VALUES (10, '99.999-9', 2, 'CÂMARA', '2014-01-05', NULL, NULL, NULL, 0, 9, NULL)");
    }

    // One '|'-joined row per stored item, in number order.
    QStringList itens()
    {
        return base.linhas("SELECT SEQ, IDPESSOA, BANCO, AGENCIA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, BIM, EXERC, "
                           "MES, SEQ_CONTABANC, COD_ORDCAI, COD_ORDCAIBANCO, TIPODOCFINAN, CHEQN "
                           "FROM VARQUEL_CONCILIACAO ORDER BY SEQ");
    }
};

TEST_F(SequenciasConciliacao, PendenciasDoFimDoMesNumeradasDeMesAMes)
{
    // If a run fails, its recorded messages are printed.
    ASSERT_TRUE(atualizar("01", {conciliacaoMembro}).sucesso()) << gravada.textos().join('\n').toStdString();
    ASSERT_TRUE(atualizar("02", {conciliacaoMembro}).sucesso()) << gravada.textos().join('\n').toStdString();

    // Items with an empty or NULL description take their group's name. The application account's
    // item 4 is reported with the checking account number 123456. Item 9's document kind '1' and
    // number '12' land in TIPODOCFINAN and CHEQN, and item 4's blank kind comes out empty.
    EXPECT_EQ(itens(), QStringList({
                           "1|1001|001|3101|123456|2|20/12/2013|-300|CHEQUE 10||2014|01|||||10",
                           "2|1001|001|3101|123456|1|15/01/2014|-250|DEPÓSITOS NÃO CREDITADOS||2014|01|7|||3|",
                           "3|1001|001|3101|123456|3|20/01/2014|80|CRÉDITOS NÃO CONTABILIZADOS||2014|01|||||",
                           "4|1001|001|3101|123456|2|05/02/2014|-40|CHEQUE 12||2014|02||||1|12",
                       }));
    // January stores 3 as its last number, and February's single item continues from it as 4.
    EXPECT_EQ(guardados("CONCILIACAO"), QStringList({"01=3", "02=4"}));

    // January again keeps its numbers and drops February until it runs again.
    ASSERT_TRUE(atualizar("01", {conciliacaoMembro}).sucesso());
    // This checks the count only: January's three rows survive the rerun and number 4 is gone.
    EXPECT_EQ(itens().size(), 3);
}

} // namespace
