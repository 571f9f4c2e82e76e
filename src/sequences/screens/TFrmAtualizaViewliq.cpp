/*
 * Builds the chronological renumbering dialog and turns its choices into a PedidoAtualizacao for
 * executarAtualizacao. The constructor stacks three pages in one tab widget (main, SQL, result)
 * and hides the tab bar. criarCaixas adds one box per member and keeps each box in `caixas` with
 * its member name, so pedido, MARCAR_CHECK and caixa can find it. No data is read until the first
 * show: FormShow then reads the exercise, the lock label and the entities. A run fills
 * ultimoResultado, and only a completed run also fills the SQL memo and the result page.
 */
#include "sequences/screens/TFrmAtualizaViewliq.h"

#include "core/screens/RegistroModulos.h"

#include "core/MesesReferencia.h"
#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "sequences/AberturaSequencias.h"
#include "sequences/RegistroMembros.h"
#include "sequences/Trava.h"
#include "validation/screens/VisualizadorRelatorio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

namespace {

// The groups of boxes and the column each stands in: the long treasury list alone, the others
// two to a column, so that the window fits the height of a 1366x768 screen.
struct GrupoModulo {
    ModuloSequencia modulo;
    QString titulo;
    // Index into the column layouts of criarCaixas; it must stay below colunasDeGrupos.
    int coluna;
};

const GrupoModulo gruposModulo[] = {
    {ModuloSequencia::Contabilidade, QStringLiteral("Contabilidade"), 0},
    {ModuloSequencia::Patrimonio, QStringLiteral("Patrimônio"), 0},
    {ModuloSequencia::Planejamento, QStringLiteral("Planejamento"), 1},
    {ModuloSequencia::Outros, QStringLiteral("Obras, Convênios e Autorizadores"), 1},
    {ModuloSequencia::Tesouraria, QStringLiteral("Tesouraria"), 2},
};
// Size of the column array in criarCaixas; the coluna of each gruposModulo entry must be under it.
constexpr int colunasDeGrupos = 3;

// Member name of the accounting diary box. remessaClick ticks it through caixa(), so a member of
// this name must exist whenever opening or closing is chosen.
const QString caixaDiario = QStringLiteral("ATUALIZA_DIARIOCONTABILIDADE");
// Tab indexes follow the order of addTab in the constructor: 0 is the main page, 1 the SQL page, 2
// the result page.
constexpr int paginaSql = 1;
constexpr int paginaResultado = 2;

} // namespace

TFrmAtualizaViewliq::TFrmAtualizaViewliq(QWidget *pai)
    : QDialog(pai), PageControl(new QTabWidget(this)), cbent(new QComboBox(this)), cbMes(new QComboBox(this)),
      rbMensal(new QRadioButton(QStringLiteral("Remessa Mensal"), this)),
      rbAbertura(new QRadioButton(QStringLiteral("Abertura de Exercício"), this)),
      rbEncerramento(new QRadioButton(QStringLiteral("Encerramento de Exercício"), this)),
      chkTodos(new QCheckBox(QStringLiteral("Todos"), this)), BtnExecutar(new QPushButton(QStringLiteral("&Executar"), this)),
      BtnSair(new QPushButton(QStringLiteral("Sair"), this)), BtnAjuda(new QPushButton(QStringLiteral("Ajuda"), this)),
      BtnMovPPA(new QPushButton(QStringLiteral("Mov. PPA"), this)), BtnLimpar(new QPushButton(QStringLiteral("Limpar"), this)),
      LblTrava(new QLabel(this)), MemoSql(new QPlainTextEdit(this)), TreeResultado(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("FrmAtualizaViewliq"));
    setWindowTitle(QStringLiteral("ATUALIZAR SEQUÊNCIAS POR ORDEM CRONOLÓGICA (SIM-AM)"));
    // Default way of showing help pages; it can be replaced after construction.
    mostrarPagina = [this](const TextosAjuda &t) { mostrarAjuda(this, t); };
    // Editable, so the typed month may match no item; pedido reports this in mesNaLista.
    cbMes->setEditable(true);
    cbMes->addItems(itensMesReferencia());
    MemoSql->setReadOnly(true);
    PageControl->addTab(criarPaginaPrincipal(), QStringLiteral("Principal"));
    PageControl->addTab(MemoSql, QStringLiteral("SQL"));
    // The SQL page stays hidden until Ctrl+F10 (alternarSql).
    PageControl->setTabVisible(paginaSql, false);
    TreeResultado->setObjectName(QStringLiteral("TreeResultado"));
    TreeResultado->setHeaderLabels({QStringLiteral("Sequência"), QStringLiteral("Resultado")});
    TreeResultado->setRootIsDecorated(false);
    TreeResultado->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    PageControl->addTab(TreeResultado, QStringLiteral("Resultado"));
    // The result page appears only after a completed run. The bar itself stays hidden until
    // ajustarAbas finds a second visible page.
    PageControl->setTabVisible(paginaResultado, false);
    PageControl->tabBar()->hide();
    // Shown and hidden together with the SQL page by alternarSql.
    BtnMovPPA->hide();
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(windowTitle(), this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(PageControl);
    acomodarTitulo(*this);
}

