// The plan's movements (indicators, programs, actions) and the fuel consumption on fixture
// databases: each whole table after two months, the month's collection of new movements only in
// January (and an action's month of dispatch), a January collection clearing the later months,
// and the fuel numbers continuing from month to month.
#include "BaseSequencias.h"

namespace {

const QString indicadorMembro = QStringLiteral("ATUALIZA_META_ORDCRON");
const QString programaMembro = QStringLiteral("ATUALIZA_MOVIMENTO_PROGRAMA");
const QString acaoMembro = QStringLiteral("ATUALIZA_ACAO_ORDCRON");
const QString combustivelMembro = QStringLiteral("ATUALIZA_CONSUMOCOMBUSTIVEL");

// The plan law 1 (2014-2017), the directives law 3 of 2014, the law 2 that in February includes
// a program, a goal and an action and alters goal 1, excludes program 0010 and alters action 1;
// the other law 9 of module '5' behind action 2 of the chamber. Texts carry apostrophes.
class SequenciasPlanejamento : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        base.executar(
            "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT, ANOINI, ANOFIM, JUSTIFICA) "
            "VALUES (1, 'PPA', '2013-08-30', NULL, 2014, 2017, 'PLANO D''ÁGUA');"
            "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT, ANOINI, ANOFIM, JUSTIFICA) "
            "VALUES (2, 'ALT', '2014-01-20', '2014-02-10', 2014, 2017, 'INCLUSÃO');"
            "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT, ANOINI, ANOFIM, JUSTIFICA) "
            "VALUES (3, 'LDO', '2013-09-15', NULL, 2014, 2014, 'LDO 2014');"
            "INSERT INTO CAD_LEISDIVERSAS (CODLEI, MODULO, JUSTIFICA) VALUES (9, '5', 'CONVÊNIO ESTADUAL');"
            "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, CLASSIF, OBJETIVO, TCE_PUBLICO) VALUES ('0010', 'URBANISMO', 1, 'RUAS', '3');"
            "INSERT INTO TABPROGRAMA (PROGRAMA, NOME, CLASSIF, OBJETIVO, TCE_PUBLICO) VALUES ('0020', 'GESTÃO', 2, 'APOIO', NULL);"
            "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, CODLEI_LDO, TIPO_LANC, JUSTIF) "
            "VALUES (1, '0010', 1, 3, 'NV', 'RUAS D''ÁGUA');"
            "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI, CODLEI_LDO, TIPO_LANC, JUSTIF) "
            "VALUES (2, '0020', 2, NULL, 'IN', 'APOIO');"
            "INSERT INTO PPA_PROGALT (CODALT, CODPROG, CODLEI, SITUACAO) VALUES (1, 1, 2, 'EX');"
            "INSERT INTO CADUNIMEDIDA (SIGLA, TCEMT_COD) VALUES ('UN', '1');"
            "INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, DESCRICAO, TIPO_LANC, UNIDADE, TIPOINDIC, NATURINDIC, INDICER) "
            "VALUES (1, 1, 1, 'RUAS D''ÁGUA', 'NV', 'UN', NULL, '2', 12.5);"
            "INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, DESCRICAO, TIPO_LANC, UNIDADE, TIPOINDIC, NATURINDIC, INDICER) "
            "VALUES (2, 2, 2, 'ATENDIMENTOS', 'IN', NULL, 3, '1', 40);"
            "INSERT INTO PPA_METAALT (CODALT, CODMETA, CODLEI, SITUACAO) VALUES (1, 1, 2, 'AL');"
            "INSERT INTO TABPROJATIV (PROJATIV, TIPO, UNIDADE, PRODUTO_TCE) VALUES ('2001', '2', 'UN', 7);"
            "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, CODLEI_DIVERSAS, PROJATIV, EMPRESA, TIPO_LANC, ENVIOTCE, "
            "TIPOMOVTCE, FUNCAO, SUBFUNCAO, NATUREZA) VALUES (1, 1, 1, NULL, '2001', 1, 'NV', '02', NULL, '15', '451', NULL);"
            "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, CODLEI_DIVERSAS, PROJATIV, EMPRESA, TIPO_LANC, ENVIOTCE, "
            "TIPOMOVTCE, FUNCAO, SUBFUNCAO, NATUREZA) VALUES (2, 1, 1, 9, '1003', 2, 'NV', NULL, '3', '04', '122', '2');"
            "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, CODLEI_DIVERSAS, PROJATIV, EMPRESA, TIPO_LANC, ENVIOTCE, "
            "TIPOMOVTCE, FUNCAO, SUBFUNCAO, NATUREZA) VALUES (3, 2, 2, NULL, '2001', 1, 'IN', NULL, NULL, '04', '122', '1');"
            "INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODLEI, SITUACAO, NATUREZA) VALUES (1, 1, 2, 'AL', '02')");
    }

    void meses(const QStringList &lista, const QStringList &membros)
    {
        for (const QString &mes : lista)
            ASSERT_TRUE(atualizar(mes, membros).sucesso()) << gravada.textos().join('\n').toStdString();
    }

    QStringList indicadores()
    {
        return base.linhas("SELECT IDPESSOA, CODMETA, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, TIPOINDICADOR, TIPONATUREZA, "
                           "DESCRICAO, PUBLICOALVO, DTBASE, MEDIDA, MEDIDAESPERADA, CODLEI_MOV, NOTA "
                           "FROM PR_MOVIMENTOINDICADOR ORDER BY SEQ_ORDCRO, TIPOMOV DESC, CODMETA");
    }
    QStringList programas()
    {
        return base.linhas("SELECT IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, DESCRICAO, FINALISTICO, "
                           "OBJETIVO, CODLEI_MOV, NOTA, TABELA FROM PR_MOVIMENTOPROGRAMA "
                           "ORDER BY SEQ_ORDCRO, PROGRAMA, CODLEI");
    }
    QStringList acoes()
    {
        return base.linhas("SELECT IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO, TIPOMOV, DTMOV, FUNCAO, SUBFUNCAO, ANOFUNCAO, "
                           "NATUREZA, TIPOEXECUCAO, TIPOACAO, ACAOCONTINUA, DESCRICAO, CODPRODUTO, MEDIDA, DTINICIO, "
                           "DTFIM, CODLEI_MOV, NOTA, TABELA, ENVIOTCE FROM PR_MOVIMENTOACAO "
                           "ORDER BY SEQ_ORDCRO, CODACAO, CODLEI, TIPOMOV");
    }
};

