/*
 * Table models that let Qt views show the rows of a ClientDataSet and edit a GradeManutencao, plus
 * a widget that builds the filter fields of a description. ModeloDados holds the dataset by
 * reference and fetches the column list through a callable on every call, so it always reflects
 * the current data, and recarregar only has to reset the views. ModeloGrade adds colours, tick
 * boxes and edits, passes each change to the grid and then schedules a reload. View rows are
 * zero-based while dataset records are one-based, hence the +1 at every dataset access.
 */
#include "maintenance/screens/ModelosGrade.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

// Background of the first column when the grid reports an alert for the record.
const QColor corAlarme(255, 85, 85);

// Editable columns are light on odd rows and white on even ones; the others darker.
QColor corDeFundo(bool editavel, int numeroRegistro)
{
    // numeroRegistro is the one-based record number, so record 1 (the first row) is odd and takes
    // the first shade of its pair.
    const bool impar = numeroRegistro % 2 == 1;
    if (editavel)
        return impar ? QColor(234, 244, 234) : QColor(Qt::white);
    return impar ? QColor(107, 182, 182) : QColor(152, 203, 203);
}

// Filters laid out four to a row, each caption above its field.
constexpr int filtrosPorLinha = 4;

}  // namespace

ModeloDados::ModeloDados(const ClientDataSet &dados, Colunas colunas, QObject *pai)
    : QAbstractTableModel(pai), m_dados(dados), m_colunas(std::move(colunas))
{
}

int ModeloDados::rowCount(const QModelIndex &pai) const
{
    // A closed dataset gives no rows, so the view shows only headers. Children of a cell get none,
    // as in any flat table.
    return pai.isValid() || !m_dados.ativo() ? 0 : m_dados.quantidadeRegistros();
}

int ModeloDados::columnCount(const QModelIndex &pai) const
{
    // The callable is invoked on each query, so a change to the grid's column list shows on the
    // next repaint without building a new model.
    return pai.isValid() ? 0 : static_cast<int>(m_colunas().size());
}

QVariant ModeloDados::data(const QModelIndex &indice, int papel) const
{
    // Only text roles are answered here; colours and check states come from ModeloGrade.
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    const ColunaGrade &c = coluna(indice.column());
    const int campo = m_dados.indiceCampo(c.campo);
    // A column whose field the dataset lacks stays blank, and Marca columns show no text because
    // their value is drawn as a tick box.
    if (campo < 0 || c.tipo == TipoColuna::Marca)
        return {};
    // View row 0 is dataset record 1; textoDoValor formats the raw value according to the column's
    // type.
    return textoDoValor(c.tipo, m_dados.valorEm(indice.row() + 1, campo));
}

QVariant ModeloDados::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Vertical headers, other roles and sections past the last column fall back to Qt's default
    // numbering.
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao >= columnCount())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    return coluna(secao).titulo;
}

void ModeloDados::recarregar()
{
    // Nothing is changed between begin and end, because the data already lives in the dataset; the
    // reset only makes attached views drop cached rows and ask again.
    beginResetModel();
    endResetModel();
}

// The lambda holds grade by reference and returns its live column list, so grade must outlive this
// model.
ModeloGrade::ModeloGrade(GradeManutencao &grade, QObject *pai)
    : ModeloDados(grade.dados(), [&grade]() -> const QList<ColunaGrade> & { return grade.colunas(); }, pai),
      m_grade(grade)
{
}

QVariant ModeloGrade::data(const QModelIndex &indice, int papel) const
{
    const ColunaGrade &c = coluna(indice.column());
    switch (papel) {
    case Qt::BackgroundRole:
        // The alert colour replaces the stripe only in column 0. For example, an alerted record 3
        // gets a red first cell and odd-row shades in every other cell.
        if (indice.column() == 0 && m_grade.alerta(indice.row() + 1))
            return QBrush(corAlarme);
        return QBrush(corDeFundo(c.editavel, indice.row() + 1));
    case Qt::ForegroundRole:
        // Text is forced to black because the stripe shades are set here rather than by the style.
        return QBrush(Qt::black);
    case Qt::CheckStateRole:
        if (c.tipo != TipoColuna::Marca)
            return {};
        // Only the exact text "S" shows as ticked; any other value, empty included, shows as
        // unticked.
        return m_grade.texto(indice.row() + 1, c.campo) == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
    default:
        return ModeloDados::data(indice, papel);
    }
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex &indice) const
{
    const ColunaGrade &c = coluna(indice.column());
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c.editavel)
        f |= c.tipo == TipoColuna::Marca ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool ModeloGrade::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    const ColunaGrade &c = coluna(indice.column());
    bool aceito = false;
    // A click on a tick box toggles the mark and ignores the state the view requested in valor.
    if (papel == Qt::CheckStateRole && c.tipo == TipoColuna::Marca)
        aceito = m_grade.alternarMarca(indice.row() + 1, c.campo);
    else if (papel == Qt::EditRole)
        aceito = m_grade.definir(indice.row() + 1, c.campo, valor.toString());
    // This runs even when the change is refused, so the view always shows what the grid really
    // holds afterwards.
    aposAlterar();
    return aceito;
}

