#pragma once
// The values of a monthly run that every layout writer reads: who is sending, which month, which
// package. The run fixes them when "&Gerar Arquivos" is pressed; writers paste them into their
// statements (texts through sqlTexto, the month literal as it is, since the program builds it).
#include <QString>

enum class PacoteMensal { RemessaMensal, AberturaExercicio, EncerramentoExercicio };

struct ValoresExecucao {
    QString Mexer;               // fiscal year of the open database (CADCLI.MEXER), "2014"
    QString IDPESSOA;            // court code of the selected entity (TABEMPRESA.CODAUDESP)
    QString IDPESSOA_EXECUTORA;  // court code of the executive entity (TIPO "1")
    QString TIPO_IDPESSOA;       // TABEMPRESA.TIPO of the selected entity: "1" executive, "2" chamber
    QString mes;                 // the month literal, quotes included: "'03'"
    bool REENVIO = false;        // the package type is "REENVIO DE LICITAÇÃO"
    QString LICITACAO_SEL;       // " '12' , '15' " procurements sent this month, or "0"
    PacoteMensal pacote = PacoteMensal::RemessaMensal;

    // The month's two digits without the quotes: "03".
    QString mesSemAspas() const { return QString(mes).remove(QLatin1Char('\'')); }
    // The package as the run's sent marks record it: "MENSAL", "ABERTURA", "ENCERRAMENTO" or,
    // for the resend of procurements, "REENVIO".
    QString pacoteDaExecucao() const
    {
        if (REENVIO)
            return QStringLiteral("REENVIO");
        switch (pacote) {
        case PacoteMensal::AberturaExercicio: return QStringLiteral("ABERTURA");
        case PacoteMensal::EncerramentoExercicio: return QStringLiteral("ENCERRAMENTO");
        case PacoteMensal::RemessaMensal: break;
        }
        return QStringLiteral("MENSAL");
    }
};
