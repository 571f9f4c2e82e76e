#pragma once
// The shared "Aguarde...." wait window: borderless, always on top, centred on the screen, with
// a title, a notice and a progress bar counted in parts. While it is shown the mouse pointer is
// the busy pointer; when it hides the previous pointer returns.
//
// The engine does not use this class: it opens wait windows through Interacao (class Aguarde),
// which the desktop program's InteracaoQt turns into windows of this class.
#include <QWidget>

class QLabel;
class QProgressBar;

class TFrmAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAguarde(QWidget *pai = nullptr);
    ~TFrmAguarde() override;

    // Sets both labels and restarts the bar at 0 of `partes`.
    void preparar(const QString &titulo, const QString &aviso, int partes);
    void avancar();

    QLabel *lblTitulo;
    QLabel *LblAviso;
    QProgressBar *progresso;

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    void centralizar();
    void restaurarPonteiro();
    bool ponteiroTrocado = false;
};
