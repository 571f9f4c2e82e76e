#pragma once
// Runs varquel-cli against a fixture installation (VARQUEL_HOME names it) and keeps what it
// printed. The embedded engine lets one process open a database file at a time, so this process
// first lets go of the fixture: the data module ends and the fixture's connection closes.
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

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

// Starts varquel-cli without waiting for it, under `ambiente` (its VARQUEL_HOME names the
// installation it reads: a workstation of its own). Several may run at once.
inline std::unique_ptr<QProcess> iniciarCli(const QStringList &argumentos,
                                            const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment())
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(ambiente);
    p->start(programaCli(), argumentos);
    return p;
}

inline SaidaCli aguardarCli(QProcess &p)
{
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline SaidaCli rodarCli(BaseDeTeste &base, const QStringList &argumentos)
{
    encerrarDM();
    base.desconectar();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VARQUEL_HOME"), base.pasta());
    return aguardarCli(*iniciarCli(argumentos, ambiente));
}
