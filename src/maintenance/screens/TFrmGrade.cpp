/*
 * Builds every maintenance grid window from DescricaoGrade descriptions. A PaginaGrade ties
 * m_grade (rows and pending edits) to a ModeloGrade that shows it in Grade, and to CamposFiltro
 * whose values filter it. Each change goes through m_grade and then m_modelo->recarregar(), whose
 * reset signals save and restore the current cell. TFrmGrade makes one page per description, opens
 * them all on its first show and drops unsaved edits when closed. TFrmConsultaGrade is the F2
 * look-up: it reads its rows into its own dataset, filters them, and codigo() hands the chosen
 * code to AbrirConsulta.
 */
#include "maintenance/screens/TFrmGrade.h"

#include "core/Erro.h"
#include "data/modulo/TDM.h"
#include "validation/screens/VisualizadorRelatorio.h"

#include <QCheckBox>
#include <QColor>
#include <QPalette>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shared by the maintenance grid and the look-up. One whole row is selected at a time, and the
// headers are clickable, which the callers use to sort.
QTableView *novaTabela(QWidget *pai)
{
    auto *t = new QTableView(pai);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setSectionsClickable(true);
    t->verticalHeader()->setDefaultSectionSize(22);
    // The selected or focused cell, in every grid of these screens: black on orange.
    QPalette cores = t->palette();
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, QColor(255, 182, 108));
        cores.setColor(grupo, QPalette::HighlightedText, Qt::black);
    }
    t->setPalette(cores);
    return t;
}

// A 16×16 red swatch beside word-wrapped text, with no margins so it lines up in the footer row.
QWidget *legendaAlarme(const QString &texto, QWidget *pai)
{
    auto *legenda = new QWidget(pai);
    auto *linha = new QHBoxLayout(legenda);
    linha->setContentsMargins(0, 0, 0, 0);
    auto *cor = new QLabel(legenda);
    cor->setFixedSize(16, 16);
    cor->setStyleSheet(QStringLiteral("background-color: rgb(255, 85, 85);"));
    auto *texto_ = new QLabel(texto, legenda);
    texto_->setWordWrap(true);
    linha->addWidget(cor);
    linha->addWidget(texto_, 1);
    return legenda;
}

}  // namespace

// Members initialise in declaration order, so m_grade exists before m_modelo is built on it. The
// filter fields take the description's filters and the same connection as the grid.
PaginaGrade::PaginaGrade(const DescricaoGrade &descricao, ConexaoFirebird &conexao, QWidget *pai)
    : QWidget(pai), Grade(novaTabela(this)), m_grade(descricao, conexao), m_conexao(conexao),
      m_modelo(new ModeloGrade(m_grade, this)), m_filtros(new CamposFiltro(descricao.filtros, conexao, this))
{
    setObjectName(descricao.classe);
    Grade->setModel(m_modelo);
    // The filter lets eventFilter catch F2 before the table handles it.
    Grade->installEventFilter(this);
    connect(m_filtros, &CamposFiltro::alterado, this, &PaginaGrade::filtrar);
    // Sorting is done by m_grade, not by the view: the clicked column's field orders the rows and
    // the model is reloaded.
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        m_grade.ordenarPor(m_modelo->coluna(coluna).campo);
        m_modelo->recarregar();
    });
    // The rows are shown again after every edit: the grid keeps its place.
    connect(m_modelo, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_celula = {Grade->currentIndex().row(), Grade->currentIndex().column()}; });
    // The saved cell comes back only when its row still exists. For example, standing on row 5
    // with 3 rows after a reload leaves the grid without that cell. The detail is refreshed either
    // way.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        if (m_celula.first >= 0 && m_celula.first < m_modelo->rowCount())
            Grade->setCurrentIndex(m_modelo->index(m_celula.first, qMax(0, m_celula.second)));
        mostrarDetalhe();
    });
    connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PaginaGrade::mostrarDetalhe);

    auto *meio = new QHBoxLayout;
    meio->addWidget(Grade, 3);
    // The side panel exists only when the description has a detail text or a reminder list;
    // otherwise the grid takes the full width.
    if (descricao.detalhe || !descricao.lembrete.isEmpty()) {
        auto *lado = new QVBoxLayout;
        if (descricao.detalhe) {
            lado->addWidget(new QLabel(descricao.tituloDetalhe, this));
            Detalhe = new QPlainTextEdit(this);
            Detalhe->setReadOnly(true);
            lado->addWidget(Detalhe);
        }
        if (!descricao.lembrete.isEmpty()) {
            lado->addWidget(new QLabel(descricao.tituloLembrete, this));
            lado->addWidget(new QListWidget(this));
            qobject_cast<QListWidget *>(lado->itemAt(lado->count() - 1)->widget())->addItems(descricao.lembrete);
        }
        meio->addLayout(lado, 1);
    }
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(m_filtros);
    coluna->addLayout(meio, 1);
    coluna->addWidget(criarRodape());
}

