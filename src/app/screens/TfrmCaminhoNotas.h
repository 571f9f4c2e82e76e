#pragma once
// The choice of the text viewer: the program with which the monthly generator's file list opens
// a generated file on a double click. Stored as BLOCO_NOTAS of section VARQUEL2013 in VORN.INI.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCaminhoNotas(QWidget *pai = nullptr);

    QLineEdit *const edCaminho;
    QPushButton *const btnAbrir;
    QPushButton *const btnOK;

    void FormShow();
    void btnAbrirClick();
    void btnOKClick();

protected:
    void showEvent(QShowEvent *evento) override;
};
