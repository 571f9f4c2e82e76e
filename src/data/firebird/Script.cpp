/*
 * Splits a script by scanning it character by character, jumping over quoted text and comments as
 * whole pieces so a terminator inside them never ends a statement; each SET TERM command only
 * swaps the terminator, and pieces holding only blanks and comments are dropped.
 */
#include "data/firebird/Script.h"

#include <QRegularExpression>

namespace {

// Length of the quoted text or comment starting at `i`, or 0 when none starts there.
qsizetype trechoLiteral(const QString &s, qsizetype i)
{
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype fim = s.indexOf(c, i + 1);
        // An unclosed quote runs to the end of the script. A doubled quote as in 'it''s' is read
        // as two adjacent pieces, 'it' and 's', so the whole text is still skipped.
        return (fim < 0 ? s.size() : fim + 1) - i;
    }
    if (s.mid(i, 2) == QLatin1String("--")) {
        qsizetype fim = s.indexOf(QLatin1Char('\n'), i);
        return (fim < 0 ? s.size() : fim) - i;
    }
    if (s.mid(i, 2) == QLatin1String("/*")) {
        qsizetype fim = s.indexOf(QLatin1String("*/"), i + 2);
        return (fim < 0 ? s.size() : fim + 2) - i;
    }
    return 0;
}

// True when `texto` holds nothing but blanks and comments.
bool vazio(const QString &texto)
{
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype n = trechoLiteral(texto, i);
        // Only comments are skipped here; a quoted piece is content and makes the text non-empty.
        if (n > 0 && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('/'))) {
            i += n;
        } else if (texto[i].isSpace()) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

QStringList dividirScript(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < script.size();) {
        if (const qsizetype n = trechoLiteral(script, i)) {
            i += n;
            continue;
        }
        if (!QStringView(script).mid(i).startsWith(terminador)) {
            ++i;
            continue;
        }
        const QString comando = script.mid(inicio, i - inicio).trimmed();
        i += terminador.size();
        inicio = i;
        const auto termo = setTerm.match(comando);
        // E.g. "SET TERM ^ ;" ends at the current ";", leaves "SET TERM ^", and from then on "^"
        // ends statements.
        if (termo.hasMatch())
            terminador = termo.captured(1);
        else if (!vazio(comando))
            comandos << comando;
    }
    const QString resto = script.mid(inicio).trimmed();
    if (!vazio(resto))
        comandos << resto;
    return comandos;
}
