#pragma once
// Splits an SQL script into its statements, as isql does: statements end with ";" (or with
// the terminator a "SET TERM" line chooses, for procedure and trigger bodies), outside quotes
// and comments. The SET TERM lines themselves are not statements.
#include <QString>
#include <QStringList>

QStringList dividirScript(const QString &script);
