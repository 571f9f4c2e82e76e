/*
 * Keeps PR_SEQGERENCIA ready and editable. Preparation runs from prepararGerenciaSequencias
 * through idpessoaDoCliente to atualizarDadosGerencia. That function deletes earlier years and,
 * for each key, has prepararChaveGerencia insert the missing months with criarMesesGerencia and
 * fill zeros with preencherDaFonte from the static source list. Editing runs the other way:
 * editarValorGerencia reads a key's stored rows, podeEditarGerencia applies the lock and
 * conferirEdicaoGerencia's ordering rule, and salvarValoresGerencia writes the result. Both
 * atualizarDadosGerencia and salvarValoresGerencia write inside one Transacao and report failure
 * with the same message.
 */
#include "sequences/GerenciaSequencias.h"

#include "core/Erro.h"
#include "core/Interacao.h"
#include "data/modulo/EntidadesTCE.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/TDM.h"
#include "sequences/PassosMembro.h"
#include "sequences/Trava.h"

namespace {

// The month of a date column as "01" to "12".
QString mesDe(const char *coluna)
{
    // EXTRACT gives a number, so LPAD turns month 3 into '03', the same two-character form the
    // months are stored in.
    return QStringLiteral("LPAD(EXTRACT(MONTH FROM %1), 2, '0')").arg(QLatin1String(coluna));
}

// Most sources number by CODIGO and keep their month in MES and their year in ANO; the defaults
// cover them, so only differing columns are passed.
FonteGerencia fonte(const char *chave, const char *tabela, const char *numero = "CODIGO", QString mes = "MES",
                    const char *ano = "ANO")
{
    return {QString::fromLatin1(chave), QString::fromLatin1(tabela), QString::fromLatin1(numero), mes,
            QString::fromLatin1(ano)};
}

// The kinds numbered in auxiliary tables and where their numbers are. The lock limits each by
// its month (the month the table records the row under, the month of its date).
const QList<FonteGerencia> &fontes()
{
    static const QList<FonteGerencia> lista{
        fonte("DIARIOCONTABILIDADE", "PR_DIARIOCONTABILIDADE"),
        fonte("LIQUIDACAOQUANTITATIVAEMPENHO", "PR_VIEWLIQ_QUANT", "SEQ"),
        fonte("ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO", "PR_VIEWLIQ_QUANTEST", "SEQ"),
        fonte("MOVIMENTODIARIOCONTABANCARIA", "PR_MOVIMENTODIARIOBANCO"),
        fonte("MOVIMENTODIARIOCAIXA", "PR_MOVIMENTODIARIOCAIXA"),
        fonte("ESTORNOMOVIMENTODIARIOCONTABANCARIA", "PR_MOVIMENTODIARIOBANCOEST"),
        fonte("ESTORNOMOVIMENTODIARIOCAIXA", "PR_MOVIMENTODIARIOCAIXAEST"),
        fonte("DIARIOARRECADACAO", "PR_DIARIOARRECADACAO"),
        fonte("ESTORNODIARIOARRECADACAO", "PR_ESTORNODIARIOARRECADACAO"),
        fonte("PAGAMENTO", "PR_PAGAMENTOS"),
        fonte("ESTORNOPAGAMENTO", "PR_PAGAMENTOS_EST"),
        fonte("DEPOSITORESTITUIVELPASSIVO", "PR_DEPOSRESTITU", "CODIGO", mesDe("DTLAN")),
        fonte("ESTORNODEPOSITORESTITUIVELPASSIVO", "PR_DEPOSRESTITU_EST", "CODIGO", mesDe("DTLAN")),
        fonte("TRANSFERENCIAFINANCEIRA", "PR_TRANSFERENCIAFINANCEIRA"),
        fonte("MOVIMENTOREALIZAVEL", "PR_MOVIMENTOREALIZAVEL", "CODIGO", mesDe("DTLAN")),
        fonte("BAIXADIVIDA", "PR_BAIXADIVIDA"),
        fonte("ESTORNOBAIXADIVIDA", "PR_ESTORNOBAIXADIVIDA"),
        fonte("CONSUMOCOMBUSTIVEL", "PR_CONSUMOCOMBUSTIVEL"),
        fonte("CONCILIACAO", "VARQUEL_CONCILIACAO", "SEQ", "MES", "EXERC"),
        fonte("ESTORNODOCUMENTOFISCALLIQUIDACAO", "PR_ESTORNODOCUMENTOFISCALLIQUID"),
    };
    return lista;
}

const QString sqlMesesDaChave = QStringLiteral(
    "SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND TABELA = ?");
// Insert-if-absent: the NOT EXISTS repeats the four key values, so each is bound twice, and
// running it for a month that exists inserts nothing. The casts give each bare parameter in the
// select list a type.
const QString sqlCriaMes = QStringLiteral(
    "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) SELECT CAST(? AS VARCHAR(10)), "
    "CAST(? AS INTEGER), CAST(? AS CHAR(2)), CAST(? AS VARCHAR(60)), 0 FROM RDB$DATABASE WHERE NOT EXISTS "
    "(SELECT 1 FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND MES = ? AND TABELA = ?)");
// A stored zero takes the source's number; a filled value stays.
const QString sqlPreencheZero = QStringLiteral(
    "UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = ? AND ANO = ? AND TABELA = ? AND MES = ? "
    "AND COALESCE(ULTSEQ, 0) = 0");
// No IDPESSOA filter: rows of every entity for years before CADCLI's MEXER are removed, inside the
// caller's transaction.
const QString sqlApagaAnteriores = QStringLiteral("DELETE FROM PR_SEQGERENCIA A WHERE A.ANO < (SELECT MEXER FROM CADCLI)");

// The source's highest number per month of the entity and exercise, up to the lock month.
QString maioresPorMes(const FonteGerencia &f, int mesTrava)
{
    // One row per month expression. For example, rows of month '01' numbered up to 40 and of '02'
    // up to 75 give ('01', 40) and ('02', 75).
    QString sql = QStringLiteral("SELECT %1 AS MES, MAX(%2) FROM %3 WHERE IDPESSOA = ? AND %4 = ?")
                      .arg(f.mes, f.numero, f.tabela, f.ano);
    // With lock month 3 this adds " AND MES <= '03'", a text comparison that orders correctly
    // because every month is two zero-padded digits.
    if (mesTrava > 0)
        sql += QStringLiteral(" AND %1 <= '%2'").arg(f.mes).arg(mesTrava, 2, 10, QLatin1Char('0'));
    return sql + QStringLiteral(" GROUP BY 1");
}

// Only non-zero maxima are written, and sqlPreencheZero only touches stored zeros, so a value the
// user typed is never replaced. Months without source rows stay at 0.
void preencherDaFonte(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const FonteGerencia &f, int mesTrava)
{
    ClientDataSet maiores = ClientDataSet::consultar(conexao, maioresPorMes(f, mesTrava), {idpessoa, ano});
    for (maiores.primeiro(); !maiores.eof(); maiores.proximo()) {
        const int maior = int(maiores.campo(1).comoInteiro());
        if (maior != 0)
            conexao.executar(sqlPreencheZero, {maior, idpessoa, ano, f.chave, maiores.campo(0).comoTexto()});
    }
}

QString textoMes(int mes) { return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')); }

void mensagemAtencao(const QString &texto) { interacao().mensagem(QStringLiteral("Atenção"), texto, Icone::Aviso); }

} // namespace

const QStringList &chavesGerencia()
{
    static const QStringList chaves{
        "DIARIOCONTABILIDADE", "ESTORNOEMPENHO", "ESTORNOMOVIMENTODIARIOCAIXA", "ESTORNOMOVIMENTODIARIOCONTABANCARIA",
        "LIQUIDACAOQUANTITATIVAEMPENHO", "ESTORNOLIQUIDACAOQUANTITATIVAEMPENHO", "MOVIMENTODIARIOCAIXA",
        "MOVIMENTODIARIOCONTABANCARIA", "DIARIOARRECADACAO", "ESTORNODIARIOARRECADACAO", "PAGAMENTO",
        "ESTORNOPAGAMENTO", "DEPOSITORESTITUIVELPASSIVO", "ESTORNODEPOSITORESTITUIVELPASSIVO",
        "TRANSFERENCIAFINANCEIRA", "LIQUIDACAO", "ESTORNOLIQUIDACAO", "MOVIMENTOREALIZAVEL", "BAIXADIVIDA",
        "ESTORNOBAIXADIVIDA", "ADITIVOCONVENIO", "INTERVENCAO", "CADASTROSECRETARIO", "CONSUMOCOMBUSTIVEL",
        "CONCILIACAO", "ESTORNODOCUMENTOFISCALLIQUIDACAO",
    };
    return chaves;
}

// Linear search of the static list, so the pointer stays valid. It is null for keys such as
// ESTORNOEMPENHO that have no source.
const FonteGerencia *fonteGerencia(const QString &chave)
{
    for (const FonteGerencia &f : fontes())
        if (f.chave == chave)
            return &f;
    return nullptr;
}

void criarMesesGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave)
{
    // Thirteen inserts, "00" to "12"; each is a no-op for a month that exists, so a key with only
    // some months is completed.
    for (int mes = 0; mes <= 12; ++mes) {
        const QString m = textoMes(mes);
        conexao.executar(sqlCriaMes, {idpessoa, ano, m, chave, idpessoa, ano, m, chave});
    }
}

void prepararChaveGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave,
                           int mesTrava, bool criando)
{
    // At creation, a key with 12 or more rows is taken as prepared and skipped entirely, fill
    // included. With 0 to 11 rows, or on an explicit update, it is created and filled.
    if (criando && primeiroInteiro(conexao, sqlMesesDaChave, {idpessoa, ano, chave}) > 11)
        return;
    criarMesesGerencia(conexao, idpessoa, ano, chave);
    if (const FonteGerencia *f = fonteGerencia(chave))
        preencherDaFonte(conexao, idpessoa, ano, *f, mesTrava);
}

bool atualizarDadosGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave,
                            bool criando)
{
    // Read once, before the transaction, and shared by every key; 0 means no lock and removes the
    // month limit from maioresPorMes.
    const int mesTrava = mesDaTrava(lerTravaDiario());
    try {
        // The delete, the creations and the fills share this transaction; an Erro from any of them
        // skips confirmar, so none of them is kept.
        Transacao t(conexao);
        conexao.executar(sqlApagaAnteriores);
        for (const QString &c : chave.isEmpty() ? chavesGerencia() : QStringList{chave})
            prepararChaveGerencia(conexao, idpessoa, ano, c, mesTrava, criando);
        t.confirmar();
        return true;
    } catch (const Erro &) {
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro);
        return false;
    }
}

