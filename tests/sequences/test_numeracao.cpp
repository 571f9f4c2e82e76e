// The chronological numbering of the column members on fixture databases: the order and the
// start of a month, the continuation from month to month through the store of last numbers,
// re-running a month, the gap and lock stops, and a failure in the middle of a month.
#include "BaseSequencias.h"
#include "sequences/RegistroMembros.h"

namespace {

// Uses the base fixture unchanged. Each test builds its own rows with liquidacao or SQL.
class SequenciasNumeracao : public BaseSequencias {};

TEST_F(SequenciasNumeracao, JaneiroComecaEmUmNaOrdemDeDataEmpenhoELiquidacao)
{
    liquidacao(1, 1, "2014-01-20");
    liquidacao(2, 1, "2014-01-05");
    liquidacao(1, 2, "2014-01-05");
    liquidacao(3, 1, "2014-01-07", "50", 3);   // extra-budgetary on '3211': numbered
    liquidacao(4, 1, "2014-01-06", "50", 4);   // extra-budgetary on '2188': not numbered
    liquidacao(5, 1, "2014-01-06", "50", 2);   // the chamber's: not numbered
    liquidacao(1, 3, "2014-01-08", "-30");     // a reversal: numbered apart

    // In January the start is 1. Records go by date, then by commitment, then by liquidation: on
    // 01-05, 1/2 comes before 2/1. The reversal and the two unnumbered records get no number, so
    // the last number is 4.
    const ResultadoAtualizacao r = atualizar("01 - Janeiro ", {liquidacaoMembro});

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=4", "1/2=1", "1/3=", "2/1=2", "3/1=3", "4/1=", "5/1="}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=4"}));
    EXPECT_EQ(gravada.textos(), QStringList({sucesso}));
    ASSERT_EQ(gravada.aguardes.size(), 1);
    // The wait notice shows 4 of 4 records processed for the liquidation member.
    EXPECT_EQ(gravada.aguardes[0], (AguardeGravado{"Aguarde: Atualizando sequência de dados.", "Liquidação.", 4, 4, true}));
    ASSERT_EQ(r.membros.size(), 1);
    EXPECT_EQ(r.membros[0].numeracao.primeiro, 1);
    EXPECT_EQ(r.membros[0].numeracao.ultimo(), 4);
}

TEST_F(SequenciasNumeracao, MarcoContinuaDoUltimoNumeroGuardadoDeFevereiro)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-02-03");
    liquidacao(3, 1, "2014-02-04");
    liquidacao(4, 1, "2014-03-01");
    atualizar("01", {liquidacaoMembro});
    atualizar("02", {liquidacaoMembro});
    // The store leads, not the data: the court expects February to have ended at 10.
    base.executar("UPDATE PR_SEQGERENCIA SET ULTSEQ = 10 WHERE MES = '02'");

    atualizar("03", {liquidacaoMembro});

    // March continues at 11 while the earlier months keep their numbers, and March's last number
    // 11 is stored.
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "2/1=2", "3/1=3", "4/1=11"}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=1", "02=10", "03=11"}));
}

TEST_F(SequenciasNumeracao, MesSemRegistrosNadaGuardaEOSeguinteContinuaDoUltimoComRegistros)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(1, 2, "2014-01-11");
    liquidacao(2, 1, "2014-03-01");
    atualizar("01", {liquidacaoMembro});
    atualizar("02", {liquidacaoMembro});
    atualizar("03", {liquidacaoMembro});

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "1/2=2", "2/1=3"}));
    // February stores nothing, and March continues from January's stored 2, giving 3.
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=2", "03=3"}));
}

TEST_F(SequenciasNumeracao, SemNumeroGuardadoComecaDepoisDoMaiorNumeroDosMesesAnteriores)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-02-01");
    // January is never run, so no stored number exists. Writing 7 straight into the earlier
    // month's record makes February start at 8.
    base.executar("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = 7 WHERE PKEMP = 1");

    atualizar("02", {liquidacaoMembro});

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=7", "2/1=8"}));
}

TEST_F(SequenciasNumeracao, RepetirUmMesRenumeraTodosDoMesmoInicio)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-02-10");
    liquidacao(3, 1, "2014-02-20");
    atualizar("01", {liquidacaoMembro});
    atualizar("02", {liquidacaoMembro});
    // Running February again gives the same numbers, since each run starts from the stored end of
    // the previous month.
    atualizar("02", {liquidacaoMembro});
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "2/1=2", "3/1=3"}));

    liquidacao(4, 1, "2014-02-01");   // registered late, dated before the others
    // The late record dated 02-01 now comes first in February, so it takes 2 and the others move
    // up to 3 and 4. February's stored number becomes 4.
    atualizar("02", {liquidacaoMembro});

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "2/1=3", "3/1=4", "4/1=2"}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=1", "02=4"}));
}

