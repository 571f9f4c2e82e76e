/*
 * Wraps one DSQL statement of the classic ISC API: prepare, describe results and parameters into
 * XSQLDA areas, bind Valor parameters, execute, fetch, and convert each column back into a Valor.
 * preparar allocates the handle, records the connection's generation and describes both sides.
 * executar re-prepares when the connection has reattached since then, binds and runs, using
 * execute2 for a procedure that returns values. It then marks whether a cursor or one pending row
 * awaits buscar. The column readers read the output buffers filled by the last fetch. Text travels
 * as Windows-1252, except for UTF-8 and UNICODE_FSS columns.
 */
#include "data/firebird/Declaracao.h"

#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Win1252.h"

#include <cstring>

namespace {

// Character set ids as they appear in the low byte of sqlsubtype for text variables.
constexpr int charsetOctets = 1;
constexpr int charsetUnicodeFss = 3;
constexpr int charsetUtf8 = 4;
constexpr int charsetWin1252 = 53;
constexpr qint64 diaJulianoDaDataZero = 2400001;  // ISC_DATE 0 is 17 Nov 1858
constexpr qint64 msPorDia = 86400000;
// Blobs are read and written in pieces of this size, which also fits the unsigned short segment
// length.
constexpr int segmentoBlob = 32768;

int tipoBase(const XSQLVAR &v)
{
    // The low bit of sqltype only flags a nullable variable, so clearing it leaves the type
    // itself.
    return v.sqltype & ~1;
}

int charset(const XSQLVAR &v)
{
    return v.sqlsubtype & 0xFF;
}

bool ehTexto(const XSQLVAR &v)
{
    return tipoBase(v) == SQL_TEXT || tipoBase(v) == SQL_VARYING;
}

template <typename T>
T ler(const XSQLVAR &v)
{
    T r;
    // Copies byte by byte, so no alignment of sqldata is assumed.
    std::memcpy(&r, v.sqldata, sizeof r);
    return r;
}

template <typename T>
void gravar(char *destino, T valor)
{
    std::memcpy(destino, &valor, sizeof valor);
}

// Default digits of a NUMERIC by its storage (the description carries no precision).
int precisaoPorArmazenamento(int tipo)
{
    return tipo == SQL_SHORT ? 4 : tipo == SQL_LONG ? 9 : 18;
}

TipoCampo tipoDoCampo(const XSQLVAR &v)
{
    switch (tipoBase(v)) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // Subtype 1 (NUMERIC) or 2 (DECIMAL) makes an integer a decimal even at scale 0, and so
        // does any nonzero scale. Only plain integers become Inteiro or InteiroLongo.
        if (v.sqlscale != 0 || v.sqlsubtype == 1 || v.sqlsubtype == 2)
            return TipoCampo::Decimal;
        return tipoBase(v) == SQL_INT64 ? TipoCampo::InteiroLongo : TipoCampo::Inteiro;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TipoCampo::Double;
    case SQL_TEXT:
    case SQL_VARYING: return charset(v) == charsetOctets ? TipoCampo::Bytes : TipoCampo::Texto;
    case SQL_BLOB: return v.sqlsubtype == 1 ? TipoCampo::Memo : TipoCampo::Bytes;
    case SQL_TYPE_DATE: return TipoCampo::Data;
    case SQL_TYPE_TIME: return TipoCampo::Hora;
    case SQL_TIMESTAMP: return TipoCampo::DataHora;
    case SQL_BOOLEAN: return TipoCampo::Logico;
    default: return TipoCampo::Bytes;  // arrays and the like: never read by this program
    }
}

int bytesPorCaractere(const XSQLVAR &v)
{
    if (!ehTexto(v))
        return 1;
    // sqllen counts bytes, so the divisor is the widest character of the set. A VARCHAR(10) in
    // UTF-8 reports sqllen 40, giving tamanho 10.
    return charset(v) == charsetUtf8 ? 4 : charset(v) == charsetUnicodeFss ? 3 : 1;
}

