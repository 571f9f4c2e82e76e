#pragma once
// Dimmed backgrounds for nested modal windows. A window shown through FormBackShowModal appears
// over a dark, partly transparent cover of the whole work area of the screen, so that the user
// sees which window is in charge. Up to five such levels can be stacked.
#include <QDialog>
#include <QTimer>

#include <exception>

class TFrmFundo : public QDialog {
    Q_OBJECT
public:
    static constexpr int NIVEIS = 5;

    // The background of one level (1 to 5) and the window to show over it.
    TFrmFundo(int nivel, QDialog *X);

    const int nivel;
    QDialog *const X;
    QTimer Timer;  // fires once after the background appears, to show X

    // The background of a level while it is in use; null when the level is free.
    static TFrmFundo *instancia(int nivel);

    // An error raised while X was shown, passed on once the background has closed.
    std::exception_ptr erro;

private:
    void TimerTimer();
};

// Shows `frm` modally over the first free background level and returns its result (the
// value of QDialog::done; 0 when closed without one). Answers 0 without showing anything when
// all five levels are in use. The caller keeps ownership of `frm` in every case.
int FormBackShowModal(QDialog &frm);
