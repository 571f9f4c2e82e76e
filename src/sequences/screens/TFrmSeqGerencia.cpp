/*
 * Screen for viewing and correcting the stored last sequence numbers (ULTSEQ) per entity, year,
 * month and table. The entity grid sets IDPESSOA and the key grid sets the table filter. Each
 * selection change reruns PesquisarClick, which reloads m_valores and redraws the value grid.
 * Edits to ULTSEQ are checked by podeEditarGerencia and held in m_pendentes, keyed by
 * chaveDoValor, until Salvar writes them all or Cancelar drops them. CRIANDOFORM is 1 only while
 * FormCreate fills the grids, so those selections run no search and the first refresh covers every
 * key.
 */
#include "sequences/screens/TFrmSeqGerencia.h"

#include "core/screens/ErroPadrao.h"
#include "core/screens/TituloJanela.h"
#include "data/modulo/EntidadesTCE.h"
#include "data/modulo/TDM.h"
#include "sequences/Trava.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns of the value grid, in the order of the titles given in the constructor.
enum ColunaValor { cIdpessoa, cAno, cMes, cTabela, cUltseq };

QTableWidget *grade(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    // A click on a title sorts by that column; until then the rows keep the order they came in.
    g->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    g->setSortingEnabled(true);
    return g;
}

QTableWidgetItem *item(const QString &texto, bool editavel = false)
{
    auto *i = new QTableWidgetItem(texto);
    // Items are read-only unless asked for; only the ULTSEQ cells are made editable.
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

QTableWidgetItem *itemNumero(int numero, bool editavel = false)
{
    auto *i = item({}, editavel);
    // The number is stored as a DisplayRole int, so sorting by the column compares numbers, not
    // text.
    i->setData(Qt::DisplayRole, numero);
    return i;
}

QString chaveDoValor(const ValorGerencia &v)
{
    // Joins the four identifying fields with '|'. For example, idpessoa "12", ano 2014, mes "03"
    // and tabela "T" give "12|2014|03|T". Two values belong to the same row exactly when these
    // keys are equal.
    return v.idpessoa + QLatin1Char('|') + QString::number(v.ano) + QLatin1Char('|') + v.mes + QLatin1Char('|') + v.tabela;
}

// The text of a grid's selected row in a column; "" when nothing is selected.
QString selecionado(const QTableWidget *g, int coluna)
{
    const int linha = g->currentRow();
    // No current row and a missing item both give an empty string.
    const QTableWidgetItem *i = linha < 0 ? nullptr : g->item(linha, coluna);
    return i ? i->text() : QString();
}

} // namespace

