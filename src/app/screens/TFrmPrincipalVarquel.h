#pragma once
// The main window: a maximised frame with the group bar of modules on the left, a work area
// that holds at most one child module (opening another closes the first), the exit button and
// the status bar. When it shows the first time it connects to the year's database and runs
// the start-up checks and repairs (AberturaPrincipal.h) before the user can work.
#include "core/screens/RegistroModulos.h"

#include <QMainWindow>
#include <QPointer>

class BarraGrupos;
class GrupoBotoes;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTabWidget;
class QToolButton;
struct BotaoPrincipal;

class TFrmPrincipalVarquel : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPrincipalVarquel(RegistroModulos registro = modulosDoPrograma(), QWidget *pai = nullptr);
    ~TFrmPrincipalVarquel() override;

    QPushButton *botao(const QString &nome) const;
    GrupoBotoes *grupo(const QString &nome) const;

    // The open child module; null when none is open.
    QWidget *filhoAtivo() const { return filho; }
    // The room a child module has in the work area without scrolling.
    QSize tamanhoAreaDeTrabalho() const;
    // Shows `janela` (taken over) maximised in the work area, closing and destroying the child
    // that was open.
    void abrirFilho(QWidget *janela);
    // Shows `janela` (taken over) modally and destroys it when it closes.
    void abrirModal(QWidget *janela);
    // What a button of the group bar does when pressed.
    void acionarBotao(const QString &nome);

    // Adds an entry to the "Log de Erros" menu.
    void adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir);
    QMenu *const PopLog;

    void SbSairClick();

    // The show steps, run once when the window first shows.
    void FormShow();

    // Status bar panes.
    QLabel *const PainelTexto;
    QLabel *const Relogio;
    QLabel *const Exerc;
    QLabel *const CLI;
    QLabel *const vrs;
    QLabel *const LayoutVersao;

    // The work area's background while no child is open: PCenter between two margins.
    QWidget *const PLeft;
    QWidget *const PCenter;
    QWidget *const PRight;

    QToolButton *const SbSair;

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    // Closing the program asks the open module first: one busy with a run keeps the program open.
    void closeEvent(QCloseEvent *evento) override;

private:
    QWidget *criarTopo();
    QWidget *criarAreaDeTrabalho();
    void criarBarraDeGrupos();
    void criarBarraDeStatus();
    void definirTitulo();
    void PopLogAbrir();
    bool fecharFilho();
    void mostrarFundo();
    void ajustarMargens();
    void abrirCliente();
    void verificarEReparar();
    void mostrarFolha(bool sim);
    void darLegendasDuplas();
    void portaoAnaliseImplantacao();

    RegistroModulos registro;
    BarraGrupos *barra = nullptr;
    QTabWidget *PC = nullptr;
    QScrollArea *rolagem = nullptr;
    QWidget *areaDeTrabalho = nullptr;
    QStackedLayout *pilhaDaArea = nullptr;
    QWidget *fundo = nullptr;
    QPointer<QWidget> filho;
    bool exibida = false;
    QString MEXER;  // fiscal year of the database, read by step 1
};
