/*
 * Attaches to and detaches from one Firebird database through the loaded client library, building
 * the attach parameter block from ParametrosConexao. conectar runs the optional before-connect
 * step, loads the library, attaches and bumps a generation counter that prepared statements
 * compare against. desconectar first ends the active transaction through encerrar(false), then
 * detaches. executar prepares, runs and frees a one-off statement inside the operation's
 * transaction. versaoOds reads the on-disk structure version through the database information
 * call.
 */
#include "data/firebird/ConexaoFirebird.h"

#include "data/erros/ErrosConexao.h"
#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/Declaracao.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"

namespace {

// Appends one parameter-block item: the tag, a single length byte, then the bytes. A user name of
// three bytes adds the tag, 3 and those three bytes.
void acrescentarTexto(QByteArray &bloco, char item, const QByteArray &valor)
{
    bloco.append(item);
    bloco.append(static_cast<char>(valor.size()));
    bloco.append(valor);
}

// Little-endian integer of a database information answer.
int lerInteiroInfo(const char *p, int tamanho)
{
    // Reads from the last byte back, shifting left at each step, so bytes {0x0C, 0x00} with
    // tamanho 2 give 12.
    int v = 0;
    for (int i = tamanho - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

ConexaoFirebird::ConexaoFirebird(ParametrosConexao parametros) : m_parametros(std::move(parametros)) {}

ConexaoFirebird::~ConexaoFirebird()
{
    try {
        desconectar();
    } catch (const Erro &) {
        // A failing detach at destruction has nobody to tell; the engine cleans up after it.
    }
}

void ConexaoFirebird::definirParametros(ParametrosConexao parametros)
{
    if (conectado())
        throw Erro(QStringLiteral("Não é possível mudar os parâmetros de uma conexão aberta."));
    m_parametros = std::move(parametros);
}

void ConexaoFirebird::definirAntesDeConectar(std::function<void(ConexaoFirebird &)> passo)
{
    m_antesDeConectar = std::move(passo);
}

QByteArray ConexaoFirebird::blocoParametros() const
{
    QByteArray bloco(1, static_cast<char>(isc_dpb_version1));
    acrescentarTexto(bloco, isc_dpb_user_name, m_parametros.usuario.toUtf8());
    acrescentarTexto(bloco, isc_dpb_password, m_parametros.senha.toUtf8());
    if (!m_parametros.papel.isEmpty())
        acrescentarTexto(bloco, isc_dpb_sql_role_name, m_parametros.papel.toUtf8());
    // The character set name is sent as Latin-1 bytes. The item is left out entirely when the name
    // is empty.
    if (!m_parametros.conjuntoCaracteres.isEmpty())
        acrescentarTexto(bloco, isc_dpb_lc_ctype, m_parametros.conjuntoCaracteres.toLatin1());
    // The dialect item is written by hand as tag, length 1 and the value SQL_DIALECT_V6 (3).
    bloco.append(static_cast<char>(isc_dpb_sql_dialect)).append(char(1)).append(char(SQL_DIALECT_V6));
    return bloco;
}

void ConexaoFirebird::conectar()
{
    if (conectado())
        return;
    // The step runs before the library is loaded and the block is built. Parameters it sets
    // through definirParametros, which is allowed here because there is no connection yet, are the
    // ones this attach uses.
    if (m_antesDeConectar)
        m_antesDeConectar(*this);
    m_biblioteca = BibliotecaCliente::carregar(m_parametros.bibliotecaCliente);
    const QByteArray banco = m_parametros.banco.toLocal8Bit();
    const QByteArray bloco = blocoParametros();
    ISC_STATUS_ARRAY status;
    m_biblioteca->isc_attach_database(status, static_cast<short>(banco.size()), banco.constData(), &m_banco,
                                      static_cast<short>(bloco.size()), bloco.constData());
    // status[0] == 1 with a nonzero status[1] marks an error. The handle is reset so conectado
    // stays false, and the engine's error is thrown with an explanation built from the parameters.
    if (status[0] == 1 && status[1] != 0) {
        m_banco = 0;
        const ErroFirebird erro = ErroFirebird::deStatus(*m_biblioteca, status);
        throw erro.comMensagem(explicarFalhaAoConectar(erro, m_parametros));
    }
    // Only a successful attach changes the generation, so a Declaracao prepared under an earlier
    // attach sees that its handle is gone.
    ++m_geracao;
}

void ConexaoFirebird::desconectar()
{
    if (!conectado())
        return;
    // The active transaction is ended before detaching, because the detach needs the transaction
    // gone.
    if (m_transacaoAtiva) {
        Transacao *t = m_transacaoAtiva;
        t->encerrar(false);
    }
    ISC_STATUS_ARRAY status;
    m_biblioteca->isc_detach_database(status, &m_banco);
    // The handle is cleared before the status is checked. A failed detach therefore still leaves
    // the connection disconnected before its error is thrown.
    m_banco = 0;
    verificarStatus(*m_biblioteca, status);
}

qint64 ConexaoFirebird::executar(const QString &sql, const Valores &parametros)
{
    TransacaoDaOperacao transacao(*this);
    Declaracao declaracao(*this);
    declaracao.preparar(transacao.handle(), sql);
    declaracao.executar(transacao.handle(), parametros);
    // The row count is read before liberar, because it queries the statement handle that liberar
    // drops.
    const qint64 linhas = declaracao.linhasAfetadas();
    declaracao.liberar();
    transacao.concluir();
    return linhas;
}

VersaoOds ConexaoFirebird::versaoOds()
{
    garantirConexao();
    const char itens[] = {isc_info_ods_version, isc_info_ods_minor_version, isc_info_end};
    char resposta[64] = {};
    ISC_STATUS_ARRAY status;
    m_biblioteca->isc_database_info(status, &m_banco, sizeof itens, itens, sizeof resposta, resposta);
    verificarStatus(*m_biblioteca, status);
    VersaoOds versao;
    // Each answer item is a tag, a two-byte length, then the value. The loop stops at isc_info_end
    // or three bytes before the buffer's end. For example, tag, 1, 0, 12 sets maior to 12.
    for (const char *p = resposta; *p != isc_info_end && p < resposta + sizeof resposta - 3;) {
        const char item = *p;
        const int tamanho = lerInteiroInfo(p + 1, 2);
        const int valor = lerInteiroInfo(p + 3, tamanho);
        (item == isc_info_ods_version ? versao.maior : versao.menor) = valor;
        p += 3 + tamanho;
    }
    return versao;
}
