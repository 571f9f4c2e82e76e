// The main window's show steps on a fixture database: owner record and status panes, the
// warning about application codes, the repair of discounted payment orders, the send month
// of procurements and the payroll group by fiscal year.
#include "data/erros/TrataErros.h"
#include "app/principal/AberturaPrincipal.h"
#include "core/screens/BarraGrupos.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fixture database from BaseDeTeste and an InteracaoGravada whose lists of
// messages (gravadas) and wait dialogs (aguardes) the tests read back.
class AberturaPrincipal : public ::testing::Test {
protected:
    // The program attaches with the user of its settings; the fixture's tables belong to the
    // test user.
    void SetUp() override
    {
        // Closes any data module left open, so the next attach reads the user written to the ini
        // below.
        encerrarDM();
        base.definirIni(QStringLiteral("USUARIO_BANCO"), BaseDeTeste::usuarioDeTeste(), QStringLiteral("VARQUEL2013"));
    }
    void TearDown() override { encerrarDM(); }

    // The window's CLI and Exerc labels come from this row: CLNT1 is the name and MEXER the fiscal
    // year.
    void cliente(const QString &exercicio)
    {
        base.executar(QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Município de Teste', '%1')")
                          .arg(exercicio));
    }

    // Returns the first column of each row as text, in result order, or an empty list when the
    // query returns no rows.
    QStringList coluna(const QString &sql)
    {
        ClientDataSet cds = ClientDataSet::consultar(base.conexao(), sql);
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo(0).comoTexto();
        return r;
    }

    // Payment order 1 is discounted and compensated, and its discount revenue has no credit
    // order; order 2 is discounted but cancelled; order 3 has no discount.
    void ordensComDesconto()
    {
        base.executar(QStringLiteral(
            "INSERT INTO ORDPAG (ORDPG, DTPAG, VALOR, DESCO, ANULA, COMP) VALUES (1, '2014-03-10', 100, 10, 0, 'S');"
            "INSERT INTO ORDPAG (ORDPG, DTPAG, VALOR, DESCO, ANULA, COMP) VALUES (2, '2014-03-11', 100, 10, 5, 'S');"
            "INSERT INTO ORDPAG (ORDPG, DTPAG, VALOR, DESCO, ANULA, COMP) VALUES (3, '2014-03-12', 100, 0, 0, 'S');"
            "INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB, VALOR) VALUES (1, 77, 1, 100);"
            "INSERT INTO RECEIT (NUMREC, VALOR, PKEMP, NUMSUB, ORDCRE) VALUES (500, 10, 77, 1, NULL)"));
    }

    // What the accounting product does when compensation is switched back on: it writes the
    // credit order of the discount revenue (a trigger of its database).
    void produtoRefazOrdemDeCredito()
    {
        // SET TERM lets the trigger body hold semicolons. It fires only when COMP changes from 'N'
        // to 'S', and it matches revenues to the order through SUBORD by the text PKEMP-NUMSUB.
        // Order 1 reaches revenue 500 through '77-1', so that revenue's ORDCRE becomes 1.
        base.executar(QStringLiteral(
            "SET TERM ^ ;"
            "CREATE TRIGGER ORDPAG_REFAZ FOR ORDPAG AFTER UPDATE AS BEGIN "
            "  IF (OLD.COMP = 'N' AND NEW.COMP = 'S') THEN "
            "    UPDATE RECEIT R SET R.ORDCRE = NEW.ORDPG WHERE R.PKEMP || '-' || R.NUMSUB IN "
            "      (SELECT X.PKEMP || '-' || X.NUMSUB FROM SUBORD X WHERE X.ORDPG = NEW.ORDPG); "
            "END^"
            "SET TERM ; ^"));
    }

    QStringList ordens()
    {
        // Gives one line per order with its number, COMP and date, for example "1 S 2014-03-10";
        // the cast keeps any time part out of the text.
        return coluna(QStringLiteral("SELECT ORDPG || ' ' || COMP || ' ' || CAST(DTPAG AS DATE) FROM ORDPAG ORDER BY 1"));
    }

