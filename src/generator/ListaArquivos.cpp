/*
 * Holds the file list of a run as a Qt table model: one row per layout, with six text columns, a
 * picture and a bar of its own, plus an overall bar reported through progressoGeralAlterado.
 * Writers add rows and then change them by index. Each change emits dataChanged only for the cell
 * and roles it touched, and a row's bar notifies at most passosVisiveis times however many parts
 * it has.
 */
#include "generator/ListaArquivos.h"

namespace {

// A bar is a couple of hundred points wide at most: moving it more often than that shows
// nothing and would repaint the list after every record of a large layout.
constexpr int passosVisiveis = 200;

int passo(int feitas, int partes)
{
    // The product is taken in qint64 so feitas times 200 cannot overflow. With 1000 parts, feitas
    // 4 gives step 0 and feitas 5 gives step 1, so only every fifth advance repaints. Zero or
    // negative parts always give step 0.
    return partes <= 0 ? 0 : int(qint64(feitas) * passosVisiveis / partes);
}

} // namespace

QString legendaFigura(FiguraArquivo figura)
{
    switch (figura) {
    case FiguraArquivo::ComErros: return QStringLiteral("Arquivo Criado com Erros");
    case FiguraArquivo::Sucesso: return QStringLiteral("Arquivo Gerado com Sucesso");
    case FiguraArquivo::SemRegistros: return QStringLiteral("Arquivo sem Registros");
    case FiguraArquivo::Preenchendo: return QStringLiteral("Arquivo sendo Preenchido");
    case FiguraArquivo::Cancelado: return QStringLiteral("Cancelado");
    case FiguraArquivo::NaoGerado: return QStringLiteral("Não Gerado");
    }
    // Reached only for a value outside the enumeration; the caption is then empty.
    return {};
}

ListaArquivos::ListaArquivos(QObject *pai) : QAbstractTableModel(pai) {}

int ListaArquivos::rowCount(const QModelIndex &pai) const
{
    // The table is flat: any valid parent has no children.
    return pai.isValid() ? 0 : quantidade();
}

int ListaArquivos::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : QuantidadeColunas;
}

QString ListaArquivos::texto(const LinhaListaArquivos &l, int coluna) const
{
    switch (coluna) {
    case ColArquivo: return l.arquivo;
    case ColStatus: return l.status;
    case ColTipoArquivo: return l.tipoArquivo;
    case ColLinhas: return l.linhas;
    case ColData: return l.data;
    case ColTamanho: return l.tamanho;
    default: return {};
    }
}

QVariant ListaArquivos::data(const QModelIndex &indice, int papel) const
{
    // Invalid indexes and rows beyond the list answer an empty variant for every role.
    if (!indice.isValid() || indice.row() >= quantidade())
        return {};
    const LinhaListaArquivos &l = linha(indice.row());
    switch (papel) {
    case Qt::DisplayRole: return texto(l, indice.column());
    case PapelFigura: return int(l.figura);
    case PapelPartes: return l.partes;
    case PapelFeitas: return l.feitas;
    case PapelProgressoVisivel: return l.progressoVisivel;
    default: return {};
    }
}

QVariant ListaArquivos::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    static const char *const titulos[] = {"Arquivo", "Status", "Tipo de Arquivo", "Linhas", "Data", "Tamanho"};
    // Only horizontal display titles exist; other orientations, roles and out-of-range sections
    // answer empty.
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= QuantidadeColunas)
        return {};
    return QString::fromUtf8(titulos[secao]);
}

void ListaArquivos::limpar()
{
    beginResetModel();
    m_linhas.clear();
    endResetModel();
}

int ListaArquivos::acrescentar(const QString &arquivo, FiguraArquivo figura)
{
    const int i = quantidade();
    // The rows are announced before and after push_back, so views attached to the model show the
    // new row.
    beginInsertRows({}, i, i);
    m_linhas.push_back(LinhaListaArquivos{.arquivo = arquivo, .figura = figura});
    endInsertRows();
    return i;
}

void ListaArquivos::definirFigura(int i, FiguraArquivo figura)
{
    // at() throws std::out_of_range for a bad row instead of writing past the list.
    m_linhas.at(size_t(i)).figura = figura;
    emit dataChanged(index(i, ColArquivo), index(i, ColArquivo), {PapelFigura});
}

void ListaArquivos::definirTexto(int i, Coluna coluna, const QString &texto)
{
    LinhaListaArquivos &l = m_linhas.at(size_t(i));
    // The array is indexed by the Coluna value, so its order has to follow the enumeration, from
    // ColArquivo to ColTamanho.
    QString *campos[] = {&l.arquivo, &l.status, &l.tipoArquivo, &l.linhas, &l.data, &l.tamanho};
    *campos[coluna] = texto;
    emit dataChanged(index(i, coluna), index(i, coluna), {Qt::DisplayRole});
}

void ListaArquivos::avisarProgresso(int i)
{
    // All three bar roles are reported on colunaProgresso alone.
    emit dataChanged(index(i, colunaProgresso), index(i, colunaProgresso),
                     {PapelPartes, PapelFeitas, PapelProgressoVisivel});
}

void ListaArquivos::mostrarProgresso(int i, int partes)
{
    LinhaListaArquivos &l = m_linhas.at(size_t(i));
    l.partes = partes;
    l.feitas = 0;
    l.progressoVisivel = true;
    avisarProgresso(i);
}

void ListaArquivos::avancarProgresso(int i)
{
    LinhaListaArquivos &l = m_linhas.at(size_t(i));
    // Advances past partes are ignored. A writer sets one part per record and calls avancar once
    // more at the end, so that last call changes nothing.
    if (l.feitas >= l.partes)
        return;
    const int antes = passo(l.feitas, l.partes);
    ++l.feitas;
    // The view is told only when the visible step changes.
    if (passo(l.feitas, l.partes) != antes)
        avisarProgresso(i);
}

void ListaArquivos::esconderProgresso(int i)
{
    // The counts are kept; only the visibility flag changes.
    m_linhas.at(size_t(i)).progressoVisivel = false;
    avisarProgresso(i);
}

void ListaArquivos::definirProgressoGeral(int partes)
{
    m_partesGerais = partes;
    // A new overall total starts again from zero and is announced at once.
    m_feitasGerais = 0;
    emit progressoGeralAlterado(m_feitasGerais, m_partesGerais);
}

void ListaArquivos::avancarProgressoGeral()
{
    // The overall bar stops at its total, just as a row's bar does.
    if (m_feitasGerais >= m_partesGerais)
        return;
    ++m_feitasGerais;
    emit progressoGeralAlterado(m_feitasGerais, m_partesGerais);
}