const QStringList indicadoresEsperados{
    // January: the goal new in the plan, its program's target public, its unit's court code.
    "1001|1|1|1|1|01/01/2014|0|2|RUAS D'ÁGUA|3|30/08/2013|1|12,5|0|PLANO D'ÁGUA",
    // February: the alteration of goal 1 and the goal the law includes (no unit, no public).
    "1001|1|2|2|2|10/02/2014|0|2|RUAS D'ÁGUA|3|10/02/2014|1|12,5|0|INCLUSÃO",
    "1001|2|2|2|1|10/02/2014|3|1|ATENDIMENTOS|0|20/01/2014|0|40|0|INCLUSÃO",
};

TEST_F(SequenciasPlanejamento, IndicadoresNovosSoEmJaneiroEAlteracoesNoMesDaLei)
{
    meses({"01", "02", "03"}, {indicadorMembro});
    EXPECT_EQ(indicadores(), indicadoresEsperados);

    // Collecting January again clears the later months until they are collected again.
    meses({"01"}, {indicadorMembro});
    EXPECT_EQ(indicadores(), indicadoresEsperados.mid(0, 1));
    meses({"02"}, {indicadorMembro});
    EXPECT_EQ(indicadores(), indicadoresEsperados);
    // The plan members number nothing and store no last number.
    EXPECT_EQ(base.linhas("SELECT COUNT(*) FROM PR_SEQGERENCIA"), QStringList({"0"}));
}

