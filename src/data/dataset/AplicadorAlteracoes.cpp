/*
 * Sends a ClientDataSet's change log to one table. ClientDataSet::aplicarAlteracoes checks that
 * the dataset is open and builds an AplicadorAlteracoes, which resolves the key field indices and
 * notes whether any column came from a query. aplicar walks the logged rows, and instrucao turns
 * each one into an INSERT, UPDATE or DELETE with "?" placeholders. Each distinct SQL text is
 * prepared once in m_preparadas and reused. Failures are counted, reported through the option
 * callbacks, and can stop the run at limiteErros. Only the rows that succeeded are removed from
 * the log, after the transaction is concluded.
 */
#include "data/dataset/AplicadorAlteracoes.h"

#include "core/Erro.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Declaracao.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A table or column name as SQL text: plain names as they are (the database folds them to
// upper case), any other name quoted, so that no name can change the statement.
QString identificador(const QString &nome)
{
    // A letter followed by letters, digits, "_" or "$" passes unquoted in upper case: "cliente"
    // becomes CLIENTE. Anything else is quoted with inner quotes doubled, so "Nome Completo"
    // becomes "\"Nome Completo\"".
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (simples.match(nome).hasMatch())
        return nome.toUpper();
    QString r = nome;
    r.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// What the dataset layer reports when an UPDATE or DELETE finds no row to change.
ErroFirebird registroNaoEncontrado(const QString &sql)
{
    // The error has zero codes and carries the statement. aplicarLinha throws it so that aplicar's
    // ErroFirebird handler counts it like a database error.
    return ErroFirebird(QStringLiteral("Record not found or changed by another user"), 0, 0, QString(), sql);
}

}  // namespace

int ClientDataSet::aplicarAlteracoes(ConexaoFirebird &conexao, const OpcoesAplicacao &opcoes)
{
    exigirAtivo();
    return AplicadorAlteracoes(*this, conexao, opcoes).aplicar();
}

AplicadorAlteracoes::AplicadorAlteracoes(ClientDataSet &dataset, ConexaoFirebird &conexao,
                                         const OpcoesAplicacao &opcoes)
    : m_dataset(dataset), m_conexao(conexao), m_opcoes(opcoes)
{
    // Blank or whitespace-only table and key options count as missing.
    if (opcoes.tabela.trimmed().isEmpty() || opcoes.camposChave.trimmed().isEmpty())
        throw Erro(QStringLiteral("Aplicar alterações exige a tabela e os campos-chave."));
    m_chave = dataset.indicesDeCampos(opcoes.camposChave);
    // The dataset counts as coming from a query if at least one column has a source table.
    for (const Coluna &c : dataset.m_colunas)
        m_deUmaConsulta = m_deUmaConsulta || !c.definicao().tabelaOrigem.isEmpty();
}

AplicadorAlteracoes::~AplicadorAlteracoes() = default;

// Fields read from a query are written only when they come from the target table; a dataset
// built in memory or loaded from a file writes all its fields.
bool AplicadorAlteracoes::gravavel(int campo) const
{
    const DefinicaoCampo &d = m_dataset.definicao(campo);
    // The comparison ignores case and the spaces around the option. A field whose source table is
    // "PESSOA" is writable when tabela is " pessoa ".
    return !m_deUmaConsulta || d.tabelaOrigem.compare(m_opcoes.tabela.trimmed(), Qt::CaseInsensitive) == 0;
}

QString AplicadorAlteracoes::coluna(int campo) const
{
    const DefinicaoCampo &d = m_dataset.definicao(campo);
    // The column's name in the source table is used when it is known; otherwise the field's own
    // name is used.
    return identificador(d.colunaOrigem.isEmpty() ? d.nome : d.colunaOrigem);
}

