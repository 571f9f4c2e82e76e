#pragma once
// Edits bound to the fields of a dataset's current row: they show the row and, on request,
// write back what the user changed. Only fields whose text changed are written, so a field
// nobody touched keeps its value exactly (NULL stays NULL).
#include <QList>
#include <QString>

class ClientDataSet;
class QWidget;

class LigacaoCampos {
public:
    // `controle` is a QLineEdit or a QComboBox.
    void ligar(QWidget *controle, const QString &campo);

    // Shows the current row of `cds` (empty when it has no row or lacks the field).
    void carregar(const ClientDataSet &cds);
    // Writes the changed texts to the current row, which must be in an edit or insert.
    // An empty text writes NULL.
    void gravar(ClientDataSet &cds) const;

private:
    struct Ligacao {
        QWidget *controle;
        QString campo;
        QString mostrado;  // text as loaded, to tell what the user changed
    };
    static QString texto(const QWidget *controle);
    static void mostrar(QWidget *controle, const QString &texto);
    QList<Ligacao> ligacoes;
};
