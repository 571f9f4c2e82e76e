/*
 * Builds the member registry once: each entry pairs a box caption and screen group with a member
 * name and the function that runs it. tabela and coluna look up a data definition by name and bind
 * it in a lambda, while membro takes a hand-written function. membroPorNome searches the registry
 * in order, and caixaEstornoTransferencia depends on the empty-named box being the last entry.
 */
#include "sequences/RegistroMembros.h"

#include "sequences/AcaoNaoCorrelacionada.h"
#include "sequences/MembrosColuna.h"
#include "sequences/MembrosDiario.h"
#include "sequences/MembrosTabela.h"

namespace {

using M = ModuloSequencia;

MembroSequencia membro(const char *caixa, M modulo, const char *nome, FuncaoMembro executar)
{
    // Captions have accents and are read as UTF-8; member names are read as Latin-1.
    return {QString::fromUtf8(caixa), modulo, QString::fromLatin1(nome), std::move(executar)};
}

// No row uses it at present; it yields an empty function, so disponivel() is false for that
// member.
[[maybe_unused]] MembroSequencia naoConstruido(const char *caixa, M modulo, const char *nome) { return membro(caixa, modulo, nome, {}); }

// A member described as data in MembrosColuna.cpp.
MembroSequencia coluna(const char *caixa, M modulo, const char *nome)
{
    // The lambda keeps the definition's address, so definicaoColuna must return storage that
    // outlives the static registry; the lookup itself happens once, when the registry is built.
    const DefinicaoColuna *definicao = &definicaoColuna(QString::fromLatin1(nome));
    return membro(caixa, modulo, nome, [definicao](ExecucaoSequencias &e) { return executarMembroColuna(e, *definicao); });
}

// A table member described as data (MembrosTesouraria.cpp, MembrosArrecadacao.cpp,
// MembrosContabilidade.cpp, MembrosPlanejamento.cpp).
MembroSequencia tabela(const char *caixa, M modulo, const char *nome)
{
    // Same binding as coluna, with the table definition looked up once at build time and run
    // through executarMembroTabela.
    const DefinicaoTabela *definicao = &definicaoTabela(QString::fromLatin1(nome));
    return membro(caixa, modulo, nome, [definicao](ExecucaoSequencias &e) { return executarMembroTabela(e, *definicao); });
}

std::vector<MembroSequencia> criarRegistro()
{
    // The list order is the run order, and the last entry must stay the empty-named box, because
    // caixaEstornoTransferencia takes back().
    return {
        tabela("Liquidação Quantitativa de Empenho", M::Contabilidade, "ATUALIZA_VIEWLIQQUANT"),
        tabela("Liquidação Quantitativa de Empenho (Estorno)", M::Contabilidade, "ATUALIZA_VIEWLIQQUANTEST"),
        coluna("Empenhos (Estorno)", M::Contabilidade, "ATUALIZA_ESTORNOEMPENHO_ORDCRON"),
        coluna("Liquidação", M::Contabilidade, "ATUALIZA_VIEWLIQ_ORDCRON"),
        coluna("Liquidação (Estorno)", M::Contabilidade, "ATUALIZA_VIEWLIQ_ORDCRON_AN"),
        tabela("Documento Fiscal de Liquidação (Estorno)", M::Contabilidade, "ATUALIZA_DOCUMENTOFISCAL_EST"),
        tabela("Movimento Ação", M::Planejamento, "ATUALIZA_ACAO_ORDCRON"),
        tabela("Movimento Indicador", M::Planejamento, "ATUALIZA_META_ORDCRON"),
        membro("Diário Contabilidade", M::Contabilidade, "ATUALIZA_DIARIOCONTABILIDADE", ATUALIZA_DIARIOCONTABILIDADE),
        tabela("Movimento Diário Caixa", M::Tesouraria, "ATUALIZA_MOVIMENTODIARIOCAIXA"),
        tabela("Movimento Diário Conta Bancária", M::Tesouraria, "ATUALIZA_MOVIMENTODIARIOCONTABANCARIA"),
        tabela("Movimento Diário Conta Bancária (Estorno)", M::Tesouraria, "ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST"),
        tabela("Movimento Diário Caixa (Estorno)", M::Tesouraria, "ATUALIZA_MOVIMENTODIARIOCAIXAEST"),
        membro("Ação Não Correlacionada", M::Planejamento, "ATUALIZA_ACAO_ORDCRON_NCORR", ATUALIZA_ACAO_ORDCRON_NCORR),
        tabela("Pagamentos", M::Tesouraria, "ATUALIZA_PAGAMENTOS_ORDCRON_2013"),
        tabela("Pagamentos (Estorno)", M::Tesouraria, "ATUALIZA_PAGAMENTOS_ORDCRON_AN2013"),
        tabela("Movimento Realizável", M::Tesouraria, "ATUALIZA_MOVIMENTOREALIZAVEL"),
        tabela("Depósitos e Valores Restituíveis do Passivo", M::Tesouraria, "ATUALIZA_DEPOS_RESTITU_ORDCRO"),
        tabela("Depósitos e Valores Restituíveis do Passivo (Estorno)", M::Tesouraria, "ATUALIZA_DEPOSRESTITU_EST"),
        tabela("Transferência Financeira", M::Tesouraria, "ATUALIZA_TRANSFERENCIAFINANCEIRA"),
        coluna("Aditivo de Convênio", M::Outros, "ATUALIZA_ADITCONV"),
        coluna("Intervenção", M::Outros, "ATUALIZA_INTERVENCAO"),
        coluna("Movimentação de Bens", M::Patrimonio, "ATUALIZA_MOVBEM"),
        coluna("Estorno dos Empenhos de Bens", M::Patrimonio, "ATUALIZA_BEMEMPENHOEST"),
        coluna("Autorizador Despesa", M::Outros, "ATUALIZA_AUTORIZADOR"),
        tabela("Baixa de Dívida Fundada", M::Contabilidade, "ATUALIZA_BAIXADIVIDA2014"),
        tabela("Baixa de Dívida Fundada (Estorno)", M::Contabilidade, "ATUALIZA_ESTORNOBAIXADIVIDA2014"),
        tabela("Movimento Programa", M::Planejamento, "ATUALIZA_MOVIMENTO_PROGRAMA"),
        tabela("Consumo de Combustível", M::Patrimonio, "ATUALIZA_CONSUMOCOMBUSTIVEL"),
        tabela("Diário de Arrecadação", M::Tesouraria, "ATUALIZA_DIARIOARRECADACAO"),
        tabela("Diário de Arrecadação (Estorno)", M::Tesouraria, "ATUALIZA_ESTORNODIARIOARRECADACAO"),
        tabela("Conciliação", M::Tesouraria, "ATUALIZA_CONCILIACAO"),
        // Counts as a choice but starts nothing: reversals travel inside "Transferência Financeira".
        membro("Transferência Financeira (Estorno)", M::Tesouraria, "", {}),
    };
}

} // namespace

const std::vector<MembroSequencia> &membrosSequencia()
{
    // A function-local static is built on the first call and lives until exit, so the references
    // and pointers handed out by this file stay valid.
    static const std::vector<MembroSequencia> registro = criarRegistro();
    return registro;
}

const MembroSequencia *membroPorNome(const QString &nome)
{
    // An empty name returns null at once, so the empty-named box can never be found by name.
    if (nome.isEmpty())
        return nullptr;
    // Linear search in run order; with duplicate names the first entry would win.
    for (const MembroSequencia &m : membrosSequencia())
        if (m.nome == nome)
            return &m;
    return nullptr;
}

// Correct only while the empty-named box is the vector's last element.
const MembroSequencia &caixaEstornoTransferencia() { return membrosSequencia().back(); }
