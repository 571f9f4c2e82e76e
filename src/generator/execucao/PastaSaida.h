#pragma once
// Where a monthly run writes its files. With automatic folders the month has its own folder
// under the base folder of the generated files (the data module's VarLocalServidor,
// Diretorio_Servidor + "VARQUEL2014"): <base>/<entity>/<year><month>/, for example
// .../VARQUEL2014/001/201403/. Otherwise the user's folder is used as it stands.
//
// The choice persists in VORN.INI, section VARQUEL2013: PASTAAUTOMATICA ("S" or "N") and,
// for a folder of the user's, PASTACAMINHO.
#include <QString>

struct ParametrosPasta {
    bool automatica = true;
    QString caminho;  // the user's folder, used when not automatic
};

// LOADPARAMS and SAVEPARAMS.
ParametrosPasta LOADPARAMS();
void SAVEPARAMS(const ParametrosPasta &p);

// GETPASTA's month folder for entity `empresa` ("001"), fiscal year `Mexer` and month `mes`
// ("03"), ending with the separator. Makes sure the base and the entity folder exist (one
// level each; failures are left for the first file to report); with `criar` also the month
// folder. Sets the data module's VarLocalArquivos to it.
QString GETPASTA(const QString &empresa, const QString &Mexer, const QString &mes, bool criar);
