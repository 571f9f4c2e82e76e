/*
 * Builds the main window and routes what its buttons do. The constructor lays out a top panel with
 * the exit button, a 230-point page holding the group bar (its groups and buttons come from the
 * gruposPrincipal and botoesPrincipal tables), a scrolling work area and a status bar with a
 * ticking clock. Every group-bar button goes through acionarBotao, which opens the log menu, a
 * child module or a modal module from the registry's factories. The work area's stacked layout
 * shows either the centred background or the single child. fecharFilho runs before a child is
 * replaced, on Sair and on program close, and can veto each of them. The first show queues
 * FormShow, which runs the start-up steps in order under protegido.
 */
#include "app/screens/TFrmPrincipalVarquel.h"

#include "core/Interacao.h"
#include "core/config/Ambiente.h"
#include "core/config/VornIni.h"
#include "app/principal/AberturaPrincipal.h"
#include "core/screens/BarraGrupos.h"
#include "app/screens/BotoesPrincipal.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "data/format/Funcoes.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The buttons the implementation analysis disables when it finds problems.
const char *const botoesDosGeradores[] = {"SbEmp", "SmGeraTXT", "SbAtualizaViewliq"};

// The picture of the top panel: the program's initial on a blue tile.
QPixmap logotipo()
{
    QPixmap imagem(48, 48);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(31, 78, 140));
    p.setPen(Qt::NoPen);
    // Inset by one pixel so the antialiased edge of the rounded tile is not clipped at the pixmap
    // border.
    p.drawRoundedRect(imagem.rect().adjusted(1, 1, -1, -1), 8, 8);
    QFont fonte = p.font();
    fonte.setBold(true);
    fonte.setPixelSize(32);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(imagem.rect(), Qt::AlignCenter, QStringLiteral("V"));
    return imagem;
}

// A sunken status pane named for lookup. It is parented to the window so it has an owner before
// the status bar adopts it.
QLabel *painel(const QString &nome, QWidget *pai)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setFrameShape(QFrame::Panel);
    rotulo->setFrameShadow(QFrame::Sunken);
    return rotulo;
}

// Unparented: the margins layout of the background takes ownership when it adds the widget.
QWidget *margem(const QString &nome)
{
    auto *w = new QWidget;
    w->setObjectName(nome);
    return w;
}

// A module meant to be modal that is not a dialog is shown inside a plain one.
QDialog *comoDialogo(QWidget *janela, QWidget *pai, std::unique_ptr<QDialog> &moldura)
{
    // A real dialog is returned as is and `moldura` stays empty. abrirModal relies on that to know
    // it still owns the window.
    if (auto *dialogo = qobject_cast<QDialog *>(janela))
        return dialogo;
    // The frame belongs to the caller's unique_ptr. Adding `janela` to its layout reparents the
    // window into the frame, so destroying the frame destroys the window too.
    moldura = std::make_unique<QDialog>(pai);
    moldura->setWindowTitle(janela->windowTitle());
    auto *layout = new QVBoxLayout(moldura.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(janela);
    acomodarTitulo(*moldura);
    return moldura.get();
}

} // namespace

TFrmPrincipalVarquel::TFrmPrincipalVarquel(RegistroModulos registro_, QWidget *pai)
    : QMainWindow(pai), PopLog(new QMenu(this)), PainelTexto(painel(QStringLiteral("PainelTexto"), this)),
      Relogio(painel(QStringLiteral("Relogio"), this)), Exerc(painel(QStringLiteral("Exerc"), this)),
      CLI(painel(QStringLiteral("CLI"), this)), vrs(painel(QStringLiteral("vrs"), this)),
      LayoutVersao(painel(QStringLiteral("LayoutVersao"), this)), PLeft(margem(QStringLiteral("PLeft"))),
      PCenter(margem(QStringLiteral("PCenter"))), PRight(margem(QStringLiteral("PRight"))),
      SbSair(new QToolButton), registro(std::move(registro_))
{
    setObjectName(QStringLiteral("FrmPrincipalVarquel"));
    PopLog->setObjectName(QStringLiteral("PopLog"));
    auto *central = new QWidget;
    auto *vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    vertical->addWidget(criarTopo());
    auto *horizontal = new QHBoxLayout;
    // Must run before the next line, because criarBarraDeGrupos is what creates PC.
    criarBarraDeGrupos();
    horizontal->addWidget(PC);
    // Stretch 1: the work area takes all the width the fixed-width PC leaves.
    horizontal->addWidget(criarAreaDeTrabalho(), 1);
    vertical->addLayout(horizontal, 1);
    setCentralWidget(central);
    criarBarraDeStatus();
    // The registry's log entries can only be added here, after PopLog exists.
    for (const EntradaLog &entrada : registro.entradasLog())
        adicionarEntradaLog(entrada.texto, entrada.abrir);
    definirTitulo();
}

