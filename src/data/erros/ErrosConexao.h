#pragma once
// Why the program could not reach a database, said so that the user can act on it. A fresh
// installation meets a few causes again and again: a path built from VORN.INI that leads to
// no file, a file that is not a Firebird database (or is damaged), a database that another
// program holds open in local mode, a client library that is not installed. Each gets a
// Portuguese message naming what was sought and where it came from; the engine's own text
// follows as detail.
#include <QString>

class ErroFirebird;
struct ParametrosConexao;

// The message of a failed attach to `parametros.banco`: the cause in words when it is one of
// the known ones, the engine's text after "Detalhe do Firebird:"; the engine's text alone
// for any other cause.
QString explicarFalhaAoConectar(const ErroFirebird &erro, const ParametrosConexao &parametros);

// The message for a client library that cannot be loaded: the library sought, the VORN.INI
// key DLL that names it, what to do, and the loader's own text as detail.
QString mensagemBibliotecaClienteAusente(const QString &biblioteca);