QString idpessoaDoCliente()
{
    // CGCs are compared with dots, dashes and slashes removed from both sides. Entities with a
    // blank court code are skipped, and when several match, the lowest EMPRESA is taken.
    const ClientDataSet cliente = ClientDataSet::consultar(
        DM().Conexao, QStringLiteral("SELECT FIRST 1 E.CODAUDESP FROM CADCLI C INNER JOIN TABEMPRESA E ON "
                                     "REPLACE(REPLACE(REPLACE(E.CGC, '.', ''), '-', ''), '/', '') = "
                                     "REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '-', ''), '/', '') "
                                     "WHERE COALESCE(TRIM(E.CODAUDESP), '') <> '' ORDER BY E.EMPRESA"));
    return cliente.vazio() ? QString() : cliente.campo(0).comoTexto().trimmed();
}

void prepararGerenciaSequencias()
{
    lerEntidadesTCE();  // warns of the first entity without a court code
    const QString idpessoa = idpessoaDoCliente();
    if (!idpessoa.isEmpty())
        atualizarDadosGerencia(DM().Conexao, idpessoa, lerMexer().toInt(), {}, true);
}

QList<ValorGerencia> lerValoresGerencia(ConexaoFirebird &conexao, const QString &idpessoa, const QString &chave)
{
    // WHERE 1 = 1 lets each optional filter begin with AND; with both arguments empty, every
    // stored row is read.
    QString sql = QStringLiteral("SELECT IDPESSOA, ANO, MES, TABELA, ULTSEQ FROM PR_SEQGERENCIA WHERE 1 = 1");
    Valores parametros;
    if (!idpessoa.isEmpty()) {
        sql += QStringLiteral(" AND IDPESSOA = ?");
        parametros.push_back(idpessoa);
    }
    if (!chave.isEmpty()) {
        sql += QStringLiteral(" AND TABELA = ?");
        parametros.push_back(chave);
    }
    ClientDataSet cds = ClientDataSet::consultar(conexao, sql + QStringLiteral(" ORDER BY IDPESSOA, TABELA, ANO, MES"),
                                                 parametros);
    QList<ValorGerencia> valores;
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        valores.append({cds.campo(0).comoTexto(), int(cds.campo(1).comoInteiro()), cds.campo(2).comoTexto(),
                        cds.campo(3).comoTexto(), int(cds.campo(4).comoInteiro())});
    return valores;
}

