#include "data/modulo/ReservaNoBanco.h"

#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ErroFirebird.h"

#include <QRegularExpression>
#include <QThread>

namespace {

// The same table as db/schema/62_reservas.sql, for a database that predates it.
const QString ddlReserva = QStringLiteral(
    "CREATE TABLE PR_RESERVA (CHAVE VARCHAR(60) NOT NULL, CONSTRAINT PK_PR_RESERVA PRIMARY KEY (CHAVE))");
const QString sqlTabelaExiste =
    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_RESERVA'");
const QString sqlCriarLinha = QStringLiteral(
    "INSERT INTO PR_RESERVA (CHAVE) SELECT CAST(? AS VARCHAR(60)) FROM RDB$DATABASE "
    "WHERE NOT EXISTS (SELECT 1 FROM PR_RESERVA WHERE CHAVE = ?)");
// An update that changes nothing still takes the row until its transaction ends.
const QString sqlReservar = QStringLiteral("UPDATE PR_RESERVA SET CHAVE = CHAVE WHERE CHAVE = ?");

// The workstation of the transaction that holds the row. The monitoring tables show a user's
// own attachments, and every workstation connects as the program's user.
const QString sqlEstacaoDaTransacao = QStringLiteral(
    "SELECT COALESCE(A.MON$REMOTE_HOST, A.MON$REMOTE_ADDRESS) FROM MON$TRANSACTIONS T "
    "JOIN MON$ATTACHMENTS A ON A.MON$ATTACHMENT_ID = T.MON$ATTACHMENT_ID WHERE T.MON$TRANSACTION_ID = ?");

// GDS codes of a row another transaction holds: a lock conflict of a transaction that does not
// wait, a deadlock or update conflict, and the duplicate key of two first rows made at once.
constexpr qint64 codigosOcupada[] = {335544345, 335544336, 335544451, 335544665, 335544349};

bool ocupada(const ErroFirebird &erro)
{
    for (qint64 codigo : codigosOcupada)
        if (erro.temCodigo(codigo))
            return true;
    return false;
}

// Two workstations may both find the table missing: the second creation fails, and the table
// is there all the same.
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

// The same for the row: a second first insert fails on the key of the first.
void garantirLinha(ConexaoFirebird &conexao, const QString &chave)
{
    Transacao transacao(conexao, EsperaBloqueio::NaoEsperar);
    try {
        conexao.executar(sqlCriarLinha, {chave, chave});
        transacao.confirmar();
    } catch (const ErroFirebird &erro) {
        if (!ocupada(erro))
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
        return {};  // the name is a courtesy: the reservation stands without it
    }
}

} // namespace

ReservaNoBanco::ReservaNoBanco(const ParametrosConexao &parametros, const QString &chave, EsperaBloqueio espera,
                               const std::function<void(const QString &estacao)> &aoEsperar)
    : m_conexao(parametros)
{
    garantirTabela(m_conexao);
    QString estacao;
    if (tentar(chave, EsperaBloqueio::NaoEsperar, estacao))
        return;
    if (espera == EsperaBloqueio::NaoEsperar)
        throw ReservaOcupada(estacao);
    if (aoEsperar)
        aoEsperar(estacao);
    while (!tentar(chave, EsperaBloqueio::Esperar, estacao))
        QThread::msleep(100);  // the row is being made by the other run: it is there in a moment
}

ReservaNoBanco::~ReservaNoBanco() = default;  // the transaction rolls back: the row is free again

// Answers whether the row is now held by this object; `estacao` gets the holder otherwise.
bool ReservaNoBanco::tentar(const QString &chave, EsperaBloqueio espera, QString &estacao)
{
    garantirLinha(m_conexao, chave);
    m_transacao.emplace(m_conexao, espera);
    try {
        // No row: another first run made it and has not committed it yet.
        if (m_conexao.executar(sqlReservar, {chave}) > 0)
            return true;
    } catch (const ErroFirebird &erro) {
        if (!ocupada(erro))
            throw;
        estacao = estacaoQueReservou(m_conexao, erro);
    }
    m_transacao.reset();
    return false;
}

QString chaveReservaSequencias(const QString &IDPESSOA, const QString &ano)
{
    return QStringLiteral("SEQUENCIAS %1 %2").arg(IDPESSOA, ano);
}
