#pragma once
// What the asset layouts share, written once: the subject label, the rule that keeps most of
// them out of fiscal years before 2015, the tables a query starts from and the values the court
// derives from an asset (its ownership, nature, use and category, from its account of the
// court's plan and its type).
#include "generator/Layout.h"

#include <QString>

class ClientDataSet;
class GeradorArquivos;
struct ValoresExecucao;

namespace patrimonio {

extern const QString assunto;  // "Patrimônio"

// The asset layouts other than Bem and VeiculoEquipamento exist from fiscal year 2015: before
// it they write no file at all (the overall bar advances one step). True when the year sends
// the layout `nome`.
bool enviadoNoAno(GeradorArquivos &g, const QString &nome);
// A layout of 2015 on that is always sent empty.
void vazioAPartirDe2015(GeradorArquivos &g, const QString &nome);

// The assets (A) of the run's entity (T), with their type (P):
// "FROM PT_CADPAT A INNER JOIN TABEMPRESA T ... LEFT JOIN PT_CADTIP P ... WHERE T.CODAUDESP = ...";
// `juncoes`, the query's other joins ("LEFT JOIN DESFOR F ON ...\r\n"), go before the WHERE.
QString deBens(const ValoresExecucao &v, const QString &juncoes = {});
// The movements (M) of the run's entity (T by EMPRESA_MOV), with their asset (A) and its type (P).
QString deMovimentos(const ValoresExecucao &v, const QString &juncoes = {});

// SQL expressions on A (PT_CADPAT): '2' for an asset owned by others (origin 'O' or 'E'), else '1';
// the nature ('3' accounts 124, '1' 1231, '2' 1232, else null); the use ('3' account 1232101,
// '2' 1232105 and 1232104, else '1').
extern const QString TIPO_PROPRIEDADE;
extern const QString TIPO_NATUR;
extern const QString TIPO_UTIL;
// Assets of others: the origin condition, and its negation for own assets.
extern const QString bemDeTerceiro;
extern const QString bemProprio;
// Real estate: the accounts of the measured real estate, or of the registered real estate
// (`registrados`, four accounts fewer); account 1232105990000000000 counts with detail 684 or 685.
QString contasDeImoveis(bool registrados);

// The court's category of the record's asset, from its account (CONTA_PCASP) and its detail
// type (TIPO_DETALHE).
QString categoriaDoBem(const ClientDataSet &cds);

} // namespace patrimonio
