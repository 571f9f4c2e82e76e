/*
 * Builds and drives the daily generator dialog. The constructor creates and names every control,
 * lays out the main page and the "SQL" page, and connects the buttons and the package-type combo.
 * On the first show, FormShow hides the tab bar and the SQL tab, sets both dates to today, and
 * fills the entity combo in upper case from m_execucao.abrir(). The generate button clears the
 * last result and disables the tabs. It builds a PedidoDiario from the controls, hands it to
 * m_execucao.executar, and then fills the status list, the SQL memo and the pending-layouts label
 * from m_execucao. Ctrl+F10 toggles the hidden SQL tab.
 */
#include "daily/screens/TFrmEmpenhosWeb.h"

#include "core/screens/ErroPadrao.h"
#include "daily/GruposDiarios.h"
#include "generator/screens/ArvoreSelecaoLayouts.h"
#include "generator/screens/FigurasEstado.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The index of "ENVIO NORMAL" in CbTipo, which holds that item first because criarEscolhas adds
// the items in that order. Any other index is read as a resend, so "REENVIO DE LICITAÇÃO" at index
// 1 gives REENVIO true.
constexpr int envioNormal = 0;
// The SQL tab is at index 1 because the constructor adds it second, after the main page at index
// 0.
constexpr int paginaSql = 1;

// The pictures of the status list and their captions, in the order the legend shows them.
const EstadoGrupo estadosDaLegenda[] = {EstadoGrupo::NaoGerado, EstadoGrupo::ErrosEncontrados, EstadoGrupo::SemErros};

// NaoGerado, and any value the switch does not list, fall through to the not-generated picture
// after the switch.
QIcon figuraDoEstado(EstadoGrupo estado)
{
    switch (estado) {
    case EstadoGrupo::ErrosEncontrados: return figuraEstado(FiguraArquivo::ComErros);
    case EstadoGrupo::SemErros: return figuraEstado(FiguraArquivo::Sucesso);
    case EstadoGrupo::NaoGerado: break;
    }
    return figuraEstado(FiguraArquivo::NaoGerado);
}

// The default chooser that the constructor puts in escolherPasta. Because escolherPasta is a
// public std::function, another chooser can be set in its place.
QString escolherPastaPorDialogo(QWidget *pai)
{
    return QFileDialog::getExistingDirectory(pai, QStringLiteral("Pasta onde os arquivos serão salvos"));
}

QDateEdit *editorDeData(QWidget *pai)
{
    // INI and FIM both use this editor: day/month/year display with a calendar popup.
    auto *data = new QDateEdit(pai);
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    data->setCalendarPopup(true);
    return data;
}

// A caption above its control.
QWidget *rotulado(const QString &rotulo, QWidget *controle)
{
    // The box is created without a parent and takes one when the caller adds it to a layout. Its
    // zero margins keep the captioned controls aligned in the grid.
    auto *caixa = new QWidget;
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(rotulo, caixa));
    layout->addWidget(controle);
    return caixa;
}

} // namespace

