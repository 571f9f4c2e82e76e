#pragma once
// A connection (attachment) to one Firebird database, SQL dialect 3.
//
// A location that is a plain path ("/dados/ARQ2014/VORN2014.FDB") opens the file in this
// process through the embedded engine; "host:path" goes to the server on that host.
//
// Transactions: every operation on the connection (executar, a Comando, a dataset's query or
// its apply of changes) runs in the connection's active Transacao when there is one, and
// otherwise in a transaction of its own that is committed when it ends (auto-commit), so a
// statement outside an explicit transaction stays done whatever fails after it. All
// transactions are read committed, record version, waiting on locks.
#include "data/firebird/Valor.h"

#include <QString>
#include <functional>
#include <ibase.h>
#include <memory>

class BibliotecaCliente;
class Transacao;

struct ParametrosConexao {
    QString bibliotecaCliente = QStringLiteral("libfbclient.so.2");  // file loaded with dlopen
    QString banco;              // "path" or "host:path"
    QString usuario;            // from the configuration, never a literal of the code
    QString senha;
    QString papel;              // role; empty for none
    QString conjuntoCaracteres = QStringLiteral("WIN1252");  // lc_ctype; empty = NONE
    // Where `banco` came from, for the message of a failed attach ("chaves Ano (2014) ... do
    // VORN.INI em ..."); empty when it came from elsewhere.
    QString origem;
};

// On-disk structure version of a database: 12.0 for a database created by Firebird 3.
struct VersaoOds {
    int maior = 0;
    int menor = 0;
    QString texto() const { return QStringLiteral("%1.%2").arg(maior).arg(menor); }  // "12.0"
};

class ConexaoFirebird {
public:
    ConexaoFirebird() = default;
    explicit ConexaoFirebird(ParametrosConexao parametros);
    ~ConexaoFirebird();  // rolls back an active transaction and detaches
    ConexaoFirebird(const ConexaoFirebird &) = delete;
    ConexaoFirebird &operator=(const ConexaoFirebird &) = delete;

    const ParametrosConexao &parametros() const { return m_parametros; }
    // Only while disconnected (throws Erro otherwise).
    void definirParametros(ParametrosConexao parametros);
    // Runs right before every attach, e.g. to read the configuration and set the parameters.
    void definirAntesDeConectar(std::function<void(ConexaoFirebird &)> passo);

    // Attaches (no-op when connected). Throws ErroBibliotecaCliente when the client library
    // cannot be loaded, ErroFirebird when the database refuses: a missing database file, a
    // file that is not a Firebird database or is damaged, or a database another program holds
    // in local mode get a message that says what to do, the engine's text after it.
    void conectar();
    // Rolls back the active transaction, if any, and detaches (no-op when disconnected).
    void desconectar();
    bool conectado() const { return m_banco != 0; }

    // Runs one statement that returns no rows (INSERT, UPDATE, DELETE, DDL, SET GENERATOR...),
    // with "?" parameters, connecting first when needed. Returns the rows it changed.
    qint64 executar(const QString &sql, const Valores &parametros = {});

    VersaoOds versaoOds();

    Transacao *transacaoAtiva() const { return m_transacaoAtiva; }

    // For the classes of this layer.
    void garantirConexao() { if (!conectado()) conectar(); }
    const BibliotecaCliente &biblioteca() const { return *m_biblioteca; }
    isc_db_handle *handle() { return &m_banco; }
    // Changes at every attach, so that a prepared statement knows its handle is gone.
    quint64 geracao() const { return m_geracao; }

private:
    friend class Transacao;
    QByteArray blocoParametros() const;

    ParametrosConexao m_parametros;
    std::function<void(ConexaoFirebird &)> m_antesDeConectar;
    std::shared_ptr<const BibliotecaCliente> m_biblioteca;
    isc_db_handle m_banco = 0;
    quint64 m_geracao = 0;
    Transacao *m_transacaoAtiva = nullptr;
};
