#pragma once
// The other laws and documents of the product (CAD_LEISDIVERSAS), a modal window: a read-only
// grid of the laws and the fields of the current one. "&Incluir" and "&Alterar" open the fields
// for typing, "&Confirmar" checks and saves in one transaction, "Cancela&r" (the close button
// while typing) drops what was typed; "&Excluir" deletes the law with its attached document.
#include "data/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFrmLeisDiversas : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLeisDiversas(QWidget *pai = nullptr);

    QTableWidget *const Grade;
    QLineEdit *const EdtLei, *const EdtDtLei, *const EdtAnoLei, *const EdtDtPub, *const EdtAnoIni,
        *const EdtDtEnvio, *const EdtDtAprov, *const EdtVeicPub, *const EdtDescrAnexo;
    QPlainTextEdit *const MemoJustifica;
    QComboBox *const CbModulo, *const CbTipoAnexo;
    QPushButton *const BtnIncluir, *const BtnAlterar, *const BtnExcluir, *const BtnPrimeiro, *const BtnAnterior,
        *const BtnProximo, *const BtnUltimo, *const BtnConfirmar, *const BtnFechar;

    ClientDataSet &leis() { return m_leis; }
    bool emEdicao() const { return m_modo != Modo::Navegando; }

    void FormShow();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnConfirmarClick();
    // "Fecha&r", or "Cancela&r" while typing.
    void BtnFecharClick();
    void irPara(int linha);

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    enum class Modo { Navegando, Incluindo, Alterando };
    QWidget *criarCampos();
    QWidget *criarBotoes();
    void reabrir();
    void preencherGrade();
    void mostrarLei();
    void habilitar(Modo modo);
    void gravarCampos();
    QList<QWidget *> camposDeDados() const;

    ClientDataSet m_leis;
    Modo m_modo = Modo::Navegando;
    bool m_aberta = false;
};