TEST_F(SequenciasPlanejamento, ProgramasNovosSobCadaLeiInclusoesEExclusoes)
{
    meses({"01", "02"}, {programaMembro});
    EXPECT_EQ(programas(),
              QStringList({
                  // New in January under the plan law, the directives law and the other law of an action.
                  "1001|0010|1|1|1|01/01/2014|URBANISMO|S|RUAS|0|PLANO D'ÁGUA|PPA_CADASTRO",
                  "1001|0010|3|1|1|01/01/2014|URBANISMO|S|RUAS|0|LDO 2014|PPA_CADASTRO",
                  "1001|0010|9|1|1|01/01/2014|URBANISMO|S|RUAS|0|CONVÊNIO ESTADUAL|CAD_LEISDIVERSAS",
                  // February: program 0010 excluded, program 0020 included (dated 1 January).
                  "1001|0010|2|2|4|10/02/2014|URBANISMO|S|RUAS|0|INCLUSÃO|PPA_CADASTRO",
                  "1001|0020|2|2|1|01/01/2014|GESTÃO|N|APOIO|0|INCLUSÃO|PPA_CADASTRO",
              }));
}

TEST_F(SequenciasPlanejamento, AcoesNovasEmJaneiroENoMesDeEnvioDeTodasAsEntidades)
{
    // A row of the chamber collected for March goes when February is collected for the executive.
    base.executar("INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, SEQ_ORDCRO) VALUES ('1002', 2, 1, 3)");
    meses({"01", "02"}, {acaoMembro});
    const QString nova1 = "|15|451|2014|99|99|2|N|RUAS DÁGUA|7|1|01/01/2014|";
    const QString nova2 = "|04|122|2014|2|99|1|N|RUAS DÁGUA|0|0|01/01/2014|";
    EXPECT_EQ(acoes(),
              QStringList({
                  // January: action 1 under its own law and the program's directives law; action 2
                  // of the chamber also under its other law (module '5': the type from its project).
                  "1001|1|1|1|1|01/01/2014" + nova1 + "31/12/2017|0|PLANO DÁGUA|PPA_CADASTRO|02",
                  "1001|1|3|1|1|01/01/2014" + nova1 + "31/12/2014|0|LDO 2014|PPA_CADASTRO|02",
                  "1002|2|1|1|3|01/01/2014" + nova2 + "31/12/2017|0|PLANO DÁGUA|PPA_CADASTRO|",
                  "1002|2|3|1|3|01/01/2014" + nova2 + "31/12/2014|0|LDO 2014|PPA_CADASTRO|",
                  "1002|2|9|1|3|01/01/2014" + nova2 + "31/12/2017|0|CONVÊNIO ESTADUAL|CAD_LEISDIVERSAS|",
                  // February, its month of dispatch: action 1 again, its alteration; action 3 included.
                  "1001|1|1|2|1|01/01/2014" + nova1 + "31/12/2017|0|PLANO DÁGUA|PPA_CADASTRO|02",
                  "1001|1|2|2|2|10/02/2014|15|451|2014|02|99|2|N|RUAS DÁGUA|7|1|10/02/2014|31/12/2014|0|INCLUSÃO|PPA_CADASTRO|02",
                  "1001|1|3|2|1|01/01/2014" + nova1 + "31/12/2014|0|LDO 2014|PPA_CADASTRO|02",
                  "1001|3|2|2|1|10/02/2014|04|122|2014|1|99|2|N|APOIO|7|1|10/02/2014|31/12/2014|0|INCLUSÃO|PPA_CADASTRO|",
              }));
}

