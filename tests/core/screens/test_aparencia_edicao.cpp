// View look and edit look of a window: which controls are enabled in each, on a real window
// under the offscreen platform.
#include "core/screens/AparenciaEdicao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A registry window as the screens build them: data controls inside a group box, buttons and a
// grid, some marked with the "tag" property.
class JanelaCadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *grupo = new QGroupBox(&janela);
        auto *layout = new QVBoxLayout(grupo);
        for (QWidget *w : std::initializer_list<QWidget *>{nome, tipo, ativo, data, quantidade, obs})
            layout->addWidget(w);
        invertido->setProperty("tag", 2);
        memoIntocado->setProperty("tag", 99);
        gradeCores->setProperty("tag", 55);
        botaoInvertido->setProperty("tag", 2);
        ok->setObjectName(QStringLiteral("BtnOk"));
        cancelar->setObjectName(QStringLiteral("btnCancel"));
        novo->setObjectName(QStringLiteral("BtnNovo"));
        memoIntocado->setEnabled(false);
        janela.show();
    }

    // Enabled in edit look only: data controls, tool buttons, OK/Cancel, grids, and a plain
    // button marked 2.
    std::vector<QWidget *> seguemEdicao() const
    {
        return {nome, tipo, ativo, data, quantidade, obs, pesquisa, ok, cancelar, grade, gradeCores, botaoInvertido};
    }
    // Enabled in view look only: plain buttons, and a data control marked 2.
    std::vector<QWidget *> seguemVisualizacao() const { return {novo, invertido}; }

    void verificar(bool edicao)
    {
        for (QWidget *w : seguemEdicao())
            EXPECT_EQ(w->isEnabled(), edicao) << w->metaObject()->className() << " " << w->objectName().toStdString();
        for (QWidget *w : seguemVisualizacao())
            EXPECT_EQ(w->isEnabled(), !edicao) << w->metaObject()->className() << " " << w->objectName().toStdString();
        EXPECT_FALSE(memoIntocado->isEnabled());
    }

    QWidget janela;
    QLineEdit *nome = new QLineEdit;
    QComboBox *tipo = new QComboBox;
    QCheckBox *ativo = new QCheckBox;
    QDateEdit *data = new QDateEdit;
    QSpinBox *quantidade = new QSpinBox;
    QTextEdit *obs = new QTextEdit;
    QLineEdit *invertido = new QLineEdit(&janela);
    QPlainTextEdit *memoIntocado = new QPlainTextEdit(&janela);
    QToolButton *pesquisa = new QToolButton(&janela);
    QPushButton *ok = new QPushButton(&janela);
    QPushButton *cancelar = new QPushButton(&janela);
    QPushButton *novo = new QPushButton(&janela);
    QPushButton *botaoInvertido = new QPushButton(&janela);
    QTableView *grade = new QTableView(&janela);
    QTableView *gradeCores = new QTableView(&janela);
};

TEST_F(JanelaCadastro, VisualizacaoEEdicao)
{
    desabilita(&janela);
    verificar(false);
    abilita(&janela);
    verificar(true);
    desabilita(&janela);
    verificar(false);
}

TEST_F(JanelaCadastro, CaixasDeEdicaoCinzaSoNaVisualizacao)
{
    const QColor cinza(232, 232, 232);
    desabilita(&janela);
    EXPECT_EQ(nome->palette().color(QPalette::Base), cinza);
    EXPECT_EQ(obs->palette().color(QPalette::Base), cinza);
    EXPECT_NE(invertido->palette().color(QPalette::Base), cinza);   // enabled by its tag
    abilita(&janela);
    EXPECT_EQ(nome->palette().color(QPalette::Base), QApplication::palette(nome).color(QPalette::Base));
    EXPECT_EQ(invertido->palette().color(QPalette::Base), cinza);
}

TEST_F(JanelaCadastro, GradeMarcadaTrocaAsCoresDeFundo)
{
    QPalette p = gradeCores->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, Qt::yellow);
    gradeCores->setPalette(p);
    desabilita(&janela);
    desabilita(&janela);   // the same look twice draws the same colours
    EXPECT_EQ(gradeCores->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(gradeCores->palette().color(QPalette::AlternateBase), QColor(Qt::white));
    abilita(&janela);
    EXPECT_EQ(gradeCores->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(gradeCores->palette().color(QPalette::AlternateBase), QColor(Qt::yellow));
}

} // namespace
