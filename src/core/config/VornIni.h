#pragma once
// VORN.INI, the configuration file this program shares with the accounting product VORN.
// Section "VORN" belongs to the product (this program only reads it); section "VARQUEL2013"
// holds this program's own settings. Every read opens the file afresh: the product may
// change it while this program runs.
#include <QString>

// The folder (with trailing "/") that holds the VORN.INI to read. Normally the program
// folder; when its VORN.INI says TERMINAL_SERVICES=S, each user reads a private copy in
// APPDATA/Morvane/VORN_8/, made from the program's copy the first time and never refreshed.
// Never fails: any problem falls back to the program folder.
QString camIniUsuario(const QString &arqIni);

// The file `nome` in `pasta` whatever the case of its name ("vorn.ini", "Vorn.Ini" ...), since
// the file comes from Windows; pasta + nome when there is none.
QString arquivoNaPasta(const QString &pasta, const QString &nome);

// Full name of the VORN.INI this user reads (it may not exist yet).
QString caminhoVornIni();

QString lerVornIni(const QString &secao, const QString &chave, const QString &padrao = {});

// Raises Erro when there is no VORN.INI where the program looks, saying which folder that is
// and that VARQUEL_HOME can name another one. (A missing file reads as all defaults, which
// leads nowhere: the connections ask for it first.)
void exigirVornIni();

// Sets one key, leaving the rest of the file as it was; creates the file when missing.
// Raises Erro when the file cannot be written.
void gravarVornIni(const QString &secao, const QString &chave, const QString &valor);
