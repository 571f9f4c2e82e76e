// The asset layouts that are sent empty from fiscal year 2015 (no file before it).
#include "generator/layouts/patrimonio/ComumPatrimonio.h"
#include "generator/layouts/patrimonio/LayoutsPatrimonio.h"

using namespace patrimonio;

// Each of these six writers only hands its own layout name to vazioAPartirDe2015, so another such
// layout needs one more line of the same form, carrying the name the layout is known by.
void BemCisaoFusao(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("BemCisaoFusao")); }
void CoordenadaGeografica(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("CoordenadaGeografica")); }
void EstornoMovimentacaoBem(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("EstornoMovimentacaoBem")); }
void InventarioBem(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("InventarioBem")); }
void LocalizacaoImovel(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("LocalizacaoImovel")); }
void TerrenoXEdificacao(GeradorArquivos &g) { vazioAPartirDe2015(g, QStringLiteral("TerrenoXEdificacao")); }
