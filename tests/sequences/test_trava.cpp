// The sequence lock: its label and dates, what a change of the lock needs, the confirmation
// with its question, release key and save, and the two lock windows.
#include "BaseSequencias.h"
#include "sequences/Trava.h"
#include "sequences/screens/TFrmSenhaTrava.h"
#include "sequences/screens/TFrmTrava.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// An empty date and the blank mask "/  /" both mean no lock. Any other date is labelled with its
// month number and name, e.g. "31/03/2014" gives "03 - Março".
TEST(SequenciasTravaRotulo, MesDaDataDeTrava)
{
    const std::pair<const char *, const char *> casos[] = {
        {"", "Trava não Utilizada."},
        {"/  /", "Trava não Utilizada."},
        {"31/03/2014", "Travado até: 03 - Março"},
        {"31/08/2013", "Travado até: 08 - Agosto"},
        {"31/12/2014", "Travado até: 12 - Dezembro"},
    };
    for (const auto &[data, rotulo] : casos)
        EXPECT_EQ(rotuloTrava(QString::fromUtf8(data)), QString::fromUtf8(rotulo)) << data;
}

TEST(SequenciasTravaRotulo, UltimoDiaDoMesEscolhido)
{
    // The chosen month is turned into its last day: February gives 28 in 2014 and 29 in leap year
    // 2012, April gives 30. Month 0 means no lock and gives an empty date.
    EXPECT_EQ(novaDataTrava(2, "2014"), "28/02/2014");
    EXPECT_EQ(novaDataTrava(2, "2012"), "29/02/2012");
    EXPECT_EQ(novaDataTrava(4, "2014"), "30/04/2014");
    EXPECT_EQ(novaDataTrava(12, "2014"), "31/12/2014");
    EXPECT_EQ(novaDataTrava(0, "2014"), "");
}

TEST(SequenciasTravaRotulo, PassoNecessarioParaMudarATrava)
{
    struct Caso {
        const char *atual, *nova;
        PassoTrava passo;
    };
    // Setting a first lock or moving to a later date needs only the confirmation. The same date,
    // an earlier one, or removal needs the release key. The 2015 case shows the year counts, not
    // just the month. Empty to empty needs nothing.
    const Caso casos[] = {
        {"", "", PassoTrava::Nenhum},
        {"", "31/03/2014", PassoTrava::Confirmar},
        {"31/05/2014", "31/07/2014", PassoTrava::Confirmar},
        {"31/05/2014", "31/03/2014", PassoTrava::Liberar},
        {"31/05/2014", "31/05/2014", PassoTrava::Liberar},
        {"31/05/2014", "", PassoTrava::Liberar},
        {"31/05/2015", "31/07/2014", PassoTrava::Liberar},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(passoParaTrava(c.atual, c.nova), c.passo) << c.atual << " -> " << c.nova;
}

TEST(SequenciasTravaRotulo, DesafioNaFaixaEChaveDoDiaDiferePorDesafioEDia)
{
    // Repeated draws check that the challenge stays within 0..999998.
    for (int i = 0; i < 1000; ++i) {
        const int d = sortearDesafio();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 999998);
    }
    const QDate dia(2014, 3, 10);
    // The release answer has six characters, is the same for the same challenge and day, and
    // changes when either differs by one.
    EXPECT_EQ(respostaLiberacao(1234, dia).size(), 6);
    EXPECT_EQ(respostaLiberacao(1234, dia), respostaLiberacao(1234, dia));
    EXPECT_NE(respostaLiberacao(1234, dia), respostaLiberacao(1235, dia));
    EXPECT_NE(respostaLiberacao(1234, dia), respostaLiberacao(1234, dia.addDays(1)));
}

class SequenciasTrava : public BaseSequencias {
protected:
    // The date goes in as the database stores it ("2014-05-31") and reads back as dd/MM/yyyy
    // ("31/05/2014").
    void travarEm(const char *data) { base.executar(QStringLiteral("UPDATE CADCLI SET TRAVADIARIO = '%1'").arg(data)); }
    QString travaGravada() { return lerTravaDiario(); }

