/*
 * Draws the six state pictures of the file list and has the list use them. figuraEstado draws each
 * picture on a 32-point transparent pixmap the first time it is asked for, then keeps it for later
 * calls. DelegadoListaArquivos puts the picture of each row before its file name and, while a
 * row's progress role says so, paints a progress bar over the progress column.
 * configurarListaArquivos joins a view, the model and the delegate.
 */
#include "generator/screens/FigurasEstado.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QTreeView>
#include <array>

namespace {

constexpr int lado = 32;  // drawn at 32 points, shown smaller: the view scales it down cleanly

// A sheet of paper with a folded corner; `tinta` colours its outline.
void desenharFolha(QPainter &p, const QColor &tinta, const QColor &papel)
{
    // The sheet runs from (5,2) to (27,30); its top right corner is cut from (20,2) to (27,9), 7
    // points each way, which leaves room for the fold.
    QPainterPath folha;
    folha.moveTo(5, 2);
    folha.lineTo(20, 2);
    folha.lineTo(27, 9);
    folha.lineTo(27, 30);
    folha.lineTo(5, 30);
    folha.closeSubpath();
    p.setPen(QPen(tinta, 1.5));
    p.setBrush(papel);
    p.drawPath(folha);
    // The fold is drawn over the cut corner with the same pen.
    p.drawPolyline(QPolygonF({QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)}));
}

// Text lines on the sheet: `quantas` of them, in `cor`.
void desenharLinhas(QPainter &p, int quantas, const QColor &cor)
{
    p.setPen(QPen(cor, 2, Qt::SolidLine, Qt::RoundCap));
    // Lines are 4 points apart from y 13, and the last one is shorter; with quantas 3 they sit at
    // y 13, 17 and 21, and the one at 21 ends at x 17 instead of 23.
    for (int i = 0; i < quantas; ++i)
        p.drawLine(QPointF(9, 13 + 4 * i), QPointF(i == quantas - 1 ? 17 : 23, 13 + 4 * i));
}

// A round badge at the lower right corner, the sign drawn by `sinal` in white.
template <typename Sinal>
void desenharSelo(QPainter &p, const QColor &cor, Sinal sinal)
{
    // The badge is centred at (23,23) with radius 8.5, so it spans 14.5 to 31.5 and stays inside
    // the 32-point canvas; the white outline keeps it apart from the sheet under it.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(cor);
    p.drawEllipse(QPointF(23, 23), 8.5, 8.5);
    // The brush is cleared before `sinal` runs, so a closed shape in a sign is drawn as a ring and
    // not filled, as in the stop sign.
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    sinal(p);
}

