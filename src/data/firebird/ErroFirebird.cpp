/*
 * Turns a Firebird status vector into an ErroFirebird: deStatus gathers the server's message
 * lines, SQLCODE, SQLSTATE, every GDS code and the first operating-system error number, and
 * verificarStatus throws it when the vector reports a failure.
 */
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
    // fb_interpret writes one message line per call and moves p past the items it used, returning
    // 0 once none remain.
    while (fb.fb_interpret(buffer, sizeof buffer, &p) > 0)
        linhas << decodificarWin1252(buffer, qstrlen(buffer));
    // Zero-filled so the text stays terminated; qstrnlen caps it at the five SQLSTATE characters.
    char estado[6] = {};
    fb.fb_sqlstate(estado, status);
    ErroFirebird erro(linhas.join(QLatin1Char('\n')), fb.isc_sqlcode(status), status[1],
                      QString::fromLatin1(estado, qstrnlen(estado, 5)), sql);
    // The status is a list of tagged items, each tag followed by one value (two for a
    // counted string) until isc_arg_end.
    for (const ISC_STATUS *item = status; *item != isc_arg_end; item += *item == isc_arg_cstring ? 3 : 2) {
        if (*item == isc_arg_gds)
            erro.m_codigos << item[1];
        else if (*item == isc_arg_unix && erro.m_erroSistema == 0)
            erro.m_erroSistema = int(item[1]);
    }
    return erro;
}

ErroFirebird ErroFirebird::comMensagem(const QString &mensagem) const
{
    ErroFirebird outro = *this;
    static_cast<Erro &>(outro) = Erro(mensagem);
    return outro;
}

void verificarStatus(const BibliotecaCliente &fb, const ISC_STATUS *status, const QString &sql)
{
    // A vector that reports an error starts with isc_arg_gds (1) followed by a nonzero code.
    if (status[0] == 1 && status[1] != 0)
        throw ErroFirebird::deStatus(fb, status, sql);
}