    // The release dialog as a script: answers `chave` (nothing = "Cancelar") and keeps the challenge.
    PedidoChave responder(std::optional<QString> chave)
    {
        // Each call logs the challenge shown, so tests can check whether the key was asked and how
        // often.
        return [this, chave](int desafio) {
            desafios << desafio;
            return chave;
        };
    }
    bool confirmar(int mes, std::optional<QString> chave = std::nullopt)
    {
        // The year and day are fixed, so a key derived with respostaLiberacao for hoje is
        // reproducible.
        return confirmarTrava(mes, "2014", responder(chave), hoje);
    }

    const QDate hoje{2014, 6, 2};
    QList<int> desafios;
};

TEST_F(SequenciasTrava, AvancarPedeConfirmacaoEGravaOUltimoDiaDoMes)
{
    // One scripted Yes answers the confirmation question.
    gravada.respostas = {true};

    EXPECT_TRUE(confirmar(3));

    EXPECT_EQ(travaGravada(), "31/03/2014");
    EXPECT_EQ(gravada.gravadas,
              QList<MensagemGravada>(
                  {{MensagemGravada::Pergunta, "Aviso", "Deseja realmente travar a geração de sequências até a data 31/03/2014",
                    Icone::Pergunta},
                   {MensagemGravada::Mensagem, "Aviso", "Salvo com Sucesso", Icone::Informacao}}));
    // Moving the lock forward never asks for the release key.
    EXPECT_TRUE(desafios.isEmpty());
    gravada.gravadas.clear();
    // With the lock at 31/03/2014, March 2014 counts as locked and April does not.
    EXPECT_TRUE(DM().TRAVA_ENTIDADE("1001", "03", "2014"));
    EXPECT_FALSE(DM().TRAVA_ENTIDADE("1001", "04", "2014"));
}

TEST_F(SequenciasTrava, RespostaNaoNaConfirmacaoNadaMuda)
{
    travarEm("2014-05-31");
    // A No leaves the stored lock untouched, and only the question is shown.
    gravada.respostas = {false};

    EXPECT_FALSE(confirmar(7));

    EXPECT_EQ(travaGravada(), "31/05/2014");
    EXPECT_EQ(gravada.textos(), QStringList({"Deseja realmente travar a geração de sequências até a data 31/07/2014"}));
}

TEST_F(SequenciasTrava, RecuarOuRetirarPedeAChaveDeLiberacao)
{
    struct Caso {
        int mes;
        std::optional<QString> chave;
        QString travaDepois;
        QStringList mensagens;
    };
    // Each case starts from a lock at 31/05/2014. A wrong key, a cancelled dialog or the key in
    // lower case keeps the lock (the comparison is case-sensitive). The right key removes it. This
    // path never shows the Yes/No question, and the challenge is asked exactly once.
    const QList<Caso> casos = {
        {3, QStringLiteral("ERRADA"), "31/05/2014", {"Chave Inválida!!!"}},
        {3, std::nullopt, "31/05/2014", {}},
        {5, std::nullopt, "31/05/2014", {}},
        {0, QStringLiteral("TOLMAR"), "", {"Salvo com Sucesso"}},
        {3, QStringLiteral("tolmar"), "31/05/2014", {"Chave Inválida!!!"}},
    };
    for (const Caso &c : casos) {
        travarEm("2014-05-31");
        gravada.gravadas.clear();
        desafios.clear();
        confirmar(c.mes, c.chave);
        EXPECT_EQ(travaGravada(), c.travaDepois) << c.mes;
        EXPECT_EQ(gravada.textos(), c.mensagens) << c.mes;
        EXPECT_EQ(desafios.size(), 1) << c.mes;
    }
}

TEST_F(SequenciasTrava, RespostaDoSuporteParaODesafioLibera)
{
    travarEm("2014-05-31");
    // An answer computed from the shown challenge and the same day is accepted, so
    // respostaLiberacao matches what confirmarTrava checks.
    const PedidoChave suporte = [this](int desafio) { return std::optional<QString>(respostaLiberacao(desafio, hoje)); };

    EXPECT_TRUE(confirmarTrava(3, "2014", suporte, hoje));

    EXPECT_EQ(travaGravada(), "31/03/2014");
}