DefinicaoCampo definicaoDe(const XSQLVAR &v)
{
    DefinicaoCampo d;
    d.nome = QString::fromUtf8(v.aliasname, v.aliasname_length);
    d.tabelaOrigem = QString::fromUtf8(v.relname, v.relname_length);
    // Expressions have no relation name, so they get no source column. A field is required only
    // when it is NOT NULL and comes from a table.
    d.colunaOrigem = d.tabelaOrigem.isEmpty() ? QString() : QString::fromUtf8(v.sqlname, v.sqlname_length);
    d.tipo = tipoDoCampo(v);
    d.obrigatorio = !(v.sqltype & 1) && !d.tabelaOrigem.isEmpty();
    if (d.tipo == TipoCampo::Decimal) {
        d.tamanho = precisaoPorArmazenamento(tipoBase(v));
        // sqlscale is negative. NUMERIC(15,2) stored as INT64 reports -2, giving escala 2 and
        // tamanho 18, the storage default rather than 15.
        d.escala = -v.sqlscale;
    } else if (d.tipo == TipoCampo::Texto || (d.tipo == TipoCampo::Bytes && ehTexto(v))) {
        d.tamanho = v.sqllen / bytesPorCaractere(v);
    }
    return d;
}

int tamanhoDados(const XSQLVAR &v)
{
    // A VARCHAR has two length bytes before its characters. Every slot is at least 8 bytes, so any
    // scalar fits.
    return std::max<int>(8, tipoBase(v) == SQL_VARYING ? v.sqllen + 2 : v.sqllen);
}

