#pragma once
// The validation log. While the generators write their files and while the inconsistency
// checker runs, every problem found in the data becomes one entry of the data module's
// CdsLogErros (ARQUIVO, LINHA, DESCRICAO, RESOLVER, DATA, HORA), in the order found. Each
// subject package empties the log when it starts and saves it when it ends, as
// ERROLOG_<sigla>.XML in the year's folder (CaminhoDB "D"); the "Log de Erros" menu of the
// main window shows a package's last saved log as a report.
//
//     iniciarPacoteLog();                                   // package start
//     TMSG::Log("Liquidacao", "CPF/CNPJ não informado.", "MÓDULO CONTAS - ...", 3);
//     encerrarPacoteLog(*pacoteLog("CON"));                 // package end
//
// TMSG is the namespace of the checks: each subject declares its checks (Orgao_MSG ...) in its
// own header inside namespace TMSG, and every check logs through TMSG::Log.
#include <QList>
#include <QString>

namespace TMSG {
// Appends an entry dated now. Lets pending window messages run before and after, so the screen
// repaints and a cancel button stays usable during long checks. Never fails a check: a log
// that is not open is created first.
void Log(const QString &ARQUIVO, const QString &DESCRICAO, const QString &RESOLVER, int LINHA);
} // namespace TMSG

// One subject package and its log file.
struct PacoteLog {
    QString sigla;    // "CAD"
    QString menu;     // the entry of the "Log de Erros" menu; empty when the menu has none
    QString assunto;  // how the no-errors message names it: "das Tabelas Cadastrais."
    QString arquivo() const { return QStringLiteral("ERROLOG_") + sigla + QStringLiteral(".XML"); }
};

// The eleven packages, in the order of the run (the menu shows the nine that have an entry,
// in this order).
const QList<PacoteLog> &pacotesLog();
// The package of that abbreviation ("cad" finds "CAD"); null when there is none.
const PacoteLog *pacoteLog(const QString &sigla);

// The log file of the package: CaminhoDB("D") + ERROLOG_<sigla>.XML.
QString caminhoLog(const PacoteLog &pacote);

// Package start: the log empty, with its six fields.
void iniciarPacoteLog();
// Package end: the log saved as the package's file, replacing the previous one.
void encerrarPacoteLog(const PacoteLog &pacote);

// The viewer's steps before the report: loads the package's last saved log into CdsLogErros
// and answers true when it holds entries to show. Otherwise it has told the user why
// ("Arquivo de Log não Econtrado!", or that no errors exist for the package) and answers false.
bool carregarLogPacote(const PacoteLog &pacote);

// The message for a package whose last run logged nothing.
QString mensagemSemErros(const PacoteLog &pacote);
