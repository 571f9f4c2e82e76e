#include "maintenance/screens/TFrmBusca.h"

#include "core/Interacao.h"
#include "core/screens/ErroPadrao.h"
#include "data/modulo/TDM.h"
#include "maintenance/busca/ArvoreVinculos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

const QColor corImpar(239, 239, 230), corPar(247, 247, 239);

QString textoDoCampo(const QWidget *w)
{
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return {};
}

} // namespace

TFrmBusca::TFrmBusca(const DescricaoBusca &busca, QWidget *pai)
    : QDialog(pai), Grade(new QTableWidget), Arvore(new QTreeWidget), m_busca(busca), m_totais(new QLabel)
{
    setObjectName(busca.classe);
    setWindowTitle(busca.legendaJanela);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setColumnCount(int(busca.colunas.size()));
    QStringList titulos;
    for (const ColunaBusca &c : busca.colunas)
        titulos << c.titulo;
    Grade->setHorizontalHeaderLabels(titulos);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: rgb(247, 222, 156); color: black; }"));
    Grade->installEventFilter(this);
    Arvore->setObjectName(QStringLiteral("Arvore"));
    Arvore->setHeaderHidden(true);
    Arvore->installEventFilter(this);
    Grade->setVisible(!busca.emArvore);
    Arvore->setVisible(busca.emArvore);
    m_totais->setObjectName(QStringLiteral("Totais"));
    m_totais->setVisible(!busca.totais.isEmpty());

    auto *pesquisar = new QPushButton(QStringLiteral("&Pesquisar"));
    auto *confirmar = new QPushButton(QStringLiteral("&Confirmar"));
    auto *cancelar = new QPushButton(QStringLiteral("Cancela&r"));
    pesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    pesquisar->setAutoDefault(false);
    confirmar->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_totais, 1);
    botoes->addWidget(pesquisar);
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<h3>%1</h3>").arg(busca.titulo.toHtmlEscaped())));
    layout->addWidget(criarCriterios());
    layout->addWidget(Grade, 1);
    layout->addWidget(Arvore, 1);
    layout->addLayout(botoes);
    resize(1000, 600);  // fits 1366x768

    connect(pesquisar, &QPushButton::clicked, this, [this] { protegido([this] { Pesquisar(); }); });
    connect(confirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grade, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenarPor(c); });
    connect(Grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha < m_resultado.quantidadeRegistros())
            m_resultado.irPara(linha + 1);
    });
    connect(Arvore, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *no) { aoEscolherNo(no); });
    connect(Arvore, &QTreeWidget::itemDoubleClicked, this, [this] { Confirmar(); });
}

QWidget *TFrmBusca::criarCriterios()
{
    auto *painel = new QWidget;
    auto *form = new QFormLayout(painel);
    for (const FiltroBusca &f : m_busca.filtros)
        form->addRow(f.legenda, criarCampo(f));
    return painel;
}

QWidget *TFrmBusca::criarCampo(const FiltroBusca &filtro)
{
    QWidget *campo;
    if (filtro.tipo == TipoFiltro::Escolha) {
        auto *combo = new QComboBox;
        combo->addItems(filtro.opcoes);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { protegido([this] { Pesquisar(); }); });
        campo = combo;
    } else {
        auto *edit = new QLineEdit;
        if (!filtro.mascara.isEmpty())
            edit->setInputMask(filtro.mascara);
        campo = edit;
    }
    campo->setObjectName(filtro.nome);
    campo->installEventFilter(this);
    m_campos.insert(filtro.nome, campo);
    return campo;
}

void TFrmBusca::definirCriterio(const QString &nome, const QString &texto)
{
    QWidget *w = m_campos.value(nome);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const QSignalBlocker semPesquisa(combo);
        combo->setCurrentText(texto);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(texto);
    }
}

ValoresBusca TFrmBusca::valores() const
{
    ValoresBusca v;
    for (auto i = m_campos.cbegin(); i != m_campos.cend(); ++i)
        v.insert(i.key(), textoDoCampo(i.value()));
    return v;
}

void TFrmBusca::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_busca.pesquisarAoAbrir && !m_pesquisou)
        protegido([this] { Pesquisar(); });
    if (!m_busca.filtros.isEmpty())
        m_campos.value(m_busca.filtros.first().nome)->setFocus();
}