TFrmSeqGerencia::TFrmSeqGerencia(QWidget *pai)
    : QDialog(pai), lblTrava(new QLabel(this)),
      gridEntidades(grade(this, {QStringLiteral("Entidade"), QStringLiteral("Cód. TCE"), QStringLiteral("Empresa"),
                                 QStringLiteral("CGC"), QStringLiteral("Tipo")})),
      gridChaves(grade(this, {QStringLiteral("Tabela")})),
      gridValores(grade(this, {QStringLiteral("IDPESSOA"), QStringLiteral("ANO"), QStringLiteral("MES"),
                               QStringLiteral("TABELA"), QStringLiteral("ULTSEQ")})),
      BtnAtualizar(new QPushButton(QStringLiteral("&Atualizar Dados"), this)),
      BtnPesquisar(new QPushButton(QStringLiteral("Pesquisar"), this)),
      BtnSalvar(new QPushButton(QStringLiteral("&Salvar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancela&r"), this)),
      BtnExcluir(new QPushButton(QStringLiteral("&Excluir"), this)),
      BtnFechar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setObjectName(QStringLiteral("FrmSeqGerencia"));
    setWindowTitle(QStringLiteral("GERENCIAR NÚMERO SEQUENCIAL ARMAZENADO NO SIM-AM"));
    // Only this grid allows editing, and the item flags limit it to the ULTSEQ cells.
    gridValores->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    auto *titulo = new QLabel(QStringLiteral("GERENCIADOR DE SEQUÊNCIAS DO SIM AM."), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);

    auto *grades = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(gridEntidades, 1);
    esquerda->addWidget(gridChaves, 2);
    grades->addLayout(esquerda, 1);
    grades->addWidget(gridValores, 1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtnAtualizar, BtnPesquisar, BtnSalvar, BtnCancelar, BtnExcluir})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(BtnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(lblTrava);
    layout->addLayout(grades, 1);
    layout->addLayout(botoes);
    resize(1000, 600);

    connect(BtnAtualizar, &QPushButton::clicked, this, [this] { protegido([this] { AtualizarDadosClick(); }); });
    connect(BtnPesquisar, &QPushButton::clicked, this, [this] { protegido([this] { PesquisarClick(); }); });
    connect(BtnSalvar, &QPushButton::clicked, this, [this] { protegido([this] { SalvarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { protegido([this] { CancelarClick(); }); });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(gridEntidades, &QTableWidget::itemSelectionChanged, this, [this] {
        protegido([this] {
            // IDPESSOA takes the Cód. TCE column of the selected entity; an empty selection makes
            // it empty.
            IDPESSOA = selecionado(gridEntidades, 1);
            // During FormCreate the row inserts and selectRow change the selection, and without
            // this check each change would start a search.
            if (!CRIANDOFORM)
                PesquisarClick();
        });
    });
    connect(gridChaves, &QTableWidget::itemSelectionChanged, this, [this] {
        protegido([this] {
            if (!CRIANDOFORM)
                PesquisarClick();
        });
    });
    // cellChanged also fires while mostrarValores fills the grid; valorEditado ignores those
    // signals through m_mostrando.
    connect(gridValores, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { protegido([this, linha, coluna] { valorEditado(linha, coluna); }); });
    acomodarTitulo(*this);
    protegido([this] { FormCreate(); });
}

void TFrmSeqGerencia::FormCreate()
{
    // A MEXER text that is not a number converts to 0.
    MEXER = lerMexer().toInt();
    lblTrava->setText(rotuloTrava(lerTravaDiario()));
    CRIANDOFORM = 1;
    preencherEntidades();
    IDPESSOA = idpessoaDoCliente();
    // Selects the row whose Cód. TCE equals the client's IDPESSOA; with duplicates the last match
    // stays selected. CRIANDOFORM is already set, so no search runs here.
    for (int linha = 0; linha < gridEntidades->rowCount(); ++linha)
        if (gridEntidades->item(linha, 1)->text() == IDPESSOA)
            gridEntidades->selectRow(linha);
    for (const QString &chave : chavesGerencia()) {
        gridChaves->insertRow(gridChaves->rowCount());
        gridChaves->setItem(gridChaves->rowCount() - 1, 0, item(chave));
    }
    AtualizarDadosClick();
    PesquisarClick();
}

void TFrmSeqGerencia::preencherEntidades()
{
    // Sorting is off while the rows are filled, so each new row's cells stay on the row index they
    // were inserted at.
    gridEntidades->setSortingEnabled(false);
    // The reading warns of the first entity without a court code and stops there.
    for (const EntidadeTCE &e : lerEntidadesTCE().entidades) {
        const int linha = gridEntidades->rowCount();
        gridEntidades->insertRow(linha);
        gridEntidades->setItem(linha, 0, item(e.nome));
        gridEntidades->setItem(linha, 1, item(e.codaudesp));
        gridEntidades->setItem(linha, 2, item(e.empresa));
        // The CGC column is left empty.
        gridEntidades->setItem(linha, 3, item({}));
        gridEntidades->setItem(linha, 4, item(e.tipo));
    }
    gridEntidades->setSortingEnabled(true);
}

QString TFrmSeqGerencia::chaveSelecionada() const { return selecionado(gridChaves, 0); }

void TFrmSeqGerencia::AtualizarDadosClick()
{
    if (!IDPESSOA.isEmpty()) {
        // At creation every key; afterwards the selected one.
        const QString chave = CRIANDOFORM ? QString() : chaveSelecionada();
        // After creation nothing is refreshed unless a key is selected, and with no entity nothing
        // is refreshed at all.
        if (CRIANDOFORM || !chave.isEmpty())
            atualizarDadosGerencia(DM().Conexao, IDPESSOA, MEXER, chave, CRIANDOFORM == 1);
    }
    // Cleared even when nothing was refreshed, so that later selections do search.
    CRIANDOFORM = 0;
    // Drops pending edits and redraws the grid from the stored values.
    CancelarClick();
}

void TFrmSeqGerencia::PesquisarClick()
{
    // Replaces m_valores. Pending edits stay in m_pendentes, and mostrarValores draws them over
    // the new rows.
    m_valores = lerValoresGerencia(DM().Conexao, IDPESSOA, chaveSelecionada());
    mostrarValores();
}

void TFrmSeqGerencia::mostrarValores()
{
    // m_mostrando makes valorEditado ignore the cellChanged signals of this refill.
    m_mostrando = true;
    // Sorting is off while filling so each row's cells stay together. Turning it back on re-sorts
    // by the current indicator.
    gridValores->setSortingEnabled(false);
    gridValores->setRowCount(0);
    for (const ValorGerencia &v : m_valores) {
        // A pending edit, matched by its key, is shown in place of the stored ULTSEQ.
        const ValorGerencia &mostrado = m_pendentes.contains(chaveDoValor(v)) ? m_pendentes[chaveDoValor(v)] : v;
        const int linha = gridValores->rowCount();
        gridValores->insertRow(linha);
        gridValores->setItem(linha, cIdpessoa, item(v.idpessoa));
        gridValores->setItem(linha, cAno, itemNumero(v.ano));
        gridValores->setItem(linha, cMes, item(v.mes));
        gridValores->setItem(linha, cTabela, item(v.tabela));
        gridValores->setItem(linha, cUltseq, itemNumero(mostrado.ultseq, true));
        // The row's key is kept on the first cell, so the row can still be found after the user
        // sorts the grid.
        gridValores->item(linha, cIdpessoa)->setData(Qt::UserRole, chaveDoValor(v));
    }
    gridValores->setSortingEnabled(true);
    m_mostrando = false;
}

void TFrmSeqGerencia::valorEditado(int linha, int coluna)
{
    if (m_mostrando || coluna != cUltseq)
        return;
    // The row is found through the key on its first cell, not through its position, which sorting
    // can change.
    const QString chave = gridValores->item(linha, cIdpessoa)->data(Qt::UserRole).toString();
    ValorGerencia atual;
    QList<ValorGerencia> comPendentes;
    for (const ValorGerencia &v : m_valores) {
        const ValorGerencia &valor = m_pendentes.contains(chaveDoValor(v)) ? m_pendentes[chaveDoValor(v)] : v;
        comPendentes.append(valor);
        if (chaveDoValor(v) == chave)
            atual = v;   // the stored value decides the lock check
    }
    QTableWidgetItem *celula = gridValores->item(linha, cUltseq);
    bool numero = false;
    const int novo = celula->text().toInt(&numero);
    // The value to restore on refusal: the last accepted pending value if there is one, else the
    // stored one.
    const int anterior = m_pendentes.contains(chave) ? m_pendentes[chave].ultseq : atual.ultseq;
    // A text that is not a number, or a value podeEditarGerencia refuses, is rolled back.
    // podeEditarGerencia sees the other rows with their pending values.
    if (numero && podeEditarGerencia(comPendentes, atual, novo)) {
        atual.ultseq = novo;
        // The pending entry is the stored row with the new ULTSEQ; a later edit of the same row
        // replaces it.
        m_pendentes.insert(chave, atual);
        return;
    }
    // The change is abandoned: the cell shows the value it had.
    m_mostrando = true;
    celula->setData(Qt::DisplayRole, anterior);
    m_mostrando = false;
}

void TFrmSeqGerencia::SalvarClick()
{
    // With nothing pending this only reloads. If saving fails, the pending edits stay for another
    // try.
    if (m_pendentes.isEmpty() || salvarValoresGerencia(DM().Conexao, m_pendentes.values()))
        CancelarClick();
}

void TFrmSeqGerencia::CancelarClick()
{
    // Drops every pending edit, then searches again, which redraws the grid from the stored
    // values.
    m_pendentes.clear();
    PesquisarClick();
}
