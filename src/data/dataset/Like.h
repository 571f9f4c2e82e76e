#pragma once
// SQL LIKE over a text in memory, for dataset filters written as the database would read them
// ("NOME LIKE '%text%'"): "%" stands for any run of characters, "_" for one character.
#include <QStringView>

bool correspondeLike(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa = Qt::CaseSensitive);