// A save may have read the rows again: the view is refreshed once the edit has ended.
void ModeloGrade::aposAlterar()
{
    // Resetting inside setData would invalidate the index the view is still using; the zero-delay
    // timer defers the reset to the event loop.
    QTimer::singleShot(0, this, &ModeloGrade::recarregar);
}

CamposFiltro::CamposFiltro(const QList<FiltroGrade> &filtros, ConexaoFirebird &conexao, QWidget *pai) : QWidget(pai)
{
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < filtros.size(); ++i) {
        // Each band of four filters takes two layout rows, caption above field. For example, the
        // filter at i=5 goes to rows 2 and 3, column 1.
        const int linha = (i / filtrosPorLinha) * 2, coluna = i % filtrosPorLinha;
        grade->addWidget(new QLabel(filtros[i].legenda, this), linha, coluna);
        QWidget *campo = criarCampo(filtros[i], conexao);
        // Fields are keyed by filter name. If two filters share a name, only the last one is
        // reachable here, although both stay in the layout.
        m_campos.insert(filtros[i].nome, campo);
        grade->addWidget(campo, linha + 1, coluna);
    }
}

QWidget *CamposFiltro::criarCampo(const FiltroGrade &filtro, ConexaoFirebird &conexao)
{
    // A filter with fixed choices or an SQL source of choices becomes a drop-down. Each item shows
    // its text and carries its value as item data, which is what valores() returns.
    if (!filtro.opcoes.isEmpty() || !filtro.opcoesSql.isEmpty()) {
        auto *lista = new QComboBox(this);
        lista->setObjectName(filtro.nome);
        for (const OpcaoFiltro &o : opcoesDoFiltro(conexao, filtro))
            lista->addItem(o.texto, o.valor);
        connect(lista, &QComboBox::currentIndexChanged, this, &CamposFiltro::alterado);
        return lista;
    }
    auto *edicao = new QLineEdit(this);
    edicao->setObjectName(filtro.nome);
    if (filtro.soDigitos)
        edicao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edicao));
    // A "9" of the mask is a digit that may be left blank; Qt writes that as "0".
    if (!filtro.mascara.isEmpty())
        edicao->setInputMask(QString(filtro.mascara).replace(QLatin1Char('9'), QLatin1Char('0')) + QStringLiteral(";_"));
    // Zero-padding runs when editing finishes (Enter or focus leaving), not on each keystroke, so
    // typing is never rewritten midway.
    if (filtro.casasZero > 0)
        connect(edicao, &QLineEdit::editingFinished, edicao,
                [edicao, filtro] { edicao->setText(completarZeros(filtro, edicao->text())); });
    // textChanged also fires for programmatic setText, so the padding above and definir both raise
    // alterado too.
    connect(edicao, &QLineEdit::textChanged, this, &CamposFiltro::alterado);
    return edicao;
}

ValoresFiltro CamposFiltro::valores() const
{
    ValoresFiltro r;
    for (auto i = m_campos.cbegin(); i != m_campos.cend(); ++i) {
        // A drop-down reports the value stored in the chosen item, not its caption.
        if (const auto *lista = qobject_cast<const QComboBox *>(i.value()))
            r.insert(i.key(), lista->currentData().toString());
        else if (const auto *edicao = qobject_cast<const QLineEdit *>(i.value()))
            r.insert(i.key(), edicao->inputMask().isEmpty() ? edicao->text() : edicao->displayText());
    }
    return r;
}

void CamposFiltro::definir(const QString &nome, const QString &texto)
{
    // A drop-down is matched by caption. An unknown caption makes findText return -1, which clears
    // the selection. An unknown filter name matches neither cast and is ignored.
    if (auto *lista = qobject_cast<QComboBox *>(m_campos.value(nome)))
        lista->setCurrentIndex(lista->findText(texto));
    else if (auto *edicao = qobject_cast<QLineEdit *>(m_campos.value(nome)))
        edicao->setText(texto);
}
