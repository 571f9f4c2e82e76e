#pragma once
// The tree of the application-code search: a group node ("group   group name") whenever that
// text changes from the previous row, and under it one node per code ("group code   code name").
// The rows are ordered by group and code first.
#include <QList>
#include <QString>

class ClientDataSet;

struct NoVinculo {
    QString texto;
    QString vingrupo;
    QString vincodigo;  // empty for a group node
    QList<NoVinculo> codigos;  // group nodes only
};

// Orders `cds` by VINGRUPO;VINCODIGO and builds the tree.
QList<NoVinculo> arvoreVinculos(ClientDataSet &cds);
