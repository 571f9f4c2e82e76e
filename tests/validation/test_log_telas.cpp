// The "Log de Erros" menu of the main window: its nine entries, and what choosing one shows
// (the report in a maximized preview, or the viewer's message).
#include "app/screens/TFrmPrincipalVarquel.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"
#include "validation/screens/VisualizadorRelatorio.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MenuLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar("INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER) VALUES ('MUNICÍPIO DE TESTE', 'RUA A', "
                      "'76.123.456/0001-00', '2014')");
        registro.passosDeBaseAoExibir = false;
        // Both settings are made on the registry before any window is built from it.
        ligarMenuLog(registro);
    }
    void TearDown() override
    {
        // Open previews would otherwise stay among the application's top-level widgets and be
        // counted by previas() in the next test.
        for (QPrintPreviewDialog *p : previas())
            delete p;
        encerrarDM();
    }

    static QList<QPrintPreviewDialog *> previas()
    {
        QList<QPrintPreviewDialog *> r;
        // Only visible print-preview dialogs count; hidden ones are ignored.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QPrintPreviewDialog *>(w); p && p->isVisible())
                r << p;
        return r;
    }

    void escolher(TFrmPrincipalVarquel &janela, const QString &entrada)
    {
        // Triggers every action whose text matches exactly, then waits 20 ms so the event loop
        // runs before the checks.
        for (QAction *a : janela.PopLog->actions())
            if (a->text() == entrada)
                a->trigger();
        QTest::qWait(20);
    }

    BaseDeTeste base;
    InteracaoGravada interacaoGravada;
    RegistroModulos registro;
};

TEST_F(MenuLog, NoveEntradasNaOrdem)
{
    TFrmPrincipalVarquel janela(registro);
    QStringList textos;
    for (QAction *a : janela.PopLog->actions())
        textos << a->text();
    // Nine entries: the registry tables first, then eight modules in a fixed order.
    EXPECT_EQ(textos, QStringList({"Tabelas Cadastrais", "Módulo Planejamento e Orçamento", "Módulo Contábil",
                                   "Módulo Licitações", "Módulo Tesouraria", "Módulo Patrimônio",
                                   "Módulo Obras Públicas", "Módulo Contratos", "Módulo Controle Interno"}));
}

TEST_F(MenuLog, LogComErrosAbrePreviaMaximizada)
{
    iniciarPacoteLog();
    TMSG::Log("Liquidacao", "Erro 12: CPF/CNPJ não informado.", "MÓDULO CONTAS", 2);
    TMSG::Log("Liquidacao", "Erro 13: data inválida.", "MÓDULO CONTAS", 2);
    encerrarPacoteLog(*pacoteLog("CON"));

    TFrmPrincipalVarquel janela(registro);
    // Two entries saved for CON make a log with errors, so choosing the module opens exactly one
    // preview, maximized, and records no message.
    escolher(janela, "Módulo Contábil");
    const auto abertas = previas();
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_TRUE(abertas[0]->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(interacaoGravada.gravadas.isEmpty());
}

TEST_F(MenuLog, SemArquivoOuSemErrosSoAMensagem)
{
    TFrmPrincipalVarquel janela(registro);
    // Patrimônio has no saved file and CAD's log was saved empty. Each choice only records its
    // message, in the order chosen, and neither opens a preview.
    escolher(janela, "Módulo Patrimônio");
    iniciarPacoteLog();
    encerrarPacoteLog(*pacoteLog("CAD"));
    escolher(janela, "Tabelas Cadastrais");
    EXPECT_TRUE(previas().isEmpty());
    EXPECT_EQ(interacaoGravada.textos(),
              QStringList({"Arquivo de Log não Econtrado!",
                           "Não existe(m) erro(s) para a última geração de arquivos\rdas Tabelas Cadastrais."}));
}

} // namespace
