#pragma once
// The six state pictures of the file list and how the list draws its rows: the picture before
// the file name, the row's progress bar over its "Status" cell while the file is written.
#include "generator/ListaArquivos.h"

#include <QIcon>
#include <QStyledItemDelegate>

class QTreeView;

// The picture of a state, drawn once and kept.
QIcon figuraEstado(FiguraArquivo figura);

class DelegadoListaArquivos : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override;
};

// Shows `lista` in `visao` with the pictures and bars, scrolling to every new row.
void configurarListaArquivos(QTreeView *visao, ListaArquivos *lista);
