#pragma once
// Sent marks of a run: the one way a layout marks the rows it sent (ENVIADO_TCE = 'S' on
// PR_LEIATO, CONPLA_TCE, VINCODIGO ...), so that later runs leave them out.
//
// A layout declares what it marks (MarcaEnvio); the run marks each row as its line is written.
// Every mark of the run lives in one transaction of the run, begun when the run starts and
// committed only when the whole run has completed: a failure, a cancel or a killed process
// anywhere in the run leaves every row unmarked. The queries of the run run in the same
// transaction, so a layout sees the marks of the layouts before it.
//
// The run records in PR_MARCAENVIO which rows it marked (entity, year, month, package, layout,
// table and key). A later run of the same entity, month and package first puts the rows marked
// by earlier runs of that month for its layouts back to not sent ('N'), in its own transaction:
// a rerun writes the same files, and a failed rerun leaves the marks as they were. Rows
// marked for other months stay sent.
//
//     MarcasDaExecucao marcas(DM().Conexao);
//     marcas.iniciar({"1001", "2014", "03", "MENSAL"}, [&](const QString &layout) { ... });
//     ... the run, calling marcas.marcar("LeiAto", marcaLeiAto, {codigo}) per line ...
//     marcas.confirmar();   // or desfazer(); the destructor rolls back what is not confirmed
#include "data/firebird/Valor.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Comando;
class ConexaoFirebird;
class Transacao;

// What a layout marks: the row of `tabela` whose key columns `chave` hold the values of the
// query's columns `colunas` (in the same order, at most four) gets 'S' in `coluna`:
//     {.tabela = "PR_LEIATO", .chave = {"CODIGO"}, .colunas = {"COD"}}
struct MarcaEnvio {
    QString tabela{};
    QStringList chave{};
    QStringList colunas{};
    QString coluna = QStringLiteral("ENVIADO_TCE");

    bool vazia() const { return tabela.isEmpty(); }
};

// The run whose marks these are.
struct ExecucaoDoMes {
    QString IDPESSOA;  // the entity's court code
    QString ano;       // "2014"
    QString mes;       // "03"
    QString pacote;    // "MENSAL", "ABERTURA", "ENCERRAMENTO" or "REENVIO"
};

class MarcasDaExecucao {
public:
    explicit MarcasDaExecucao(ConexaoFirebird &conexao);
    ~MarcasDaExecucao();
    MarcasDaExecucao(const MarcasDaExecucao &) = delete;
    MarcasDaExecucao &operator=(const MarcasDaExecucao &) = delete;

    // Creates PR_MARCAENVIO when missing, begins the run's transaction and puts back to not
    // sent the rows that earlier runs of `execucao` marked for the layouts `daExecucao`
    // answers true for. Throws Erro (nothing begun) on failure.
    void iniciar(const ExecucaoDoMes &execucao, const std::function<bool(const QString &layout)> &daExecucao);
    bool ativa() const { return m_transacao != nullptr; }
    // Rows of earlier runs of the month put back to not sent by iniciar.
    int reenviadas() const { return m_reenviadas; }

    // Marks the row of `marca` with key `chave` as sent by `layout`. Throws Erro when no run
    // is active or the statement fails.
    void marcar(const QString &layout, const MarcaEnvio &marca, const Valores &chave);

    void confirmar();  // commits every mark of the run; throws Erro when the commit fails
    void desfazer();   // rolls every mark of the run back (no-op when none is active)

private:
    void reabrirMarcasAnteriores(const std::function<bool(const QString &)> &daExecucao);
    Comando &comando(const QString &sql);

    ConexaoFirebird &m_conexao;
    ExecucaoDoMes m_execucao;
    std::unique_ptr<Transacao> m_transacao;
    QHash<QString, std::shared_ptr<Comando>> m_comandos;  // prepared once per run, by SQL text
    int m_reenviadas = 0;
};

// PR_MARCAENVIO exists in the database of `conexao` (created, committed, when it was missing).
void garantirTabelaMarcasEnvio(ConexaoFirebird &conexao);
