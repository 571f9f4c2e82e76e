/*
 * Begins, commits and rolls back Firebird transactions for one connection. Transacao registers
 * itself as the connection's active transaction until confirmar, desfazer or its destructor ends
 * it; TransacaoDaOperacao borrows that handle when one is active and otherwise starts its own,
 * which only it commits or rolls back.
 */
#include "data/firebird/Transacao.h"

#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"

namespace {

// Read committed, record version, wait on locks, read-write: other workstations' committed
// work is seen and rows they hold are waited for.
const char blocoTransacao[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                               isc_tpb_rec_version, isc_tpb_wait};
const char blocoSemEspera[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                               isc_tpb_rec_version, isc_tpb_nowait};

// The layout isc_start_multiple expects for each database of the transaction.
struct BlocoInicio {
    isc_db_handle *banco;
    long tamanho;
    const char *parametros;
};

}  // namespace

void iniciarTransacao(ConexaoFirebird &conexao, isc_tr_handle *handle, EsperaBloqueio espera)
{
    // Connects first, since the block below needs a valid attachment handle.
    conexao.garantirConexao();
    // Both blocks share one size so the single length given below fits either.
    static_assert(sizeof blocoTransacao == sizeof blocoSemEspera);
    BlocoInicio bloco{conexao.handle(), sizeof blocoTransacao,
                      espera == EsperaBloqueio::Esperar ? blocoTransacao : blocoSemEspera};
    ISC_STATUS_ARRAY status;
    conexao.biblioteca().isc_start_multiple(status, handle, 1, &bloco);
    verificarStatus(conexao.biblioteca(), status);
}

void concluirTransacao(ConexaoFirebird &conexao, isc_tr_handle *handle, bool confirmando)
{
    ISC_STATUS_ARRAY status;
    const auto &fb = conexao.biblioteca();
    if (confirmando)
        fb.isc_commit_transaction(status, handle);
    else
        fb.isc_rollback_transaction(status, handle);
    verificarStatus(fb, status);
}

Transacao::Transacao(ConexaoFirebird &conexao, EsperaBloqueio espera) : m_conexao(conexao)
{
    if (conexao.transacaoAtiva())
        throw Erro(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    iniciarTransacao(conexao, &m_handle, espera);
    conexao.m_transacaoAtiva = this;
}

Transacao::~Transacao()
{
    if (!ativa())
        return;
    try {
        encerrar(false);
    } catch (const Erro &) {
        // Nothing to do: the engine rolls back what a lost attachment leaves open.
    }
}

void Transacao::confirmar()
{
    encerrar(true);
}

void Transacao::desfazer()
{
    encerrar(false);
}

void Transacao::encerrar(bool confirmando)
{
    if (!ativa())
        throw Erro(QStringLiteral("A transação já foi encerrada."));
    // Unregistered before the server call, so the connection forgets this transaction even when
    // ending it fails.
    m_conexao.m_transacaoAtiva = nullptr;
    // A successful commit or rollback sets the handle to zero; an unchanged handle after a failure
    // means the transaction is still open.
    const isc_tr_handle antes = m_handle;
    try {
        concluirTransacao(m_conexao, &m_handle, confirmando);
    } catch (...) {
        // A failed commit leaves the transaction open: roll it back so the connection is usable.
        if (confirmando && m_handle == antes) {
            ISC_STATUS_ARRAY status;
            m_conexao.biblioteca().isc_rollback_transaction(status, &m_handle);
        }
        // Zeroed whatever the rollback did, so ativa() is false and the destructor does not try
        // again.
        m_handle = 0;
        throw;
    }
}

TransacaoDaOperacao::TransacaoDaOperacao(ConexaoFirebird &conexao)
    : m_conexao(conexao), m_handle(&m_propria)
{
    if (Transacao *ativa = conexao.transacaoAtiva())
        m_handle = ativa->handle();
    else
        iniciarTransacao(conexao, &m_propria);
}

TransacaoDaOperacao::~TransacaoDaOperacao()
{
    // After a successful concluir() the handle is already zero, so only an operation that failed
    // or never concluded is rolled back here; its status is ignored.
    if (propria() && m_propria != 0) {
        ISC_STATUS_ARRAY status;
        m_conexao.biblioteca().isc_rollback_transaction(status, &m_propria);
    }
}

void TransacaoDaOperacao::concluir()
{
    // A borrowed transaction is left for its Transacao to commit.
    if (propria() && m_propria != 0)
        concluirTransacao(m_conexao, &m_propria, true);
}