    bool colunaTemporariaExiste()
    {
        // True only when the count is 1, that is, while a DTPAG_TEMP column exists.
        return coluna(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'DTPAG_TEMP'"))
                   .value(0)
               == QLatin1String("1");
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

// What ordens() returns right after ordensComDesconto; the repair tests expect the same list
// afterwards.
const QStringList ordensIniciais{QStringLiteral("1 S 2014-03-10"), QStringLiteral("2 S 2014-03-11"),
                                 QStringLiteral("3 S 2014-03-12")};

} // namespace

TEST_F(AberturaPrincipal, JanelaMostraClienteAvisaNormalizaEEscondeFolhaEm2014)
{
    cliente(QStringLiteral("2014"));
    // Code 01000 has an empty court code, unlike in the 2015 test, which raises no warning. The
    // CADLIC rows cover each form of ENVIOTCE.
    base.executar(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '01000', '');"
                                 "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '02000', '100');"
                                 "INSERT INTO CADLIC (NUMLIC, ENVIOTCE) VALUES (1, 'N');"
                                 "INSERT INTO CADLIC (NUMLIC, ENVIOTCE) VALUES (2, 'S');"
                                 "INSERT INTO CADLIC (NUMLIC, ENVIOTCE) VALUES (3, '03');"
                                 "INSERT INTO CADLIC (NUMLIC, ENVIOTCE) VALUES (4, NULL)"));
    TFrmPrincipalVarquel janela{RegistroModulos()};
    janela.show();
    // Waits so that the steps the window runs after being shown finish before the checks.
    QTest::qWait(50);

    EXPECT_EQ(janela.CLI->text(), QStringLiteral("Município de Teste"));
    EXPECT_EQ(janela.Exerc->text(), QStringLiteral("EXERC:2014"));
    EXPECT_TRUE(janela.vrs->text().startsWith(QStringLiteral("VRS: ")));
    const QList<MensagemGravada> esperado{
        {MensagemGravada::Mensagem, QStringLiteral("Código de Aplicação X Fonte TCE"),
         QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a fonte do TCE"), Icone::Aviso}};
    EXPECT_EQ(gravada.gravadas, esperado);
    // Showing the window normalizes ENVIOTCE: 'N' becomes empty and 'S' becomes "00", while "03"
    // and NULL are kept.
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, 'null') FROM CADLIC ORDER BY NUMLIC")),
              (QStringList{"1=", "2=00", "3=03", "4=null"}));
    // Fiscal year 2014 hides the payroll group and its button, as mostraGrupoFolha below also
    // gives.
    EXPECT_FALSE(janela.grupo(QStringLiteral("GrFolha"))->isVisible());
    EXPECT_TRUE(janela.botao(QStringLiteral("SbFolhaEmpenho"))->isHidden());
    EXPECT_TRUE(gravada.aguardes.isEmpty()) << "sem ordens de pagamento a reparar";
}