qint64 lerInteiroInfo(const char *p, int tamanho)
{
    qint64 v = 0;
    for (int i = tamanho - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// Sets `v` (pointing at an 8-byte slot) for a value that is no text; false for texts and bytes.
bool vincularEscalar(XSQLVAR &v, const Valor &p)
{
    // Each scalar is sent nullable (type | 1) in its own type, inside an 8-byte slot. That fits
    // INT64, DOUBLE and ISC_TIMESTAMP, which is two 4-byte values.
    char *slot = v.sqldata;
    const qint64 bruto = p.bruto();
    switch (p.tipo()) {
    case Valor::Tipo::Inteiro: v.sqltype = SQL_INT64 | 1; gravar(slot, bruto); return true;
    case Valor::Tipo::Decimal:
        // Decimals go as INT64 with a negative scale, so {123450, 2} is sent as 123450 with
        // sqlscale -2.
        v.sqltype = SQL_INT64 | 1;
        v.sqlscale = static_cast<short>(-p.escala());
        gravar(slot, bruto);
        return true;
    case Valor::Tipo::Double: v.sqltype = SQL_DOUBLE | 1; gravar(slot, p.comoDouble()); return true;
    case Valor::Tipo::Logico:
        v.sqltype = SQL_BOOLEAN | 1;
        v.sqllen = 1;
        slot[0] = bruto != 0;
        return true;
    case Valor::Tipo::Data:
        v.sqltype = SQL_TYPE_DATE | 1;
        v.sqllen = 4;
        // bruto is a Julian day, so day 2460000 is sent as 59999.
        gravar(slot, static_cast<ISC_DATE>(bruto - diaJulianoDaDataZero));
        return true;
    case Valor::Tipo::Hora:
        v.sqltype = SQL_TYPE_TIME | 1;
        v.sqllen = 4;
        // bruto holds milliseconds since midnight, and ISC_TIME counts tenths of a millisecond, so
        // 1000 ms is sent as 10000.
        gravar(slot, static_cast<ISC_TIME>(bruto * 10));
        return true;
    case Valor::Tipo::DataHora:
        v.sqltype = SQL_TIMESTAMP | 1;
        // bruto is milliseconds counted from Julian day 0. Dividing by a day's milliseconds gives
        // the date, and the remainder gives the time of day.
        gravar(slot, ISC_TIMESTAMP{static_cast<ISC_DATE>(bruto / msPorDia - diaJulianoDaDataZero),
                                   static_cast<ISC_TIME>(bruto % msPorDia * 10)});
        return true;
    default: return false;
    }
}

}  // namespace

// An XSQLDA with room for `n` variables, and the buffers its variables point to.
struct Declaracao::Area {
    // Holds the XSQLDA header together with its sqlvar array, sized by XSQLDA_LENGTH.
    std::vector<char> memoria;
    std::vector<char> dados;
    std::vector<short> nulos;
    std::vector<XSQLVAR> descritas;   // parameters as described, before a value retypes them
    std::vector<QByteArray> textos;  // bytes of text parameters, reused between executions

    explicit Area(int n) { redimensionar(n); }
    XSQLDA *sqlda() { return reinterpret_cast<XSQLDA *>(memoria.data()); }
    void redimensionar(int n)
    {
        // Room for at least one variable is always kept. assign zeroes the whole area, including
        // sqld and every variable.
        memoria.assign(XSQLDA_LENGTH(std::max(n, 1)), 0);
        sqlda()->version = SQLDA_VERSION1;
        sqlda()->sqln = static_cast<short>(std::max(n, 1));
    }
    // Points every variable at its own slot of `dados`.
    void distribuirBuffers()
    {
        XSQLDA *da = sqlda();
        std::vector<size_t> inicio(da->sqld);
        size_t total = 0;
        for (int i = 0; i < da->sqld; ++i) {
            inicio[i] = total;
            // Each slot is rounded up to a multiple of 8 from the start of dados. A VARCHAR(10) in
            // Windows-1252 needs 12 bytes and takes 16. An INTEGER takes 8.
            total += (tamanhoDados(da->sqlvar[i]) + 7) & ~size_t(7);
        }
        dados.assign(total, 0);
        nulos.assign(da->sqld, 0);
        for (int i = 0; i < da->sqld; ++i) {
            // These pointers stay valid until the next distribuirBuffers reassigns the vectors.
            da->sqlvar[i].sqldata = dados.data() + inicio[i];
            da->sqlvar[i].sqlind = &nulos[i];
        }
    }
};

// Output room starts at 32 columns and input room at 8. Both grow after describing when the
// statement has more.
Declaracao::Declaracao(ConexaoFirebird &conexao)
    : m_conexao(conexao), m_saida(std::make_unique<Area>(32)), m_entrada(std::make_unique<Area>(8))
{
}

Declaracao::~Declaracao()
{
    liberar();
}

void Declaracao::verificar(const ISC_STATUS *status) const
{
    verificarStatus(m_conexao.biblioteca(), status, m_sql);
}

bool Declaracao::preparada() const
{
    // A handle counts only while the connection is attached under the generation it was prepared
    // in. After a reattach the old handle belongs to an attachment that no longer exists.
    return m_handle != 0 && m_geracao == m_conexao.geracao() && m_conexao.conectado();
}

void Declaracao::liberar()
{
    // The server statement is freed only under the same test, and its status is not checked. The
    // handle and the cursor flags are cleared either way.
    if (m_handle != 0 && m_geracao == m_conexao.geracao() && m_conexao.conectado()) {
        ISC_STATUS_ARRAY status;
        m_conexao.biblioteca().isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    }
    m_handle = 0;
    m_cursorAberto = m_linhaPendente = false;
}

void Declaracao::preparar(isc_tr_handle *transacao, const QString &sql)
{
    // The previous statement is dropped first, so one Declaracao holds at most one server
    // statement.
    liberar();
    m_sql = sql;
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    fb.isc_dsql_allocate_statement(status, m_conexao.handle(), &m_handle);
    verificar(status);
    m_geracao = m_conexao.geracao();
    const QByteArray texto = codificarWin1252(sql);
    m_saida->redimensionar(32);
    fb.isc_dsql_prepare(status, transacao, &m_handle, 0, texto.constData(), SQL_DIALECT_V6, m_saida->sqlda());
    // The half-made statement is dropped before the error leaves, so a failed prepare leaves no
    // handle behind.
    if (status[0] == 1 && status[1] != 0) {
        const ErroFirebird erro = ErroFirebird::deStatus(fb, status, m_sql);
        liberar();
        throw erro;
    }
    descreverColunas();
    descreverParametros();
}

void Declaracao::descreverColunas()
{
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    XSQLDA *da = m_saida->sqlda();
    // sqld reports the true column count even when sqln was too small. In that case the area is
    // enlarged to sqld and the statement is described again.
    if (da->sqld > da->sqln) {
        m_saida->redimensionar(da->sqld);
        fb.isc_dsql_describe(status, &m_handle, SQLDA_VERSION1, m_saida->sqlda());
        verificar(status);
        da = m_saida->sqlda();
    }
    m_saida->distribuirBuffers();
    m_colunas.clear();
    m_bytesPorCaractere.clear();
    for (int i = 0; i < da->sqld; ++i) {
        m_colunas.push_back(definicaoDe(da->sqlvar[i]));
        m_bytesPorCaractere.push_back(bytesPorCaractere(da->sqlvar[i]));
    }
    const char item[] = {isc_info_sql_stmt_type};
    char resposta[16] = {};
    fb.isc_dsql_sql_info(status, &m_handle, sizeof item, item, sizeof resposta, resposta);
    verificar(status);
    // The answer is a tag, a two-byte length, then the statement type. SELECT and SELECT FOR
    // UPDATE return their rows through a cursor.
    const qint64 tipo = lerInteiroInfo(resposta + 3, static_cast<int>(lerInteiroInfo(resposta + 1, 2)));
    m_retornaLinhas = tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd;
    // An EXECUTE PROCEDURE with output columns gets its single row straight from execute2, without
    // a cursor.
    m_procedimento = tipo == isc_info_sql_stmt_exec_procedure && da->sqld > 0;
}

void Declaracao::descreverParametros()
{
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    m_entrada->redimensionar(8);
    fb.isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, m_entrada->sqlda());
    verificar(status);
    // When there are more than 8 parameters, the area is enlarged to hold all of them and the
    // description is repeated.
    if (m_entrada->sqlda()->sqld > m_entrada->sqlda()->sqln) {
        m_entrada->redimensionar(m_entrada->sqlda()->sqld);
        fb.isc_dsql_describe_bind(status, &m_handle, SQLDA_VERSION1, m_entrada->sqlda());
        verificar(status);
    }
    XSQLDA *da = m_entrada->sqlda();
    m_quantidadeParametros = da->sqld;
    // The described variables are kept because binding overwrites the type, length and data of the
    // live ones. Each bind restores a variable from this copy.
    m_entrada->descritas.assign(da->sqlvar, da->sqlvar + da->sqld);
    // Each parameter gets an 8-byte slot. Every vector keeps at least one entry even when there
    // are no parameters.
    m_entrada->dados.assign(size_t(8) * std::max(1, m_quantidadeParametros), 0);
    m_entrada->nulos.assign(std::max(1, m_quantidadeParametros), 0);
    m_entrada->textos.assign(std::max(1, m_quantidadeParametros), QByteArray());
}

