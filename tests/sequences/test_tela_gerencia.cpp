// The sequence management window on a fixture database: what it prepares and shows when it
// opens, the filter by key, a change kept pending until "&Salvar", a locked month and a change
// out of order refused with the cell going back; the main window's button and start-up hook.
#include "BaseSequencias.h"
#include "core/screens/RegistroModulos.h"
#include "sequences/screens/ModulosSequencias.h"
#include "sequences/screens/TFrmSeqGerencia.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

class TelaGerencia : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        base.executar(
            "UPDATE TABEMPRESA SET CGC = '76.123.456/0001-00' WHERE EMPRESA = 1;"
            "UPDATE CADCLI SET TRAVADIARIO = '2014-01-31';"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 5, 2014, '01');"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 9, 2014, '02')");
    }

    // Selects the key's row and answers the row of the month in the values grid.
    int linhaDoMes(TFrmSeqGerencia &janela, const QString &mes)
    {
        for (int l = 0; l < janela.gridValores->rowCount(); ++l)
            if (janela.gridValores->item(l, 2)->text() == mes)
                return l;
        return -1;
    }
    void escolherChave(TFrmSeqGerencia &janela, const QString &chave)
    {
        for (int l = 0; l < janela.gridChaves->rowCount(); ++l)
            if (janela.gridChaves->item(l, 0)->text() == chave)
                janela.gridChaves->selectRow(l);
    }
    QStringList guardadosBanco() { return guardados("MOVIMENTODIARIOCONTABANCARIA"); }
};

TEST_F(TelaGerencia, AbrePreparandoAsLinhasEFiltraPorChave)
{
    TFrmSeqGerencia janela;

    EXPECT_EQ(janela.windowTitle(), "GERENCIAR NÚMERO SEQUENCIAL ARMAZENADO NO SIM-AM");
    EXPECT_EQ(janela.lblTrava->text(), "Travado até: 01 - Janeiro");
    EXPECT_EQ(janela.IDPESSOA, "1001");
    EXPECT_EQ(janela.gridEntidades->rowCount(), 2);
    EXPECT_EQ(janela.gridChaves->rowCount(), 26);
    EXPECT_EQ(janela.gridValores->rowCount(), 26 * 13);

    escolherChave(janela, "MOVIMENTODIARIOCONTABANCARIA");
    ASSERT_EQ(janela.gridValores->rowCount(), 13);
    // With the lock at January, February is not taken from the table.
    EXPECT_EQ(janela.gridValores->item(linhaDoMes(janela, "01"), 4)->text(), "5");
    EXPECT_EQ(janela.gridValores->item(linhaDoMes(janela, "02"), 4)->text(), "0");
    EXPECT_TRUE(gravada.textos().isEmpty()) << gravada.textos().join('\n').toStdString();
}

TEST_F(TelaGerencia, AlteracaoFicaPendenteAteSalvarETravaOuOrdemErradaVoltam)
{
    TFrmSeqGerencia janela;
    escolherChave(janela, "MOVIMENTODIARIOCONTABANCARIA");

    // January is locked and holds a number.
    janela.gridValores->item(linhaDoMes(janela, "01"), 4)->setText("6");
    EXPECT_EQ(gravada.textos(), QStringList({"Mês já fechado ou enviado ao TCE!!!"}));
    EXPECT_EQ(janela.gridValores->item(linhaDoMes(janela, "01"), 4)->text(), "5");
    gravada.gravadas.clear();

    janela.gridValores->item(linhaDoMes(janela, "02"), 4)->setText("12");
    EXPECT_EQ(janela.pendentes().size(), 1);
    // March cannot go below February's pending 12.
    janela.gridValores->item(linhaDoMes(janela, "03"), 4)->setText("11");
    ASSERT_EQ(gravada.textos().size(), 1);
    EXPECT_TRUE(gravada.textos().first().contains("repetiriam")) << gravada.textos().first().toStdString();
    EXPECT_EQ(janela.gridValores->item(linhaDoMes(janela, "03"), 4)->text(), "0");
    EXPECT_EQ(guardadosBanco(), QStringList({"00=0", "01=5", "02=0", "03=0", "04=0", "05=0", "06=0", "07=0", "08=0",
                                             "09=0", "10=0", "11=0", "12=0"}));
    gravada.gravadas.clear();

    janela.BtnSalvar->click();

    EXPECT_EQ(gravada.textos(), QStringList({"Salvo com sucesso!"}));
    EXPECT_TRUE(janela.pendentes().isEmpty());
    EXPECT_EQ(guardadosBanco().mid(0, 4), QStringList({"00=0", "01=5", "02=12", "03=0"}));

    // "Cancela&r" drops a pending change.
    janela.gridValores->item(linhaDoMes(janela, "04"), 4)->setText("30");
    janela.BtnCancelar->click();
    EXPECT_EQ(janela.gridValores->item(linhaDoMes(janela, "04"), 4)->text(), "0");
    EXPECT_EQ(guardadosBanco().at(4), "04=0");
}

TEST_F(TelaGerencia, BotaoDaJanelaPrincipalEPreparacaoNaAbertura)
{
    RegistroModulos registro;
    ligarModulosSequencias(registro);
    const std::unique_ptr<QWidget> janela(registro.fabrica("SbSeq")(nullptr));
    EXPECT_NE(qobject_cast<TFrmSeqGerencia *>(janela.get()), nullptr);

    base.executar("DELETE FROM PR_SEQGERENCIA");
    ASSERT_TRUE(registro.preparaGerenciaSequencias);
    registro.preparaGerenciaSequencias(nullptr);
    EXPECT_EQ(base.linhas("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE IDPESSOA = '1001' AND ANO = 2014"),
              QStringList({"338"}));
}

} // namespace
