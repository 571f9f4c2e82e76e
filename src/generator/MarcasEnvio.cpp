#include "generator/MarcasEnvio.h"

#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Comando.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const int maximoColunasChave = 4;

// The same table as db/schema/60_marcas_envio.sql, for a database that predates it.
const QStringList ddlMarcasEnvio{
    QStringLiteral("CREATE TABLE PR_MARCAENVIO ("
                   " IDPESSOA VARCHAR(10) NOT NULL, ANO INTEGER NOT NULL, MES CHAR(2) NOT NULL,"
                   " PACOTE VARCHAR(12) NOT NULL, LAYOUT VARCHAR(50) NOT NULL, TABELA VARCHAR(31) NOT NULL,"
                   " COLUNA VARCHAR(31) NOT NULL, CHAVE VARCHAR(127) NOT NULL, VALOR1 VARCHAR(250) NOT NULL,"
                   " VALOR2 VARCHAR(250), VALOR3 VARCHAR(250), VALOR4 VARCHAR(250), DTMARCA TIMESTAMP)"),
    QStringLiteral("CREATE INDEX IX_PR_MARCAENVIO_EXECUCAO ON PR_MARCAENVIO (IDPESSOA, ANO, MES, PACOTE)"),
};

const QString sqlTabelaExiste =
    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_MARCAENVIO'");

const QString filtroExecucao = QStringLiteral(" WHERE IDPESSOA = ? AND ANO = ? AND MES = ? AND PACOTE = ?");

const QString sqlMarcasAnteriores =
    QStringLiteral("SELECT LAYOUT, TABELA, COLUNA, CHAVE, VALOR1, VALOR2, VALOR3, VALOR4 FROM PR_MARCAENVIO")
    + filtroExecucao;

const QString sqlApagarMarcasDoLayout =
    QStringLiteral("DELETE FROM PR_MARCAENVIO") + filtroExecucao + QStringLiteral(" AND LAYOUT = ?");

const QString sqlRegistrarMarca = QStringLiteral(
    "INSERT INTO PR_MARCAENVIO (IDPESSOA, ANO, MES, PACOTE, LAYOUT, TABELA, COLUNA, CHAVE, VALOR1, VALOR2, VALOR3,"
    " VALOR4, DTMARCA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_TIMESTAMP)");

// Table and column names are pasted into the statements: only plain names are accepted, so
// that no name (the recorded ones come from the database) can change what a statement does.
const QString &nomeSimples(const QString &nome)
{
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    if (!simples.match(nome).hasMatch())
        throw Erro(QStringLiteral("Nome inválido numa marca de envio: \"%1\".").arg(nome));
    return nome;
}

// "UPDATE T SET C = 'S' WHERE K1 = ? AND K2 = ?"
QString sqlDefinirMarca(const QString &tabela, const QString &coluna, const QStringList &chave, const QString &valor)
{
    if (chave.isEmpty() || chave.size() > maximoColunasChave)
        throw Erro(QStringLiteral("Marca de envio de %1 com %2 colunas de chave (de 1 a %3).")
                       .arg(tabela).arg(chave.size()).arg(maximoColunasChave));
    QStringList condicoes;
    for (const QString &c : chave)
        condicoes << nomeSimples(c) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE ")
               .arg(nomeSimples(tabela), nomeSimples(coluna), valor)
           + condicoes.join(QStringLiteral(" AND "));
}

// A key value as the server reads it back into the key column's type: numbers with a point,
// dates in ISO form, text as it is.
QString textoDaChave(const Valor &v)
{
    switch (v.tipo()) {
    case Valor::Tipo::Inteiro: return QString::number(v.bruto());
    case Valor::Tipo::Decimal: return v.comoDecimal().texto(QLatin1Char('.'));
    case Valor::Tipo::Data: return v.comoData().toString(Qt::ISODate);
    default: return v.comoTexto();
    }
}

Valores parametrosDaExecucao(const ExecucaoDoMes &e)
{
    return {e.IDPESSOA, e.ano.toInt(), e.mes, e.pacote};
}

} // namespace

