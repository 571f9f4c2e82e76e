/*
 * Shows a dialog modally over a dim, frameless background that covers the primary screen's
 * available area. FormBackShowModal takes the lowest free level and enters the background's own
 * modal loop. The background's single-shot timer then runs the dialog from inside that loop. The
 * dialog's result closes the background and is returned; an exception the dialog throws is kept
 * and rethrown once the loop ends.
 */
#include "app/screens/TFrmFundo.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Slot i holds the level i+1 background while it is shown. With all slots taken, FormBackShowModal
// shows nothing and returns 0.
TFrmFundo *niveis[TFrmFundo::NIVEIS] = {};

int primeiroNivelLivre()
{
    for (int i = 0; i < TFrmFundo::NIVEIS; ++i)
        if (!niveis[i])
            return i + 1;
    return 0;
}

} // namespace

TFrmFundo::TFrmFundo(int nivel_, QDialog *X_)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), nivel(nivel_), X(X_)
{
    setObjectName(QStringLiteral("FrmFundo%1").arg(nivel));
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(64, 64, 64); }"));
    setWindowOpacity(200.0 / 255.0);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    Timer.setSingleShot(true);
    Timer.setInterval(nivel == NIVEIS ? 50 : 100);
    connect(&Timer, &QTimer::timeout, this, &TFrmFundo::TimerTimer);
}

TFrmFundo *TFrmFundo::instancia(int nivel)
{
    return nivel >= 1 && nivel <= NIVEIS ? niveis[nivel - 1] : nullptr;
}

// Shows X once the background is up; its result ends the background's own modal loop.
void TFrmFundo::TimerTimer()
{
    Timer.stop();
    int resultado = 0;
    try {
        resultado = X->exec();
    } catch (...) {
        erro = std::current_exception();  // no exception may cross the event loop
    }
    done(resultado);
}

int FormBackShowModal(QDialog &frm)
{
    const int nivel = primeiroNivelLivre();
    if (nivel == 0)
        return 0;
    TFrmFundo fundo(nivel, &frm);
    niveis[nivel - 1] = &fundo;
    fundo.Timer.start();
    const int resultado = fundo.exec();
    // The slot is freed before any rethrow, so a failing dialog does not keep its level taken.
    niveis[nivel - 1] = nullptr;
    if (fundo.erro)
        std::rethrow_exception(fundo.erro);
    return resultado;
}