void desenhar(QPainter &p, FiguraArquivo figura)
{
    const QColor cinza(110, 110, 110);
    switch (figura) {
    case FiguraArquivo::ComErros:  // a filled sheet with a red cross
        desenharFolha(p, cinza, Qt::white);
        desenharLinhas(p, 3, QColor(150, 150, 150));
        desenharSelo(p, QColor(200, 30, 30), [](QPainter &q) {
            q.drawLine(QPointF(19.5, 19.5), QPointF(26.5, 26.5));
            q.drawLine(QPointF(26.5, 19.5), QPointF(19.5, 26.5));
        });
        break;
    case FiguraArquivo::Sucesso:  // a filled sheet with a green tick
        desenharFolha(p, cinza, Qt::white);
        desenharLinhas(p, 3, QColor(150, 150, 150));
        desenharSelo(p, QColor(30, 140, 50), [](QPainter &q) {
            q.drawPolyline(QPolygonF({QPointF(19, 23), QPointF(22, 26.5), QPointF(27.5, 19.5)}));
        });
        break;
    case FiguraArquivo::SemRegistros:  // a blank sheet with an amber dash
        desenharFolha(p, cinza, Qt::white);
        desenharSelo(p, QColor(225, 150, 20), [](QPainter &q) { q.drawLine(QPointF(19, 23), QPointF(27, 23)); });
        break;
    case FiguraArquivo::Preenchendo:  // a sheet being filled, blue lines and a blue arrow
        desenharFolha(p, QColor(30, 90, 180), QColor(235, 243, 255));
        desenharLinhas(p, 2, QColor(30, 90, 180));
        desenharSelo(p, QColor(30, 90, 180), [](QPainter &q) {
            q.drawLine(QPointF(23, 18.5), QPointF(23, 27));
            q.drawPolyline(QPolygonF({QPointF(19.5, 23.5), QPointF(23, 27), QPointF(26.5, 23.5)}));
        });
        break;
    case FiguraArquivo::Cancelado:  // a stop sign
        desenharFolha(p, cinza, Qt::white);
        desenharLinhas(p, 2, QColor(150, 150, 150));
        desenharSelo(p, QColor(120, 0, 0), [](QPainter &q) {
            q.drawEllipse(QPointF(23, 23), 4.2, 4.2);
            q.drawLine(QPointF(20.2, 25.8), QPointF(25.8, 20.2));
        });
        break;
    case FiguraArquivo::NaoGerado:  // a faded sheet, struck through
        desenharFolha(p, QColor(180, 180, 180), QColor(245, 245, 245));
        p.setPen(QPen(QColor(150, 150, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
        // This is the only picture with no badge: a diagonal stroke crosses the pale sheet.
        p.drawLine(QPointF(6, 29), QPointF(27, 4));
        break;
    }
}

QIcon criarFigura(FiguraArquivo figura)
{
    // A new QPixmap holds undefined pixels, so it is filled with transparency before anything is
    // drawn on it.
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenhar(p, figura);
    // The painter is ended before the pixmap goes into the icon.
    p.end();
    return QIcon(imagem);
}

} // namespace

QIcon figuraEstado(FiguraArquivo figura)
{
    // One slot for each enum value, indexed by the value; `at` throws for a value outside 0..5.
    static std::array<QIcon, 6> figuras;
    QIcon &f = figuras.at(size_t(figura));
    // A slot is null until its first request, and the drawing is done only then.
    if (f.isNull())
        f = criarFigura(figura);
    return f;
}

void DelegadoListaArquivos::initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    // Only the file column gets a picture; the other columns keep their default look.
    if (indice.column() != ListaArquivos::ColArquivo)
        return;
    opcao->icon = figuraEstado(FiguraArquivo(indice.data(ListaArquivos::PapelFigura).toInt()));
    opcao->features |= QStyleOptionViewItem::HasDecoration;
    // The 32-point drawing is shown at 16 by 16.
    opcao->decorationSize = QSize(16, 16);
}

void DelegadoListaArquivos::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    // Cells outside the progress column, and progress cells whose row does not show a bar, are
    // painted normally.
    if (indice.column() != ListaArquivos::colunaProgresso
        || !indice.data(ListaArquivos::PapelProgressoVisivel).toBool()) {
        QStyledItemDelegate::paint(pintor, opcao, indice);
        return;
    }
    QStyleOptionProgressBar barra;
    barra.rect = opcao.rect.adjusted(2, 2, -2, -2);
    barra.minimum = 0;
    // With 0 parts the maximum becomes 1, so the bar is drawn empty and not as the busy animation.
    barra.maximum = qMax(1, indice.data(ListaArquivos::PapelPartes).toInt());
    barra.progress = indice.data(ListaArquivos::PapelFeitas).toInt();
    barra.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    const QWidget *widget = opcao.widget;
    // The view's own style is used when there is one, so the bar matches the view; otherwise the
    // application style is used.
    QStyle *estilo = widget ? widget->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ProgressBar, &barra, pintor, widget);
}

void configurarListaArquivos(QTreeView *visao, ListaArquivos *lista)
{
    visao->setModel(lista);
    // The delegate is parented to the view and is deleted with it.
    visao->setItemDelegate(new DelegadoListaArquivos(visao));
    visao->setRootIsDecorated(false);
    visao->setUniformRowHeights(true);
    visao->setSelectionBehavior(QAbstractItemView::SelectRows);
    visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    visao->header()->setStretchLastSection(false);
    // The file column takes the spare width, and the other columns keep their own sizes.
    visao->header()->setSectionResizeMode(ListaArquivos::ColArquivo, QHeaderView::Stretch);
    QObject::connect(lista, &QAbstractItemModel::rowsInserted, visao,
                     [visao, lista](const QModelIndex &, int, int ultima) { visao->scrollTo(lista->index(ultima, 0)); });
}
