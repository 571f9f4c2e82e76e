#pragma once
// The cross-checks of a month's layout totals with the accounting journal (CONDIA_TCE). Each
// court rule is one row of data: what the layout file sums (a query), which journal accounts,
// events and entry kinds hold the same amount, over which period, and the texts of its log
// entry. One engine runs any of them:
//
//     bool erro = TMSG::conferirRegras({5179, 5180}, argumentos);
//
// A rule compares one total on each side, or one total per account (the asset balances):
// then each account found on either side is compared, and an account missing on one side
// counts as zero there. Totals are compared in whole cents.
#include "validation/checks/VerificacaoAgregada.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace TMSG {

enum class SinalDiario { DebitosMenosCreditos, CreditosMenosDebitos };
enum class PeriodoDiario {
    Mes,      // the check's month of the fiscal year
    Janeiro,  // January of the fiscal year, whatever month the check is given
    Ano,      // the whole fiscal year
};

// Which journal lines hold the amount of a rule.
struct FiltroDiario {
    QStringList contas;     // BALCO prefixes ("6221301"): a line counts when it begins with one
    QStringList eventos;    // EVENTO codes; empty: any event
    QString condicaoIE;     // condition on A.IE; empty: the usual exclusion of the opening and
                            // closing kinds ('0', '1', '31', '32', '33', '34')
    SinalDiario sinal = SinalDiario::DebitosMenosCreditos;
    PeriodoDiario periodo = PeriodoDiario::Mes;
};

struct RegraCruzamento {
    int numero = 0;               // the court's rule number
    QString arquivo;              // ARQUIVO of the log entry
    QString somaArquivo;          // what the layout total is: "A soma do valor dos Empenhos"
    QString contaDiario;          // the account as the remedy names it: "6.2.2.1.3.01"
    QString nomeConta;            // "6.2.2.1.3.01 (CRÉDITO EMPENHADO A LIQUIDAR)"
    QString passoModulo;          // the remedy's second step
    QString consultaArquivo;      // layout total: a column TOTAL (and CHAVE when porConta)
    FiltroDiario diario;
    bool porConta = false;        // one total per account; "%1" in the texts is the account
};

// Every rule, in the court's order; and one of them by number (throws Erro when unknown).
const QList<RegraCruzamento> &regrasCruzamento();
const RegraCruzamento &regraCruzamento(int numero);

// The journal query of a rule (columns TOTAL, and CHAVE = BALCO per account), unfilled.
QString consultaDiario(const RegraCruzamento &regra);

// The texts of the log entry for a difference (values in cents, as the mask shows them).
QString descricaoCruzamento(const RegraCruzamento &regra, const QString &conta, qint64 totalArquivo,
                            qint64 totalDiario);
QString resolverCruzamento(const RegraCruzamento &regra, const QString &conta);

// Runs the rule: both totals, compared; logs each difference. True when it logged.
bool conferir(const RegraCruzamento &regra, const ArgumentosVerificacao &args);
// Runs these rules in order (all of them, whatever the earlier ones found).
bool conferirRegras(std::initializer_list<int> numeros, const ArgumentosVerificacao &args);

} // namespace TMSG
