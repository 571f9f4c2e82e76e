#pragma once
// The Firebird client library, loaded at run time from the file the configuration names
// (VORN.INI key DLL), so that a missing library is a message to the user and not a program
// that cannot start. The declarations of <ibase.h> give the function types; nothing links
// against libfbclient.
#include "core/Erro.h"

#include <QString>
#include <ibase.h>
#include <memory>

// The library could not be loaded, or lacks a function this program calls.
class ErroBibliotecaCliente : public Erro {
public:
    using Erro::Erro;
};

// The classic ISC functions this program calls, one line each: the list declares the members
// and drives their look-up.
#define VARQUEL_FUNCOES_FIREBIRD(X)                                                       \
    X(isc_attach_database) X(isc_detach_database) X(isc_database_info)                    \
    X(isc_start_multiple) X(isc_commit_transaction) X(isc_rollback_transaction)           \
    X(isc_dsql_allocate_statement) X(isc_dsql_prepare) X(isc_dsql_describe)               \
    X(isc_dsql_describe_bind) X(isc_dsql_execute) X(isc_dsql_execute2) X(isc_dsql_fetch) \
    X(isc_dsql_free_statement) X(isc_dsql_sql_info)                                       \
    X(isc_open_blob2) X(isc_get_segment) X(isc_create_blob2) X(isc_put_segment)           \
    X(isc_close_blob) X(isc_cancel_blob) X(fb_interpret) X(isc_sqlcode) X(fb_sqlstate)

class BibliotecaCliente {
public:
    // The library of that file name (searched as dlopen searches), loaded once per process and
    // never unloaded (the embedded engine keeps threads inside it). Throws ErroBibliotecaCliente.
    static std::shared_ptr<const BibliotecaCliente> carregar(const QString &nomeArquivo);

#define VARQUEL_DECLARAR(f) decltype(&::f) f = nullptr;
    VARQUEL_FUNCOES_FIREBIRD(VARQUEL_DECLARAR)
#undef VARQUEL_DECLARAR

    const QString &nomeArquivo() const { return m_nome; }

private:
    explicit BibliotecaCliente(const QString &nomeArquivo);
    QString m_nome;
};
