#pragma once
// The pending items of the bank reconciliation at the end of the month, numbered (SEQ) from
// month to month, as a table member: the items the accounting database's CONCILIA_PR answers
// for the month's last day, of the entity's bank accounts, summed per item.
#include "sequences/MembrosTabela.h"

std::vector<DefinicaoTabela> definicoesConciliacao();

// SQL of the account a movement of `conta` is reported on: an application (investment) account
// open in the exercise is reported on the checking account of the same CONTAC; every other
// account on itself; without "-" and ".". `idpessoa` is the entity's court code.
QString contaDeMovimento(const QString &conta, const QString &idpessoa);