TEST_F(SequenciasNumeracao, MesTravadoInterrompeAntesDeNumerar)
{
    liquidacao(1, 1, "2014-03-10");
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-03-31'");

    // March lies inside the lock, so the run stops before numbering. It records only the lock
    // message, with no final message, and stores nothing.
    const ResultadoAtualizacao marco = atualizar("03", {liquidacaoMembro});

    EXPECT_EQ(marco.fim, ResultadoAtualizacao::Fim::MesTravado);
    EXPECT_TRUE(marco.mensagemFinal.isEmpty());
    EXPECT_EQ(gravada.gravadas, QList<MensagemGravada>({{MensagemGravada::Mensagem, "Procedimento Bloqueado",
                                                         "Mês já fechado ou enviado ao TCE!!!", Icone::Erro}}));
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1="}));
    EXPECT_TRUE(guardados("LIQUIDACAO").isEmpty());

    // Moving the lock back to February frees March, and the record gets 1.
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-02-28'");
    EXPECT_TRUE(atualizar("03", {liquidacaoMembro}).sucesso());
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1"}));
}

// The month's numbers and its stored last number are written together: a failure on any
// record leaves the month exactly as it was, and the run ends with the error message.
TEST_F(SequenciasNumeracao, FalhaNoMeioDoMesDeixaOsNumerosComoEstavam)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-01-20");
    liquidacao(3, 1, "2014-01-30");
    atualizar("01", {liquidacaoMembro});
    // The late record dated 01-05 shifts every January number, so the rerun must update commitment
    // 2's row, and the trigger then raises the exception.
    liquidacao(4, 1, "2014-01-05");
    base.executar(
        "CREATE EXCEPTION E_TESTE 'falha provocada no registro';"
        "SET TERM ^ ;"
        "CREATE TRIGGER T_FALHA FOR VIEWLIQ BEFORE UPDATE AS BEGIN"
        "  IF (NEW.PKEMP = 2) THEN EXCEPTION E_TESTE; END^"
        "SET TERM ; ^");
    // Only the messages of the failing run are checked.
    gravada.gravadas.clear();

    const ResultadoAtualizacao r = atualizar("01", {liquidacaoMembro, QStringLiteral("ATUALIZA_INTERVENCAO")});

    // After the failure the earlier numbers and the stored 3 are unchanged, and the late record
    // still has no number.
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1", "2/1=2", "3/1=3", "4/1="}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList({"01=3"}));
    EXPECT_FALSE(r.sucesso());
    ASSERT_EQ(r.membros.size(), 1);   // the intervention member, later in the order, did not run
    EXPECT_EQ(r.membros[0].situacao, ResultadoMembro::Situacao::Interrompido);
    // The first message carries the database error. The second is the final failure notice.
    ASSERT_EQ(gravada.gravadas.size(), 2);
    EXPECT_TRUE(gravada.gravadas[0].texto.contains("falha provocada no registro")) << gravada.gravadas[0].texto.toStdString();
    EXPECT_EQ(gravada.gravadas[1], (MensagemGravada{MensagemGravada::Mensagem, "OK", falha, Icone::Erro}));
}

// ---------------------------------------------------------------- every column member

// One case per column member: rows of January and March, a February row without a number, and
// the query of the March row's number.
struct CasoMembro {
    const char *membro;
    // Kind text that begins the warning about a month with a null number.
    const char *textoLacuna;
    // Setup script run before the month rows, or empty when the member needs none.
    const char *base;
    const char *janeiro;
    // Row inserted only in the gap test, after January is numbered, so February holds a record
    // without a number.
    const char *fevereiroSemNumero;
    const char *marco;
    // Query that returns the number of the March row.
    const char *numeroMarco;
};

