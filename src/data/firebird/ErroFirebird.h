#pragma once
// An error answered by the database: the server's whole text (the lines of its status, joined
// by "\n") as the message, e.g.
//   violation of FOREIGN KEY constraint "FK_ORDPAG_1" on table "ORDPAG"
//   Foreign key reference target does not exist
// The error translator matches that text; the codes are there for code that prefers them.
#include "core/Erro.h"

#include <QList>
#include <ibase.h>

class BibliotecaCliente;

class ErroFirebird : public Erro {
public:
    ErroFirebird(QString mensagem, int sqlcode, qint64 codigoGds, QString sqlstate, QString sql = {});

    // The error in a status vector (which must hold one), with the statement that caused it.
    static ErroFirebird deStatus(const BibliotecaCliente &biblioteca, const ISC_STATUS *status,
                                 const QString &sql = {});

    int sqlcode() const { return m_sqlcode; }        // e.g. -530 for a foreign key
    qint64 codigoGds() const { return m_codigoGds; }  // first GDS code, e.g. 335544466
    const QString &sqlstate() const { return m_sqlstate; }  // e.g. "23000"
    const QString &sql() const { return m_sql; }      // the statement, when there was one

    // Whether any GDS code of the status (the first or a later one, such as isc_io_open_err
    // after isc_io_error) is `codigo`.
    bool temCodigo(qint64 codigo) const { return codigo == m_codigoGds || m_codigos.contains(codigo); }
    // The operating system's error number the status carries (ENOENT ...); 0 when none.
    int erroSistema() const { return m_erroSistema; }

    // The same error with another message (a translation that keeps the codes).
    ErroFirebird comMensagem(const QString &mensagem) const;

private:
    int m_sqlcode;
    qint64 m_codigoGds;
    QString m_sqlstate;
    QString m_sql;
    QList<qint64> m_codigos;
    int m_erroSistema = 0;
};

// Throws the error a status vector holds, if it holds one.
void verificarStatus(const BibliotecaCliente &biblioteca, const ISC_STATUS *status, const QString &sql = {});
