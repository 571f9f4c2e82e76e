#pragma once
// Ret: one field of a layout line. The value arrives as the workstation writes it (decimal
// comma, dates "DD/MM/YYYY") and leaves as the text the court expects between two "|":
//
//   "S"             text, cut to at most Tamanho characters and trimmed
//   "N" / "NDIR"    points and commas removed, zeros on the left / right up to Tamanho (never cut)
//   "V" "Q" "Q_1"   amount with 2, 3 or 1 decimals and a point, zeros on the left up to Tamanho,
//                   a minus sign first when negative
//   "D"             "DD/MM/YYYY"     "DTRACO"  "YYYY-MM-DD" (empty for a blank value)
//   "DSBarra"       "DDMMYYYY"       "CPFSemPontos"  digits of a CPF/CNPJ, zeros on the left
//   any other       the value without its CR LF pairs
//
// The field separator "|" never leaves Ret inside a field: in every type that carries text
// ("S", "N", "NDIR", "CPFSemPontos" and any other code) each "|" of the value becomes a blank.
//
// Type codes are compared exactly (case matters). A value that is not a number for "V", "Q",
// "Q_1" or not a date for "D", "DTRACO", "DSBarra" raises ErroConversao.
#include "data/format/ErroConversao.h"

#include <QAnyStringView>
#include <QString>

enum class TipoRet { S, N, NDIR, V, Q, Q_1, D, DTRACO, DSBarra, CPFSemPontos, Outro };

// The kind of field a type code names ("S" -> TipoRet::S; unknown codes -> Outro).
TipoRet tipoRet(QAnyStringView codigo) noexcept;

QString Ret(QAnyStringView Tipo, const QString &Valor, int Tamanho);
// The same for a type code already looked up (a layout's field table can keep it).
QString Ret(TipoRet Tipo, const QString &Valor, int Tamanho);