void Declaracao::vincular(isc_tr_handle *transacao, const Valores &parametros)
{
    // The number of values must match the number of "?" exactly. Otherwise Erro is thrown with the
    // SQL text.
    if (static_cast<int>(parametros.size()) != m_quantidadeParametros)
        throw Erro(QStringLiteral("A instrução espera %1 parâmetro(s) e recebeu %2.\n%3")
                       .arg(m_quantidadeParametros).arg(parametros.size()).arg(m_sql));
    for (int i = 0; i < m_quantidadeParametros; ++i)
        vincularParametro(i, parametros[i], transacao);
}

// The server converts what the program sends to the type it described, so each value goes
// in its own kind: exact decimals as scaled integers, dates as dates, text as text.
void Declaracao::vincularParametro(int i, const Valor &p, isc_tr_handle *transacao)
{
    Area &a = *m_entrada;
    XSQLVAR &v = a.sqlda()->sqlvar[i];
    // Restoring the described variable undoes the retyping of the previous execution. The value
    // then gets its own slot at offset 8 * i, scale 0 and length 8.
    v = a.descritas[i];
    v.sqlind = &a.nulos[i];
    v.sqldata = a.dados.data() + 8 * i;
    v.sqlscale = 0;
    v.sqllen = 8;
    a.nulos[i] = p.ehNulo() ? -1 : 0;
    // A null is sent as a one-byte nullable text with indicator -1.
    if (p.ehNulo()) {
        v.sqltype = SQL_TEXT | 1;
        v.sqllen = 1;
    } else if (!vincularEscalar(v, p)) {
        vincularTexto(i, p, transacao);
    }
}

