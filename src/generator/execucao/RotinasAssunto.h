#pragma once
// The eleven subject routines of the monthly run, in the order the run calls them. Each one
// empties the validation log, calls the writers of its subject one after another (the order
// of its table, which is not the order of the tree) and saves the log of its subject.
//
// Every layout a routine writes has an entry in its table, in run order. A layout whose writer
// is built names it:      escritor("SituacaoLicitacao", SituacaoLicitacao)
// one still to be built:   pendente("PlanoContabil")
// A pending layout produces no file; its row in the file list says "Não Gerado". The three
// tree nodes without a writer (EstornoPrevisaoInicialDespesa, ResultadoFinanceiroPorFonte,
// EstornoTransferenciaFinanceira) have no entry at all, and DescarteLicitacao, which has no
// node, follows the answer of SituacaoLicitacao.
#include <QString>
#include <vector>

class GeradorArquivos;

// A layout writer: writes at most one file through the run's file operations.
using EscritorLayout = void (*)(GeradorArquivos &);

struct EntradaRotina {
    QString layout;                    // "SituacaoLicitacao"
    EscritorLayout escritor = nullptr;  // null while the writer is not built
};

inline EntradaRotina escritor(const char *layout, EscritorLayout funcao)
{
    return {QString::fromUtf8(layout), funcao};
}

inline EntradaRotina pendente(const char *layout)
{
    return {QString::fromUtf8(layout), nullptr};
}

struct RotinaAssunto {
    QString nome;       // "GERA_LICITACOES"
    QString siglaLog;   // "LIC": its log is ERROLOG_LIC.XML
    QString assunto;    // the subject label of its files in the list: "Licitações"
    std::vector<EntradaRotina> escritores;
};

const RotinaAssunto &GERA_CADASTROS();
const RotinaAssunto &GERA_PLANEJAMENTO();
const RotinaAssunto &GERA_CONTABIL();
const RotinaAssunto &GERA_LICITACOES();
const RotinaAssunto &GERA_TESOURARIA();
const RotinaAssunto &GERA_PATRIMONIO();
const RotinaAssunto &GERA_OBRAS();
const RotinaAssunto &GERA_CONTRATOS();
const RotinaAssunto &GERA_CONTROLE();
const RotinaAssunto &GERA_FOLHA();
const RotinaAssunto &GERA_TRIBUTARIO();

// The eleven, in run order.
const std::vector<const RotinaAssunto *> &rotinasDaExecucao();

// True when some routine of the run has a built writer for the layout `nome`.
bool layoutComEscritor(const QString &nome);
