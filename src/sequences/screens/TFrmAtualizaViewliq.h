#pragma once
// "ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)": the user picks an entity, a month and
// a remittance type, ticks record kinds and runs the chronological numbering of the month.
// One check box per member of the run (see RegistroMembros.h), grouped by module; boxes of
// members not built yet are shown disabled. After a run the "Resultado" page lists each member
// run with what it did (rows numbered, nothing in the month, warning or error). Ctrl+F10 shows the hidden "SQL" page and the
// "Mov. PPA" button.
#include "sequences/AtualizacaoSequencias.h"
#include "validation/RelatorioAjuda.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

class TFrmAtualizaViewliq : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAtualizaViewliq(QWidget *pai = nullptr);

    QTabWidget *const PageControl;
    QComboBox *const cbent;
    QComboBox *const cbMes;
    QRadioButton *const rbMensal;
    QRadioButton *const rbAbertura;
    QRadioButton *const rbEncerramento;
    QCheckBox *const chkTodos;
    QPushButton *const BtnExecutar;
    QPushButton *const BtnSair;
    QPushButton *const BtnAjuda;
    QPushButton *const BtnMovPPA;
    QPushButton *const BtnLimpar;
    QLabel *const LblTrava;
    QPlainTextEdit *const MemoSql;
    // The last run's members, each with what it did ("Resultado" page, shown after a run).
    QTreeWidget *const TreeResultado;

    // The check box of a member ("ATUALIZA_VIEWLIQ_ORDCRON"), or of the box that starts none
    // (empty name); null when there is none.
    QCheckBox *caixa(const QString &membro) const;

    // How a help page reaches the screen (the report preview unless a test replaces it).
    std::function<void(const TextosAjuda &)> mostrarPagina;

    QString MEXER;
    ResultadoAtualizacao ultimoResultado;

    void FormShow();
    void BtnExecutarClick();
    void BtnAjudaClick();
    void chkTodosClick();
    void MARCAR_CHECK(bool marcar);
    void remessaClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QWidget *criarPaginaPrincipal();
    QWidget *criarCaixas();
    QWidget *criarRemessa();
    QWidget *criarBotoes();
    void preencherEntidades();
    PedidoAtualizacao pedido() const;
    void alternarSql();
    void mostrarResultado();
    void ajustarAbas();

    struct CaixaMembro {
        QString nome;
        QCheckBox *caixa;
    };
    QList<CaixaMembro> caixas;
    bool aberta = false;
};
