#pragma once
// The files a run left under a folder, each as "<relative path>\n<its bytes>" (bytes kept one
// to one as Latin-1 characters), in path order: two runs compared byte for byte in one
// assertion that shows which file differs.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

inline QStringList arquivosDaPasta(const QString &pasta)
{
    QStringList arquivos;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        arquivos << QDir(pasta).relativeFilePath(f.fileName()) + QLatin1Char('\n') + QString::fromLatin1(f.readAll());
    }
    arquivos.sort();
    return arquivos;
}