// Text and bytes: into a blob when the target is one, else as a text in Windows-1252 (or
// OCTETS for bytes) that the server converts to the target.
void Declaracao::vincularTexto(int i, const Valor &p, isc_tr_handle *transacao)
{
    Area &a = *m_entrada;
    XSQLVAR &v = a.sqlda()->sqlvar[i];
    QByteArray &bytes = a.textos[i];
    const bool octetos = p.tipo() == Valor::Tipo::Bytes;
    if (octetos) {
        bytes = p.bytes();
    } else {
        bytes.resize(0);
        acrescentarWin1252(bytes, p.texto());
    }
    // A blob target gets a new blob holding the bytes, and the blob's 8-byte id goes into the
    // slot.
    if (tipoBase(a.descritas[i]) == SQL_BLOB) {
        v.sqltype = SQL_BLOB | 1;
        gravar(v.sqldata, criarBlob(transacao, bytes));
        return;
    }
    // 32767 is the largest length a short sqllen can hold.
    if (bytes.size() > 32767)
        throw Erro(QStringLiteral("Texto longo demais para um parâmetro (%1 bytes).").arg(bytes.size()));
    v.sqltype = SQL_TEXT | 1;
    v.sqlsubtype = octetos ? charsetOctets : charsetWin1252;
    v.sqllen = static_cast<short>(bytes.size());
    // sqldata points into textos[i], so it stays valid until this parameter is bound again.
    v.sqldata = bytes.data();
}

ISC_QUAD Declaracao::criarBlob(isc_tr_handle *transacao, const QByteArray &conteudo)
{
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    fb.isc_create_blob2(status, m_conexao.handle(), transacao, &blob, &id, 0, nullptr);
    verificar(status);
    // Writes in 32768-byte pieces, so 70000 bytes go as 32768, 32768 and 4464. An empty content
    // creates an empty blob. A failing piece cancels the blob before the error is thrown.
    for (qsizetype feito = 0; feito < conteudo.size(); feito += segmentoBlob) {
        const auto parte = static_cast<unsigned short>(std::min<qsizetype>(segmentoBlob, conteudo.size() - feito));
        fb.isc_put_segment(status, &blob, parte, conteudo.constData() + feito);
        if (status[0] == 1 && status[1] != 0) {
            ISC_STATUS_ARRAY ignorado;
            fb.isc_cancel_blob(ignorado, &blob);
            verificar(status);
        }
    }
    fb.isc_close_blob(status, &blob);
    verificar(status);
    return id;
}

