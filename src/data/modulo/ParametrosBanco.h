#pragma once
// Settings shared by every connection of the program to the accounting databases: the client
// library, the user name and password, the character set. They come from VORN.INI at each
// connection, so an edit of the file takes effect at the next one.
#include "data/firebird/ConexaoFirebird.h"

#include <QString>

// The client library named by VORN.INI key DLL, or `padrao` when the key is blank.
QString bibliotecaClienteConfigurada(const QString &padrao);

// The default client library of this platform (the role fbclient.dll plays on Windows).
QString bibliotecaClientePadrao();

// Connection settings for the database at `banco` ("path" or "host:path"), with the user name
// and password of the program's settings (section VARQUEL2013, keys USUARIO_BANCO and
// SENHA_BANCO, whose defaults are the accounting product's service login).
ParametrosConexao parametrosConexao(const QString &banco, const QString &bibliotecaCliente,
                                    const QString &conjuntoCaracteres = QStringLiteral("WIN1252"));

// The location of the year's database: CaminhoDB("B") + "VORN" + Ano + ".FDB".
QString localBancoDoExercicio();

// True when the client library can be loaded. Its absence plays the part of the missing
// database driver: the program cannot work without it.
bool bibliotecaClienteDisponivel(const QString &bibliotecaCliente);
