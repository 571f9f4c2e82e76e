#pragma once
// Runs varquel-cli against a fixture installation (VARQUEL_HOME names it) and keeps what it
// printed. The embedded engine lets one process open a database file at a time, so this process
// first lets go of the fixture: the data module ends and the fixture's connection closes.
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

struct SaidaCli {
    int situacao = -1;
    QString padrao, erro;
};

inline QString programaCli()
{
    return QStringLiteral(VARQUEL_FIXTURE_DIR "/../src/varquel-cli");
}

// False when the program was not built (the test then skips).
inline bool programaCliConstruido()
{
    return QFileInfo::exists(programaCli());
}

inline SaidaCli rodarCli(BaseDeTeste &base, const QStringList &argumentos)
{
    encerrarDM();
    base.conexao().desconectar();
    QProcess p;
    p.start(programaCli(), argumentos);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
