/*
 * Implements Interacao with Qt message boxes and a stack of TFrmAguarde wait windows. Plain
 * messages and yes/no questions both go through one helper. That helper parents the box to the
 * active window and turns carriage returns into line breaks. abrirAguarde pushes a new wait window
 * onto the stack. Advancing and closing always act on the most recent one, so nested waits close
 * from the inside out.
 */
#include "core/screens/InteracaoQt.h"

#include "core/screens/TFrmAguarde.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Icone::Nenhum, and any value outside the listed cases, falls through to NoIcon.
QMessageBox::Icon iconeDaCaixa(Icone icone)
{
    switch (icone) {
    case Icone::Informacao: return QMessageBox::Information;
    case Icone::Aviso: return QMessageBox::Warning;
    case Icone::Erro: return QMessageBox::Critical;
    case Icone::Pergunta: return QMessageBox::Question;
    case Icone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

// A box over the active window, so that it stays in front of the window that caused it.
int mostrarCaixa(const QString &titulo, const QString &texto, Icone icone,
                 QMessageBox::StandardButtons botoes, QMessageBox::StandardButton padrao)
{
    QMessageBox caixa(iconeDaCaixa(icone), titulo, InteracaoQt::textoDaCaixa(texto), botoes,
                      QApplication::activeWindow());
    caixa.setDefaultButton(padrao);
    return caixa.exec();
}

} // namespace

InteracaoQt::InteracaoQt() = default;

// Deletes any wait windows still open when this object goes; their destructors give back the busy
// pointer.
InteracaoQt::~InteracaoQt() { qDeleteAll(aguardes); }

QString InteracaoQt::textoDaCaixa(const QString &texto)
{
    QString r = texto;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // This runs after the "\r\n" pass, so a Windows break becomes one "\n" instead of two.
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

void InteracaoQt::mensagem(const QString &titulo, const QString &texto, Icone icone)
{
    mostrarCaixa(titulo, texto, icone, QMessageBox::Ok, QMessageBox::Ok);
}

bool InteracaoQt::perguntaSimNao(const QString &titulo, const QString &texto, Icone icone,
                                 RespostaPadrao padrao)
{
    // Any default answer other than Nao makes Yes the default button.
    const auto botaoPadrao = padrao == RespostaPadrao::Nao ? QMessageBox::No : QMessageBox::Yes;
    // Only Yes answers true; every other result of exec() counts as No.
    return mostrarCaixa(titulo, texto, icone, QMessageBox::Yes | QMessageBox::No, botaoPadrao)
           == QMessageBox::Yes;
}

void InteracaoQt::processarMensagensPendentes() { QCoreApplication::processEvents(); }

// Queued, so that a request made before the event loop runs (a deadlock while the main window
// shows) still ends the program once the loop starts.
void InteracaoQt::encerrarAplicacao()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void InteracaoQt::abrirAguarde(const QString &titulo, const QString &aviso, int partes)
{
    auto *janela = new TFrmAguarde;
    janela->preparar(titulo, aviso, partes);
    aguardes.append(janela);
    janela->show();
    // repaint() paints at once, because the caller may go on to long work without returning to the
    // event loop.
    janela->repaint();
}

void InteracaoQt::avancarAguarde()
{
    // With no wait window open the call does nothing, so an extra advance or close is harmless.
    if (!aguardes.isEmpty())
        aguardes.last()->avancar();
}

void InteracaoQt::fecharAguarde()
{
    if (!aguardes.isEmpty())
        delete aguardes.takeLast();
}
