#pragma once
// "Trava Atualização de Sequências": the month up to which the chronological numbers are
// frozen. Moving the lock forward asks for a confirmation; moving it back or removing it asks
// for a release key in TFrmSenhaTrava.
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

class TFrmTrava : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrava(QWidget *pai = nullptr);

    QComboBox *const cbMes;   // "Não Utiliza", then the months
    QPushButton *const BtnConfirmar;
    QPushButton *const BtnFechar;

    // Shows the release dialog for a challenge and answers the typed key, or nothing when the
    // user cancelled (a test may replace it).
    std::function<std::optional<QString>(int desafio)> pedirChave;

    void FormShow();
    void BtnConfirmarClick();

protected:
    void showEvent(QShowEvent *evento) override;
};
