#pragma once
// A prepared statement with "?" parameters, executed as many times as needed. Inside a
// Transacao the executions cost no more than the work itself (numbering a hundred thousand
// rows is one prepare and a hundred thousand executions); outside one each execution commits
// on its own.
//
//     Comando atualizar(conexao, "UPDATE LANCAMENTO SET SEQ = ? WHERE ID = ?");
//     Transacao t(conexao);
//     for (...) atualizar.executar({seq, id});
//     t.confirmar();
//
// A query's rows are read with ClientDataSet::abrir(comando, parametros).
#include "data/firebird/Declaracao.h"
#include "data/firebird/Valor.h"

#include <QString>

class ConexaoFirebird;

class Comando {
public:
    // Prepares `sql`, connecting first when needed. Throws ErroFirebird (e.g. "Column unknown").
    Comando(ConexaoFirebird &conexao, const QString &sql);

    // Runs the statement with one value per "?". A query's rows are not read here.
    void executar(const Valores &parametros = {});
    // Rows inserted, updated or deleted by the last execution.
    qint64 linhasAfetadas() { return m_declaracao.linhasAfetadas(); }

    const QString &sql() const { return m_declaracao.sql(); }
    ConexaoFirebird &conexao() const { return m_conexao; }
    Declaracao &declaracao() { return m_declaracao; }

private:
    ConexaoFirebird &m_conexao;
    Declaracao m_declaracao;
};
