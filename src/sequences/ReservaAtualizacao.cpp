#include "sequences/ReservaAtualizacao.h"

#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ErroFirebird.h"
#include "sequences/ExecucaoSequencias.h"

#include <QRegularExpression>

namespace {

// The same table as db/schema/62_sequencias_execucao.sql, for a database that predates it.
const QString ddlReserva = QStringLiteral("CREATE TABLE PR_SEQEXECUCAO (IDPESSOA VARCHAR(10) NOT NULL, "
                                          "ANO INTEGER NOT NULL, CONSTRAINT PK_PR_SEQEXECUCAO PRIMARY KEY (IDPESSOA, ANO))");
const QString sqlTabelaExiste =
    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_SEQEXECUCAO'");
// The entity's row, made once (committed) so that a run can hold it.
const QString sqlCriarLinha = QStringLiteral(
    "INSERT INTO PR_SEQEXECUCAO (IDPESSOA, ANO) SELECT CAST(? AS VARCHAR(10)), CAST(? AS INTEGER) FROM RDB$DATABASE "
    "WHERE NOT EXISTS (SELECT 1 FROM PR_SEQEXECUCAO WHERE IDPESSOA = ? AND ANO = ?)");
// Holding the row: an update that changes nothing still takes the row until the transaction ends.
const QString sqlReservar = QStringLiteral("UPDATE PR_SEQEXECUCAO SET ANO = ANO WHERE IDPESSOA = ? AND ANO = ?");

// The workstation of the transaction that holds the reservation, as the server knows it; the
// monitoring tables show a user's own attachments, and every workstation connects as the same
// user. Empty when unknown (embedded attachments have no address).
const QString sqlEstacaoDaTransacao = QStringLiteral(
    "SELECT COALESCE(A.MON$REMOTE_HOST, A.MON$REMOTE_ADDRESS) FROM MON$TRANSACTIONS T "
    "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID WHERE T.MON$TRANSACTION_ID = ?");

// GDS codes of a row held by another transaction: a lock conflict on a transaction that does
// not wait, a deadlock or update conflict, and the duplicate key of two first rows at once.
constexpr qint64 isc_lock_conflict_ = 335544345;
constexpr qint64 isc_deadlock_ = 335544336;
constexpr qint64 isc_update_conflict_ = 335544451;
constexpr qint64 isc_unique_key_violation_ = 335544665;
constexpr qint64 isc_no_dup_ = 335544349;

bool chaveOcupada(const ErroFirebird &erro)
{
    for (qint64 codigo : {isc_lock_conflict_, isc_deadlock_, isc_update_conflict_, isc_unique_key_violation_, isc_no_dup_})
        if (erro.temCodigo(codigo))
            return true;
    return false;
}

// Creates the table when missing. Two workstations may both find it missing: the second
// creation fails, and the table is there all the same.
void garantirTabela(ConexaoFirebird &conexao)
{
    const auto existe = [&] { return ClientDataSet::consultar(conexao, sqlTabelaExiste).campo(0).comoInteiro() > 0; };
    if (existe())
        return;
    try {
        conexao.executar(ddlReserva);
    } catch (const ErroFirebird &) {
        if (!existe())
            throw;
    }
}

// Two first runs of an entity may both find its row missing: the second insert fails on the key,
// and the row is there all the same.
void garantirLinha(ConexaoFirebird &conexao, const Valores &chave)
{
    Transacao transacao(conexao, EsperaBloqueio::NaoEsperar);
    try {
        conexao.executar(sqlCriarLinha, {chave[0], chave[1], chave[0], chave[1]});
        transacao.confirmar();
    } catch (const ErroFirebird &erro) {
        if (!chaveOcupada(erro))
            throw;
    }
}

QString estacaoQueReservou(ConexaoFirebird &conexao, const ErroFirebird &erro)
{
    static const QRegularExpression numero(QStringLiteral("concurrent transaction number is (\\d+)"));
    const QRegularExpressionMatch m = numero.match(erro.mensagem());
    if (!m.hasMatch())
        return {};
    try {
        const ClientDataSet cds = ClientDataSet::consultar(conexao, sqlEstacaoDaTransacao, {m.captured(1).toLongLong()});
        return cds.vazio() ? QString() : cds.campo(0).comoTexto().trimmed();
    } catch (const Erro &) {
        return {};  // the name is a courtesy: without it the refusal still stands
    }
}

QString textoRecusa(const ExecucaoSequencias &execucao, const QString &entidade, const QString &estacao)
{
    const QString quem = estacao.isEmpty() ? QStringLiteral("Outra estação") : QStringLiteral("A estação ") + estacao;
    return QStringLiteral("A atualização de sequências de %1/%2 da entidade %3 não foi iniciada: %4 está atualizando "
                          "as sequências desta entidade em %2. Aguarde o término e execute a atualização novamente.")
        .arg(execucao.MES1, execucao.MEXER, entidade, quem);
}

} // namespace

ReservaAtualizacao::ReservaAtualizacao(const ExecucaoSequencias &execucao, const QString &entidade)
    : m_conexao(execucao.conexao().parametros())
{
    const Valores chave{execucao.IDPESSOA, execucao.ano()};
    garantirTabela(m_conexao);
    garantirLinha(m_conexao, chave);
    m_transacao.emplace(m_conexao, EsperaBloqueio::NaoEsperar);
    QString estacao;
    try {
        // No row: another first run of the entity made it and has not committed it yet.
        if (m_conexao.executar(sqlReservar, chave) > 0)
            return;
    } catch (const ErroFirebird &erro) {
        if (!chaveOcupada(erro))
            throw;
        estacao = estacaoQueReservou(m_conexao, erro);
    }
    m_transacao.reset();
    throw AtualizacaoEmAndamento(textoRecusa(execucao, entidade, estacao));
}

ReservaAtualizacao::~ReservaAtualizacao() = default;  // the transaction rolls back: the row is free again
