/*
 * Builds the SIM-AM file generator window and turns its controls into a run. The window offers
 * entity, month and type choices, the package buttons, the check tree of layouts, the output
 * folder, and a file list with an overall progress bar. The first show loads the saved folder
 * settings, fills the entities from m_execucao, selects the first entity and January, and applies
 * the monthly package. Package buttons and the type combo rewrite the tree's ticks through the
 * package marking functions. BtnOkClick builds a PedidoExecucao from the controls for m_execucao,
 * which calls habilitarPaineis back to lock the choices while it runs. Closing saves the folder
 * settings unless a run is in progress.
 */
#include "generator/screens/TFrmGeraArquivos.h"

#include "core/MesesReferencia.h"
#include "core/Interacao.h"
#include "core/config/VornIni.h"
#include "core/screens/BarraGrupos.h"
#include "core/screens/ErroPadrao.h"
#include "generator/execucao/PacotesLayouts.h"
#include "generator/execucao/PastaSaida.h"
#include "generator/screens/ArvoreSelecaoLayouts.h"
#include "generator/screens/FigurasEstado.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// janeiro and dezembro are CbMes indices; envioNormal and reenvioLicitacao are CbTipo indices in
// the order the items are added in criarEscolhas; paginaSql is the SQL tab, added second.
constexpr int janeiro = 0;
constexpr int dezembro = 11;
constexpr int envioNormal = 0;
constexpr int reenvioLicitacao = 1;
constexpr int paginaSql = 1;

const QString secaoVarquel = QStringLiteral("VARQUEL2013");
const QString moduloIndisponivel = QStringLiteral("Módulo ainda não disponível nesta versão do programa.");

// The pictures of the file list and what they mean, in the order the legend shows them.
const FiguraArquivo figurasDaLegenda[] = {FiguraArquivo::Sucesso, FiguraArquivo::ComErros, FiguraArquivo::Preenchendo,
                                          FiguraArquivo::SemRegistros, FiguraArquivo::NaoGerado};

// Returns an empty string when the dialog is cancelled, and RzBitBtn1Click then leaves the folder
// unchanged.
QString escolherPastaPorDialogo(QWidget *pai)
{
    return QFileDialog::getExistingDirectory(pai, QStringLiteral("Pasta onde os arquivos serão salvos"));
}

// A caption above its control.
QWidget *rotulado(const QString &rotulo, QWidget *controle)
{
    // The box has no parent here; it gets one when the caller adds it to a layout.
    auto *caixa = new QWidget;
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(rotulo, caixa));
    layout->addWidget(controle);
    return caixa;
}

// A handler run at the event boundary: an error it raises goes to the default error dialog.
auto protegendo(TFrmGeraArquivos *janela, void (TFrmGeraArquivos::*handler)())
{
    // Every button and combo handler goes through this wrapper, so an error it raises is shown in
    // the error dialog and does not leave the event loop.
    return [janela, handler] { protegido([janela, handler] { (janela->*handler)(); }); };
}

// The same for a radio button: its handler runs when the button becomes checked.
auto aoMarcar(TFrmGeraArquivos *janela, void (TFrmGeraArquivos::*handler)())
{
    // `toggled` fires on the button that loses the check as well as on the one that gains it;
    // acting only on `marcado` runs just one package handler per switch.
    return [janela, handler](bool marcado) {
        if (marcado)
            protegido([janela, handler] { (janela->*handler)(); });
    };
}

} // namespace