void Declaracao::executar(isc_tr_handle *transacao, const Valores &parametros)
{
    // After a reattach, the statement is prepared again from its saved SQL in the given
    // transaction.
    if (!preparada())
        preparar(transacao, m_sql);
    // Any cursor left by the previous execution is closed before binding.
    fecharCursor();
    vincular(transacao, parametros);
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    // No input XSQLDA is passed when the statement has no parameters.
    XSQLDA *entrada = m_quantidadeParametros > 0 ? m_entrada->sqlda() : nullptr;
    if (m_procedimento)
        fb.isc_dsql_execute2(status, transacao, &m_handle, SQLDA_VERSION1, entrada, m_saida->sqlda());
    else
        fb.isc_dsql_execute(status, transacao, &m_handle, SQLDA_VERSION1, entrada);
    verificar(status);
    // The transaction is kept so that lerBlob can open this result's blobs in it.
    m_transacao = transacao;
    m_cursorAberto = m_retornaLinhas;
    m_linhaPendente = m_procedimento;
}

bool Declaracao::buscar()
{
    // A procedure's single row is already in the output buffers, so the first call reports it
    // without fetching. Since no cursor is open, the next call returns false.
    if (m_linhaPendente) {
        m_linhaPendente = false;
        return true;
    }
    if (!m_cursorAberto)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS r = m_conexao.biblioteca().isc_dsql_fetch(status, &m_handle, SQLDA_VERSION1, m_saida->sqlda());
    // The fetch returns 100 at the end of the cursor. The cursor is then closed, so later calls
    // return false.
    if (r == 100) {
        fecharCursor();
        return false;
    }
    verificar(status);
    return true;
}

void Declaracao::fecharCursor()
{
    m_linhaPendente = false;
    if (!m_cursorAberto)
        return;
    m_cursorAberto = false;
    ISC_STATUS_ARRAY status;
    // DSQL_close only closes the cursor and keeps the statement prepared for the next execution.
    m_conexao.biblioteca().isc_dsql_free_statement(status, &m_handle, DSQL_close);
    verificar(status);
}

qint64 Declaracao::linhasAfetadas()
{
    const char item[] = {isc_info_sql_records};
    char resposta[64] = {};
    ISC_STATUS_ARRAY status;
    m_conexao.biblioteca().isc_dsql_sql_info(status, &m_handle, sizeof item, item, sizeof resposta, resposta);
    verificar(status);
    // The answer is isc_info_sql_records, its two-byte length, then count items, each a tag, a
    // two-byte length and a value. Only update, delete and insert counts are summed, so an UPDATE
    // of 3 rows gives 3.
    if (resposta[0] != isc_info_sql_records)
        return 0;
    qint64 total = 0;
    for (const char *p = resposta + 3; *p != isc_info_end && p < resposta + sizeof resposta - 3;) {
        const int tamanho = static_cast<int>(lerInteiroInfo(p + 1, 2));
        if (*p == isc_info_req_update_count || *p == isc_info_req_delete_count || *p == isc_info_req_insert_count)
            total += lerInteiroInfo(p + 3, tamanho);
        p += 3 + tamanho;
    }
    return total;
}

const XSQLVAR &Declaracao::variavel(int i) const
{
    return m_saida->sqlda()->sqlvar[i];
}

bool Declaracao::nulo(int i) const
{
    const XSQLVAR &v = variavel(i);
    // Only a nullable variable has an indicator to consult, so a NOT NULL column never reads as
    // null.
    return (v.sqltype & 1) && *v.sqlind < 0;
}

qint64 Declaracao::inteiro(int i) const
{
    const XSQLVAR &v = variavel(i);
    switch (tipoBase(v)) {
    // Reads by storage width. A scaled NUMERIC comes back as its raw unit count, and valor applies
    // the scale.
    case SQL_SHORT: return ler<qint16>(v);
    case SQL_LONG: return ler<qint32>(v);
    case SQL_INT64: return ler<qint64>(v);
    case SQL_BOOLEAN: return ler<unsigned char>(v) != 0;
    default: return 0;
    }
}

double Declaracao::real(int i) const
{
    const XSQLVAR &v = variavel(i);
    return tipoBase(v) == SQL_FLOAT ? ler<float>(v) : ler<double>(v);
}