// The child goes first, without telling the frame, which is half destroyed by the time
// Qt would destroy the child.
TFrmPrincipalVarquel::~TFrmPrincipalVarquel()
{
    // filho is a QPointer, so it is already null when the child destroyed itself on close.
    // Disconnecting stops its destroyed signal from calling mostrarFundo on this half-destroyed
    // window.
    if (filho) {
        filho->disconnect(this);
        delete filho.data();
    }
}

QWidget *TFrmPrincipalVarquel::criarTopo()
{
    auto *topo = new QWidget;
    topo->setObjectName(QStringLiteral("PTopo"));
    auto *layout = new QHBoxLayout(topo);
    auto *imagem = new QLabel;
    imagem->setPixmap(logotipo());
    auto *nome = new QLabel(QStringLiteral("<b>Varquel 2014</b> &nbsp; SIM-AM"));
    SbSair->setObjectName(QStringLiteral("SbSair"));
    SbSair->setText(QStringLiteral("Sair"));
    SbSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    SbSair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(SbSair, &QToolButton::clicked, this, &TFrmPrincipalVarquel::SbSairClick);
    layout->addWidget(imagem);
    layout->addWidget(nome, 1);
    layout->addWidget(SbSair);
    return topo;
}

void TFrmPrincipalVarquel::criarBarraDeGrupos()
{
    PC = new QTabWidget;
    PC->setObjectName(QStringLiteral("PC"));
    // The single page is shown without a tab to pick it.
    PC->tabBar()->hide();
    PC->setFixedWidth(230);
    // The page TS_AM holds the group bar GbPrinc.
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TS_AM"));
    barra = new BarraGrupos;
    barra->setObjectName(QStringLiteral("GbPrinc"));
    auto *layoutPagina = new QVBoxLayout(pagina);
    layoutPagina->setContentsMargins(0, 0, 0, 0);
    layoutPagina->addWidget(barra);
    PC->addTab(pagina, QStringLiteral("SIM-AM"));
    // Groups are created first, because the button loop finds each button's group by object name
    // through grupo().
    for (const GrupoPrincipal &g : gruposPrincipal())
        barra->adicionarGrupo(QLatin1String(g.nome), QString::fromUtf8(g.legenda));
    for (const BotaoPrincipal &b : botoesPrincipal()) {
        const QString nome = QLatin1String(b.nome);
        QPushButton *botao = grupo(QLatin1String(b.grupo))
                                 ->adicionarBotao(nome, QString::fromUtf8(b.legenda), QString::fromUtf8(b.dica));
        // `nome` is captured by value, so each button's lambda keeps its own name.
        connect(botao, &QPushButton::clicked, this, [this, nome] { acionarBotao(nome); });
    }
    mostrarFolha(false);  // until the fiscal year is known
}

