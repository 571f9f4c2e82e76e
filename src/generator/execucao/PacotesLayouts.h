#pragma once
// What each package of the generator ticks in the tree of layouts. The window applies them when
// the user picks a package or a package type; varquel-cli applies the same ones.
#include "generator/execucao/ArvoreLayouts.h"

#include <QStringList>

// The 47 layouts of the executive that a legislative chamber does not send monthly.
const QStringList &layoutsSomenteExecutivo();
// The ten layouts of the opening of the fiscal year.
const QStringList &layoutsAbertura();
// The two layouts of the closing of the fiscal year.
const QStringList &layoutsEncerramento();
// The procurement layouts a resend of procurements sends (DescarteLicitacao, which has no node,
// follows SituacaoLicitacao).
const QStringList &layoutsReenvioLicitacao();

// "Remessa Mensal": every node ticked when the monthly package is chosen (`mensalMarcado`),
// none otherwise; a chamber (`TIPO_IDPESSOA` "2") then drops the executive's layouts.
void marcarRemessaMensal(MarcacaoLayouts &m, bool mensalMarcado, const QString &TIPO_IDPESSOA);
// "Abertura de Exercício": only the ten opening layouts, for an executive or any entity that
// is not a chamber (MARCA_ARQUIVOSABERTURA) and for a chamber (MARCA_ARQUIVOSABERTURA_CAM).
void MARCA_ARQUIVOSABERTURA(MarcacaoLayouts &m);
void MARCA_ARQUIVOSABERTURA_CAM(MarcacaoLayouts &m);
// "Encerramento de Exercício": only the two closing layouts.
void marcarEncerramento(MarcacaoLayouts &m);
// "REENVIO DE LICITAÇÃO": only the procurement layouts.
void MARCA_ARQUIVOSLICITACOES(MarcacaoLayouts &m);