QWidget *TFrmAtualizaViewliq::criarPaginaPrincipal()
{
    auto *pagina = new QWidget(this);
    auto *escolhas = new QGridLayout;
    escolhas->addWidget(new QLabel(QStringLiteral("Entidade"), pagina), 0, 0);
    escolhas->addWidget(cbent, 0, 1);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês"), pagina), 1, 0);
    escolhas->addWidget(cbMes, 1, 1);
    escolhas->addWidget(LblTrava, 2, 1);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(escolhas);
    layout->addWidget(criarRemessa());
    layout->addWidget(chkTodos);
    layout->addWidget(criarCaixas());
    layout->addWidget(criarBotoes());
    connect(chkTodos, &QCheckBox::clicked, this, &TFrmAtualizaViewliq::chkTodosClick);
    return pagina;
}

QWidget *TFrmAtualizaViewliq::criarRemessa()
{
    auto *grupo = new QGroupBox(QStringLiteral("Selecione a Remessa para Atualização de Sequências"), this);
    auto *layout = new QHBoxLayout(grupo);
    auto *botoes = new QButtonGroup(grupo);
    for (QRadioButton *b : {rbMensal, rbAbertura, rbEncerramento}) {
        layout->addWidget(b);
        botoes->addButton(b);
        connect(b, &QRadioButton::clicked, this, &TFrmAtualizaViewliq::remessaClick);
    }
    rbMensal->setChecked(true);
    return grupo;
}

// One group per module, the boxes in run order inside it.
QWidget *TFrmAtualizaViewliq::criarCaixas()
{
    auto *area = new QWidget(this);
    auto *linha = new QHBoxLayout(area);
    QVBoxLayout *colunas[colunasDeGrupos];
    for (QVBoxLayout *&coluna : colunas) {
        coluna = new QVBoxLayout;
        linha->addLayout(coluna);
    }
    // Maps each module to its group's layout. The module of every member must appear in
    // gruposModulo, since operator[] below yields a null layout for any other.
    std::map<ModuloSequencia, QVBoxLayout *> grupos;
    for (const GrupoModulo &g : gruposModulo) {
        auto *grupo = new QGroupBox(g.titulo, area);
        grupos[g.modulo] = new QVBoxLayout(grupo);
        grupos[g.modulo]->setSpacing(2);
        colunas[g.coluna]->addWidget(grupo);
    }
    // The stretch after the groups keeps them at the top of the shorter columns.
    for (QVBoxLayout *coluna : colunas)
        coluna->addStretch();
    for (const MembroSequencia &m : membrosSequencia()) {
        auto *caixa = new QCheckBox(m.caixa, area);
        // The member with an empty name is the transfer-reversal box, which starts no member of
        // its own. It gets a fixed object name so it can still be found.
        caixa->setObjectName(m.nome.isEmpty() ? QStringLiteral("chkTransferenciaEstorno") : m.nome);
        // An unavailable member stays visible but disabled, with its reason as the tooltip. The
        // empty-name box is never disabled here.
        if (!m.nome.isEmpty() && !m.disponivel()) {
            caixa->setEnabled(false);
            caixa->setToolTip(textoMembroIndisponivel(m.caixa));
        }
        grupos[m.modulo]->addWidget(caixa);
        // `caixas` keeps the order of membrosSequencia, and pedido lists the ticked members in
        // that same order.
        caixas.append({m.nome, caixa});
    }
    return area;
}

