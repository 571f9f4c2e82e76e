#pragma once
// "Gerador de Arquivos SIM-AM", the monthly generator window (the frame's child window behind
// "Gerador  Mensal "). The user picks the entity, the reference month, the package and the
// package type, adjusts the tree of layouts and presses "&Gerar Arquivos"; the run itself is
// ExecucaoMensal's. While it runs, the selection panel and the frame's group bar are disabled,
// the file list and the general bar show the progress, and "Cancela&r" stops it; when idle,
// "Cancela&r" closes the window. Ctrl+F10 shows the hidden "SQL" page with every query of the
// last run.
//
// The automatic output folder always follows the entity and the month shown, also when the
// opening or closing package sets the month by itself: the files go where their month says.
#include "core/AbreModulo.h"
#include "generator/execucao/ExecucaoMensal.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class QTreeWidget;

class TFrmGeraArquivos : public QWidget {
    Q_OBJECT
public:
    // `rotinas`: the subject routines of the run; the program's eleven by default.
    explicit TFrmGeraArquivos(QWidget *pai = nullptr, std::vector<const RotinaAssunto *> rotinas = {});
    ~TFrmGeraArquivos() override;

    QTabWidget *const PageControl;
    QWidget *const TsMemo;        // the "SQL" page
    QPlainTextEdit *const Memo;
    QWidget *const PnSelecao;     // the selection panel: everything the user chooses before a run
    QComboBox *const cbent;
    QComboBox *const CbMes;
    QComboBox *const CbTipo;
    QRadioButton *const CkMensal;
    QRadioButton *const CkAbertura;
    QRadioButton *const CkEncerramento;
    QTreeWidget *const CkXML;
    QPushButton *const BtnLimpar;
    QLineEdit *const EdPasta;
    QPushButton *const RzBitBtn1;
    QCheckBox *const CkPastas;
    QWidget *const pnbotao;
    QPushButton *const btnLicitacao;
    QTreeView *const lstArqs;
    QProgressBar *const p1;
    QPushButton *const BtnOk;
    QPushButton *const BtnCancel;

    ExecucaoMensal &execucao() { return m_execucao; }

    // The folder dialog of RzBitBtn1: answers the chosen folder, empty when cancelled.
    std::function<QString(QWidget *pai)> escolherPasta;
    // Opens the procurement send-month window modally ("&Licitações"). That window is not part
    // of the program yet: while this is unset the button says so.
    std::function<void(QWidget *pai)> abrirEnvioLicitacoes;
    // Starts the text viewer for a file of the list.
    std::function<bool(const QString &programa, const QStringList &argumentos)> abrirModulo = AbreModulo;

    void FormShow();
    void FormClose();
    // Ctrl+F10; answers whether the key was this window's.
    bool FormKeyDown(QKeyEvent *evento);
    void cbentChange();
    void CbMesChange();
    void ckPastasClick();
    void CbTipoChange();
    void CkMensalClick();
    void CkAberturaClick();
    void CkEncerramentoClick();
    void BtnLimparClick();
    void RzBitBtn1Click();
    void btnLicitacaoClick();
    void BtnOkClick();
    void BtnCancelClick();
    void lstArqsDblClick(const QModelIndex &indice);

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QWidget *criarPaginaPrincipal();
    QWidget *criarSelecao();
    QWidget *criarEscolhas();
    QWidget *criarRemessa();
    QWidget *criarArvore();
    QWidget *criarPasta();
    QWidget *criarResultado();
    QWidget *criarLegenda();
    QWidget *criarBotoes();
    void ligarEventos();
    void ligarRemessas();

    bool preencherEntidades();
    void selecionarInicio();
    void atualizarPasta();
    void alternarAbas();
    QWidget *barraDeGrupos() const;
    QString empresaSelecionada() const;
    QString mesSelecionado() const;
    QString tipoSelecionado();
    bool confirmarPacote(const QString &pacote);
    void fixarMesDoPacote(int mes);
    void voltarAoMensal();
    void desmarcarPacotes();
    void habilitarPacotes(bool sim);
    void habilitarPaineis(bool sim);
    PedidoExecucao pedido() const;

    ExecucaoMensal m_execucao;
    bool m_aberta = false;
};
