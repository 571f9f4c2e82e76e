#pragma once
// The release dialog of the sequence lock: shows the challenge and today's date, takes the
// release key in a masked field that turns letters to upper case. "Liberar" accepts, "Cancelar"
// rejects; the key is checked by whoever opened it.
#include <QDialog>

class QLabel;
class QLineEdit;

class TFrmSenhaTrava : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSenhaTrava(int desafio, QWidget *pai = nullptr);

    QLabel *const LblId;
    QLineEdit *const EdtChave;
    QLabel *const LblData;

    QString chave() const;

protected:
    void showEvent(QShowEvent *evento) override;
};