// Months are compared as two-digit text, which orders "00" to "12" correctly; zero rows and the
// edited month are ignored. Example: '03' holds 50 and '05' holds 90. Setting '04' to 40 is
// refused because '03' is higher, 95 is refused because '05' is lower, and 60 passes.
QString conferirEdicaoGerencia(const QList<ValorGerencia> &valores, const QString &mes, int novo)
{
    if (novo < 0)
        return QStringLiteral("O último número sequencial não pode ser negativo.");
    // Zero always passes: it clears the month, which a later fill from the source table may then
    // write.
    if (novo == 0)
        return {};
    for (const ValorGerencia &v : valores) {
        if (v.ultseq == 0 || v.mes == mes)
            continue;
        if (v.mes < mes && v.ultseq > novo)
            return QStringLiteral("O último número do mês %1 (%2) não pode ser menor que o do mês %3 (%4): "
                                  "os números do mês %1 repetiriam os do mês %3.")
                .arg(mes).arg(novo).arg(v.mes).arg(v.ultseq);
        if (v.mes > mes && v.ultseq < novo)
            return QStringLiteral("O último número do mês %1 (%2) não pode ser maior que o do mês %3 (%4): "
                                  "os números do mês %3 repetiriam os do mês %1.")
                .arg(mes).arg(novo).arg(v.mes).arg(v.ultseq);
    }
    return {};
}

bool podeEditarGerencia(const QList<ValorGerencia> &valores, const ValorGerencia &atual, int novo)
{
    // The lock is consulted only when the month already holds a number; no message is shown here
    // when it refuses.
    if (atual.ultseq != 0 && DM().TRAVA_ENTIDADE(atual.idpessoa, atual.mes, QString::number(atual.ano)))
        return false;
    // Only the same entity, year and key are compared, so other keys and years never block a
    // change.
    QList<ValorGerencia> doAno;
    for (const ValorGerencia &v : valores)
        if (v.idpessoa == atual.idpessoa && v.ano == atual.ano && v.tabela == atual.tabela)
            doAno.append(v);
    const QString motivo = conferirEdicaoGerencia(doAno, atual.mes, novo);
    if (motivo.isEmpty())
        return true;
    mensagemAtencao(motivo);
    return false;
}

bool salvarValoresGerencia(ConexaoFirebird &conexao, const QList<ValorGerencia> &alterados)
{
    try {
        Transacao t(conexao);
        for (const ValorGerencia &v : alterados)
            conexao.executar(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = ? AND ANO = ? "
                                            "AND MES = ? AND TABELA = ?"),
                             {v.ultseq, v.idpessoa, v.ano, v.mes, v.tabela});
        t.confirmar();
    } catch (const Erro &) {
        interacao().mensagem(QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Registro!"), Icone::Erro);
        return false;
    }
    interacao().mensagem(QString(), QStringLiteral("Salvo com sucesso!"), Icone::Informacao);
    return true;
}

bool editarValorGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &mes,
                         const QString &chave, int novo)
{
    // All years of the entity and key are read. The loop takes the row of the given year and
    // month, and podeEditarGerencia narrows the comparison to that year.
    const QList<ValorGerencia> valores = lerValoresGerencia(conexao, idpessoa, chave);
    for (const ValorGerencia &v : valores) {
        if (v.ano != ano || v.mes != mes)
            continue;
        if (!podeEditarGerencia(valores, v, novo))
            return false;
        ValorGerencia alterado = v;
        alterado.ultseq = novo;
        return salvarValoresGerencia(conexao, {alterado});
    }
    mensagemAtencao(QStringLiteral("Não há valor armazenado do mês %1 de %2 para %3.").arg(mes).arg(ano).arg(chave));
    return false;
}