void garantirTabelaMarcasEnvio(ConexaoFirebird &conexao)
{
    const ClientDataSet existe = ClientDataSet::consultar(conexao, sqlTabelaExiste);
    if (existe.campo(0).comoInteiro() > 0)
        return;
    // Each statement commits on its own: the table must exist before a transaction uses it.
    for (const QString &sql : ddlMarcasEnvio)
        conexao.executar(sql);
}

MarcasDaExecucao::MarcasDaExecucao(ConexaoFirebird &conexao) : m_conexao(conexao) {}

MarcasDaExecucao::~MarcasDaExecucao()
{
    try {
        desfazer();
    } catch (const Erro &) {
        // The engine rolls back what a lost attachment leaves open.
    }
}

void MarcasDaExecucao::iniciar(const ExecucaoDoMes &execucao, const std::function<bool(const QString &)> &daExecucao)
{
    desfazer();
    garantirTabelaMarcasEnvio(m_conexao);
    m_execucao = execucao;
    m_reenviadas = 0;
    m_transacao = std::make_unique<Transacao>(m_conexao);
    try {
        reabrirMarcasAnteriores(daExecucao);
    } catch (...) {
        desfazer();
        throw;
    }
}

// The marks of earlier runs of this month, for the layouts of this run: their rows are not
// sent, and their records go (the run records its own marks again as it makes them).
void MarcasDaExecucao::reabrirMarcasAnteriores(const std::function<bool(const QString &)> &daExecucao)
{
    const Valores execucao = parametrosDaExecucao(m_execucao);
    ClientDataSet anteriores = ClientDataSet::consultar(m_conexao, sqlMarcasAnteriores, execucao);
    QSet<QString> layouts;
    for (anteriores.primeiro(); !anteriores.eof(); anteriores.proximo()) {
        const QString layout = anteriores.campo(0).comoTexto();
        if (!daExecucao(layout))
            continue;
        const QStringList chave = anteriores.campo(3).comoTexto().split(QLatin1Char(';'));
        Valores valores;
        for (int i = 0; i < chave.size() && i < maximoColunasChave; ++i)
            valores.push_back(anteriores.campo(4 + i).comoTexto());
        comando(sqlDefinirMarca(anteriores.campo(1).comoTexto(), anteriores.campo(2).comoTexto(), chave,
                                QStringLiteral("N")))
            .executar(valores);
        layouts.insert(layout);
        ++m_reenviadas;
    }
    for (const QString &layout : layouts) {
        Valores apagar = execucao;
        apagar.push_back(layout);
        comando(sqlApagarMarcasDoLayout).executar(apagar);
    }
}

void MarcasDaExecucao::marcar(const QString &layout, const MarcaEnvio &marca, const Valores &chave)
{
    if (!ativa())
        throw Erro(QStringLiteral("Marca de envio de %1 fora de uma geração.").arg(layout));
    comando(sqlDefinirMarca(marca.tabela, marca.coluna, marca.chave, QStringLiteral("S"))).executar(chave);
    Valores registro = parametrosDaExecucao(m_execucao);
    registro.insert(registro.end(), {layout, marca.tabela.toUpper(), marca.coluna.toUpper(),
                                     marca.chave.join(QLatin1Char(';')).toUpper()});
    for (int i = 0; i < maximoColunasChave; ++i)
        registro.push_back(i < int(chave.size()) ? Valor(textoDaChave(chave[size_t(i)])) : Valor());
    comando(sqlRegistrarMarca).executar(registro);
}

Comando &MarcasDaExecucao::comando(const QString &sql)
{
    std::shared_ptr<Comando> &c = m_comandos[sql];
    if (!c)
        c = std::make_shared<Comando>(m_conexao, sql);
    return *c;
}

void MarcasDaExecucao::confirmar()
{
    if (!ativa())
        return;
    auto transacao = std::move(m_transacao);
    m_comandos.clear();
    transacao->confirmar();
}

void MarcasDaExecucao::desfazer()
{
    if (!ativa())
        return;
    auto transacao = std::move(m_transacao);
    m_comandos.clear();
    if (transacao->ativa())
        transacao->desfazer();
}