// Fuel: two plates of asset 10 (summed), one of asset 11, one plate that is no asset; products
// that are no fuel or another fuel, a transfer, an entry and a requisition of another year left
// out. The entity had number 7 in an earlier year.
class ConsumoCombustivel : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        base.executar(
            "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT) VALUES (10, 1);"
            "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT) VALUES (11, 1);"
            "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('AAA-1111', 10);"
            "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('BBB-2222', 10);"
            "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('CCC-3333', 11);"
            "INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('DDD-4444', NULL);"
            "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('G1', 'C', 'G');"
            "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('D1', 'C', 'D');"
            "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('A1', 'C', 'A');"
            "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('F1', 'C', 'F');"
            "INSERT INTO CADEST (CADPRO, TIPOPRO, TIPOCOMB) VALUES ('X1', 'M', NULL);"
            "INSERT INTO REQUI (REQUI, SAID, COMP, DTPAG) VALUES (1, 'S', NULL, '2014-01-05');"
            "INSERT INTO REQUI (REQUI, SAID, COMP, DTPAG) VALUES (2, 'S', 'T', '2014-01-06');"
            "INSERT INTO REQUI (REQUI, SAID, COMP, DTPAG) VALUES (3, 'N', NULL, '2014-01-07');"
            "INSERT INTO REQUI (REQUI, SAID, COMP, DTPAG) VALUES (4, 'S', 'N', '2014-02-03');"
            "INSERT INTO REQUI (REQUI, SAID, COMP, DTPAG) VALUES (5, 'S', NULL, '2013-01-10');"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (1, 1, 'G1', 'AAA-1111', 10.5);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (2, 1, 'G1', 'BBB-2222', 4.25);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (3, 1, 'D1', 'CCC-3333', 100.125);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (4, 1, 'D1', 'CCC-3333', NULL);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (5, 1, 'X1', 'AAA-1111', 7);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (6, 1, 'F1', 'AAA-1111', 7);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (7, 1, 'G1', 'DDD-4444', 5);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (8, 2, 'G1', 'AAA-1111', 99);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (9, 3, 'G1', 'AAA-1111', 99);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (10, 4, 'D1', 'AAA-1111', 20);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (11, 4, 'A1', 'CCC-3333', 12);"
            "INSERT INTO ICADREQ (ID, REQUI, CADPRO, PLACA, QUAN2) VALUES (12, 5, 'G1', 'AAA-1111', 1);"
            "INSERT INTO PR_CONSUMOCOMBUSTIVEL (IDPESSOA, CODIGO, CDBEM, CATEGDESP, OBJETODESP, MES, ANO, QTDE) "
            "VALUES ('1001', 7, 10, '1', '1', '12', 2013, 3)");
    }

    QStringList consumo()
    {
        return base.linhas("SELECT IDPESSOA, CODIGO, CDBEM, CATEGDESP, OBJETODESP, MES, ANO, QTDE "
                           "FROM PR_CONSUMOCOMBUSTIVEL WHERE ANO = 2014 ORDER BY CODIGO");
    }
};

const QStringList consumoEsperado{
    "1001|8|10|1|1|01|2014|14,75",
    "1001|9|11|1|3|01|2014|100,125",
    "1001|10|10|1|3|02|2014|20",
    "1001|11|11|1|2|02|2014|12",
};

TEST_F(ConsumoCombustivel, DoisMesesContinuandoDoMaiorNumeroDaEntidade)
{
    ASSERT_TRUE(atualizar("01", {combustivelMembro}).sucesso()) << gravada.textos().join('\n').toStdString();
    ASSERT_TRUE(atualizar("02", {combustivelMembro}).sucesso()) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(consumo(), consumoEsperado);
    EXPECT_EQ(guardados("CONSUMOCOMBUSTIVEL"), QStringList({"01=9", "02=11"}));

    // Running January again keeps its numbers and drops February until it runs again.
    ASSERT_TRUE(atualizar("01", {combustivelMembro}).sucesso());
    EXPECT_EQ(consumo(), consumoEsperado.mid(0, 2));
    ASSERT_TRUE(atualizar("02", {combustivelMembro}).sucesso());
    EXPECT_EQ(consumo(), consumoEsperado);
}

} // namespace
