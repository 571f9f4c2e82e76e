#pragma once
// What the whole-month checks share: their arguments, the wait window they show, SQL texts
// with the arguments pasted in, walking a query on a dataset of the data module, and amounts
// at the cent as the log shows them.
//
//     bool TMSG::Algo_MSG(const QString &entidade, const QString &mes, const QString &ano)
//     {
//         AguardeVerificacao aguarde(QStringLiteral("Algo"));
//         const ArgumentosVerificacao args = argumentosVerificacao(entidade, mes, ano);
//         bool registrou = false;
//         percorrer(DM().CdsAux3, preencher(sqlDoAlgo, args), [&](const ClientDataSet &cds, int linha) {
//             TMSG::Log("Algo", ..., linha);
//             registrou = true;
//         });
//         return registrou;
//     }
#include "core/Interacao.h"
#include "data/firebird/Valor.h"

#include <QString>
#include <functional>
#include <optional>

class ClientDataSet;
class ConsultaDM;
class Decimal;

namespace TMSG {

// The values a check pastes into its statements.
struct ArgumentosVerificacao {
    QString entidade;  // the entity's court code (TABEMPRESA.CODAUDESP), as given
    int mes = 0;       // 1 to 12; 0 for the checks that take no month
    int ano = 0;       // the fiscal year
};

// From the texts the callers hold: the month as its quoted literal ("'03'"; the opening
// package passes "01" without quotes) and the year ("2014"). An empty `ano` reads the fiscal
// year of the database (CADCLI.MEXER); an empty `mes` leaves 0. Throws Erro for a month
// outside 1..12 or a year that is no number: those come from the program, never from data.
ArgumentosVerificacao argumentosVerificacao(const QString &entidade, const QString &mes = {},
                                            const QString &ano = {});

// The statement with {ENTIDADE} (as a quoted literal), {MES} and {ANO} (as numbers) filled in.
QString preencher(QString sql, const ArgumentosVerificacao &args);

// Opens `sql` on `cds`, calls `porLinha` for each row with its record number (from 1), and
// closes the dataset again, also when an error escapes.
void percorrer(ConsultaDM &cds, const QString &sql,
               const std::function<void(const ClientDataSet &cds, int linha)> &porLinha);

// The court code (CODIGO) of the first act of CdsLeiAto (all of PR_LEIATO) whose fields
// `campos` ("ESCOPO_COD;EXCLUIDO_SIMAM") hold `chave`; nothing when there is none. Opens
// CdsLeiAto when it is closed and gives it back its previous index.
std::optional<QString> buscarLeiAto(const QString &campos, const Valores &chave);

// The wait window of a check: "Aguarde: Verificando Inconsistências." with the check's
// subject, its bar full (1 of 1); it closes when the check returns.
class AguardeVerificacao {
public:
    explicit AguardeVerificacao(const QString &assunto);

private:
    Aguarde m_aguarde;
};

// An amount rounded to the cent (half away from zero), as a whole number of cents: totals are
// compared this way, so differences below the cent never count.
qint64 centavos(const Decimal &valor);
// The cents shown with the mask "###,#0.00" of a Brazilian workstation: "1.234,56", "0,00",
// "-15,00".
QString mascaraValor(qint64 centavos);

} // namespace TMSG