// The work area scrolls: a module window wider or taller than the screen leaves stays usable
// instead of losing its right or bottom edge (modules are made to fit 1366x768 without it).
QWidget *TFrmPrincipalVarquel::criarAreaDeTrabalho()
{
    rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("RolagemAreaDeTrabalho"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // The content grows to fill the viewport. Scroll bars appear only when a module's minimum size
    // is larger than the viewport.
    rolagem->setWidgetResizable(true);
    areaDeTrabalho = new QWidget;
    areaDeTrabalho->setObjectName(QStringLiteral("AreaDeTrabalho"));
    pilhaDaArea = new QStackedLayout(areaDeTrabalho);
    fundo = new QWidget;
    auto *margens = new QHBoxLayout(fundo);
    margens->setContentsMargins(0, 0, 0, 0);
    auto *centro = new QVBoxLayout(PCenter);
    auto *marca = new QLabel(QStringLiteral("<h1>Varquel 2014</h1><p>SIM-AM &mdash; Layout Versão 2014</p>"));
    marca->setAlignment(Qt::AlignCenter);
    centro->addWidget(marca);
    margens->addWidget(PLeft);
    margens->addWidget(PCenter, 1);
    margens->addWidget(PRight);
    // The first page of the stack, so it is current until a child is opened.
    pilhaDaArea->addWidget(fundo);
    rolagem->setWidget(areaDeTrabalho);
    return rolagem;
}

// The viewport size the area would have with no scroll bars shown.
QSize TFrmPrincipalVarquel::tamanhoAreaDeTrabalho() const { return rolagem->maximumViewportSize(); }

void TFrmPrincipalVarquel::criarBarraDeStatus()
{
    QStatusBar *StsMain = statusBar();
    StsMain->setObjectName(QStringLiteral("StsMain"));
    PainelTexto->setText(QStringLiteral("Varquel 2014 - SIM-AM"));
    LayoutVersao->setText(QStringLiteral("   Layout Versão 2014"));
    Exerc->setText(QStringLiteral("EXERC:"));
    vrs->setText(QStringLiteral("VRS: ") + GetBuildInfo());
    StsMain->addWidget(PainelTexto, 1);
    for (QLabel *p : {Relogio, Exerc, CLI, vrs, LayoutVersao})
        StsMain->addPermanentWidget(p);
    auto *relogio = new QTimer(this);
    // The timer is parented to the window and updates the clock once a second.
    connect(relogio, &QTimer::timeout, this,
            [this] { Relogio->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    relogio->start(1000);
    // Filled at once so the pane is not blank during the first second.
    Relogio->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

// An installed copy carries "varquel2014.exe" beside it, whose date tells when it was updated.
void TFrmPrincipalVarquel::definirTitulo()
{
    setWindowTitle(QStringLiteral("Varquel 2014"));
    // The plain title set above stays when the marker file is absent.
    const QFileInfo marca(arquivoNaPasta(pastaPrograma(), QStringLiteral("varquel2014.exe")));
    if (!marca.exists())
        return;
    setWindowTitle(QStringLiteral("VORN 8.0 - MÓDULO Varquel - Atualizado dia ")
                   + marca.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral("   ")
                   + QStringLiteral("Versão : ") + GetBuildInfo());
}

QPushButton *TFrmPrincipalVarquel::botao(const QString &nome) const
{
    // A recursive search by object name; null when the bar has no button of that name.
    return barra->findChild<QPushButton *>(nome);
}

GrupoBotoes *TFrmPrincipalVarquel::grupo(const QString &nome) const
{
    return barra->findChild<GrupoBotoes *>(nome);
}

void TFrmPrincipalVarquel::acionarBotao(const QString &nome)
{
    const BotaoPrincipal *b = botaoPrincipal(nome);
    // Names missing from the button table do nothing.
    if (!b)
        return;
    if (b->modo == ModoAbertura::MenuLog) {
        PopLogAbrir();
        return;
    }
    const FabricaModulo fabrica = registro.fabrica(nome);
    if (!fabrica) {
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Módulo ainda não disponível nesta versão do programa."),
                             Icone::Informacao);
        return;
    }
    // Errors thrown by the factory or while opening are handled by protegido, so a failing module
    // leaves the main window usable.
    protegido([&] {
        QWidget *janela = fabrica(this);
        if (b->modo == ModoAbertura::Filho)
            abrirFilho(janela);
        else
            abrirModal(janela);
    });
}

void TFrmPrincipalVarquel::abrirFilho(QWidget *janela)
{
    // Nobody else owns the new window, so it is deleted here rather than leaked.
    if (!fecharFilho()) {  // the open child is busy: the new one is not shown
        delete janela;
        return;
    }
    PCenter->hide();
    // Paints are suspended while the window is reparented and the stack is switched, so no
    // half-built state is drawn.
    areaDeTrabalho->setUpdatesEnabled(false);
    // Qt::Widget turns the window into an embedded child instead of a top-level window.
    janela->setParent(areaDeTrabalho, Qt::Widget);
    // Closing the child from inside destroys it. Its destroyed signal then brings back the
    // background, and the QPointer filho becomes null.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    pilhaDaArea->addWidget(janela);
    pilhaDaArea->setCurrentWidget(janela);
    filho = janela;
    connect(janela, &QObject::destroyed, this, &TFrmPrincipalVarquel::mostrarFundo);
    janela->show();
    areaDeTrabalho->setUpdatesEnabled(true);
}

void TFrmPrincipalVarquel::abrirModal(QWidget *janela)
{
    // `dona` deletes the window after exec when it was already a dialog. A wrapped window is
    // deleted by the frame instead, which is why ownership is released below.
    std::unique_ptr<QWidget> dona(janela);
    std::unique_ptr<QDialog> moldura;
    comoDialogo(janela, this, moldura)->exec();
    if (moldura)
        dona.release();  // the plain dialog owns it now
}

// Closes and destroys the open child; the caller decides what the work area shows next. A
// child that refuses to close (a run still going on inside it) stays, and the answer is false.
bool TFrmPrincipalVarquel::fecharFilho()
{
    if (!filho)
        return true;
    QWidget *f = filho;
    // A hidden child is destroyed without being asked. A visible one can refuse by ignoring its
    // close event, which makes close() return false.
    if (f->isVisible() && !f->close())
        return false;
    filho = nullptr;
    // Disconnected before deletion so the destroyed signal does not switch to the background here.
    f->disconnect(this);
    delete f;
    return true;
}

void TFrmPrincipalVarquel::mostrarFundo()
{
    pilhaDaArea->setCurrentWidget(fundo);
    PCenter->show();
}

void TFrmPrincipalVarquel::adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir)
{
    // `abrir` is copied into the action's lambda, so it outlives the caller's argument. Errors it
    // throws go through protegido.
    PopLog->addAction(texto, this, [this, abrir] { protegido([&] { abrir(this); }); });
}

void TFrmPrincipalVarquel::PopLogAbrir()
{
    QPushButton *b = botao(QStringLiteral("SmLogErros"));
    // The menu pops up below the SmLogErros button, 100 points in from its left edge.
    PopLog->popup(b->mapToGlobal(QPoint(100, b->height())));
}

void TFrmPrincipalVarquel::SbSairClick()
{
    // While a child is showing, Sair only closes the child and brings back the background.
    // Quitting is asked only when the background is showing, with No as the default answer.
    if (filho && filho->isVisible()) {
        if (fecharFilho())
            mostrarFundo();
        return;
    }
    if (interacao().perguntaSimNao(QStringLiteral("Atenção"), QStringLiteral("Deseja sair do Sistema?"),
                                   Icone::Pergunta, RespostaPadrao::Nao))
        interacao().encerrarAplicacao();
}

void TFrmPrincipalVarquel::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Showing again after minimise and restore must not repeat the start-up steps.
    if (exibida)
        return;
    exibida = true;
    // After the window is on screen, as the user should see it while the steps run.
    QTimer::singleShot(0, this, &TFrmPrincipalVarquel::FormShow);
}

void TFrmPrincipalVarquel::closeEvent(QCloseEvent *evento)
{
    if (!fecharFilho()) {
        // The open module refused, so the program stays open.
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
}

void TFrmPrincipalVarquel::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    ajustarMargens();
}

// Margins that centre a middle area 1024 points wide.
void TFrmPrincipalVarquel::ajustarMargens()
{
    // Example: a width of 1366 gives (1366 − 1024) / 2 = 171 on each side. A width of 800 gives a
    // negative value, which is clamped to 0.
    const int largura = qMax(0, qRound((width() - 1024) / 2.0));
    PLeft->setFixedWidth(largura);
    PRight->setFixedWidth(largura);
}

// An error stops the steps that follow; the window stays with whatever was filled.
void TFrmPrincipalVarquel::FormShow()
{
    protegido([this] {
        // Step 1 sets MEXER, which verificarEReparar reads later, so the two steps keep this
        // order.
        if (registro.passosDeBaseAoExibir)
            abrirCliente();
        grupo(QStringLiteral("GrGerar"))->expandir(true);
        darLegendasDuplas();
        portaoAnaliseImplantacao();
        if (registro.passosDeBaseAoExibir)
            verificarEReparar();
        if (registro.preparaGerenciaSequencias)
            registro.preparaGerenciaSequencias(this);
    });
}

void TFrmPrincipalVarquel::darLegendasDuplas()
{
    // A button with an empty double caption keeps its normal text.
    for (const BotaoPrincipal &b : botoesPrincipal())
        if (*b.legendaDupla)
            botao(QLatin1String(b.nome))->setText(quebrasDeLinha(QString::fromUtf8(b.legendaDupla)));
}

void TFrmPrincipalVarquel::portaoAnaliseImplantacao()
{
    // With no analysis registered, the generator buttons stay enabled.
    const bool semProblemas = !registro.analiseImplantacao || registro.analiseImplantacao(this);
    for (const char *nome : botoesDosGeradores)
        botao(QLatin1String(nome))->setEnabled(semProblemas);
}

// Step 1: connects to the year's database and fills the status panes.
void TFrmPrincipalVarquel::abrirCliente()
{
    const DadosDoCliente cliente = abrirCadastroCliente();
    // Kept for step 4 onwards, which decides from it whether the payroll group is shown.
    MEXER = cliente.MEXER;
    CLI->setText(cliente.CLNT1);
    Exerc->setText(QStringLiteral("EXERC:") + cliente.MEXER);
    vrs->setText(QStringLiteral("VRS: ") + GetBuildInfo());
}

// Steps 4 to 7: warnings and repairs on the database, the payroll group by fiscal year.
void TFrmPrincipalVarquel::verificarEReparar()
{
    avisarAplicacoesSemFonte();
    repararOrdensCreditoReceita();
    normalizarEnvioLicitacoes();
    mostrarFolha(mostraGrupoFolha(MEXER));
}

void TFrmPrincipalVarquel::mostrarFolha(bool sim)
{
    // The group and the SbFolhaEmpenho button are hidden or shown together.
    grupo(QStringLiteral("GrFolha"))->setVisible(sim);
    botao(QStringLiteral("SbFolhaEmpenho"))->setVisible(sim);
}
