#pragma once
// The bank account on which the court wants a movement reported.
#include <QString>

class ConexaoFirebird;

// The court wants the movements of an application (investment) account reported on the
// checking account it belongs to. When `CC` is an application account (DESCON.BALCO beginning
// '3114') of the entity whose court code is `pessoa`, not closed before the year of the
// database, the result is the open checking account of that entity with the same CONTAC;
// otherwise `CC` itself. Either way without "-" and ".".
QString Retorna_ContaCMovimento(ConexaoFirebird &conexao, const QString &pessoa, const QString &CC);
