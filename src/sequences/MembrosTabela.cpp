/*
 * Runs the table members that are described as data. Each member's description is found by name in
 * a single list that joins every area's descriptions. Named run values in its SQL become
 * positional parameters. executarMembroTabela checks the preconditions, deletes the rows it
 * rebuilds, finds the starting number, reads and orders the selection in memory, and builds one
 * INSERT from the selection's fields. It then passes the rows to numerarMes, or to gravarMes when
 * the member has no number column.
 */
#include "sequences/MembrosTabela.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ConexaoFirebird.h"
#include "sequences/MembrosArrecadacao.h"
#include "sequences/MembrosConciliacao.h"
#include "sequences/MembrosContabilidade.h"
#include "sequences/MembrosPlanejamento.h"
#include "sequences/MembrosTesouraria.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The value a name of the description stands for in this run.
Valor valorDaExecucao(const ExecucaoSequencias &e, const QString &nome)
{
    // Any name not listed here throws Erro, so a misspelt name in a description fails when its
    // statement is built.
    if (nome == QLatin1String("IDPESSOA"))
        return e.IDPESSOA;
    if (nome == QLatin1String("TIPO"))
        return e.TIPO_IDPESSOA;
    if (nome == QLatin1String("ANO"))
        return e.ano();
    if (nome == QLatin1String("MES"))
        return e.MES1;
    if (nome == QLatin1String("MESNUMERACAO"))
        return e.mesDaNumeracao();
    if (nome == QLatin1String("MESNUM"))
        return e.mes();
    if (nome == QLatin1String("INICIO"))
        return QDate(e.ano(), e.mes(), 1);
    // FIM is exclusive, since the selections use "< :FIM"; for December, addMonths carries it into
    // the next year.
    if (nome == QLatin1String("FIM"))
        return QDate(e.ano(), e.mes(), 1).addMonths(1);
    if (nome == QLatin1String("JANEIRO"))
        return QDate(e.ano(), 1, 1);
    // Steps back one day from FIM, so QDate works out month length and leap years; for month 2 of
    // a non-leap year this gives "28.02.<year>".
    if (nome == QLatin1String("DATAFIM"))
        return QDate(e.ano(), e.mes(), 1).addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    throw Erro(QStringLiteral("Valor desconhecido na descrição de uma sequência: :") + nome);
}

bool numera(const DefinicaoTabela &d) { return !d.colunaNumero.isEmpty(); }

// Fields starting with ORD_ (any case) only drive the order, so insercao leaves them out of the
// INSERT.
bool soOrdena(const QString &campo) { return campo.startsWith(QLatin1String("ORD_"), Qt::CaseInsensitive); }

