#pragma once
// The treasury table members described as data, numbered from the cash book (ORDCAI): the
// daily movements of the bank and cash accounts and their reversals, and the transfers between
// entities, which copy the daily numbers.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesTesouraria();

// The number of the cash daily row (when the condition `caixa` holds) or else of the bank daily
// row of the cash-book entry `lancamento` (a column of the selection), 0 when it has none. The
// selection names the entity E.
QString numeroDiario(const QString &lancamento, const QString &caixa);

// The bank daily movement of the entity was numbered for the month: the members that copy its
// numbers ask for it first. `mensagem` ("%1": the month) is the warning when it was not.
Precondicao movimentoBancarioDoMes(const QString &mensagem, bool abandonaExecucao);
