#pragma once
// The search dialog of the person registry: every row of PR_PESSOAAM, filtered in memory as the
// user types (document or postal code beginning with the text; name or address containing it).
// "&Confirmar" or a double click chooses the current row.
#include "data/dataset/ClientDataSet.h"

#include <QDialog>
#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QTableWidget;

class TFrmLocPessoaAM : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLocPessoaAM(QWidget *pai = nullptr);

    QComboBox *const CbCampo;  // "Localizar Por"
    QLineEdit *const EdtTexto;
    QTableWidget *const Grade;

    // (TIPODOC, DOC) of the row chosen on confirmation.
    const std::optional<std::pair<int, QString>> &escolhida() const { return m_escolhida; }

    void filtrar();
    void confirmar();

private:
    void preencherGrade();

    ClientDataSet m_pessoas;
    std::optional<std::pair<int, QString>> m_escolhida;
};
