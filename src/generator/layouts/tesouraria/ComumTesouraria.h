#pragma once
// What the treasury and revenue layouts share, written once: their subject labels, the clauses
// that pick the entity's bank accounts and the month's rows of the numbered movement tables, the
// account identifier the court knows a bank account by, the fields written only when their
// source is set, and the balance query left in the SQL record for the user.
#include "generator/Layout.h"

#include <QString>

class GeradorArquivos;
struct ValoresExecucao;

namespace tesouraria {

extern const QString assunto;            // "Tesouraria"
extern const QString assuntoTributario;  // "Tributário"

// " AND COALESCE(A.BALCO, '') NOT LIKE '3111%'": not a cash account (alias `a` of DESCON).
QString naoCaixa(const QString &a);
// Neither cash nor investment ('3114') account.
QString contaDeMovimento(const QString &a);
// " AND (A.DATA_ENCERRA IS NULL OR A.DATA_ENCERRA >= '01.01.2014')": open in the fiscal year.
QString abertaNoAno(const ValoresExecucao &v, const QString &a);

// Every column of a numbered movement table for the run's entity, month and year (column of
// the year `colunaAno`): "SELECT * FROM PR_MOVIMENTODIARIOBANCO WHERE IDPESSOA = '1001' ...".
QString movimentosDoMes(const ValoresExecucao &v, const QString &tabela,
                        const QString &colunaAno = QStringLiteral("ANO"));

// The account identifier of the account in `coluna` (Retorna_ContaCMovimento: an investment
// account goes as its checking account; no "-" and "."), formatted "S" 10. Empty for a blank
// account.
CampoLayout campoIdentificadorConta(const QString &coluna, const ValoresExecucao &v, int tamanho = 10);

// The column formatted by Ret only when it holds a value: blank or "0" give an empty field.
CampoLayout seInformado(const QString &coluna, QAnyStringView tipo, int tamanho);
// `valor` formatted by Ret when the column `coluna` holds a value; empty otherwise.
CampoLayout valorSeInformado(const QString &coluna, const QString &valor, QAnyStringView tipo, int tamanho);
// The column trimmed and then formatted (a type of operation kept with a blank, " 1").
CampoLayout campoAparado(const QString &coluna, QAnyStringView tipo, int tamanho);

// Writes the layout and, when its file was written, leaves in the SQL record, under
// "***** SALDO ANTERIOR DE CONTA CORRENTE ***** ", the query (not executed) of the bank
// accounts' balances up to the month, for the user to check them by hand.
void escreverComSaldoAnterior(GeradorArquivos &g, const Layout &layout);

} // namespace tesouraria