// Where a month needs several statements, they are joined with semicolons into one script. For the
// asset case, each month adds a reversal of one of the three base commitments and the row that
// links it to the asset.
const CasoMembro casos[] = {
    {"ATUALIZA_ESTORNOEMPENHO_ORDCRON", "Anulação de Empenho", "",
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-10', -5, 'AN')",
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (2, 2, 3, '2014-02-10', -5, 'DA')",
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (3, 3, 1, '2014-03-10', -5, 'AN')",
     "SELECT ESTORNOSEQ_ORDCRONOL FROM DESPES WHERE PKEMP = 3"},
    {"ATUALIZA_VIEWLIQ_ORDCRON", "Liquidação",
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-02', 900, 'OR')",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2014-01-10', 10)",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2014-02-10', 10)",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, '2014-03-10', 10)",
     "SELECT LIQSEQ_ORDCRONOL FROM VIEWLIQ WHERE NUMSUB = 3"},
    {"ATUALIZA_VIEWLIQ_ORDCRON_AN", "Liquidação de anulação",
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) VALUES (1, 1, 1, '2014-01-02', 900, 'OR')",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2014-01-10', -10)",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2014-02-10', -10)",
     "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, '2014-03-10', -10)",
     "SELECT LIQSEQ_ORDCRONOL FROM VIEWLIQ WHERE NUMSUB = 3"},
    {"ATUALIZA_INTERVENCAO", "Intervenção", "",
     "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, '2014-01-10', '2014-01-15')",
     "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (2, 1, '2014-02-10', '2014-02-15')",
     "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (3, 1, '2014-03-10', '2014-03-15')",
     "SELECT SEQ_ORDCRO FROM CADOBRA WHERE SEQUENCIAL = 3"},
    {"ATUALIZA_ADITCONV", "Aditivo de Convênio", "INSERT INTO CADCONV (CONVENIO, EMPRESA) VALUES (1, 1)",
     "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (1, 1, '2014-01-10')",
     "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (2, 1, '2014-02-10')",
     "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (3, 1, '2014-03-10')",
     "SELECT SEQ_ORDCRO FROM CADCONVADITAMENTO WHERE CODIGO = 3"},
    {"ATUALIZA_MOVBEM", "Movimentos de Bens Patrimoniais",
     "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, ENVIATCE_PAT) VALUES (1, 1, 'S')",
     "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, DATA_MOV) VALUES (1, 1, 1, '2014-01-10')",
     "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, DATA_MOV) VALUES (2, 1, 1, '2014-02-10')",
     "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, DATA_MOV) VALUES (3, 1, 1, '2014-03-10')",
     "SELECT SEQ_ORDCRO FROM PT_MOVBEM WHERE CODIGO_MOV = 3"},
    {"ATUALIZA_BEMEMPENHOEST", "Estorno de Empenho de Bem",
     "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT) VALUES (1, 1);"
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (1, 1, 1, '2014-01-02', 900, 'GL', '52');"
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (2, 2, 1, '2014-01-02', 900, 'GL', '52');"
     "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (3, 3, 1, '2014-01-02', 900, 'GL', '52')",
     "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (11, 1, 11, 1, '2014-01-10', -5, 'AN', '52');"
     "INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE) VALUES (1, 1, 1, 1)",
     "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (12, 2, 12, 1, '2014-02-10', -5, 'AN', '52');"
     "INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE) VALUES (2, 1, 2, 2)",
     "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (13, 3, 13, 1, '2014-03-10', -5, 'AN', '52');"
     "INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE) VALUES (3, 1, 3, 3)",
     "SELECT SEQ_EMPENHOEST FROM PT_CADPAT_EMPEN WHERE CODIGO_PTE = 3"},
    {"ATUALIZA_AUTORIZADOR", "Registro de autorizador de despesa", "",
     "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, DTINI) VALUES ('10', '001', '01', '2014-01-10')",
     "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, DTINI) VALUES ('10', '002', '01', '2014-02-10')",
     "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, DTINI) VALUES ('20', '001', '01', '2014-03-10')",
     "SELECT SEQ FROM TABAUTORIZADOR WHERE PODER = '20'"},
    {"ATUALIZA_ACAO_ORDCRON_NCORR", "Ações",
     "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO) VALUES (1, 'PPA', '2013-08-30');"
     "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT) VALUES (2, 'ALT', '2014-02-01', '2014-02-10');"
     "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT) VALUES (3, 'ALT', '2014-03-01', '2014-03-10');"
     "INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PPA, LDO, TIPO_LANC) VALUES (1, 1, 'S', 'N', 'NV')",
     "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (1, 1, 1, 1, 'NV')",
     "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (2, 1, 2, 1, 'IN')",
     "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (3, 1, 3, 1, 'IN')",
     "SELECT SEQ_ORDCRO_NCORR FROM PPA_ACOES WHERE CODACAO = 3"},
};