// Each footer part depends on the description. The legend, F2 hint, help, mark-all and save button
// appear only when configured; only the cancel button is always there.
QWidget *PaginaGrade::criarRodape()
{
    const DescricaoGrade &d = m_grade.descricao();
    auto *rodape = new QWidget(this);
    auto *linha = new QHBoxLayout(rodape);
    linha->setContentsMargins(0, 0, 0, 0);
    if (!d.legendaAlerta.isEmpty())
        linha->addWidget(legendaAlarme(d.legendaAlerta, rodape), 1);
    if (!d.consultas.isEmpty())
        linha->addWidget(new QLabel(QStringLiteral("F2 - Consulta"), rodape));
    if (!d.ajuda.LblForm.isEmpty()) {
        BtnAjuda = new QPushButton(QStringLiteral("Ajuda"), rodape);
        BtnAjuda->setAutoDefault(false);
        connect(BtnAjuda, &QPushButton::clicked, this, [this] { mostrarAjuda(this, m_grade.descricao().ajuda); });
        linha->addWidget(BtnAjuda);
    }
    if (d.marcarTodos) {
        MarcarTodos = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos (Enviato TCE)"), rodape);
        connect(MarcarTodos, &QCheckBox::clicked, this, &PaginaGrade::marcarTodos);
        linha->addWidget(MarcarTodos);
    }
    if (d.gravacao == Gravacao::AoSalvar) {
        auto *salvar = new QPushButton(d.textoGravar, rodape);
        salvar->setAutoDefault(false);
        connect(salvar, &QPushButton::clicked, this, &PaginaGrade::Salvar);
        linha->addWidget(salvar);
    }
    auto *cancelar = new QPushButton(d.textoCancelar, rodape);
    cancelar->setAutoDefault(false);
    connect(cancelar, &QPushButton::clicked, this, &PaginaGrade::Cancelar);
    linha->addWidget(cancelar);
    return rodape;
}

void PaginaGrade::abrir()
{
    // Filter values go into m_grade before the read, so the first read already honours them. Then
    // the first row becomes current.
    m_grade.filtrar(m_filtros->valores());
    m_grade.abrir();
    m_modelo->recarregar();
    irPara(1);
}

void PaginaGrade::filtrar()
{
    // Unlike abrir, this does not call m_grade.abrir(): it hands over the new values and reloads
    // the model.
    m_grade.filtrar(m_filtros->valores());
    m_modelo->recarregar();
    irPara(1);
}

int PaginaGrade::linhaAtual() const
{
    const QModelIndex atual = Grade->currentIndex();
    // The row is 1-based, so model row 0 gives 1. With no current index it answers 1 when there
    // are rows and 0 when there are none.
    return atual.isValid() ? atual.row() + 1 : (m_grade.linhas() > 0 ? 1 : 0);
}

void PaginaGrade::irPara(int linha)
{
    if (linha >= 1 && linha <= m_grade.linhas())
        Grade->setCurrentIndex(m_modelo->index(linha - 1, qMax(0, Grade->currentIndex().column())));
}

