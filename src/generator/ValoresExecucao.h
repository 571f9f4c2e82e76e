#pragma once
// The values of a monthly run that every layout writer reads: who is sending, which month, which
// package. The run fixes them when "&Gerar Arquivos" is pressed; writers paste them into their
// statements (texts through sqlTexto, the month literal as it is, since the program builds it).
//
// The daily run shares them: it sets a date range instead of a month (dataInicial and
// dataFinal), and the selection clauses of the layouts then take the movements of that range,
// also within the fiscal year; its month literal is the month of the start date (the month of
// the procurement resend list).
#include <QDate>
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
    QDate dataInicial;           // the daily run's range; invalid in a monthly run
    QDate dataFinal;

    // A daily run: the movements of the date range, not of the month.
    bool diario() const { return dataInicial.isValid(); }

    // The month's two digits without the quotes: "03".
    QString mesSemAspas() const { return QString(mes).remove(QLatin1Char('\'')); }
    // The package as the run's sent marks record it: "MENSAL", "ABERTURA", "ENCERRAMENTO" or,
    // for the resend of procurements, "REENVIO"; a daily run, "D" and the days and months of its
    // range ("D01030703"), optionally followed by "R" for its procurement resend: a rerun of the
    // same range sends the same rows, another range of the month does not send them again.
    QString pacoteDaExecucao() const
    {
        if (diario())
            return QStringLiteral("D") + dataInicial.toString(QStringLiteral("ddMM"))
                + dataFinal.toString(QStringLiteral("ddMM")) + (REENVIO ? QStringLiteral("R") : QString());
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
