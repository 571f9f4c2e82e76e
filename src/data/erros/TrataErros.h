#pragma once
// Turning a database error text into messages the accounting staff can act on.
//
// The accounting database refuses a change with an English Firebird text (a violated foreign
// key, a duplicate key, a missing value, an unknown column, a deadlock) or with the text of one
// of the product's own exceptions. Every screen that saves through a dataset hands that text
// to Tratar_Erro, which only informs the user (and ends the program on a deadlock): the failed
// operation stays as the dataset left it.
#include <QString>

#include <functional>

// Shows, through the interaction interface, one box for each rule the text matches, in this
// order: deadlock (then the application is asked to end), a check that would leave a value
// below its cancellation, a foreign key, a duplicate key, a missing value, an unknown column,
// a database locked for maintenance; and "Ocorreram Problemas..." when none of them matched
// (or the locked-database report could not be made). Never raises.
void Tratar_Erro(const QString &Msg);

// A line feed followed by the characters of `Msg` from index `I` (counted from 0) up to and
// including the first double quote at or after it, or to the end when there is none:
// the name of the constraint that starts at `I`, with its closing quote.
QString Tratar_Erro_RETORNA(const QString &Msg, qsizetype I);

// The text with only the letters a to z upper-cased (accented letters keep their case), the
// rule the error texts are compared by.
QString maiusculasAZ(const QString &texto);

// The lock of the accounting database for maintenance, as CADCLI keeps it.
struct BloqueioBanco {
    QString BLOQBANCO;
    QString BLOQNOME;
    QString BLOQMSG;
};

// Reads the lock through a connection of its own to the year's database (VORN.INI: Ano,
// Servidor, DLL), closed before returning. Raises on any failure.
using LeitorBloqueioBanco = std::function<BloqueioBanco()>;
BloqueioBanco lerBloqueioBanco();

// Replaces the reader Tratar_Erro uses (tests); an empty function restores lerBloqueioBanco.
// Returns the previous one.
LeitorBloqueioBanco definirLeitorBloqueioBanco(LeitorBloqueioBanco leitor);