TEST_F(SequenciasTrava, ChaveMestraVemDaConfiguracao)
{
    // CHAVE_TRAVA in [VARQUEL2013] replaces the default master key: the default is rejected and
    // the configured key unlocks.
    base.definirIni("CHAVE_TRAVA", "OUTRACHAVE", "VARQUEL2013");
    travarEm("2014-05-31");

    EXPECT_FALSE(confirmar(3, QStringLiteral("TOLMAR")));
    EXPECT_TRUE(confirmar(3, QStringLiteral("OUTRACHAVE")));
    EXPECT_EQ(travaGravada(), "31/03/2014");
}

TEST_F(SequenciasTrava, NaoUtilizaSemTravaNadaFazNemMostra)
{
    // With no lock and month 0 there is nothing to change: it returns false with no message and no
    // key request.
    EXPECT_FALSE(confirmar(0, QStringLiteral("TOLMAR")));

    EXPECT_TRUE(gravada.gravadas.isEmpty());
    EXPECT_TRUE(desafios.isEmpty());
    EXPECT_EQ(travaGravada(), "");
}

TEST_F(SequenciasTrava, FalhaAoGravarAvisaEMantemATrava)
{
    travarEm("2014-05-31");
    // A trigger that raises an exception on every CADCLI update makes the save fail. SET TERM lets
    // the trigger body hold its own semicolons.
    base.executar("CREATE EXCEPTION E_CADCLI 'somente leitura';"
                  "SET TERM ^ ;"
                  "CREATE TRIGGER T_CADCLI FOR CADCLI BEFORE UPDATE AS BEGIN EXCEPTION E_CADCLI; END^"
                  "SET TERM ; ^");
    gravada.respostas = {true};

    EXPECT_FALSE(confirmar(7));

    // The failure is the last message, shown with the error icon, and the stored lock stays.
    EXPECT_EQ(gravada.gravadas.last(), (MensagemGravada{MensagemGravada::Mensagem, "Aviso", "Erro ao tentar gravar", Icone::Erro}));
    EXPECT_EQ(travaGravada(), "31/05/2014");
}

// ---------------------------------------------------------------- the windows

TEST_F(SequenciasTrava, JanelaMostraOMesTravadoEConfirmaComAChaveDaJanela)
{
    travarEm("2014-05-31");
    TFrmTrava janela;
    janela.pedirChave = responder(QStringLiteral("TOLMAR"));
    janela.show();

    // Thirteen entries: index 0 removes the lock, as the click below shows, and the other twelve
    // are months. The stored date selects its month, whose text ends in a space.
    EXPECT_EQ(janela.cbMes->count(), 13);
    EXPECT_EQ(janela.cbMes->currentText(), "05 - Maio ");

    janela.cbMes->setCurrentIndex(0);
    // Removal goes through the window's pedirChave, so the scripted key is used and one challenge
    // is logged.
    janela.BtnConfirmarClick();
    EXPECT_EQ(travaGravada(), "");
    EXPECT_EQ(desafios.size(), 1);
}

TEST(SequenciasSenhaTrava, ChaveDigitadaFicaEmMaiusculasEOculta)
{
    // The challenge goes into LblId and today's date into LblData; typed text is upper-cased and
    // hidden.
    TFrmSenhaTrava senha(4321);
    senha.show();

    QTest::keyClicks(senha.EdtChave, "tolmar");

    EXPECT_EQ(senha.chave(), "TOLMAR");
    EXPECT_EQ(senha.EdtChave->echoMode(), QLineEdit::Password);
    EXPECT_EQ(senha.LblId->text(), "ID de Liberação da Trava de Sequências: 4321");
    EXPECT_EQ(senha.LblData->text(), QDate::currentDate().toString("dd/MM/yyyy"));
}

} // namespace
