#pragma once
// The official publication organs of the entities (PR_ORGAOOFICIAL), a child window of the
// main window: the fields of the current organ above a read-only grid of all of them.
// "&Inserir" and "&Alterar" open the fields, "&Confirmar" checks and saves in one transaction,
// "Cancela&r" drops what was typed, "&Excluir" deletes the current organ.
#include "data/dataset/ClientDataSet.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFrmOrgaoOficial : public QWidget {
    Q_OBJECT
public:
    explicit TFrmOrgaoOficial(QWidget *pai = nullptr);

    QLineEdit *const EdtIdPessoa, *const EdtCodigo, *const EdtCodif, *const EdtDtIni, *const EdtProcLic,
        *const EdtLei, *const EdtAnoLei, *const EdtDtLei, *const EdtObs;
    QLabel *const LblNome;
    QComboBox *const CbTipoOrgao;
    QTableWidget *const Grade;
    QPushButton *const BtnInserir, *const BtnAlterar, *const BtnExcluir, *const BtnFornecedor, *const BtnConfirmar,
        *const BtnCancelar, *const BtnFechar;

    ClientDataSet &orgaos() { return m_orgaos; }
    bool emEdicao() const { return m_modo != Modo::Navegando; }

    void FormShow();
    void BtnInserirClick();
    void BtnAlterarClick();
    void BtnConfirmarClick();
    void BtnCancelarClick();
    void BtnExcluirClick();
    void BtnFornecedorClick();
    // Leaving the process number: the process is looked up (see conferirLicitacao).
    void EdtProcLicExit();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    enum class Modo { Navegando, Inserindo, Alterando };
    QWidget *criarCampos();
    QWidget *criarBotoes();
    void reabrir();
    void preencherGrade();
    void mostrarOrgao();
    void habilitar(Modo modo);
    void gravarCampos();

    ClientDataSet m_orgaos;
    Modo m_modo = Modo::Navegando;
    QString m_numlic;  // the process chosen for the organ being typed
    bool m_aberta = false;
};
