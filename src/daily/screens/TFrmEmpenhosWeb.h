#pragma once
// The daily generator window (behind "Gerador Diário", modal, created for each opening). The
// user picks the entity, the date range, the output folder and the package type, adjusts the
// tree of layouts and presses "&Gerar Arquivos"; the run itself is ExecucaoDiaria's. The list
// shows one row per group with its status picture; "Cancela&r" closes the window (a run has no
// cancel). Ctrl+F10 shows the hidden "SQL" page with every query of the last run.
#include "daily/ExecucaoDiaria.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class TFrmEmpenhosWeb : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEmpenhosWeb(QWidget *pai = nullptr);
    ~TFrmEmpenhosWeb() override;

    QTabWidget *const PageControl;
    QWidget *const TsMemo;  // the "SQL" page
    QPlainTextEdit *const Memo;
    QComboBox *const cbent;
    QDateEdit *const INI;
    QDateEdit *const FIM;
    QLineEdit *const EdPasta;
    QPushButton *const RzBitBtn1;
    QComboBox *const CbTipo;
    QTreeWidget *const CkXML;
    QTreeWidget *const Lista;
    QLabel *const lblPendentes;  // the ticked layouts whose writer is not built yet
    QPushButton *const BtnOk;
    QPushButton *const BtnCancel;

    ExecucaoDiaria &execucao() { return m_execucao; }

    // The folder dialog of RzBitBtn1: answers the chosen folder, empty when cancelled.
    std::function<QString(QWidget *pai)> escolherPasta;

    void FormShow();
    void BtnOkClick();
    void BtnCancelClick();
    void CbTipoChange();
    void RzBitBtn1Click();
    // Ctrl+F10; answers whether the key was this window's.
    bool FormKeyDown(QKeyEvent *evento);

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QWidget *criarPaginaPrincipal();
    QWidget *criarEscolhas();
    QWidget *criarResultado();
    QWidget *criarLegenda();
    void ligarEventos();
    PedidoDiario pedido() const;
    void mostrarResultado();

    ExecucaoDiaria m_execucao;
    bool m_aberta = false;
};
