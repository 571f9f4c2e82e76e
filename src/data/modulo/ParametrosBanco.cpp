/*
 * Builds the Firebird connection settings from VORN.INI: the client library, the login from
 * section VARQUEL2013 with built-in defaults, and the year's database path from section VORN. Each
 * call rereads the file, and the library check only loads the library and unloads it again.
 */
#include "data/modulo/ParametrosBanco.h"

#include "core/config/CaminhoDB.h"
#include "core/config/VornIni.h"

#include <dlfcn.h>

namespace {
const QString secaoVorn = QStringLiteral("VORN");
const QString secaoPrograma = QStringLiteral("VARQUEL2013");
} // namespace

QString bibliotecaClientePadrao() { return QStringLiteral("libfbclient.so.2"); }

QString bibliotecaClienteConfigurada(const QString &padrao)
{
    const QString dll = lerVornIni(secaoVorn, QStringLiteral("DLL")).trimmed();
    return dll.isEmpty() ? padrao : dll;
}

ParametrosConexao parametrosConexao(const QString &banco, const QString &bibliotecaCliente,
                                    const QString &conjuntoCaracteres)
{
    ParametrosConexao p;
    p.bibliotecaCliente = bibliotecaCliente;
    p.banco = banco;
    p.usuario = lerVornIni(secaoPrograma, QStringLiteral("USUARIO_BANCO"), QStringLiteral("QDLWRTX5"));
    p.senha = lerVornIni(secaoPrograma, QStringLiteral("SENHA_BANCO"), QStringLiteral("mbek"));
    p.papel = QStringLiteral("RoleName");
    p.conjuntoCaracteres = conjuntoCaracteres;
    p.origem = chavesDoCaminhoDB();
    return p;
}

QString localBancoDoExercicio()
{
    exigirVornIni();
    // The year goes into the file name as read, so Ano "2014" gives CaminhoDB("B") +
    // "VORN2014.FDB".
    const QString ano = lerVornIni(secaoVorn, QStringLiteral("Ano"));
    return CaminhoDB(QStringLiteral("B")) + QStringLiteral("VORN") + ano + QStringLiteral(".FDB");
}

bool bibliotecaClienteDisponivel(const QString &bibliotecaCliente)
{
    // RTLD_NOW resolves every symbol at load, so a library with missing dependencies also counts
    // as unavailable.
    void *h = dlopen(bibliotecaCliente.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return false;
    dlclose(h);
    return true;
}
