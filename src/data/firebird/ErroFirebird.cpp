#include "data/firebird/ErroFirebird.h"

#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/Win1252.h"

#include <QStringList>

ErroFirebird::ErroFirebird(QString mensagem, int sqlcode, qint64 codigoGds, QString sqlstate, QString sql)
    : Erro(std::move(mensagem)), m_sqlcode(sqlcode), m_codigoGds(codigoGds), m_sqlstate(std::move(sqlstate)),
      m_sql(std::move(sql))
{
}

ErroFirebird ErroFirebird::deStatus(const BibliotecaCliente &fb, const ISC_STATUS *status, const QString &sql)
{
    QStringList linhas;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb.fb_interpret(buffer, sizeof buffer, &p) > 0)
        linhas << decodificarWin1252(buffer, qstrlen(buffer));
    char estado[6] = {};
    fb.fb_sqlstate(estado, status);
    return ErroFirebird(linhas.join(QLatin1Char('\n')), fb.isc_sqlcode(status), status[1],
                        QString::fromLatin1(estado, qstrnlen(estado, 5)), sql);
}

void verificarStatus(const BibliotecaCliente &fb, const ISC_STATUS *status, const QString &sql)
{
    if (status[0] == 1 && status[1] != 0)
        throw ErroFirebird::deStatus(fb, status, sql);
}
