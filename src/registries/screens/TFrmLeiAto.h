#pragma once
// The laws and acts registry (PR_LEIATO), a modal window. The grid shows every act with its
// court code; a click on "Excluído SIM-AM" or "Enviado TCE" toggles the mark; "&Excluir" takes
// the current act out. Every change stays in the grid until "&Confirmar" saves them all in one
// transaction ("Cancela&r" drops them). "&Atualizar Dados" refreshes the registry from the
// product's registers; the filters apply on "&Pesquisar".
#include "maintenance/grade/GradeManutencao.h"

#include <QDialog>

class ModeloGrade;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class TFrmLeiAto : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLeiAto(QWidget *pai = nullptr);

    GradeManutencao &grade() { return m_grade; }

    QComboBox *const CbTipo, *const CbEscopo, *const CbCadastro;
    QLineEdit *const EdtVornCodigo;
    QTableView *const Grade;
    QCheckBox *const ChkMarcarTodos;
    QPushButton *const BtnPesquisar, *const BtnAtualizar, *const BtnExcluir, *const BtnConfirmar,
        *const BtnCancelar, *const BtnFechar;

    void FormShow();
    void BtnAtualizarClick();
    void BtnPesquisarClick();
    void BtnExcluirClick();
    void BtnConfirmarClick();
    void BtnCancelarClick();
    void ChkMarcarTodosClick();
    // The grid's current row (1-based; 0 when none).
    int linhaAtual() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *criarFiltros();
    QWidget *criarBotoes();
    void atualizarRegistro();
    void ATUALIZA_COMBOS();
    void mostrar();

    GradeManutencao m_grade;
    ModeloGrade *m_modelo;
    bool m_aberta = false;
};
