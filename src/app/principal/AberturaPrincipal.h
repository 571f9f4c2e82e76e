#pragma once
// What the main window does with the year's database when it first shows, before the user can
// work: connect and read the owner record, warn about application codes without a court
// source, repair revenue credit orders of discounted payment orders, normalise the send month
// of procurements. The window calls these in order; errors reach its default error dialog and
// stop the steps that follow.
#include <QString>

// The owner record as the status bar shows it.
struct DadosDoCliente {
    QString CLNT1;  // entity name
    QString MEXER;  // fiscal year of the database
};

// Reopens CdsCliente, which connects to the year's database.
DadosDoCliente abrirCadastroCliente();

// Warns when some application code (VINCODIGO) has no court source (VINCODIGO_TCE2).
void avisarAplicacoesSemFonte();

// Has the accounting database rebuild the revenue credit orders that discounted payment orders
// are missing, by switching their compensation flag off and on with the payment date kept.
// The switch runs in one transaction: it happens whole or not at all.
void repararOrdensCreditoReceita();

// ENVIOTCE of procurements: the old marks 'N' (send in the notice's month) become '' and
// 'S' (opening package) become '00'.
void normalizarEnvioLicitacoes();

// Whether the payroll group is shown for this fiscal year (2015 or later).
bool mostraGrupoFolha(const QString &MEXER);
