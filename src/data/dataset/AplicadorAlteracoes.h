#pragma once
// Sends a dataset's change log to one table (ClientDataSet::aplicarAlteracoes): one UPDATE,
// INSERT or DELETE per logged row, rows located by the key fields the caller names, values
// always as parameters. Statements of the same shape are prepared once per run.
#include "data/dataset/ClientDataSet.h"

#include <QHash>
#include <ibase.h>
#include <memory>

class Declaracao;

class AplicadorAlteracoes {
public:
    AplicadorAlteracoes(ClientDataSet &dataset, ConexaoFirebird &conexao, const OpcoesAplicacao &opcoes);
    ~AplicadorAlteracoes();
    int aplicar();  // the number of rows that failed

private:
    struct Instrucao {
        QString sql;
        Valores parametros;
    };
    void aplicarLinha(int linha, isc_tr_handle *transacao);
    Instrucao instrucao(int linha, const ClientDataSet::Alteracao &alteracao) const;
    QString condicaoChave(const Valores &originais, Valores &parametros) const;
    bool gravavel(int campo) const;
    QString coluna(int campo) const;

    ClientDataSet &m_dataset;
    ConexaoFirebird &m_conexao;
    const OpcoesAplicacao &m_opcoes;
    std::vector<int> m_chave;
    bool m_deUmaConsulta = false;
    QHash<QString, std::shared_ptr<Declaracao>> m_preparadas;
};
