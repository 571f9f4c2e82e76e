#pragma once
// What the accounting layouts share: their subject label, the month of the journal tables in
// each package, the commitments a liquidation or reversal layout reads, and the filter of the
// rows the chronological numbering stored for the entity and month.
#include <QString>

struct ValoresExecucao;

namespace contabilidade {

extern const QString assunto;  // "Contábil"

// The MES of the journal tables for the run: '00' holds the opening of the year, '13' its
// closing, any other package the month literal.
QString mesDoDiario(const ValoresExecucao &v);

// The commitments (DESPES A) of the run's entity with their allocation (DESDIS B) and the
// allocation's entity (TABEMPRESA C), joined to the query's table on `juncao` ("A.PKEMP =
// V.PKEMP"), then `juncoes`, the query's other joins; the WHERE clause opens with the entity and
// the commitment scope (an allocation of the budget, or of an earlier year's commitments:
// extra-budgetary on account 3211).
QString empenhosDaEntidade(const ValoresExecucao &v, const QString &juncao, const QString &juncoes = {});

// " WHERE Q.IDPESSOA = '1001' AND Q.MES = '03' AND Q.ANO = '2014'": the rows of a table the
// numbering stored for the entity, month and year.
QString linhasDoMes(const ValoresExecucao &v, const QString &alias, const QString &mes);

} // namespace contabilidade