QWidget *TFrmAtualizaViewliq::criarBotoes()
{
    auto *barra = new QWidget(this);
    auto *layout = new QHBoxLayout(barra);
    for (QPushButton *b : {BtnAjuda, BtnMovPPA, BtnLimpar})
        layout->addWidget(b);
    layout->addStretch();
    layout->addWidget(BtnExecutar);
    layout->addWidget(BtnSair);
    connect(BtnExecutar, &QPushButton::clicked, this, [this] { protegido([this] { BtnExecutarClick(); }); });
    connect(BtnAjuda, &QPushButton::clicked, this, [this] { protegido([this] { BtnAjudaClick(); }); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Opens another module's window by its registered name, with this dialog as the parent.
    connect(BtnMovPPA, &QPushButton::clicked, this, [this] { abrirJanelaDoModulo(QStringLiteral("FrmMovimentosPPA"), this); });
    return barra;
}

QCheckBox *TFrmAtualizaViewliq::caixa(const QString &membro) const
{
    // Linear search in `caixas`; the first match wins. An empty name finds the transfer-reversal
    // box.
    for (const CaixaMembro &c : caixas)
        if (c.nome == membro)
            return c.caixa;
    return nullptr;
}

void TFrmAtualizaViewliq::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Only the first show loads data; later shows leave the user's choices as they are.
    if (aberta)
        return;
    aberta = true;
    protegido([this] { FormShow(); });
}

void TFrmAtualizaViewliq::FormShow()
{
    // Read before any run, since BtnExecutarClick passes MEXER to executarAtualizacao.
    MEXER = lerMexer();
    LblTrava->setText(rotuloTrava(lerTravaDiario()));
    preencherEntidades();
}

void TFrmAtualizaViewliq::preencherEntidades()
{
    const EntidadesTCE entidades = lerEntidadesTCE();
    cbent->clear();
    cbent->addItems(entidades.itens);
    // With an incomplete entity list no entity is preselected, and the apportionment check is
    // skipped.
    if (!entidades.completa) {
        cbent->setCurrentIndex(-1);
        return;
    }
    cbent->setCurrentIndex(cbent->count() > 0 ? 0 : -1);
    // When the check returns a help page, mostrarPagina shows it.
    if (const auto pagina = VERIFICA_RATEIO_PAGAMENTO_DESCONTO())
        mostrarPagina(*pagina);
}

PedidoAtualizacao TFrmAtualizaViewliq::pedido() const
{
    PedidoAtualizacao p;
    p.entidade = cbent->currentText();
    p.mes = cbMes->currentText();
    // findText with its default flags needs an exact, case-sensitive match with an item.
    p.mesNaLista = cbMes->findText(cbMes->currentText()) >= 0;
    // When neither opening nor closing is checked, the remittance counts as monthly.
    p.remessa = rbAbertura->isChecked()       ? TipoRemessa::Abertura
                : rbEncerramento->isChecked() ? TipoRemessa::Encerramento
                                              : TipoRemessa::Mensal;
    for (const CaixaMembro &c : caixas) {
        if (!c.caixa->isChecked())
            continue;
        // The empty-name box only sets the flag; it is never added to membros.
        if (c.nome.isEmpty())
            p.estornoTransferenciaMarcado = true;
        else
            p.membros << c.nome;
    }
    return p;
}

void TFrmAtualizaViewliq::BtnExecutarClick()
{
    // The run lets window events through (the wait window repaints): no second run meanwhile.
    BtnExecutar->setEnabled(false);
    // The guard re-enables the button on every exit: the early return below, the normal end, and
    // an exception thrown out of executarAtualizacao.
    const auto reativar = qScopeGuard([this] { BtnExecutar->setEnabled(true); });
    ultimoResultado = executarAtualizacao(pedido(), MEXER);
    // A run that does not complete still replaces ultimoResultado, but the SQL memo and the result
    // page keep the previous run's content.
    if (ultimoResultado.fim != ResultadoAtualizacao::Fim::Concluida)
        return;
    MemoSql->setPlainText(ultimoResultado.memoSql);
    mostrarResultado();
}

void TFrmAtualizaViewliq::mostrarResultado()
{
    TreeResultado->clear();
    for (const ResultadoMembro &r : ultimoResultado.membros)
        new QTreeWidgetItem(TreeResultado, {r.caixa, textoResultado(r)});
    PageControl->setTabVisible(paginaResultado, true);
    ajustarAbas();
    // The result page becomes current after each completed run.
    PageControl->setCurrentIndex(paginaResultado);
}

// The tab bar shows while a page besides the main one is there to choose.
void TFrmAtualizaViewliq::ajustarAbas()
{
    PageControl->tabBar()->setVisible(PageControl->isTabVisible(paginaSql)
                                      || PageControl->isTabVisible(paginaResultado));
}

void TFrmAtualizaViewliq::BtnAjudaClick() { mostrarPagina(ajudaAtualizaSequencias()); }

void TFrmAtualizaViewliq::chkTodosClick() { MARCAR_CHECK(chkTodos->isChecked()); }

// Ticks or unticks every box the user could tick (boxes of members not built yet stay as they are).
void TFrmAtualizaViewliq::MARCAR_CHECK(bool marcar)
{
    for (const CaixaMembro &c : caixas)
        if (c.caixa->isEnabled())
            c.caixa->setChecked(marcar);
}

// The opening and the closing fix their month and tick the accounting diary; the monthly
// remittance gives the month list and "Todos" back. No other box changes.
void TFrmAtualizaViewliq::remessaClick()
{
    const bool mensal = rbMensal->isChecked();
    cbMes->setEnabled(mensal);
    chkTodos->setEnabled(mensal);
    if (mensal)
        return;
    // Opening selects month item 0 and closing item 11, so itensMesReferencia must have at least
    // twelve items.
    cbMes->setCurrentIndex(rbAbertura->isChecked() ? 0 : 11);
    chkTodos->setChecked(false);
    caixa(caixaDiario)->setChecked(true);
}

void TFrmAtualizaViewliq::keyPressEvent(QKeyEvent *evento)
{
    // Ctrl+F10 toggles the SQL page, with or without other modifiers. Every other key goes to
    // QDialog, so Escape still rejects the dialog.
    if (evento->key() == Qt::Key_F10 && (evento->modifiers() & Qt::ControlModifier)) {
        alternarSql();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Shows or hides the "SQL" page and "Mov. PPA"; the main page stays the active one.
void TFrmAtualizaViewliq::alternarSql()
{
    const bool mostrar = !PageControl->isTabVisible(paginaSql);
    PageControl->setTabVisible(paginaSql, mostrar);
    ajustarAbas();
    BtnMovPPA->setVisible(mostrar);
    // Switches back to the main page, even when the result page was current.
    PageControl->setCurrentIndex(0);
}
