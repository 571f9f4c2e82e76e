#pragma once
// A value that cannot be read as what its field asks for (a number, a date, a month).
// The message names both the value and the field type, so that a run stopped by it tells the
// user which value was wrong and where it was going.
#include "core/Erro.h"

class ErroConversao : public Erro {
public:
    // `tipo`: the type code or function that read the value ("V", "DTRACO", "PegaDia");
    // `esperado`: what the value should have been ("um número válido").
    ErroConversao(const QString &tipo, const QString &valor, const QString &esperado)
        : Erro(QStringLiteral("\"%1\" não é %2 (tipo \"%3\").").arg(valor, esperado, tipo)),
          codigo(tipo), texto(valor)
    {
    }
    const QString &tipo() const noexcept { return codigo; }
    const QString &valor() const noexcept { return texto; }

private:
    QString codigo;
    QString texto;
};
