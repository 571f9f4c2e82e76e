#pragma once
// The annexes of the budget guidelines law (LDO) that the accounting product's planning module
// saves as files in the year's folder (CaminhoDB "D"): the annual fiscal goals LDOMETAS.XML,
// the margin of continued expenses LDOMARGEM.XML and the revenue waivers LDORENUNCIA.XML (a
// dataset file with an integer field COD, the kind of tax). These checks only look at the
// files, show no wait window, log with line 0 and answer whether they logged.
#include <QString>

namespace TMSG {

// Rule 5136: LDOMETAS.XML is missing.
bool MetasAnuaisLDO_MSG();
// Rule 5143: LDOMARGEM.XML is missing.
bool ExpansaoDespesaContinuada_MSG();
// LDORENUNCIA.XML is missing; otherwise each tax without a waiver record: 1 IPTU (rule 5137),
// 2 ITBI (5138), 3 ISS (5139), 4 CONTRIBUIÇÃO DE MELHORIA (5140), 5 TAXAS (5141), 7 COSIP
// (5142). Code 6 is never asked for.
bool RenunciaReceitaLDO_MSG();

} // namespace TMSG
