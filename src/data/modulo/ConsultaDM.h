#pragma once
// A client dataset of the data module bound to one of its connections: callers set its SQL
// text and open it, or reopen it with the fixed text it was given.
//
//     DM().CdsAux.abrir("SELECT ...");       // close, set the text, open
//     DM().CdsCliente.reabrir();             // close and open with its fixed text
#include "data/dataset/ClientDataSet.h"

class ConexaoFirebird;

class ConsultaDM : public ClientDataSet {
public:
    ConsultaDM(ConexaoFirebird &conexao, QString sqlFixo = {});

    // Closes, takes `sql` as the text and opens on the dataset's connection.
    void abrir(const QString &sql, const Valores &parametros = {});
    // Closes and opens again with the current text.
    void reabrir();
    void fechar();

    const QString &sql() const { return m_sql; }
    ConexaoFirebird &conexao() const { return m_conexao; }
    // After every close the index field names are cleared (the module's CdsAux2 works so).
    void limparIndiceAoFechar(bool limpar) { m_limparIndiceAoFechar = limpar; }

private:
    ConexaoFirebird &m_conexao;
    QString m_sql;
    bool m_limparIndiceAoFechar = false;
};
