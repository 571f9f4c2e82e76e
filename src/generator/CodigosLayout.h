#pragma once
// Codes that many layouts send in the same way, written once:
//
// - the court code of a law or act of the accounting product, from the laws and acts registry
//   (DM().CdsLeiAto, all of PR_LEIATO);
// - an account of the court's plan (BALCO, up to 19 digits) as twelve numeric fields: digits 1
//   to 5 one each, then seven pairs (widths 1,1,1,1,1,2,2,2,2,2,2,2);
// - a revenue code written with separators ("1112.04.10.01.02") as eight numeric fields:
//   characters 1, 2, 3 and 4, then characters 6-7, 9-10, 12-13 and 15-16.
//
// Each comes as a function of texts and as layout fields (Layout.h) reading a column.
#include "generator/Layout.h"

#include <QString>
#include <QStringList>
#include <vector>

// CODIGO of the registry row of the act `vornCodigo` (the product's number) kept in the
// product table `tabela` ("PPA_CADASTRO"), not excluded, first applied in `Mexer`; empty when
// there is none. Searches CdsLeiAto on its index "VORN_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL"
// (set again at every search; the registry is opened when it is not).
QString codigoLeiAto(const QString &vornCodigo, const QString &tabela, const QString &Mexer);

// The act code as a layout field: the act's number from column `colunaCodigo`, the product
// table a constant.
CampoLayout campoCodigoLeiAto(const QString &colunaCodigo, const QString &tabela, const QString &Mexer,
                              QAnyStringView tipo, int tamanho);
// The same with the product table read from column `colunaTabela`.
CampoLayout campoCodigoLeiAtoDaColuna(const QString &colunaCodigo, const QString &colunaTabela,
                                      const QString &Mexer, QAnyStringView tipo, int tamanho);

// The twelve fields of an account, each formatted "N" with its width.
QStringList camposDaConta(const QString &conta);
std::vector<CampoLayout> camposConta(const QString &coluna);
// The same pieces formatted "S": as they are, and empty where the account has no digits (a
// movement without a counterpart account).
std::vector<CampoLayout> camposContaTexto(const QString &coluna);

// The eight fields of a revenue code, each formatted "N" with its width.
QStringList camposDoCodigoReceita(const QString &codigo);
std::vector<CampoLayout> camposCodigoReceita(const QString &coluna);
