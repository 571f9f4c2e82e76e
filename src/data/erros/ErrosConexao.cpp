/*
 * Turns a failed Firebird attach into a user message by testing the engine's status codes against
 * three known causes in a fixed order. It also builds the message for a client library that will
 * not load, using the dynamic loader's own error text.
 */
#include "data/erros/ErrosConexao.h"

#include "core/config/VornIni.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/modulo/ParametrosBanco.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <dlfcn.h>

namespace {

// "servidor:caminho" goes to a server; a plain path ("/dados/x.fdb", "C:\dados\x.fdb") is
// opened by the embedded engine of this process.
bool bancoLocal(const QString &banco)
{
    // "srv:/dados/x.fdb" has its colon at 3 and is remote. "C:\dados\x.fdb" has it at 1 (a drive
    // letter), and "/dados/a:b.fdb" starts with "/", so both are local.
    const qsizetype doisPontos = banco.indexOf(QLatin1Char(':'));
    return doisPontos < 0 || doisPontos == 1 || banco.startsWith(QLatin1Char('/'));
}

bool arquivoAusente(const ErroFirebird &e, const QString &banco)
{
    // Both I/O codes are required. The file is then checked on disk only for a local path, since a
    // server's path cannot be seen from here.
    if (!e.temCodigo(isc_io_error) || !e.temCodigo(isc_io_open_err))
        return false;
    return e.erroSistema() == ENOENT || (bancoLocal(banco) && !QFileInfo::exists(banco));
}

// A file that the engine opened but could not read as a database: not one, cut short (a read
// error such as "File size is less than expected") or damaged.
bool naoEhBancoOuDanificado(const ErroFirebird &e)
{
    if (e.temCodigo(isc_bad_db_format) || e.temCodigo(isc_wrong_ods) || e.temCodigo(isc_db_corrupt)
        || e.temCodigo(isc_bug_check))
        return true;
    // An I/O error without the open, access or already-opened codes means the file opened but
    // reading it failed.
    return e.temCodigo(isc_io_error) && !e.temCodigo(isc_io_open_err) && !e.temCodigo(isc_io_access_err)
           && !e.temCodigo(isc_already_opened);
}

bool emUsoNoModoLocal(const ErroFirebird &e, const QString &banco)
{
    return bancoLocal(banco) && e.temCodigo(isc_already_opened);
}

// "Esse caminho é montado com as chaves ...: " when the location came from VORN.INI.
QString deOndeVem(const ParametrosConexao &p)
{
    // Empty origem gives an empty string; otherwise the sentence ends in "\r", the line break
    // these messages use.
    return p.origem.isEmpty() ? QString() : QStringLiteral("Esse caminho é montado com as ") + p.origem + QStringLiteral(".\r");
}

} // namespace

QString explicarFalhaAoConectar(const ErroFirebird &erro, const ParametrosConexao &p)
{
    const QString banco = QDir::toNativeSeparators(p.banco);
    QString causa;
    // Causes are tried in this order and the first match wins. The disk check uses the raw
    // p.banco, not the native-separator form shown to the user.
    if (arquivoAusente(erro, p.banco)) {
        causa = QStringLiteral("A base de dados não foi encontrada: %1.\r").arg(banco) + deOndeVem(p)
                + QStringLiteral("Corrija essas chaves para que o caminho leve à base do exercício.");
    } else if (naoEhBancoOuDanificado(erro)) {
        causa = QStringLiteral("O arquivo %1 não é uma base de dados Firebird ou está danificado.\r").arg(banco)
                + deOndeVem(p)
                + QStringLiteral("Confira se o caminho leva à base do exercício; se leva, restaure a última cópia de "
                                 "segurança da base.");
    } else if (emUsoNoModoLocal(erro, p.banco)) {
        causa = QStringLiteral("A base de dados %1 está em uso por outro programa.\r").arg(banco)
                + QStringLiteral("No modo local (chave Servidor vazia na seção [VORN] do VORN.INI) só um programa por vez "
                                 "abre a base: feche o outro programa (o sistema VORN, outra cópia do Varquel) ou "
                                 "informe na chave Servidor o servidor Firebird que guarda a base.");
    }
    if (causa.isEmpty())
        return erro.mensagem();
    return causa + QStringLiteral("\r\rDetalhe do Firebird:\r") + erro.mensagem();
}

QString mensagemBibliotecaClienteAusente(const QString &biblioteca)
{
    QString detalhe;
    // RTLD_NOW resolves every symbol at load, so a library with missing dependencies also fails
    // here. On success the handle is closed at once and no detail is added.
    if (void *h = dlopen(biblioteca.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL))
        dlclose(h);
    else
        detalhe = QString::fromLocal8Bit(dlerror());
    QString texto = QStringLiteral("A biblioteca cliente do Firebird não foi encontrada: %1.\r"
                                   "O programa usa a biblioteca da chave DLL da seção [VORN] do VORN.INI (%2); com a "
                                   "chave vazia, %3.\r"
                                   "Instale o cliente do Firebird (pacote libfbclient2) ou corrija a chave DLL.\r\r"
                                   "O Sistema será finalizado.")
                        .arg(biblioteca, QDir::toNativeSeparators(caminhoVornIni()), bibliotecaClientePadrao());
    if (!detalhe.isEmpty())
        texto += QStringLiteral("\r\rDetalhe: ") + detalhe;
    return texto;
}