void TFrmBusca::Pesquisar()
{
    m_resultado = executarBusca(DM().Conexao, m_busca, valores());
    m_pesquisou = true;
    if (m_busca.emArvore)
        preencherArvore();
    else
        preencherGrade();
    mostrarTotais();
}

void TFrmBusca::preencherGrade()
{
    const QSignalBlocker semAvisos(Grade);
    Grade->setRowCount(m_resultado.quantidadeRegistros());
    for (int linha = 1; linha <= m_resultado.quantidadeRegistros(); ++linha) {
        for (int c = 0; c < m_busca.colunas.size(); ++c) {
            const int campo = m_resultado.indiceCampo(m_busca.colunas[c].campo);
            auto *item = new QTableWidgetItem(campo < 0 ? QString() : m_resultado.textoEm(linha, campo));
            item->setBackground(linha % 2 ? corImpar : corPar);
            Grade->setItem(linha - 1, c, item);
        }
    }
    if (!m_resultado.vazio()) {
        m_resultado.primeiro();
        Grade->selectRow(0);
    }
}

void TFrmBusca::preencherArvore()
{
    const QSignalBlocker semAvisos(Arvore);
    Arvore->clear();
    QFont negrito = Arvore->font();
    negrito.setBold(true);
    for (const NoVinculo &g : arvoreVinculos(m_resultado)) {
        auto *grupo = new QTreeWidgetItem(Arvore, {g.texto});
        grupo->setFont(0, negrito);
        grupo->setForeground(0, Qt::white);
        grupo->setBackground(0, QColor(51, 98, 115));
        for (const NoVinculo &c : g.codigos) {
            auto *no = new QTreeWidgetItem(grupo, {c.texto});
            no->setData(0, Qt::UserRole, QStringList{c.vingrupo, c.vincodigo});
        }
    }
    Arvore->expandAll();
}

// A group node selects its first code, so that a group alone is never returned.
void TFrmBusca::aoEscolherNo(QTreeWidgetItem *no)
{
    if (!no)
        return;
    if (no->childCount() > 0) {
        Arvore->setCurrentItem(no->child(0));
        return;
    }
    const QStringList chave = no->data(0, Qt::UserRole).toStringList();
    if (chave.size() == 2)
        m_resultado.localizar(QStringLiteral("VINGRUPO;VINCODIGO"), Valores{chave[0], chave[1]});
}

void TFrmBusca::mostrarTotais()
{
    if (m_busca.totais.isEmpty())
        return;
    const ClientDataSet t = ClientDataSet::consultar(DM().Conexao, montarTotais(m_busca, valores()));
    m_totais->setText(QStringLiteral("Encontrados: %1   Valor Empenhado: %2   Valor Liquidado: %3   Valor Pago: %4")
                          .arg(t.textoEm(1, 0), t.textoEm(1, 1), t.textoEm(1, 2), t.textoEm(1, 3)));
}

void TFrmBusca::ordenarPor(int coluna)
{
    if (!m_resultado.ativo() || coluna < 0 || coluna >= m_busca.colunas.size())
        return;
    if (m_resultado.indiceCampo(m_busca.colunas[coluna].campo) < 0)
        return;
    m_resultado.definirIndice(m_busca.colunas[coluna].campo);
    preencherGrade();
}

bool TFrmBusca::temResultado() const
{
    return m_resultado.ativo() && !m_resultado.vazio();
}

QString TFrmBusca::valor(const QString &campo) const
{
    return temResultado() && m_resultado.indiceCampo(campo) >= 0 ? m_resultado.campo(campo).comoTexto() : QString();
}

void TFrmBusca::Confirmar()
{
    if (m_busca.emArvore && (!Arvore->currentItem() || Arvore->currentItem()->childCount() > 0)) {
        interacao().mensagem(QStringLiteral("Atenção"), QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"),
                             Icone::Aviso);
        return;
    }
    accept();
}

// Enter in a criterion searches, Up and Down move between criteria; Enter in the result accepts.
bool TFrmBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (objeto == Grade || objeto == Arvore) {
        if (enter)
            Confirmar();
        return enter;
    }
    if (enter) {
        protegido([this] { Pesquisar(); });
        return true;
    }
    if (tecla == Qt::Key_Down || tecla == Qt::Key_Up) {
        if (qobject_cast<QComboBox *>(objeto))
            return false;
        tecla == Qt::Key_Down ? focusNextChild() : focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
