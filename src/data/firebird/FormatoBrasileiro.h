#pragma once
// How values read as text on a workstation set to Brazilian Portuguese, whatever the machine's
// locale: decimal comma without grouping, dates "DD/MM/YYYY", times "HH:MM:SS". This is what
// a field's text is, what `Ret` formats and what messages show.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

QString textoData(QDate data);              // "31/01/2014"; invalid date -> ""
QString textoHora(QTime hora);              // "14:05:09"
// "31/01/2014 14:05:09", or "31/01/2014" alone when the time is 00:00:00.
QString textoDataHora(const QDateTime &dataHora);
QString textoDouble(double valor);          // up to 15 significant digits: "0,1", "1234,5", "1E20"

// Readings of the same texts; an invalid result when the text does not fit.
QDate lerData(QStringView texto);           // "31/01/2014" (also "31.01.2014", "2014-01-31")
QTime lerHora(QStringView texto);           // "14:05" or "14:05:09"
QDateTime lerDataHora(QStringView texto);   // a date, optionally followed by a blank and a time
bool lerDouble(QStringView texto, double &valor);  // "1234,5" or "1234.5"

// The wall-clock reading of a date and time, never shifted by daylight saving: database
// timestamps carry no zone, so every QDateTime made here is in UTC and only its date() and
// time() matter.
QDateTime dataHora(QDate data, QTime hora);
