#pragma once
// The common functions of the program: field formatting (Ret), accents, digits, tax-number
// check digits, month lengths, the search condition of the search windows, the court's asset
// category of an account, and the program version. Including this header gives all of them.
#include "data/format/ErroConversao.h"
#include "data/format/Ret.h"

#include <QString>

// ---- Texts --------------------------------------------------------------------------------

// Accented letters replaced by plain ones ("ção" -> "cao"), "&" by "E", and the symbols
// * ? ! @ # $ % ´ ` ¨ ^ ~ " ' by a blank; every other character stays.
QString SemAcentos(const QString &texto);
// The text without any CR or LF character.
QString TiraEnter(const QString &texto);
// Only the digits "0" to "9" of the text, in order.
QString peganumero(const QString &texto);
// Every blank replaced by "_".
QString DEVOLVECOMTRACO(const QString &texto);
// True when the text (trimmed, accents removed) holds a letter or an inner blank: a text that
// should hold digits only, such as a procurement lot, has something else in it.
bool IsCarac(const QString &texto);

// ---- Tax numbers --------------------------------------------------------------------------

// True when the first 11 digits of the text form a CPF with valid check digits.
bool cpf(const QString &texto);
// True when the first 14 digits of the text form a CNPJ with valid check digits.
bool cgc(const QString &texto);

// ---- Search condition ---------------------------------------------------------------------

// The condition of a search window: `valor` split at ";" into terms; the column must start
// with the first term and contain every later one, upper-cased:
//   PESQUISA("NOME", "joão;silva") ==
//     " (Upper(NOME) like 'JOãO%') AND  (Upper(NOME) like '%SILVA%')"
// The terms are typed by the user and go into the statement as quoted literals (sqlTexto), so
// a quote in them stays text. `campo` is a column expression written by the program.
QString PESQUISA(const QString &campo, const QString &valor);

// ---- Dates and numbers --------------------------------------------------------------------

// Gregorian leap year.
bool AnoBiSexto(int ano);
// Last day of the month ("28", "29", "30" or "31"); empty text for a month outside 1..12.
// Raises ErroConversao when `mes` is not a number.
QString PegaDia(const QString &mes, int ano);
// `valor` rounded to `decimal` places, exact halves away from zero (2.675 -> 2.68).
double arredonda(int decimal, double valor);

// ---- Program and court tables -------------------------------------------------------------

// The program's version "a.b.c.d", fixed when the program is built.
QString GetBuildInfo();
// The court's asset category ("1".."50") of an account of the court's plan (19 digits), for
// an asset of the given detail type; empty when the account is not an asset account.
QString Retorna_TipoCategoriaBem(const QString &conta, int tipo);
