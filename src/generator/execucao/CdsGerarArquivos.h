#pragma once
// The selection of a monthly run: the table CdsGerarArquivos, one row per node of the tree in
// tree order (Arquivo = the layout's name, empty for a group; Gerar = "S" or "N"), indexed by
// Arquivo. It is rebuilt from the tree when a run starts (GerarArquivo).
//
// Looking up a name the table does not hold leaves the table on the row the previous look-up
// found, and that row answers: DescarteLicitacao, which has no node of its own and is asked
// right after SituacaoLicitacao, is therefore written exactly when SituacaoLicitacao is.
#include "data/dataset/ClientDataSet.h"
#include "generator/SelecaoLayouts.h"
#include "generator/execucao/ArvoreLayouts.h"

class CdsGerarArquivos final : public SelecaoLayouts {
public:
    CdsGerarArquivos();

    // Empties the table and adds the tree's nodes with the ticks of `marcacao`. Answers the
    // number of ticked layouts (the parts of the general progress bar).
    int GerarArquivo(const MarcacaoLayouts &marcacao);
    bool selecionado(const QString &nome) override;

    const ClientDataSet &tabela() const { return m_tabela; }

private:
    void acrescentar(const QString &arquivo, bool gerar);

    ClientDataSet m_tabela;
};