// Members are initialized in their declaration order in the class, not the order written here.
// Memo is created with TsMemo as its parent, so TsMemo must stay declared before Memo.
TFrmEmpenhosWeb::TFrmEmpenhosWeb(QWidget *pai)
    : QDialog(pai), PageControl(new QTabWidget(this)), TsMemo(new QWidget(this)), Memo(new QPlainTextEdit(TsMemo)),
      cbent(new QComboBox(this)), INI(editorDeData(this)), FIM(editorDeData(this)), EdPasta(new QLineEdit(this)),
      RzBitBtn1(new QPushButton(QStringLiteral("..."), this)), CbTipo(new QComboBox(this)), CkXML(new QTreeWidget(this)),
      Lista(new QTreeWidget(this)), lblPendentes(new QLabel(this)),
      BtnOk(new QPushButton(QStringLiteral("&Gerar Arquivos"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Cancela&r"), this))
{
    setObjectName(QStringLiteral("FrmEmpenhosWeb"));
    setWindowTitle(QStringLiteral("Gerador Diário de Arquivos SIM-AM"));
    escolherPasta = escolherPastaPorDialogo;
    // Each control's object name is set to its member name, so the controls can be found by name.
    for (const auto &[controle, nome] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {PageControl, "PageControl"}, {TsMemo, "TsMemo"}, {Memo, "Memo"}, {cbent, "cbent"}, {INI, "INI"},
             {FIM, "FIM"}, {EdPasta, "EdPasta"}, {RzBitBtn1, "RzBitBtn1"}, {CbTipo, "CbTipo"}, {CkXML, "CkXML"},
             {Lista, "Lista"}, {lblPendentes, "lblPendentes"}, {BtnOk, "BtnOk"}, {BtnCancel, "BtnCancel"}})
        controle->setObjectName(QLatin1String(nome));
    auto *layoutMemo = new QVBoxLayout(TsMemo);
    layoutMemo->addWidget(Memo);
    // The memo only displays the queries of the last run, which mostrarResultado writes into it.
    Memo->setReadOnly(true);
    // The main page goes in first so that it is index 0. FormKeyDown returns to index 0, and
    // paginaSql assumes the SQL tab comes second.
    PageControl->addTab(criarPaginaPrincipal(), QStringLiteral("Gerador Diário"));
    PageControl->addTab(TsMemo, QStringLiteral("SQL"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    resize(1100, 660);
    // Signals are connected only after every widget exists and the layout is built.
    ligarEventos();
}

TFrmEmpenhosWeb::~TFrmEmpenhosWeb() = default;

// ------------------------------------------------------------------ building the window

QWidget *TFrmEmpenhosWeb::criarPaginaPrincipal()
{
    // The layout is the choices along the top, then the layout tree (stretch 3) beside the result
    // column (stretch 2), then the buttons aligned right.
    auto *pagina = new QWidget(this);
    auto *centro = new QHBoxLayout;
    auto *arvore = new QVBoxLayout;
    arvore->addWidget(new QLabel(QStringLiteral("Selecione os arquivos a serem gerados"), pagina));
    arvore->addWidget(CkXML, 1);
    centro->addLayout(arvore, 3);
    centro->addWidget(criarResultado(), 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(criarEscolhas());
    layout->addLayout(centro, 1);
    layout->addLayout(botoes);
    // CkXML is filled with the daily layout tree only after it has been placed on the page.
    montarArvoreLayouts(CkXML, arvoreDiaria(), legendaLayoutDiario);
    return pagina;
}

QWidget *TFrmEmpenhosWeb::criarEscolhas()
{
    auto *caixa = new QWidget(this);
    auto *grade = new QGridLayout(caixa);
    grade->setContentsMargins(0, 0, 0, 0);
    // The combo reserves room for at least 40 characters, so long entity names stay readable.
    cbent->setMinimumContentsLength(40);
    grade->addWidget(rotulado(QStringLiteral("Entidade"), cbent), 0, 0, 1, 2);
    grade->addWidget(rotulado(QStringLiteral("Data Inicial"), INI), 0, 2);
    grade->addWidget(rotulado(QStringLiteral("Data Final"), FIM), 0, 3);
    // The order of these items is what envioNormal relies on: index 0 must remain "ENVIO NORMAL".
    CbTipo->addItems({QStringLiteral("ENVIO NORMAL"), QStringLiteral("REENVIO DE LICITAÇÃO")});
    grade->addWidget(rotulado(QStringLiteral("Tipo de Pacote Diário"), CbTipo), 0, 4);
    auto *pasta = new QWidget(caixa);
    auto *linhaPasta = new QHBoxLayout(pasta);
    linhaPasta->setContentsMargins(0, 0, 0, 0);
    linhaPasta->addWidget(EdPasta, 1);
    linhaPasta->addWidget(RzBitBtn1);
    // The folder row spans all five columns of the second grid row. Column 1 absorbs the extra
    // width, and the entity combo spans columns 0–1, so the entity combo grows with the window.
    grade->addWidget(rotulado(QStringLiteral("Pasta onde os arquivos serão salvos"), pasta), 1, 0, 1, 5);
    grade->setColumnStretch(1, 1);
    return caixa;
}

QWidget *TFrmEmpenhosWeb::criarResultado()
{
    auto *caixa = new QWidget(this);
    auto *layout = new QVBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list is a flat single column with no expand markers: one row per group.
    Lista->setColumnCount(1);
    Lista->setHeaderLabels({QStringLiteral("Status")});
    Lista->setRootIsDecorated(false);
    layout->addWidget(Lista, 1);
    layout->addWidget(criarLegenda());
    // Word wrap is on because the list of pending layouts can be longer than the column is wide.
    lblPendentes->setWordWrap(true);
    layout->addWidget(lblPendentes);
    return caixa;
}

QWidget *TFrmEmpenhosWeb::criarLegenda()
{
    auto *legenda = new QWidget(this);
    auto *layout = new QHBoxLayout(legenda);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each state gets one 16×16 picture and its caption, in the order of estadosDaLegenda.
    for (EstadoGrupo estado : estadosDaLegenda) {
        auto *figura = new QLabel(legenda);
        figura->setPixmap(figuraDoEstado(estado).pixmap(16, 16));
        layout->addWidget(figura);
        layout->addWidget(new QLabel(legendaEstadoGrupo(estado), legenda));
    }
    layout->addStretch(1);
    return legenda;
}

void TFrmEmpenhosWeb::ligarEventos()
{
    // Only the generate button runs through protegido; the other handlers are called directly.
    connect(BtnOk, &QPushButton::clicked, this, [this] { protegido([this] { BtnOkClick(); }); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    connect(CbTipo, &QComboBox::currentIndexChanged, this, [this] { CbTipoChange(); });
}

// ------------------------------------------------------------------ events

void TFrmEmpenhosWeb::showEvent(QShowEvent *evento)
{
    // showEvent fires on every show, not only the first, so m_aberta limits FormShow to the first
    // show of this window.
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmEmpenhosWeb::FormShow()
{
    // FormKeyDown uses the tab bar's visibility as its toggle state, so the tab bar and the SQL
    // tab must start hidden together.
    PageControl->tabBar()->hide();
    PageControl->setTabVisible(paginaSql, false);
    INI->setDate(QDate::currentDate());
    FIM->setDate(QDate::currentDate());
    // The combo is cleared before filling, so calling FormShow again does not duplicate the
    // entities.
    const EntidadesTCE entidades = m_execucao.abrir();
    cbent->clear();
    cbent->addItems(entidades.itens);
    // Each item is upper-cased in place after loading. pedido() later takes the first three
    // characters of this upper-case text.
    for (int i = 0; i < cbent->count(); ++i)
        cbent->setItemText(i, cbent->itemText(i).toUpper());
}

void TFrmEmpenhosWeb::CbTipoChange()
{
    // This keeps the execution's REENVIO in step with the combo as soon as the choice changes, not
    // only when the run starts.
    m_execucao.valores().REENVIO = CbTipo->currentIndex() != envioNormal;
}

void TFrmEmpenhosWeb::RzBitBtn1Click()
{
    // An unset escolherPasta is treated like a cancelled dialog: an empty result leaves EdPasta as
    // it was.
    const QString pasta = escolherPasta ? escolherPasta(this) : QString();
    if (!pasta.isEmpty())
        EdPasta->setText(QDir::toNativeSeparators(pasta) + QDir::separator());
}

void TFrmEmpenhosWeb::BtnCancelClick()
{
    reject();
}

PedidoDiario TFrmEmpenhosWeb::pedido() const
{
    PedidoDiario p;
    // The company is the first three characters of the selected entity text, or empty when nothing
    // is selected (index -1).
    p.empresa = cbent->currentIndex() < 0 ? QString() : cbent->currentText().left(3);
    p.dataInicial = INI->date();
    p.dataFinal = FIM->date();
    p.REENVIO = CbTipo->currentIndex() != envioNormal;
    p.pasta = EdPasta->text().trimmed();
    // Only the layouts ticked in CkXML at this moment go into the request.
    p.layouts = layoutsMarcados(CkXML);
    return p;
}

// The window takes no input while the run goes on (a daily run has no cancel).
void TFrmEmpenhosWeb::BtnOkClick()
{
    // The previous results are cleared before the run, so a run that throws leaves no stale rows,
    // SQL or pending list behind.
    Lista->clear();
    lblPendentes->clear();
    Memo->clear();
    PageControl->setEnabled(false);
    // Reabilitar's destructor re-enables PageControl when BtnOkClick leaves, whether executar
    // returns normally or throws. Without it, a failed run would leave the window disabled.
    struct Reabilitar {
        QWidget *w;
        ~Reabilitar() { w->setEnabled(true); }
    } reabilitar{PageControl};
    m_execucao.executar(pedido());
    // The results are shown only when executar returns without throwing.
    mostrarResultado();
}

void TFrmEmpenhosWeb::mostrarResultado()
{
    // Each group row shows its caption, its status picture, and the status caption as a tooltip.
    for (const LinhaStatusGrupo &g : m_execucao.Lista()) {
        auto *linha = new QTreeWidgetItem(Lista, {g.legenda});
        linha->setIcon(0, figuraDoEstado(g.estado));
        linha->setToolTip(0, legendaEstadoGrupo(g.estado));
    }
    Memo->setPlainText(m_execucao.gerador().Memo);
    const QStringList &pendentes = m_execucao.layoutsPendentes();
    // When no layouts are pending, the label stays as BtnOkClick cleared it.
    if (!pendentes.isEmpty())
        lblPendentes->setText(QStringLiteral("Ainda não disponível(is) nesta versão, sem arquivo: ")
                              + pendentes.join(QStringLiteral(", ")));
}

void TFrmEmpenhosWeb::keyPressEvent(QKeyEvent *evento)
{
    // Keys other than Ctrl+F10 get the dialog's usual handling.
    if (!FormKeyDown(evento))
        QDialog::keyPressEvent(evento);
}

// Ctrl+F10: when the "SQL" tab shows, hides all tabs; otherwise shows them. Either way the
// first page becomes the active one.
bool TFrmEmpenhosWeb::FormKeyDown(QKeyEvent *evento)
{
    // Only the Control bit is tested, so Ctrl+F10 with Shift or Alt also held still matches.
    if (evento->key() != Qt::Key_F10 || !(evento->modifiers() & Qt::ControlModifier))
        return false;
    // A hidden tab bar means "show". The tab bar and the SQL tab are then switched together, so
    // they always agree.
    const bool mostrar = !PageControl->tabBar()->isVisible();
    PageControl->setTabVisible(paginaSql, mostrar);
    PageControl->tabBar()->setVisible(mostrar);
    PageControl->setCurrentIndex(0);
    return true;
}
