/*
 * Loads the Firebird client library with dlopen and fills each function pointer listed in
 * VARQUEL_FUNCOES_FIREBIRD by looking up its name with dlsym. carregar keeps one instance per file
 * name for the whole process and returns shared pointers to it.
 */
#include "data/firebird/BibliotecaCliente.h"

#include <QHash>
#include <dlfcn.h>
#include <mutex>

BibliotecaCliente::BibliotecaCliente(const QString &nomeArquivo) : m_nome(nomeArquivo)
{
    // RTLD_NOW resolves the library's own symbols at load time, so a broken library fails here and
    // not at a later call. RTLD_LOCAL keeps its symbols out of the global namespace.
    void *modulo = dlopen(nomeArquivo.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo)
        throw ErroBibliotecaCliente(QStringLiteral("Biblioteca cliente do Firebird não carregada: %1 (%2)")
                                        .arg(nomeArquivo, QString::fromLocal8Bit(dlerror())));
// Expands once per listed function. The name, as a string, is looked up and cast to the member's
// declared pointer type. The first name that is missing throws, and the message names it.
#define VARQUEL_RESOLVER(f)                                                                       \
    f = reinterpret_cast<decltype(f)>(dlsym(modulo, #f));                                         \
    if (!f)                                                                                       \
        throw ErroBibliotecaCliente(                                                              \
            QStringLiteral("Biblioteca cliente do Firebird sem a função %1: %2").arg(#f, nomeArquivo));
    VARQUEL_FUNCOES_FIREBIRD(VARQUEL_RESOLVER)
#undef VARQUEL_RESOLVER
}

std::shared_ptr<const BibliotecaCliente> BibliotecaCliente::carregar(const QString &nomeArquivo)
{
    static std::mutex trava;
    static QHash<QString, std::shared_ptr<const BibliotecaCliente>> carregadas;
    std::lock_guard guarda(trava);
    // operator[] inserts an empty pointer for a new name, and reset fills it only when
    // construction succeeds. A failed load therefore leaves an empty entry, and the next call with
    // that name tries again.
    auto &b = carregadas[nomeArquivo];
    if (!b)
        b.reset(new BibliotecaCliente(nomeArquivo));
    return b;
}
