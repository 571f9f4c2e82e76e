#pragma once
// Windows-1252, the code page of the accounting databases (WIN1252) and of the layout files.
// Hand-written because text crosses it on every fetched cell and every written field: the
// plain range goes through Qt's Latin-1 fast path and only bytes 0x80-0x9F need a table.
#include <QByteArray>
#include <QString>
#include <QStringView>

QString decodificarWin1252(const char *bytes, qsizetype tamanho);
inline QString decodificarWin1252(const QByteArray &bytes)
{
    return decodificarWin1252(bytes.constData(), bytes.size());
}

// Characters that Windows-1252 cannot hold become "?".
QByteArray codificarWin1252(QStringView texto);
// Appends the encoding of `texto` to `destino` (no temporary array: for the writers' loops).
void acrescentarWin1252(QByteArray &destino, QStringView texto);
