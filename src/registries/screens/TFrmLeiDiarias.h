#pragma once
// The daily-allowance laws, a modal window over the file "LeiDiarias2013.xml": an editable
// grid of the laws ("&Incluir" or Down on the last row adds one, Delete takes the current one
// out), "&Salvar" writes the whole list to the file, "Cancela&r" reads it again, "Sair (Esc)"
// closes. A file that cannot be read is told with its name and is not overwritten.
#include "data/dataset/ClientDataSet.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class TFrmLeiDiarias : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLeiDiarias(QWidget *pai = nullptr);

    QTableWidget *const Grade;
    QPushButton *const BtnIncluir, *const BtnSalvar, *const BtnCancelar, *const BtnSair;

    void FormShow();
    void BtnIncluirClick();
    void BtnSalvarClick();
    // Answers whether the entries are as the file has them (nothing was dropped unsaved).
    bool BtnCancelarClick();
    void excluirLinha();
    bool alterado() const { return m_alterado; }

    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void carregar();
    void mostrar(ClientDataSet &lista);
    void acrescentarLinha(const QStringList &valores);
    bool lerGrade(ClientDataSet &lista);

    QString m_arquivo;
    bool m_alterado = false;
    bool m_lido = false;  // the file was read: saving may replace it
    bool m_aberta = false;
};
