#pragma once
// What every procurement layout shares, written once: how the processes of a month are chosen,
// the entity condition, and the values that many of their queries derive alike (the modality
// of the process, the supplier's document type and number, the bidders of the last session).
//
// A process is sent in the month of its notice (DATAE), and also in the month the user marked
// it for (CADLIC.ENVIOTCE, gathered by the run in LICITACAO_SEL); a procurement resend sends
// only the marked ones. The list clause is joined by OR after the whole condition, so a listed
// process is taken whatever its notice month (and whatever else the query asked before it):
// a layout repeats in `extra` the conditions that must hold for the listed processes too.
//
//     " WHERE T.CODAUDESP = '1001' AND E.STATUS <> 'N' "
//         + selecaoLicitacoes(v, "A", " AND E.STATUS <> 'N'")
#include "generator/Layout.h"

#include <QString>
#include <vector>

struct ValoresExecucao;

namespace licitacoes {

// How the month clause compares the month: "= '03'" or "IN ('03')" (the agreement layouts).
enum class FormaMes { Igual, Em };

// " AND EXTRACT(MONTH FROM A.DATAE) = '03' AND EXTRACT(YEAR FROM A.DATAE) = '2014'"; in a daily
// run, the notices of its date range (dataNoPeriodo, SelecaoPeriodo.h).
QString selecaoMes(const ValoresExecucao &v, const QString &alias = QStringLiteral("A"),
                   FormaMes forma = FormaMes::Igual);
// The month clause, then " OR (A.NUMLIC IN (" + list + ")" + extra + ") ".
QString selecaoMesOuLista(const ValoresExecucao &v, const QString &alias, const QString &extra = {},
                          FormaMes forma = FormaMes::Igual);
// " AND (A.NUMLIC IN (" + list + ")" + extra + ") "
QString selecaoLista(const ValoresExecucao &v, const QString &alias, const QString &extra = {});
// The list form in a procurement resend, the month-or-list form otherwise.
QString selecaoLicitacoes(const ValoresExecucao &v, const QString &alias, const QString &extra = {},
                          FormaMes forma = FormaMes::Igual);

// "T.CODAUDESP = '1001'": the entity of the run, through the alias of TABEMPRESA.
QString entidade(const ValoresExecucao &v, const QString &aliasEmpresa);

// The modality code of a process from its modality text (an SQL expression such as "A.LICIT"
// or "UPPER(A.LICIT)"): the first keyword found gives 1 CONVITE, 2 TOMADA, 3 CONCORR,
// 4 CONCURSO, 5 LEILÃO, 6 PREGÃO, 7 DISPEN, 8 INEXIGIB; none gives null. `comoTexto` gives the
// digits as text ('1' to '8').
QString MODALI(const QString &licit, bool comoTexto = false);

// The document type of a supplier (DESFOR with alias `desfor`): person type 1 gives 3, 2
// gives 2, any other null.
QString TIPODOC(const QString &desfor);
// The supplier's document without ".", "-" and "/".
QString CNPJCREDOR(const QString &desfor);
// The bidders (PROLICS with alias `prolics`) of the process's highest session.
QString ultimaSessao(const QString &prolics);
// The quantity of an item or proposal line as sent: '1' when the quantity is null or zero,
// otherwise the quantity with three decimals (the CASE returns text, written as read).
QString quantidade(const QString &coluna);

// The four fields that open every procurement line: IDPESSOA (S 7), the process number NUMPRO
// (S 9), its year (N 4, column `ano`) and the modality MODALI (S 2).

std::vector<CampoLayout> camposProcesso(const ValoresExecucao &v, const QString &ano = QStringLiteral("ANO"));

} // namespace licitacoes