// "INSERT INTO <table> (<number>, <the selection's columns>) VALUES (?, ...)", from the
// selection's own field names, and the indexes of those fields.
QString insercao(const DefinicaoTabela &d, const ClientDataSet &cds, std::vector<int> &campos)
{
    QStringList colunas;
    // The number column comes first, so the first marker takes the number and the rest follow
    // `campos`. For example, fields DTLAN, ORD_REG, VALOR with CODIGO give "(CODIGO, DTLAN, VALOR)
    // VALUES (?, ?, ?)" and campos {0, 2}.
    if (numera(d))
        colunas << d.colunaNumero;
    for (int i = 0; i < cds.quantidadeCampos(); ++i) {
        const QString nome = cds.definicao(i).nome;
        if (soOrdena(nome))
            continue;
        colunas << nome;
        campos.push_back(i);
    }
    const QStringList marcas(colunas.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(d.tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

std::vector<RegistroParaNumerar> linhas(ClientDataSet &cds, const std::vector<int> &campos)
{
    std::vector<RegistroParaNumerar> registros;
    registros.reserve(size_t(cds.quantidadeRegistros()));
    // Walks the dataset in the index order set beforehand by definirIndice, so the vector's order
    // is the numbering order.
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        RegistroParaNumerar r;
        r.chave.reserve(campos.size());
        for (int i : campos)
            r.chave.push_back(cds.campo(i).valor());
        registros.push_back(std::move(r));
    }
    return registros;
}

// True when the member may go on; a failed precondition warns and either ends the member
// (false) or abandons the run.
bool precondicoesAtendidas(ExecucaoSequencias &e, const DefinicaoTabela &d)
{
    for (const Precondicao &p : d.precondicoes) {
        const ConsultaMembro c = comValoresDaExecucao(e, p.consulta);
        // A precondition holds when its query returns at least one row.
        if (!ClientDataSet::consultar(e.conexao(), c.sql, c.parametros).vazio())
            continue;
        // Marks the run as having a warning, even when only this member ends.
        e.Erros = 1;
        // The month (MES1) is filled in only for messages that contain "%1".
        const QString texto = p.mensagem.contains(QLatin1String("%1")) ? p.mensagem.arg(e.MES1) : p.mensagem;
        interacao().mensagem(QStringLiteral("Aviso"), texto, Icone::Aviso);
        // Abortar leaves the whole run; otherwise the warning is kept in avisoDoMembro, and false
        // makes executarMembroTabela return an empty Numeracao.
        if (p.abandonaExecucao)
            throw Abortar();
        e.avisoDoMembro = texto;
        return false;
    }
    return true;
}

int maiorAnterior(ExecucaoSequencias &e, const DefinicaoTabela &d)
{
    // Rows of the rebuilt months were already deleted, so the maximum covers only what
    // `anteriores` selects.
    const ConsultaMembro c = comValoresDaExecucao(
        e, QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3").arg(d.colunaNumero, d.tabela, d.anteriores));
    return primeiroInteiro(e.conexao(), c.sql, c.parametros);
}

void apagarReconstruidas(ExecucaoSequencias &e, const DefinicaoTabela &d)
{
    // For the usual member this condition also covers later months, which are then rebuilt after
    // this one.
    const ConsultaMembro c = comValoresDaExecucao(e, QStringLiteral("DELETE FROM %1 WHERE %2").arg(d.tabela, d.reconstruidas));
    e.conexao().executar(c.sql, c.parametros);
}

} // namespace

DefinicaoTabela membroDoMesEmDiante(const char *nome, const char *rotulo, const char *chave, const char *memo,
                                    const char *tabela, const QString &selecao, const char *ordem)
{
    return {.nome = QString::fromLatin1(nome),
            .rotulo = QString::fromUtf8(rotulo),
            .chave = QString::fromLatin1(chave),
            .memoNome = QString::fromLatin1(memo),
            .memoNota = QStringLiteral("-- Salva na tabela ") + QString::fromLatin1(tabela),
            .tabela = QString::fromLatin1(tabela),
            .colunaNumero = QStringLiteral("CODIGO"),
            .reconstruidas = QStringLiteral("MES >= :MES AND ANO = :ANO AND IDPESSOA = :IDPESSOA"),
            .anteriores = QStringLiteral("MES < :MES AND ANO = :ANO AND IDPESSOA = :IDPESSOA"),
            .selecao = selecao,
            .ordem = QString::fromLatin1(ordem)};
}

const std::vector<DefinicaoTabela> &definicoesTabela()
{
    // Built once, on first use, in a fixed order of areas. definicaoTabela returns the first
    // description with a matching name, so with duplicate names the earlier area wins.
    static const std::vector<DefinicaoTabela> definicoes = [] {
        std::vector<DefinicaoTabela> todas = definicoesTesouraria();
        for (DefinicaoTabela &d : definicoesArrecadacao())
            todas.push_back(std::move(d));
        for (DefinicaoTabela &d : definicoesContabilidade())
            todas.push_back(std::move(d));
        for (DefinicaoTabela &d : definicoesPlanejamento())
            todas.push_back(std::move(d));
        for (DefinicaoTabela &d : definicoesConciliacao())
            todas.push_back(std::move(d));
        return todas;
    }();
    return definicoes;
}

const DefinicaoTabela &definicaoTabela(const QString &nome)
{
    for (const DefinicaoTabela &d : definicoesTabela())
        if (d.nome == nome)
            return d;
    throw Erro(QStringLiteral("Rotina de sequência desconhecida: ") + nome);
}

ConsultaMembro comValoresDaExecucao(const ExecucaoSequencias &execucao, const QString &sql)
{
    // The greedy [A-Z_]+ reads ":MESNUM" as one name, not as ":MES". Each occurrence adds one
    // parameter, in text order, so a repeated name is bound again: "MES < :MES AND ANO = :ANO"
    // becomes "MES < ? AND ANO = ?" with [MES1, ano()].
    static const QRegularExpression nomeado(QStringLiteral(":([A-Z_]+)\\b"));
    ConsultaMembro c;
    qsizetype desde = 0;
    for (auto it = nomeado.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        c.sql += QStringView(sql).mid(desde, m.capturedStart() - desde);
        c.sql += QLatin1Char('?');
        c.parametros.push_back(valorDaExecucao(execucao, m.captured(1)));
        desde = m.capturedEnd();
    }
    c.sql += QStringView(sql).mid(desde);
    return c;
}

Numeracao executarMembroTabela(ExecucaoSequencias &execucao, const DefinicaoTabela &d)
{
    if (!precondicoesAtendidas(execucao, d))
        return {};
    // Deleting first means running the same month again replaces its rows instead of adding to
    // them.
    apagarReconstruidas(execucao, d);
    // maiorAnterior is passed as a callable, so its query runs only if numeroInicial calls it.
    const int inicio = numera(d) ? numeroInicial(execucao, d.chave, [&] { return maiorAnterior(execucao, d); }) : 0;
    // The memo receives the selection with its names, before they become parameters.
    if (!d.memoNome.isEmpty())
        execucao.SQL_MEMO(d.selecao, d.memoNome, d.memoNota);
    const ConsultaMembro c = comValoresDaExecucao(execucao, d.selecao);
    ClientDataSet cds = ClientDataSet::consultar(execucao.conexao(), c.sql, c.parametros);
    cds.definirIndice(d.ordem);
    std::vector<int> campos;
    const QString insere = insercao(d, cds, campos);
    if (!numera(d))
        return gravarMes(execucao, d.rotulo, insere, linhas(cds, campos));
    return numerarMes(execucao, d.rotulo, {insere}, linhas(cds, campos), inicio, d.chave);
}
