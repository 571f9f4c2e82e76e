#pragma once
// A scoped explicit transaction: while it is active, every operation on its connection runs
// in it; it rolls back on destruction unless it was committed.
//
//     Transacao t(conexao);
//     conexao.executar("UPDATE ...");
//     comando.executar({...});
//     t.confirmar();
#include <ibase.h>

class ConexaoFirebird;

// What a statement does on a row another transaction holds: wait until that one ends (every
// transaction of the program), or fail at once with a lock conflict (a claim that must not
// queue behind another workstation).
enum class EsperaBloqueio { Esperar, NaoEsperar };

class Transacao {
public:
    // Connects when needed and begins. Throws Erro when the connection already has an active
    // transaction (one at a time per connection).
    explicit Transacao(ConexaoFirebird &conexao, EsperaBloqueio espera = EsperaBloqueio::Esperar);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    void confirmar();  // commit
    void desfazer();   // roll back
    bool ativa() const { return m_handle != 0; }
    ConexaoFirebird &conexao() const { return m_conexao; }
    isc_tr_handle *handle() { return &m_handle; }

private:
    friend class ConexaoFirebird;
    void encerrar(bool confirmando);

    ConexaoFirebird &m_conexao;
    isc_tr_handle m_handle = 0;
};

// The transaction an operation runs in: the connection's active one, or one of its own that
// concluir() commits (and the destructor rolls back when the operation failed before).
class TransacaoDaOperacao {
public:
    explicit TransacaoDaOperacao(ConexaoFirebird &conexao);
    ~TransacaoDaOperacao();
    TransacaoDaOperacao(const TransacaoDaOperacao &) = delete;
    TransacaoDaOperacao &operator=(const TransacaoDaOperacao &) = delete;

    isc_tr_handle *handle() { return m_handle; }
    bool propria() const { return m_handle == &m_propria; }
    void concluir();

private:
    ConexaoFirebird &m_conexao;
    isc_tr_handle m_propria = 0;
    isc_tr_handle *m_handle;
};

// Low-level steps shared by both: begin with the program's isolation, commit or roll back.
void iniciarTransacao(ConexaoFirebird &conexao, isc_tr_handle *handle,
                      EsperaBloqueio espera = EsperaBloqueio::Esperar);
void concluirTransacao(ConexaoFirebird &conexao, isc_tr_handle *handle, bool confirmando);
