#pragma once
// The members of the chronological sequence update in the fixed order of a run. The order
// carries the dependencies between kinds: liquidations before payments (which copy their
// numbers), the bank daily movement before payments, deposits and debt write-offs, payments
// before their reversals. Each entry is one check box of the update screen.
//
// A member not built yet is registered with its box and name and no function: the run tells
// the user it is not available and goes on. To add one, write its function
// (Numeracao ATUALIZA_X(ExecucaoSequencias &)) and, in its row of RegistroMembros.cpp, replace
// naoConstruido(...) with membro(..., ATUALIZA_X).
#include "sequences/ExecucaoSequencias.h"

#include <QString>
#include <functional>
#include <vector>

using FuncaoMembro = std::function<Numeracao(ExecucaoSequencias &)>;

// The group of boxes the screen shows a member's box in.
enum class ModuloSequencia { Contabilidade, Planejamento, Tesouraria, Patrimonio, Outros };

struct MembroSequencia {
    QString caixa;                 // caption of its check box
    ModuloSequencia modulo;
    QString nome;                  // "ATUALIZA_..."; empty for the box that starts no member
    FuncaoMembro executar;         // empty while the member is not built

    bool disponivel() const { return static_cast<bool>(executar); }
};

// Every box in run order; the box "Transferência Financeira (Estorno)", which starts no member
// (reversals travel inside "Transferência Financeira"), comes last.
const std::vector<MembroSequencia> &membrosSequencia();

// The member of that name; null when there is none.
const MembroSequencia *membroPorNome(const QString &nome);

// The box that starts no member but counts as a choice.
const MembroSequencia &caixaEstornoTransferencia();