TFrmGeraArquivos::TFrmGeraArquivos(QWidget *pai, std::vector<const RotinaAssunto *> rotinas)
    : QWidget(pai), PageControl(new QTabWidget(this)), TsMemo(new QWidget(this)), Memo(new QPlainTextEdit(TsMemo)),
      PnSelecao(new QWidget(this)), cbent(new QComboBox(this)), CbMes(new QComboBox(this)), CbTipo(new QComboBox(this)),
      CkMensal(new QRadioButton(QStringLiteral("Remessa Mensal"), this)),
      CkAbertura(new QRadioButton(QStringLiteral("Abertura de Exercício"), this)),
      CkEncerramento(new QRadioButton(QStringLiteral("Encerramento de Exercício"), this)), CkXML(new QTreeWidget(this)),
      BtnLimpar(new QPushButton(QStringLiteral("Limpar Selec."), this)), EdPasta(new QLineEdit(this)),
      RzBitBtn1(new QPushButton(QStringLiteral("..."), this)), CkPastas(new QCheckBox(QStringLiteral("Pastas Automáticas?"), this)),
      pnbotao(new QWidget(this)), btnLicitacao(new QPushButton(QStringLiteral("&Licitações"), pnbotao)),
      lstArqs(new QTreeView(this)), p1(new QProgressBar(this)), BtnOk(new QPushButton(QStringLiteral("&Gerar Arquivos"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Cancela&r"), this)), m_execucao(std::move(rotinas))
{
    setObjectName(QStringLiteral("FrmGeraArquivos"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos SIM-AM"));
    // The folder chooser is a replaceable function member and defaults to the folder dialog;
    // RzBitBtn1Click also copes with it being empty.
    escolherPasta = escolherPastaPorDialogo;
    // Each control gets an object name equal to its member name.
    for (const auto &[controle, nome] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {PageControl, "PageControl"}, {TsMemo, "TsMemo"}, {Memo, "Memo"}, {PnSelecao, "PnSelecao"},
             {cbent, "cbent"}, {CbMes, "CbMes"}, {CbTipo, "CbTipo"}, {CkMensal, "CkMensal"}, {CkAbertura, "CkAbertura"},
             {CkEncerramento, "CkEncerramento"}, {CkXML, "CkXML"}, {BtnLimpar, "BtnLimpar"}, {EdPasta, "EdPasta"},
             {RzBitBtn1, "RzBitBtn1"}, {CkPastas, "CkPastas"}, {pnbotao, "pnbotao"}, {btnLicitacao, "btnLicitacao"},
             {lstArqs, "lstArqs"}, {p1, "p1"}, {BtnOk, "BtnOk"}, {BtnCancel, "BtnCancel"}})
        controle->setObjectName(QLatin1String(nome));
    auto *layoutMemo = new QVBoxLayout(TsMemo);
    layoutMemo->addWidget(Memo);
    Memo->setReadOnly(true);
    // The main page is built after all the members exist, because its builders lay them out and
    // fill them.
    PageControl->addTab(criarPaginaPrincipal(), windowTitle());
    PageControl->addTab(TsMemo, QStringLiteral("SQL"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    // The run enables and disables the panels through this callback while it runs.
    m_execucao.habilitarPaineis = [this](bool sim) { habilitarPaineis(sim); };
    // Signals are connected only after the build: addItems on an empty combo selects item 0 and
    // emits currentIndexChanged, which would otherwise run the handlers before the window is
    // ready.
    ligarEventos();
}

TFrmGeraArquivos::~TFrmGeraArquivos()
{
    lstArqs->setModel(nullptr);  // the list model belongs to the run, which goes first
}

// ------------------------------------------------------------------ building the window

QWidget *TFrmGeraArquivos::criarPaginaPrincipal()
{
    auto *pagina = new QWidget(this);
    auto *banner = new QLabel(QStringLiteral("SIM-AM 2014"), pagina);
    banner->setObjectName(QStringLiteral("lblBanner"));
    banner->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold"));
    auto *centro = new QHBoxLayout;
    centro->addWidget(criarSelecao());
    centro->addWidget(criarResultado(), 1);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(banner);
    layout->addLayout(centro, 1);
    layout->addWidget(criarBotoes());
    return pagina;
}

QWidget *TFrmGeraArquivos::criarSelecao()
{
    // The whole selection column sits in PnSelecao, so habilitarPaineis can lock all of it at
    // once.
    auto *layout = new QVBoxLayout(PnSelecao);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(criarEscolhas());
    layout->addWidget(criarRemessa());
    layout->addWidget(criarArvore(), 1);
    layout->addWidget(criarPasta());
    return PnSelecao;
}

QWidget *TFrmGeraArquivos::criarEscolhas()
{
    // mesSelecionado reads the first two characters of the chosen item as the month.
    CbMes->addItems(itensMesReferencia());
    CbTipo->addItems({QStringLiteral("ENVIO NORMAL"), QStringLiteral("REENVIO DE LICITAÇÃO")});
    auto *escolhas = new QWidget(this);
    auto *grade = new QGridLayout(escolhas);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(rotulado(QStringLiteral("Entidade"), cbent), 0, 0, 1, 2);
    grade->addWidget(rotulado(QStringLiteral("Mês de Referência"), CbMes), 1, 0);
    grade->addWidget(rotulado(QStringLiteral("Tipo de Pacote Mensal"), CbTipo), 1, 1);
    return escolhas;
}

QWidget *TFrmGeraArquivos::criarRemessa()
{
    auto *grupo = new QGroupBox(QStringLiteral("Selecione a Remessa de Envio"), this);
    auto *layout = new QHBoxLayout(grupo);
    for (QRadioButton *b : {CkMensal, CkAbertura, CkEncerramento})
        layout->addWidget(b);
    auto *layoutBotao = new QHBoxLayout(pnbotao);
    layoutBotao->setContentsMargins(0, 0, 0, 0);
    layoutBotao->addWidget(btnLicitacao);
    // Stays hidden until the resend type is chosen; CbTipoChange shows it.
    btnLicitacao->hide();
    layout->addWidget(pnbotao);
    return grupo;
}

QWidget *TFrmGeraArquivos::criarArvore()
{
    // The tree starts with every layout ticked, and FormShow replaces this with the monthly
    // package's ticks.
    montarArvoreLayouts(CkXML);
    auto *caixa = new QWidget(this);
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotulado(QStringLiteral("Selecione os arquivos a serem gerados"), CkXML), 1);
    layout->addWidget(BtnLimpar, 0, Qt::AlignLeft);
    return caixa;
}

QWidget *TFrmGeraArquivos::criarPasta()
{
    auto *linha = new QWidget(this);
    auto *layoutLinha = new QHBoxLayout(linha);
    layoutLinha->setContentsMargins(0, 0, 0, 0);
    layoutLinha->addWidget(EdPasta, 1);
    layoutLinha->addWidget(RzBitBtn1);
    auto *caixa = new QWidget(this);
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotulado(QStringLiteral("Pasta onde os arquivos serão salvos"), linha));
    layout->addWidget(CkPastas);
    return caixa;
}

QWidget *TFrmGeraArquivos::criarResultado()
{
    // The model belongs to the run's generator and is not owned by the view; the destructor
    // detaches it.
    ListaArquivos *lista = &m_execucao.gerador().lstArqs;
    configurarListaArquivos(lstArqs, lista);
    p1->setRange(0, 1);
    p1->setValue(0);
    connect(lista, &ListaArquivos::progressoGeralAlterado, p1, [this](int feitas, int partes) {
        p1->setRange(0, qMax(1, partes));  // no parts: an empty bar, not the "busy" animation
        p1->setValue(feitas);
    });
    auto *caixa = new QWidget(this);
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstArqs, 1);
    layout->addWidget(criarLegenda());
    layout->addWidget(rotulado(QStringLiteral("Progresso Geral"), p1));
    return caixa;
}

// Three pictures to a row: the five in one row would make the window wider than the work area
// of a 1366x768 screen.
QWidget *TFrmGeraArquivos::criarLegenda()
{
    // Five of the six pictures appear in the legend. Picture n goes to row n/3, with the picture
    // in column 2*(n%3) and its caption in the next column; for example n=4 (NaoGerado) lands in
    // row 1, with the picture in column 2 and the caption in column 3.
    constexpr int porLinha = 3;
    auto *legenda = new QWidget(this);
    legenda->setObjectName(QStringLiteral("legenda"));
    auto *grade = new QGridLayout(legenda);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    int n = 0;
    for (FiguraArquivo figura : figurasDaLegenda) {
        auto *imagem = new QLabel(legenda);
        imagem->setPixmap(figuraEstado(figura).pixmap(16, 16));
        const int linha = n / porLinha, coluna = 2 * (n % porLinha);
        grade->addWidget(imagem, linha, coluna);
        grade->addWidget(new QLabel(legendaFigura(figura), legenda), linha, coluna + 1);
        ++n;
    }
    // The empty column after the last caption takes the spare width, which keeps the entries
    // packed to the left.
    grade->setColumnStretch(2 * porLinha, 1);
    return legenda;
}

QWidget *TFrmGeraArquivos::criarBotoes()
{
    auto *barra = new QWidget(this);
    auto *layout = new QHBoxLayout(barra);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(BtnOk);
    layout->addWidget(BtnCancel);
    return barra;
}

void TFrmGeraArquivos::ligarEventos()
{
    connect(cbent, &QComboBox::currentIndexChanged, this, protegendo(this, &TFrmGeraArquivos::cbentChange));
    connect(CbMes, &QComboBox::currentIndexChanged, this, protegendo(this, &TFrmGeraArquivos::CbMesChange));
    connect(CbTipo, &QComboBox::currentIndexChanged, this, protegendo(this, &TFrmGeraArquivos::CbTipoChange));
    connect(CkPastas, &QCheckBox::clicked, this, protegendo(this, &TFrmGeraArquivos::ckPastasClick));
    connect(BtnLimpar, &QPushButton::clicked, this, protegendo(this, &TFrmGeraArquivos::BtnLimparClick));
    connect(RzBitBtn1, &QPushButton::clicked, this, protegendo(this, &TFrmGeraArquivos::RzBitBtn1Click));
    connect(btnLicitacao, &QPushButton::clicked, this, protegendo(this, &TFrmGeraArquivos::btnLicitacaoClick));
    connect(BtnOk, &QPushButton::clicked, this, protegendo(this, &TFrmGeraArquivos::BtnOkClick));
    connect(BtnCancel, &QPushButton::clicked, this, protegendo(this, &TFrmGeraArquivos::BtnCancelClick));
    // This handler is not wrapped, because it catches its own errors.
    connect(lstArqs, &QTreeView::doubleClicked, this, &TFrmGeraArquivos::lstArqsDblClick);
    ligarRemessas();
}

// A package button acts when it becomes checked, by the user or by the window itself.
void TFrmGeraArquivos::ligarRemessas()
{
    connect(CkMensal, &QRadioButton::toggled, this, aoMarcar(this, &TFrmGeraArquivos::CkMensalClick));
    connect(CkAbertura, &QRadioButton::toggled, this, aoMarcar(this, &TFrmGeraArquivos::CkAberturaClick));
    connect(CkEncerramento, &QRadioButton::toggled, this, aoMarcar(this, &TFrmGeraArquivos::CkEncerramentoClick));
}

// ------------------------------------------------------------------ opening and closing

void TFrmGeraArquivos::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // showEvent runs every time the window is shown; the flag limits FormShow to the first time.
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmGeraArquivos::FormShow()
{
    // The SQL page and the tab bar start hidden; Ctrl+F10 brings them back.
    PageControl->setTabVisible(paginaSql, false);
    PageControl->tabBar()->hide();
    const ParametrosPasta parametros = LOADPARAMS();
    CkPastas->setChecked(parametros.automatica);
    // With automatic folders the saved path is ignored, because atualizarPasta computes the path
    // once an entity is chosen.
    if (!parametros.automatica)
        EdPasta->setText(parametros.caminho);
    // When the entity list is incomplete, the window stays with no entity and the initial
    // all-ticked tree.
    if (!preencherEntidades())
        return;
    selecionarInicio();
    atualizarPasta();
    {
        // With the signal blocked, the check does not also run CkMensalClick through aoMarcar. If
        // the button were already checked, no signal would fire at all, so the handler is called
        // directly once below.
        const QSignalBlocker bloqueio(CkMensal);
        CkMensal->setChecked(true);
    }
    CkMensalClick();
}

// The entities of the year's database; false when one without a court code stopped the list
// (the user has been told) and the window goes no further.
bool TFrmGeraArquivos::preencherEntidades()
{
    const EntidadesTCE entidades = m_execucao.abrir();
    const QSignalBlocker bloqueio(cbent);
    cbent->clear();
    cbent->addItems(entidades.itens);
    // The signals are blocked, so clearing and refilling the combo runs no cbentChange; no entity
    // is chosen until selecionarInicio.
    cbent->setCurrentIndex(-1);
    return entidades.completa;
}

void TFrmGeraArquivos::selecionarInicio()
{
    const QSignalBlocker entidade(cbent);
    const QSignalBlocker mes(CbMes);
    // The signals are blocked here too; FormShow calls atualizarPasta itself afterwards, once for
    // the entity and the month together.
    cbent->setCurrentIndex(cbent->count() > 0 ? 0 : -1);
    CbMes->setCurrentIndex(janeiro);
}

void TFrmGeraArquivos::closeEvent(QCloseEvent *evento)
{
    // A run is on the call stack below this event: stop it instead of closing under it.
    if (m_execucao.emExecucao()) {
        // The close is refused and FormClose does not run, so the settings are saved only on a
        // close that happens; the user closes again after the run stops.
        m_execucao.cancelar();
        evento->ignore();
        return;
    }
    protegido([this] { FormClose(); });
    QWidget::closeEvent(evento);
}

void TFrmGeraArquivos::FormClose()
{
    SAVEPARAMS({CkPastas->isChecked(), EdPasta->text()});
}

void TFrmGeraArquivos::keyPressEvent(QKeyEvent *evento)
{
    if (!FormKeyDown(evento))
        QWidget::keyPressEvent(evento);
}

bool TFrmGeraArquivos::FormKeyDown(QKeyEvent *evento)
{
    // Only the Control bit is checked, so Ctrl+Shift+F10 also switches the tabs.
    if (evento->key() != Qt::Key_F10 || !(evento->modifiers() & Qt::ControlModifier))
        return false;
    alternarAbas();
    return true;
}

// Shows the page tabs (so that the "SQL" page can be opened) or hides them; either way the
// first page becomes the active one.
void TFrmGeraArquivos::alternarAbas()
{
    // The current visibility of the tab bar decides the switch, so each Ctrl+F10 flips it.
    const bool mostrar = !PageControl->tabBar()->isVisible();
    PageControl->setTabVisible(paginaSql, mostrar);
    PageControl->tabBar()->setVisible(mostrar);
    PageControl->setCurrentIndex(0);
}

// ------------------------------------------------------------------ entity, month and folder

QString TFrmGeraArquivos::empresaSelecionada() const
{
    // The entity code is the first three characters of the item; when nothing is chosen it is
    // empty, and atualizarPasta then does nothing.
    return cbent->currentIndex() < 0 ? QString() : cbent->currentText().left(3);
}

QString TFrmGeraArquivos::mesSelecionado() const { return CbMes->currentText().left(2); }

QString TFrmGeraArquivos::tipoSelecionado()
{
    // Reading the type also stores it in the run's values as TIPO_IDPESSOA, so each package
    // handler refreshes that value before it marks.
    const QString tipo = tipoDaEntidade(empresaSelecionada());
    m_execucao.valores().TIPO_IDPESSOA = tipo;
    return tipo;
}

void TFrmGeraArquivos::cbentChange() { atualizarPasta(); }

void TFrmGeraArquivos::CbMesChange() { atualizarPasta(); }

void TFrmGeraArquivos::ckPastasClick() { atualizarPasta(); }

// GETPASTA: the entity's folders exist; with automatic folders the month's folder is the
// output folder. A folder of the user's stays as typed.
void TFrmGeraArquivos::atualizarPasta()
{
    const QString empresa = empresaSelecionada();
    if (empresa.isEmpty())
        return;
    const bool automatica = CkPastas->isChecked();
    // GETPASTA runs even with automatic folders off, but the folder field is replaced only when
    // they are on.
    const QString pasta = GETPASTA(empresa, m_execucao.valores().Mexer, mesSelecionado(), automatica);
    if (automatica)
        EdPasta->setText(QDir::toNativeSeparators(pasta));
}

void TFrmGeraArquivos::RzBitBtn1Click()
{
    const QString pasta = escolherPasta ? escolherPasta(this) : QString();
    if (pasta.isEmpty())
        return;
    // A trailing separator is added; on Windows a chosen "C:\Dados" becomes "C:\Dados\".
    EdPasta->setText(QDir::toNativeSeparators(pasta) + QDir::separator());
}

// ------------------------------------------------------------------ packages

void TFrmGeraArquivos::CkMensalClick()
{
    // Month and type are unlocked again after the opening or closing package locked them.
    CbMes->setEnabled(true);
    CbTipo->setEnabled(true);
    MarcacaoLayouts m;
    // The check state is passed on because CbTipoChange also calls this when leaving the resend,
    // where desmarcarPacotes may have left the monthly button unchecked.
    marcarRemessaMensal(m, CkMensal->isChecked(), tipoSelecionado());
    aplicarMarcacao(CkXML, m);
}

void TFrmGeraArquivos::CkAberturaClick()
{
    // On "no", checking the monthly button unchecks this one and, through aoMarcar, runs
    // CkMensalClick, which restores the monthly ticks.
    if (!confirmarPacote(QStringLiteral("Abertura de Exercício")))
        return voltarAoMensal();
    MarcacaoLayouts m;
    // Entities of type "2" get their own opening set of layouts.
    if (tipoSelecionado() == QLatin1String("2"))
        MARCA_ARQUIVOSABERTURA_CAM(m);
    else
        MARCA_ARQUIVOSABERTURA(m);
    aplicarMarcacao(CkXML, m);
    // The opening is always sent as January.
    fixarMesDoPacote(janeiro);
}

void TFrmGeraArquivos::CkEncerramentoClick()
{
    if (!confirmarPacote(QStringLiteral("Encerramento de Exercício")))
        return voltarAoMensal();
    MarcacaoLayouts m;
    marcarEncerramento(m);
    aplicarMarcacao(CkXML, m);
    // The closing is always sent as December.
    fixarMesDoPacote(dezembro);
}

bool TFrmGeraArquivos::confirmarPacote(const QString &pacote)
{
    return interacao().perguntaSimNao(QStringLiteral("Aviso"),
                                      QStringLiteral("Deseja marcar somente os arquivos da remessa \"") + pacote
                                          + QStringLiteral("\"?"),
                                      Icone::Pergunta);
}

void TFrmGeraArquivos::voltarAoMensal() { CkMensal->setChecked(true); }

// The opening and the closing are sent as normal packages of their own month.
void TFrmGeraArquivos::fixarMesDoPacote(int mes)
{
    {
        const QSignalBlocker bloqueio(CbTipo);
        // With the signal blocked, CbTipoChange does not run; for a normal send it would call
        // CkMensalClick and replace the package's ticks that were just applied.
        CbTipo->setCurrentIndex(envioNormal);
    }
    CbTipo->setEnabled(false);
    // This one is not blocked, so CbMesChange runs and the automatic folder follows the fixed
    // month.
    CbMes->setCurrentIndex(mes);
    CbMes->setEnabled(false);
}

void TFrmGeraArquivos::CbTipoChange()
{
    const bool reenvio = CbTipo->currentIndex() == reenvioLicitacao;
    // The resend flag is stored in the run's values as well as read back in pedido.
    m_execucao.valores().REENVIO = reenvio;
    btnLicitacao->setVisible(reenvio);
    // The packages cannot be chosen during a resend, and leaving the resend enables them again.
    habilitarPacotes(!reenvio);
    if (!reenvio)
        return CkMensalClick();
    desmarcarPacotes();
    MarcacaoLayouts m;
    MARCA_ARQUIVOSLICITACOES(m);
    aplicarMarcacao(CkXML, m);
}

void TFrmGeraArquivos::habilitarPacotes(bool sim)
{
    for (QRadioButton *b : {CkMensal, CkAbertura, CkEncerramento})
        b->setEnabled(sim);
}

// No package stays chosen: the user picks one again after leaving the resend.
void TFrmGeraArquivos::desmarcarPacotes()
{
    for (QRadioButton *b : {CkMensal, CkAbertura, CkEncerramento}) {
        // A checked auto-exclusive radio button cannot be unchecked by setChecked(false), so
        // exclusivity is turned off around the uncheck. The toggled(false) this emits is ignored
        // by aoMarcar.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void TFrmGeraArquivos::BtnLimparClick()
{
    // An empty marking unticks every layout and, through the tree's group rule, every group.
    aplicarMarcacao(CkXML, MarcacaoLayouts());
}

void TFrmGeraArquivos::btnLicitacaoClick()
{
    // The licitações window is an optional hook; without it the user gets a notice.
    if (abrirEnvioLicitacoes)
        return abrirEnvioLicitacoes(this);
    interacao().mensagem(QStringLiteral("Aviso"), moduloIndisponivel, Icone::Informacao);
}

// ------------------------------------------------------------------ the run

PedidoExecucao TFrmGeraArquivos::pedido() const
{
    PedidoExecucao p;
    p.empresa = empresaSelecionada();
    p.mes = mesSelecionado();
    // When no package is checked, as after a resend, the request falls back to the monthly
    // package.
    p.pacote = CkAbertura->isChecked()       ? PacoteMensal::AberturaExercicio
               : CkEncerramento->isChecked() ? PacoteMensal::EncerramentoExercicio
                                             : PacoteMensal::RemessaMensal;
    p.REENVIO = CbTipo->currentIndex() == reenvioLicitacao;
    p.pasta = EdPasta->text();
    // The ticks are read from the tree when the click happens, including any the user changed by
    // hand.
    p.marcacao = marcacaoDaArvore(CkXML);
    return p;
}

void TFrmGeraArquivos::BtnOkClick()
{
    // After a cancel the panels come back while the cancelled run is still winding down.
    if (m_execucao.emExecucao())
        return;
    // The SQL page shows the generator's text after any run that started, whatever its outcome.
    if (m_execucao.executar(pedido()) != ResultadoExecucao::NaoIniciada)
        Memo->setPlainText(m_execucao.gerador().Memo);
}

void TFrmGeraArquivos::BtnCancelClick()
{
    // During a run, Cancel stops the run; otherwise it closes the window, which goes through
    // closeEvent.
    if (m_execucao.emExecucao())
        m_execucao.cancelar();
    else
        close();
}

void TFrmGeraArquivos::habilitarPaineis(bool sim)
{
    PnSelecao->setEnabled(sim);
    BtnOk->setEnabled(sim);
    // When the window is embedded, the main window's group bar is locked as well, so the user
    // cannot switch away during a run.
    if (QWidget *barra = barraDeGrupos())
        barra->setEnabled(sim);
}

// The group bar of the main window this window is shown in; null when shown on its own.
QWidget *TFrmGeraArquivos::barraDeGrupos() const
{
    // window() returns this widget itself when it is top-level, and then there is no group bar to
    // find.
    return window() == this ? nullptr : window()->findChild<BarraGrupos *>();
}

// Opens a file of the list in the text viewer the user chose. The file is looked for in the
// folder of the run that listed it. Nothing happens when the viewer or the file is missing,
// and no error of the viewer reaches the user.
void TFrmGeraArquivos::lstArqsDblClick(const QModelIndex &indice)
{
    const ListaArquivos &lista = m_execucao.gerador().lstArqs;
    // Indices past the list's own count are ignored.
    if (!indice.isValid() || indice.row() >= lista.quantidade())
        return;
    const QString arquivo = lista.linha(indice.row()).arquivo;
    if (arquivo.trimmed().isEmpty())
        return;
    try {
        const QString programa = lerVornIni(secaoVarquel, QStringLiteral("BLOCO_NOTAS"));
        // The file name is resolved against the folder of the run that listed it, then made
        // absolute before the viewer gets it.
        const QString caminho = QFileInfo(m_execucao.gerador().caminhoArquivo(arquivo)).absoluteFilePath();
        if (QFileInfo::exists(programa) && QFileInfo::exists(caminho))
            abrirModulo(programa, {caminho});
    } catch (...) {
    }
}