// Parameterised fixture: SetUp inserts the case's base, January and March rows. February is left
// empty so that March must continue from January.
class CadaMembro : public BaseSequencias, public ::testing::WithParamInterface<CasoMembro> {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        // The base script runs only when the case has one.
        if (*GetParam().base)
            base.executar(QString::fromUtf8(GetParam().base));
        base.executar(QString::fromUtf8(GetParam().janeiro));
        base.executar(QString::fromUtf8(GetParam().marco));
    }
    QStringList membro() const { return {QString::fromLatin1(GetParam().membro)}; }
    // First value returned by the case's query, or an empty string when the row has no number or
    // the query returns nothing.
    QString numeroMarco() { return valores(QString::fromUtf8(GetParam().numeroMarco)).value(0); }
};

TEST_P(CadaMembro, MarcoContinuaAposJaneiro)
{
    EXPECT_TRUE(atualizar("01", membro()).sucesso());
    EXPECT_TRUE(atualizar("03", membro()).sucesso());
    // January stores 1 and February has no records, so March continues at 2 for every member.
    EXPECT_EQ(numeroMarco(), "2");
    EXPECT_EQ(gravada.textos(), QStringList({sucesso, sucesso}));
}

TEST_P(CadaMembro, LacunaEmMesAnteriorInterrompeComATextoDoTipo)
{
    atualizar("01", membro());
    base.executar(QString::fromUtf8(GetParam().fevereiroSemNumero));
    gravada.gravadas.clear();

    // March stops on the February record that has no number, and March stays unnumbered.
    const ResultadoAtualizacao r = atualizar("03", membro());

    EXPECT_EQ(numeroMarco(), "");
    EXPECT_EQ(r.Erros, 1);
    // A warning naming the kind and month 2, then an abort notice titled with the year, then the
    // final failure.
    const QList<MensagemGravada> esperadas{
        {MensagemGravada::Mensagem, "Aviso",
         QString::fromUtf8(GetParam().textoLacuna) + " com código sequencial nulo para o mês 2", Icone::Aviso},
        {MensagemGravada::Mensagem, "Varquel 2014", "Operation aborted", Icone::Nenhum},
        {MensagemGravada::Mensagem, "OK", falha, Icone::Erro},
    };
    EXPECT_EQ(gravada.gravadas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(Sequencias, CadaMembro, ::testing::ValuesIn(casos),
                         [](const auto &info) { return std::string(info.param.membro); });

// ---------------------------------------------------------------- particular members

TEST_F(SequenciasNumeracao, AditivosDoMesmoConvenioNoMesmoDiaCompartilhamONumero)
{
    // Addenda 1 and 2 share an agreement and a date, so both get 1. Addendum 3 is on another
    // agreement on the same day and gets 2, and the next date's addendum gets 3, which is the
    // stored last number.
    base.executar("INSERT INTO CADCONV (CONVENIO, EMPRESA) VALUES (1, 1);"
                  "INSERT INTO CADCONV (CONVENIO, EMPRESA) VALUES (2, 1);"
                  "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (1, 1, '2014-02-05');"
                  "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (2, 1, '2014-02-05');"
                  "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (3, 2, '2014-02-05');"
                  "INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, DTLAN) VALUES (4, 1, '2014-02-07')");

    atualizar("02", {"ATUALIZA_ADITCONV"});

    EXPECT_EQ(valores("SELECT CODIGO || '=' || SEQ_ORDCRO FROM CADCONVADITAMENTO ORDER BY CODIGO"),
              QStringList({"1=1", "2=1", "3=2", "4=3"}));
    EXPECT_EQ(guardados("ADITIVOCONVENIO"), QStringList({"02=3"}));
}

TEST_F(SequenciasNumeracao, BemEstornadoDuasVezesNoMesRecebeUmNumeroSo)
{
    // Asset link 1 points to commitment 1, which is reversed twice (01-20 and 01-05). Link 2
    // points to commitment 2, which is reversed once on 01-10.
    base.executar(
        "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT) VALUES (1, 1);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO) VALUES (1, 1, 1, '2014-01-02', 900, '52');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO) VALUES (2, 2, 1, '2014-01-02', 900, '61');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, ELEMENTO) VALUES (11, 1, 11, 1, '2014-01-20', -5, '52');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, ELEMENTO) VALUES (12, 1, 12, 1, '2014-01-05', -5, '52');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, ELEMENTO) VALUES (13, 2, 13, 1, '2014-01-10', -5, '61');"
        "INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE) VALUES (1, 1, 1, 1);"
        "INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE) VALUES (2, 1, 2, 2)");

    const ResultadoAtualizacao r = atualizar("01", {"ATUALIZA_BEMEMPENHOEST"});

    // Link 1 gets a single number despite two reversals and comes first through its 01-05
    // reversal. The count is 2 records, and this member stores no last number.
    EXPECT_EQ(valores("SELECT CODIGO_PTE || '=' || SEQ_EMPENHOEST FROM PT_CADPAT_EMPEN ORDER BY 1"),
              QStringList({"1=1", "2=2"}));
    EXPECT_EQ(r.membros.value(0).numeracao.registros, 2);
    EXPECT_EQ(valores("SELECT COUNT(*) FROM PR_SEQGERENCIA"), QStringList({"0"}));
}

TEST_F(SequenciasNumeracao, AcoesNaoCorrelacionadasNovasEmJaneiroEIncluidasEAlteradasNoMesDaLei)
{
    // Actions 1 and 2 are new in January under law 1. Law 2 alters action 1 and includes action 5,
    // both from 02-10.
    base.executar(
        "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO) VALUES (1, 'PPA', '2013-08-30');"
        "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, DTENVIO, DTINIALT) VALUES (2, 'ALT', '2014-02-01', '2014-02-10');"
        "INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PPA, LDO) VALUES (1, 1, 'S', 'N');"
        "INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PPA, LDO) VALUES (2, 1, 'S', 'S');"
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (1, 1, 1, 1, 'NV');"
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (2, 1, 1, 1, 'NV');"
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (3, 2, 1, 1, 'NV');"
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, CODLEI_DIVERSAS, EMPRESA, TIPO_LANC) VALUES (4, 1, 1, 9, 1, 'NV');"
        "INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, TIPO_LANC) VALUES (5, 1, 2, 1, 'IN');"
        "INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODLEI) VALUES (1, 1, 2)");

    atualizar("01", {"ATUALIZA_ACAO_ORDCRON_NCORR"});
    atualizar("02", {"ATUALIZA_ACAO_ORDCRON_NCORR"});

    // Correlated (3) and other-law (4) actions are left out; in February the alteration of
    // action 1 and the inclusion of action 5 share a date and go by action.
    EXPECT_EQ(valores("SELECT CODACAO || '=' || COALESCE(SEQ_ORDCRO_NCORR, '') FROM PPA_ACOES ORDER BY CODACAO"),
              QStringList({"1=1", "2=2", "3=", "4=", "5=4"}));
    // The alteration of action 1 is numbered in its own table: January ends at 2, and in February
    // the alteration takes 3 before inclusion 5 takes 4. No last number is stored.
    EXPECT_EQ(valores("SELECT SEQ_ORDCRO_NCORR FROM PPA_ACAOALT"), QStringList({"3"}));
    EXPECT_EQ(valores("SELECT COUNT(*) FROM PR_SEQGERENCIA"), QStringList({"0"}));
}

// ---------------------------------------------------------------- the run

TEST_F(SequenciasNumeracao, MembrosCorremNaOrdemFixaQualquerQueSejaAOrdemDaEscolha)
{
    liquidacao(1, 1, "2014-01-10");
    base.executar("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, '2014-01-10', '2014-01-15')");

    // The chosen order lists intervention first, yet the wait notices show liquidation ran before
    // it.
    atualizar("01", {"ATUALIZA_INTERVENCAO", liquidacaoMembro});

    ASSERT_EQ(gravada.aguardes.size(), 2);
    EXPECT_EQ(gravada.aguardes[0].aviso, "Liquidação.");
    EXPECT_EQ(gravada.aguardes[1].aviso, "Intervenção.");
}

TEST_F(SequenciasNumeracao, TodosOsMembrosEstaoDisponiveisEOAvisoDoIndisponivelNomeiaACaixa)
{
    // A member is either available or has an empty name.
    for (const MembroSequencia &m : membrosSequencia())
        EXPECT_TRUE(m.disponivel() || m.nome.isEmpty()) << m.nome.toStdString();
    EXPECT_EQ(textoMembroIndisponivel("Conciliação"),
              "Conciliação: atualização ainda não disponível nesta versão do programa.");
}

// An early-ending run case: test name, entity text, chosen members, whether the transfer-reversal
// box is marked, the expected end and the exact messages.
struct CasoFimAntecipado {
    const char *nome;
    const char *entidade;
    QStringList membros;
    bool estornoTransferencia;
    ResultadoAtualizacao::Fim fim;
    QStringList mensagens;
};

class FimDaExecucao : public BaseSequencias, public ::testing::WithParamInterface<CasoFimAntecipado> {};

TEST_P(FimDaExecucao, TerminaComAMensagemDoCaso)
{
    // Adds entity 3 with no court code, so "003 - FUNDO" ends the run the same way as the
    // nonexistent "099".
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO', '3', NULL)");
    PedidoAtualizacao pedido;
    pedido.entidade = QString::fromUtf8(GetParam().entidade);
    pedido.mes = "01";
    pedido.membros = GetParam().membros;
    pedido.estornoTransferenciaMarcado = GetParam().estornoTransferencia;

    // In every case the run ends before any member runs, so no member results are kept. With no
    // members chosen, marking only the transfer-reversal box still counts as a finished run with
    // the success message.
    const ResultadoAtualizacao r = executarAtualizacao(pedido, "2014");

    EXPECT_EQ(r.fim, GetParam().fim);
    EXPECT_TRUE(r.membros.isEmpty());
    EXPECT_EQ(gravada.textos(), GetParam().mensagens);
}

INSTANTIATE_TEST_SUITE_P(
    Sequencias, FimDaExecucao,
    ::testing::Values(
        CasoFimAntecipado{"EntidadeSemCodigoTce", "003 - FUNDO", {liquidacaoMembro}, false,
                          ResultadoAtualizacao::Fim::EntidadeSemCodigo,
                          {"Entidade não possui Código do Órgão do TCE cadastrado no sistema"}},
        CasoFimAntecipado{"EntidadeInexistente", "099", {liquidacaoMembro}, false,
                          ResultadoAtualizacao::Fim::EntidadeSemCodigo,
                          {"Entidade não possui Código do Órgão do TCE cadastrado no sistema"}},
        CasoFimAntecipado{"NadaMarcado", "001", {}, false, ResultadoAtualizacao::Fim::NadaMarcado,
                          {"Selecione pelo menos uma das Opções!"}},
        CasoFimAntecipado{"SoEstornoDeTransferencia", "001", {}, true, ResultadoAtualizacao::Fim::Concluida, {sucesso}}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SequenciasNumeracao, MesDigitadoPulaALacunaDosMembrosDaListaMasNaoADaLiquidacao)
{
    base.executar("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (1, 1, '2014-02-10', '2014-02-15');"
                  "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, DATAINI) VALUES (2, 1, '2014-03-10', '2014-03-15')");
    liquidacao(1, 1, "2014-02-10");
    PedidoAtualizacao pedido;
    pedido.entidade = "001";
    pedido.mes = "03";
    // A typed month, not one picked from the list.
    pedido.mesNaLista = false;

    pedido.membros = QStringList{"ATUALIZA_INTERVENCAO"};
    EXPECT_TRUE(executarAtualizacao(pedido, "2014").sucesso());
    // For the intervention, February's unnumbered record is skipped and March starts at 1.
    EXPECT_EQ(valores("SELECT SEQ_ORDCRO FROM CADOBRA WHERE SEQUENCIAL = 2"), QStringList({"1"}));

    pedido.membros = QStringList{liquidacaoMembro};
    // Liquidation still stops on February's record, and the gap warning is the second recorded
    // text.
    EXPECT_FALSE(executarAtualizacao(pedido, "2014").sucesso());
    EXPECT_EQ(gravada.textos().value(1), "Liquidação com código sequencial nulo para o mês 2");
}

TEST_F(SequenciasNumeracao, MesQueNaoENumeroFalhaNoPrimeiroMembro)
{
    liquidacao(1, 1, "2014-01-10");
    PedidoAtualizacao pedido;
    pedido.entidade = "001";
    pedido.mes = "xx";
    pedido.mesNaLista = false;
    pedido.membros = QStringList{liquidacaoMembro};

    // The month "xx" is not a number, so the first member fails. The run records a message titled
    // with the year, then the final failure.
    const ResultadoAtualizacao r = executarAtualizacao(pedido, "2014");

    EXPECT_FALSE(r.sucesso());
    ASSERT_EQ(gravada.gravadas.size(), 2);
    EXPECT_EQ(gravada.gravadas[0].titulo, "Varquel 2014");
    EXPECT_EQ(gravada.gravadas[1].texto, falha);
}

} // namespace
