#pragma once
// The clauses that the layouts of several subjects paste alike: a date column in the month of
// the run, and the entity of the run through the alias of TABEMPRESA.
#include <QString>

struct ValoresExecucao;

// " AND EXTRACT(MONTH FROM D.DATA) = '03' AND EXTRACT(YEAR FROM D.DATA) = '2014'"; in a daily
// run, the range instead of the month (dataNoPeriodo).
QString dataNoMes(const ValoresExecucao &v, const QString &coluna);
// The daily run's range, whole days, within the fiscal year:
// " AND CAST(A.DATAE AS DATE) >= '01.03.2014' AND CAST(A.DATAE AS DATE) <= '07.03.2014'
//   AND EXTRACT(YEAR FROM A.DATAE) = '2014'"
QString dataNoPeriodo(const ValoresExecucao &v, const QString &coluna);
// " AND EXTRACT(YEAR FROM A.DATAE_PAT) < '2014'": before the fiscal year.
QString anoAnterior(const ValoresExecucao &v, const QString &coluna);
// " AND (B.EXTRA = 'N' OR (B.EXTRA = 'S' AND B.BALCO STARTING WITH '3211'))": the allocations
// (DESDIS with alias `desdis`) whose commitments the commitment layouts send: those of the
// budget and the extra-budgetary ones of earlier years' commitments (account 3211).
QString escopoDoEmpenho(const QString &desdis);
// "T.CODAUDESP = '1001'"
QString entidadeDaExecucao(const ValoresExecucao &v, const QString &aliasEmpresa = QStringLiteral("T"));
