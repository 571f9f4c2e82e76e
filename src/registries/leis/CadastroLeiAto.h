#pragma once
// The laws and acts registry screen without widgets: the registry as a maintenance grid (the
// sent and excluded marks toggled in the grid, every change kept until "&Confirmar" and saved
// in one transaction), the choices of its filters and the values they filter by.
#include "maintenance/grade/DescricaoGrade.h"

// PR_LEIATO with its two marks editable; rows found by CODIGO.
const DescricaoGrade &gradeLeiAto();

// ATUALIZA_COMBOS: each filter's choices, "Todos" (no condition) first.
struct OpcoesFiltroLeiAto {
    QList<OpcaoFiltro> tipos;     // "006 - Portaria", value "6"
    QList<OpcaoFiltro> escopos;   // "17 - Órgão Oficial", value "17"
    QList<OpcaoFiltro> cadastros; // "Cadastro do PPA/LDO", value "PPA_CADASTRO"; by TB
};
OpcoesFiltroLeiAto ATUALIZA_COMBOS(ConexaoFirebird &conexao);

// The filter values of the chosen items and the typed "VORN Código" (by filter name).
ValoresFiltro filtroLeiAto(const QString &tipo, const QString &escopo, const QString &cadastro,
                           const QString &vornCodigo);