TEST_F(AberturaPrincipal, FolhaApareceAPartirDe2015SemAviso)
{
    cliente(QStringLiteral("2015"));
    base.executar(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '01000', '100')"));
    TFrmPrincipalVarquel janela{RegistroModulos()};
    janela.show();
    QTest::qWait(50);
    EXPECT_TRUE(janela.grupo(QStringLiteral("GrFolha"))->isVisible());
    EXPECT_FALSE(janela.botao(QStringLiteral("SbFolhaEmpenho"))->isHidden());
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

// The demo municipality relates every application code to its court source: its start warns
// of nothing.
TEST_F(AberturaPrincipal, DemonstracaoAbreSemAvisos)
{
    base.carregarDemonstracao();
    TFrmPrincipalVarquel janela{RegistroModulos()};
    janela.show();
    QTest::qWait(50);
    EXPECT_EQ(janela.Exerc->text(), QStringLiteral("EXERC:2014"));
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST(GrupoFolha, PorExercicio)
{
    // Years from 2015 on show the group; 2014 and an empty year do not.
    EXPECT_FALSE(mostraGrupoFolha(QStringLiteral("2014")));
    EXPECT_TRUE(mostraGrupoFolha(QStringLiteral("2015")));
    EXPECT_TRUE(mostraGrupoFolha(QStringLiteral("2016")));
    EXPECT_FALSE(mostraGrupoFolha(QString()));
}

TEST_F(AberturaPrincipal, ReparoRecompensaOrdensMantendoAsDatas)
{
    cliente(QStringLiteral("2014"));
    ordensComDesconto();
    produtoRefazOrdemDeCredito();
    repararOrdensCreditoReceita();

    // ORDCRE being set below shows that the repair moved order 1's COMP from 'N' back to 'S', yet
    // the orders still read with their first COMP and dates.
    EXPECT_EQ(ordens(), ordensIniciais);
    EXPECT_EQ(coluna(QStringLiteral("SELECT ORDCRE FROM RECEIT WHERE NUMREC = 500")), QStringList{"1"});
    EXPECT_FALSE(colunaTemporariaExiste());
    const QList<AguardeGravado> esperado{
        {QStringLiteral("Aguarde: Atualizando sequência de dados. Essa atualização pode demorar alguns minutos."),
         QStringLiteral("Ordem de Crédito de Receita de Desconto de Ordem de Pagamento."), 6, 5, true}};
    // Exactly one wait dialog, with this title and text.
    EXPECT_EQ(gravada.aguardes, esperado);
}

TEST_F(AberturaPrincipal, SemReceitaSemOrdemDeCreditoNadaAcontece)
{
    cliente(QStringLiteral("2014"));
    ordensComDesconto();
    // Every revenue already holds a credit order, so there is nothing to repair: no wait dialog,
    // no temporary column and unchanged orders.
    base.executar(QStringLiteral("UPDATE RECEIT SET ORDCRE = 1"));
    repararOrdensCreditoReceita();
    EXPECT_TRUE(gravada.aguardes.isEmpty());
    EXPECT_FALSE(colunaTemporariaExiste());
    EXPECT_EQ(ordens(), ordensIniciais);
}

TEST_F(AberturaPrincipal, FalhaNoMeioDoReparoDeixaOrdensComoEstavam)
{
    cliente(QStringLiteral("2014"));
    ordensComDesconto();
    // The database refuses to compensate again: the fourth statement fails after the first
    // three changed the rows.
    base.executar(QStringLiteral("CREATE EXCEPTION COMPENSACAO_RECUSADA 'compensação recusada';"
                                 "SET TERM ^ ;"
                                 "CREATE TRIGGER ORDPAG_RECUSA FOR ORDPAG BEFORE UPDATE AS BEGIN "
                                 "  IF (OLD.COMP = 'N' AND NEW.COMP = 'S') THEN EXCEPTION COMPENSACAO_RECUSADA; "
                                 "END^"
                                 "SET TERM ; ^"));
    // The refusal reaches the caller as an exception.
    EXPECT_THROW(repararOrdensCreditoReceita(), std::exception);

    // The three earlier statements are undone together with the failed one, so no order stays at
    // 'N' or keeps a changed date.
    EXPECT_EQ(ordens(), ordensIniciais) << "nenhuma ordem fica descompensada nem com a data trocada";
    ASSERT_EQ(gravada.aguardes.size(), 1);
    // The wait dialog is closed even though the repair failed.
    EXPECT_TRUE(gravada.aguardes.first().fechado);

    // Once the database accepts again, the next start finishes the repair.
    base.executar(QStringLiteral("DROP TRIGGER ORDPAG_RECUSA"));
    // Closing the data module makes the next call begin as a fresh program start would.
    encerrarDM();
    repararOrdensCreditoReceita();
    EXPECT_EQ(ordens(), ordensIniciais);
    // The second run leaves the orders as they began and no temporary column behind.
    EXPECT_FALSE(colunaTemporariaExiste());
}

TEST_F(AberturaPrincipal, ErroAoExibirVaiAoDialogoEAJanelaFicaAberta)
{
    // A fiscal year with no database makes the show steps fail.
    base.definirIni(QStringLiteral("Ano"), QStringLiteral("1999"));  // no such database
    TFrmPrincipalVarquel janela{RegistroModulos()};
    janela.show();
    QTest::qWait(50);
    ASSERT_EQ(gravada.gravadas.size(), 1);
    // The error goes to a single dialog titled "Varquel 2014" with the error icon, and the window
    // stays open.
    EXPECT_EQ(gravada.gravadas[0].titulo, QStringLiteral("Varquel 2014"));
    EXPECT_EQ(gravada.gravadas[0].icone, Icone::Erro);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.grupo(QStringLiteral("GrGerar"))->expandido() == false) << "os passos seguintes não rodaram";
}

// ---- The locked-database report reads CADCLI through its own connection -------------------

TEST_F(AberturaPrincipal, RelatorioDeBancoBloqueadoLeResponsavelEMotivo)
{
    // BLOQBANCO 'S' marks the database as locked, with the name of the responsible user and a
    // reason; Tratar_Erro reads these columns when it is given the locked-database text.
    base.executar(QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER, BLOQBANCO, BLOQNOME, BLOQMSG) "
                                 "VALUES ('X', '2014', 'S', 'JOÃO', 'Virada do exercício')"));
    const QString texto = QStringLiteral("Operação não permitida, banco de dados bloqueado!");
    Tratar_Erro(texto);
    ASSERT_EQ(gravada.gravadas.size(), 1);
    // The report ends with the responsible user, the user's message, two carriage returns and
    // "Erro:" followed by the original text.
    EXPECT_TRUE(gravada.gravadas[0].texto.endsWith(
        QStringLiteral("Usuário responsável pelo bloqueio: JOÃO\rMensagem do usuário: Virada do exercício\r\rErro:")
        + texto));
}

TEST_F(AberturaPrincipal, RelatorioSemAcessoABaseMostraMensagem8)
{
    base.definirIni(QStringLiteral("Ano"), QStringLiteral("1999"));
    const QString texto = QStringLiteral("Falha catastrófica");
    Tratar_Erro(texto);
    ASSERT_EQ(gravada.gravadas.size(), 1);
    // Without access to the base, the dialog text is "Ocorreram Problemas..." and a carriage
    // return before the error text.
    EXPECT_EQ(gravada.gravadas[0].texto, QStringLiteral("Ocorreram Problemas...\r") + texto);
}
