#pragma once
// What the registry writers share: their subject label, the stripping of document numbers in
// their queries, and fields written as read.
#include "generator/Layout.h"

#include <QString>

namespace cadastros {

inline const QString assunto = QStringLiteral("Cadastros");

// The SQL expression of `coluna` without ".", "-" and "/" (CPF, CNPJ, CREA as the court wants
// them: digits and letters only).
QString semPontuacao(const QString &coluna);

// The field written as it is, without Ret.
CampoLayout comoLido(CampoLayout campo);

// A value computed from columns of the record and written as it comes out (the function does
// any formatting itself).
CampoLayout calculadoComoLido(const QStringList &entradas, FuncaoCampo funcao);

} // namespace cadastros
