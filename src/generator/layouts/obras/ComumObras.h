#pragma once
// What the public works layouts share, written once: the subject label, the works of the run's
// entity and month, the three fields that open most lines (the entity, the work's sequence code
// and its year), the technical responsible.
// (The layouts of the earlier works are sent in the opening package only: enviadoNaAbertura.)
#include "generator/Layout.h"

#include <QString>
#include <vector>

class GeradorArquivos;
struct ValoresExecucao;

namespace obras {

extern const QString assunto;  // "Obras Públicas"

// The works (D) of the run's entity (T): "FROM CADOBRA D INNER JOIN TABEMPRESA T ... WHERE
// T.CODAUDESP = ..."; `juncoes`, the query's other joins, go before the WHERE.
QString deObras(const ValoresExecucao &v, const QString &juncoes = {});
// The measurements (X) of the works (D) of the run's entity, measured in the month.
QString deMedicoesDoMes(const ValoresExecucao &v, const QString &juncoes = {});
// Registered in the month: the work's DATA in the run's month and year.
QString registradasNoMes(const ValoresExecucao &v);

// The work's court key as columns: "D.SEQ_ORDCRO AS SEQ, D.ANO"
QString chaveDaObra();
// Its fields: IDPESSOA (S 7), SEQ (N 4), ANO (N 4).
std::vector<CampoLayout> camposObra(const ValoresExecucao &v);

// The technical responsibles of the work (F, C), joined inner or left.
QString juncaoResponsavel(bool obrigatorio);
// "'2' AS TIPORESP, <the responsible's CPF without punctuation> AS CPFRESP"
QString responsavel();

} // namespace obras