void PaginaGrade::mostrarDetalhe()
{
    if (Detalhe)
        Detalhe->setPlainText(m_grade.detalhe(linhaAtual()));
}

void PaginaGrade::Salvar()
{
    // The row is taken before saving because the reload after it resets the model. The grid then
    // returns to that row.
    const int linha = linhaAtual();
    if (!m_grade.gravar().ok)
        return;  // the user has been told; the changes stay
    m_modelo->recarregar();
    irPara(linha);
    interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Alteração Salva Com Sucesso!"), Icone::Informacao);
}

// Drops what was not saved and reads the rows again (the filter fields keep their text).
void PaginaGrade::Cancelar()
{
    m_grade.descartar();
    m_grade.abrir();
    m_modelo->recarregar();
    irPara(1);
}

void PaginaGrade::marcarTodos(bool marcar)
{
    for (const ColunaGrade &c : m_grade.colunas())
        if (c.tipo == TipoColuna::Marca)
            m_grade.marcarTodas(c.campo, marcar);
    m_modelo->recarregar();
}

const ConsultaGrade *PaginaGrade::consultaDaColuna() const
{
    // Picks the look-up whose campoDestino equals the current column's field, ignoring case. With
    // no match or no current cell it falls back to the first one, and it answers null only when
    // the description has none. The pointer refers into the description's own list.
    const QList<ConsultaGrade> &consultas = m_grade.descricao().consultas;
    if (consultas.isEmpty())
        return nullptr;
    const QModelIndex atual = Grade->currentIndex();
    if (atual.isValid())
        for (const ConsultaGrade &c : consultas)
            if (c.campoDestino.compare(m_modelo->coluna(atual.column()).campo, Qt::CaseInsensitive) == 0)
                return &c;
    return &consultas.first();
}

bool PaginaGrade::AbrirConsulta()
{
    const ConsultaGrade *consulta = consultaDaColuna();
    const int linha = linhaAtual();
    // Nothing opens without a look-up or without a current row (linhaAtual 0).
    if (!consulta || linha == 0)
        return false;
    TFrmConsultaGrade janela(*consulta, m_conexao, this);
    if (consulta->filtroInicial) {
        // filtroInicial reads from the dataset's current record, so the cursor is moved to the
        // grid's row first. The derived values fill the dialog's filters, and the search runs
        // before the dialog is shown.
        m_grade.dados().irPara(linha);
        const ValoresFiltro valores = consulta->filtroInicial(m_grade.dados());
        for (auto v = valores.cbegin(); v != valores.cend(); ++v)
            janela.filtros()->definir(v.key(), v.value());
        janela.Pesquisar();
    }
    if (janela.exec() != QDialog::Accepted || janela.dados().vazio())
        return false;
    // definir runs the column's checks and can refuse the code. The model is reloaded and the row
    // restored whether or not it was accepted.
    const bool aceito = m_grade.definir(linha, consulta->campoDestino, janela.codigo());
    m_modelo->recarregar();
    irPara(linha);
    return aceito;
}

bool PaginaGrade::eventFilter(QObject *objeto, QEvent *evento)
{
    // F2 is consumed only for grids with look-ups. In other grids it, and every other key, goes on
    // to the table.
    if (objeto == Grade && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F2 && !m_grade.descricao().consultas.isEmpty()) {
        AbrirConsulta();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

TFrmGrade::TFrmGrade(const QString &titulo, const QList<PaginaJanela> &paginas, QWidget *pai) : QDialog(pai)
{
    setWindowTitle(titulo);
    auto *coluna = new QVBoxLayout(this);
    bool salvaAoPedir = false;
    for (const PaginaJanela &p : paginas) {
        m_paginas.append(new PaginaGrade(*p.descricao, DM().Conexao, this));
        salvaAoPedir = salvaAoPedir || p.descricao->gravacao == Gravacao::AoSalvar;
    }
    if (paginas.size() == 1) {
        setObjectName(paginas.first().descricao->classe);
        coluna->addWidget(m_paginas.first(), 1);
    } else {
        m_abas = new QTabWidget(this);
        for (int i = 0; i < paginas.size(); ++i)
            m_abas->addTab(m_paginas[i], paginas[i].aba);
        coluna->addWidget(m_abas, 1);
    }
    BtnFechar = new QPushButton(salvaAoPedir ? QStringLiteral("&Voltar") : QStringLiteral("Fechar"), this);
    BtnFechar->setAutoDefault(false);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmGrade::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtnFechar);
    coluna->addLayout(botoes);
    resize(1100, 620);
}

void TFrmGrade::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    for (PaginaGrade *p : m_paginas)
        p->abrir();
}

