#pragma once
// The program's exceptions. An error carries the text the user must see; the screens show it
// in the error dialog at the event boundary, varquel-cli prints it and exits with status 2.
// Subsystems derive their own kinds (database errors, conversion errors) from Erro.
#include <QByteArray>
#include <QString>
#include <exception>

class Erro : public std::exception {
public:
    explicit Erro(QString mensagem) : texto(std::move(mensagem)), utf8(texto.toUtf8()) {}
    const QString &mensagem() const noexcept { return texto; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString texto;
    QByteArray utf8;
};