QString AplicadorAlteracoes::condicaoChave(const Valores &originais, Valores &parametros) const
{
    QStringList condicoes;
    for (int c : m_chave) {
        // A NULL original key value becomes IS NULL, since "= ?" with a NULL parameter matches no
        // row. With keys ID and ANO, and ANO NULL, this gives " WHERE ID = ? AND ANO IS NULL" with
        // one parameter. Key parameters are appended after any already pushed.
        if (originais[c].ehNulo()) {
            condicoes << coluna(c) + QStringLiteral(" IS NULL");
        } else {
            condicoes << coluna(c) + QStringLiteral(" = ?");
            parametros.push_back(originais[c]);
        }
    }
    return QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

AplicadorAlteracoes::Instrucao AplicadorAlteracoes::instrucao(int linha, const ClientDataSet::Alteracao &alteracao) const
{
    const QString tabela = identificador(m_opcoes.tabela.trimmed());
    Instrucao r;
    // A delete uses only the original key values, never the current row.
    if (alteracao.tipo == ClientDataSet::TipoAlteracao::Excluida) {
        r.sql = QStringLiteral("DELETE FROM ") + tabela + condicaoChave(alteracao.originais, r.parametros);
        return r;
    }
    QStringList colunas;
    for (int c = 0; c < m_dataset.quantidadeCampos(); ++c) {
        const Valor atual = m_dataset.m_colunas[c].valor(linha);
        const bool inserida = alteracao.tipo == ClientDataSet::TipoAlteracao::Inserida;
        // An insert skips NULL fields, an update skips fields equal to their originals, and both
        // skip fields from other tables. An UPDATE therefore sets only the columns that changed.
        if (!gravavel(c) || (inserida ? atual.ehNulo() : atual == alteracao.originais[c]))
            continue;
        colunas << (inserida ? coluna(c) : coluna(c) + QStringLiteral(" = ?"));
        r.parametros.push_back(atual);
    }
    // An empty Instrucao makes aplicarLinha return without executing anything, and aplicar still
    // counts that row as applied.
    if (colunas.isEmpty())
        return {};  // nothing of this table changed
    if (alteracao.tipo == ClientDataSet::TipoAlteracao::Inserida) {
        r.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabela, colunas.join(QStringLiteral(", ")),
                         QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    } else {
        // The SET parameters are pushed before condicaoChave adds the key parameters, matching the
        // placeholder order of the SQL.
        r.sql = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + colunas.join(QStringLiteral(", "))
                + condicaoChave(alteracao.originais, r.parametros);
    }
    return r;
}

void AplicadorAlteracoes::aplicarLinha(int linha, isc_tr_handle *transacao)
{
    const ClientDataSet::Alteracao &alteracao = m_dataset.m_alteracoes.at(linha);
    const Instrucao i = instrucao(linha, alteracao);
    if (i.sql.isEmpty())
        return;
    // Rows whose SQL text is identical share one Declaracao. operator[] inserts an empty pointer
    // for a new text, and that statement is prepared here on first use.
    auto &declaracao = m_preparadas[i.sql];
    if (!declaracao) {
        declaracao = std::make_shared<Declaracao>(m_conexao);
        declaracao->preparar(transacao, i.sql);
    }
    declaracao->executar(transacao, i.parametros);
    // An UPDATE or DELETE that touched no row is raised as "record not found"; inserts are not
    // checked this way.
    if (alteracao.tipo != ClientDataSet::TipoAlteracao::Inserida && declaracao->linhasAfetadas() == 0)
        throw registroNaoEncontrado(i.sql);
}

int AplicadorAlteracoes::aplicar()
{
    m_dataset.garantirNavegacao();
    TransacaoDaOperacao transacao(m_conexao);
    std::vector<int> aplicadas;
    int erros = 0;
    // The loop walks a copy of the row list taken before the first statement runs.
    for (int linha : std::vector<int>(m_dataset.m_alteradas)) {
        try {
            aplicarLinha(linha, transacao.handle());
            aplicadas.push_back(linha);
        } catch (const ErroFirebird &erro) {
            ++erros;
            if (m_opcoes.aoFalhar)
                m_opcoes.aoFalhar(erro);
            if (m_opcoes.aoFalharNaLinha)
                m_opcoes.aoFalharNaLinha(erro, linha);
            // A negative limit means no limit. With limiteErros 2, the third failure stops the
            // run. If the transaction is the applier's own, aplicar returns without concluding it
            // or trimming the log; otherwise it concludes with the rows applied so far.
            if (m_opcoes.limiteErros >= 0 && erros > m_opcoes.limiteErros) {
                if (transacao.propria())
                    return erros;  // rolled back: every change stays in the log
                break;
            }
        }
    }
    // The prepared statements are released before the transaction is concluded.
    m_preparadas.clear();
    transacao.concluir();
    // Failed rows and unreached rows stay in the change log.
    m_dataset.darPorAplicadas(aplicadas);
    return erros;
}