void TFrmGrade::lerAoMostrarAba()
{
    if (!m_abas)
        return;
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int indice) {
        // The m_aberta check keeps tab changes before the first show from rereading pages that
        // were never opened. After that, each newly shown tab calls Cancelar, dropping its unsaved
        // edits.
        if (m_aberta && indice >= 0 && indice < m_paginas.size())
            m_paginas[indice]->Cancelar();
    });
}

void TFrmGrade::reject()
{
    // QDialog routes Esc and the window's close button through reject, so every way of closing
    // drops each page's pending edits.
    for (PaginaGrade *p : m_paginas)
        p->grade().descartar();
    QDialog::reject();
}

// The ConsultaGrade is held by reference in m_consulta and in the model's column getter, so it
// must outlive the dialog. Its rows are read once here, and Pesquisar filters that same dataset.
TFrmConsultaGrade::TFrmConsultaGrade(const ConsultaGrade &consulta, ConexaoFirebird &conexao, QWidget *pai)
    : QDialog(pai), Grade(novaTabela(this)), m_consulta(consulta),
      m_modelo(new ModeloDados(m_dados, [&consulta]() -> const QList<ColunaGrade> & { return consulta.colunas; }, this)),
      m_filtros(new CamposFiltro(consulta.filtros, conexao, this))
{
    setWindowTitle(consulta.titulo);
    consulta.ler(conexao, m_dados);
    Grade->setModel(m_modelo);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(Grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        m_dados.definirIndice(m_consulta.colunas[coluna].campo);
        m_modelo->recarregar();
    });
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(m_filtros);
    coluna->addWidget(Grade, 1);
    if (!consulta.dica.isEmpty())
        coluna->addWidget(new QLabel(consulta.dica, this));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // A "&Pesquisar" button appears only when there are filters and they do not act as typed.
    // Otherwise every filter change runs Pesquisar at once.
    if (!consulta.filtros.isEmpty() && !consulta.filtrarAoDigitar) {
        auto *pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
        connect(pesquisar, &QPushButton::clicked, this, &TFrmConsultaGrade::Pesquisar);
        botoes->addWidget(pesquisar);
    } else {
        connect(m_filtros, &CamposFiltro::alterado, this, &TFrmConsultaGrade::Pesquisar);
    }
    Confirmar = new QPushButton(consulta.textoConfirmar, this);
    Confirmar->setDefault(true);
    auto *confirmar = Confirmar;
    auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    coluna->addLayout(botoes);
    resize(900, 520);
    m_modelo->recarregar();
    // The first row starts current so Confirmar has a choice. With no rows the index is invalid
    // and codigo() answers empty.
    Grade->setCurrentIndex(m_modelo->index(0, 0));
}

void TFrmConsultaGrade::Pesquisar()
{
    aplicarFiltros(m_dados, m_consulta.filtros, m_filtros->valores());
    m_modelo->recarregar();
    Grade->setCurrentIndex(m_modelo->index(0, 0));
}

QString TFrmConsultaGrade::codigo() const
{
    const QModelIndex atual = Grade->currentIndex();
    const int campo = m_dados.indiceCampo(m_consulta.campoCodigo);
    if (!atual.isValid() || campo < 0)
        return {};
    // Dataset rows are 1-based, hence row() + 1. The value comes from the campoCodigo field, not
    // from the column shown, and is empty when that field is missing.
    return m_dados.valorEm(atual.row() + 1, campo).comoTexto();
}