QString Declaracao::texto(int i) const
{
    const XSQLVAR &v = variavel(i);
    if (tipoBase(v) == SQL_BLOB)
        return decodificarWin1252(lerBlob(i));
    const char *p = v.sqldata;
    int tamanho = v.sqllen;
    if (tipoBase(v) == SQL_VARYING) {
        // A VARCHAR's first two bytes hold its length.
        tamanho = ler<qint16>(v);
        p += 2;
    }
    // Multi-byte sets (UTF-8, UNICODE_FSS) decode as UTF-8, and all others as Windows-1252.
    return m_bytesPorCaractere[i] > 1 ? QString::fromUtf8(p, tamanho) : decodificarWin1252(p, tamanho);
}

QByteArray Declaracao::bytes(int i) const
{
    const XSQLVAR &v = variavel(i);
    if (tipoBase(v) == SQL_BLOB)
        return lerBlob(i);
    if (tipoBase(v) == SQL_VARYING)
        return QByteArray(v.sqldata + 2, ler<qint16>(v));
    return QByteArray(v.sqldata, v.sqllen);
}

qint64 Declaracao::diaJuliano(int i) const
{
    return ler<ISC_DATE>(variavel(i)) + diaJulianoDaDataZero;
}

int Declaracao::milissegundos(int i) const
{
    // Dividing the tenths of a millisecond by 10 drops the sub-millisecond fraction.
    return static_cast<int>(ler<ISC_TIME>(variavel(i)) / 10);
}

qint64 Declaracao::dataHoraMs(int i) const
{
    const auto t = ler<ISC_TIMESTAMP>(variavel(i));
    // Gives milliseconds from Julian day 0, the same count vincularEscalar splits when sending.
    return (t.timestamp_date + diaJulianoDaDataZero) * msPorDia + t.timestamp_time / 10;
}

Valor Declaracao::valor(int i) const
{
    if (nulo(i))
        return {};
    switch (m_colunas[i].tipo) {
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return inteiro(i);
    // Built from the raw units and the column's scale, so 123450 with escala 2 is 1234,50.
    case TipoCampo::Decimal: return Decimal(inteiro(i), m_colunas[i].escala);
    case TipoCampo::Double: return real(i);
    case TipoCampo::Texto:
    case TipoCampo::Memo: return texto(i);
    case TipoCampo::Bytes: return bytes(i);
    case TipoCampo::Data: return QDate::fromJulianDay(diaJuliano(i));
    case TipoCampo::Hora: return QTime::fromMSecsSinceStartOfDay(milissegundos(i));
    case TipoCampo::DataHora: {
        const qint64 ms = dataHoraMs(i);
        return dataHora(QDate::fromJulianDay(ms / msPorDia), QTime::fromMSecsSinceStartOfDay(int(ms % msPorDia)));
    }
    case TipoCampo::Logico: return inteiro(i) != 0;
    }
    return {};
}

QByteArray Declaracao::lerBlob(int i) const
{
    const auto &fb = m_conexao.biblioteca();
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id = ler<ISC_QUAD>(variavel(i));
    // The blob is opened in the transaction of the last execution.
    fb.isc_open_blob2(status, m_conexao.handle(), m_transacao, &blob, &id, 0, nullptr);
    verificar(status);
    QByteArray conteudo;
    char buffer[segmentoBlob];
    for (;;) {
        unsigned short lidos = 0;
        // isc_get_segment returns 0 for a whole segment and isc_segment for a partial one, and
        // both are appended. Any other result, the end of the blob or an error, stops the loop.
        const ISC_STATUS r = fb.isc_get_segment(status, &blob, &lidos, sizeof buffer, buffer);
        if (r != 0 && r != isc_segment)
            break;
        conteudo.append(buffer, lidos);
    }
    // The end of the blob leaves isc_segstr_eof in status[1]. Any other code is an error, thrown
    // after the blob is closed.
    const bool falhou = status[1] != isc_segstr_eof;
    ISC_STATUS_ARRAY fechamento;
    fb.isc_close_blob(fechamento, &blob);
    if (falhou)
        verificar(status);
    return conteudo;
}
