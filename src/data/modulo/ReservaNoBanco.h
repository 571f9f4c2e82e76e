#pragma once
// Work that one workstation at a time may do on a database, whichever workstation starts it:
// the reservation of a named piece of work ("SEQUENCIAS 1001 2014"). It is a row of
// PR_RESERVA (made once when missing) held by an update that is never committed, on a
// connection of its own: held while the object lives, free again when it ends or when the
// program dies (the server rolls the transaction back). Whoever finds the row held either is
// refused at once or waits for it; the server's monitoring tables name the workstation that
// holds it.
//
//     const ReservaNoBanco vez(DM().Conexao.parametros(), "GERACAO 2014", EsperaBloqueio::Esperar);
#include "core/Erro.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"

#include <QString>
#include <functional>
#include <optional>

// Another run holds the reservation; `estacao` is its workstation as the server knows it
// (empty when unknown: the embedded engine has no remote addresses).
class ReservaOcupada : public Erro {
public:
    explicit ReservaOcupada(QString estacao)
        : Erro(QStringLiteral("Reserva ocupada por outra estação.")), m_estacao(std::move(estacao)) {}
    const QString &estacao() const { return m_estacao; }

private:
    QString m_estacao;
};

class ReservaNoBanco {
public:
    // NaoEsperar: throws ReservaOcupada when the work is held. Esperar: waits until it is free,
    // calling `aoEsperar` with the holder's workstation before waiting.
    ReservaNoBanco(const ParametrosConexao &parametros, const QString &chave, EsperaBloqueio espera,
                   const std::function<void(const QString &estacao)> &aoEsperar = {});
    ~ReservaNoBanco();
    ReservaNoBanco(const ReservaNoBanco &) = delete;
    ReservaNoBanco &operator=(const ReservaNoBanco &) = delete;

private:
    bool tentar(const QString &chave, EsperaBloqueio espera, QString &estacao);

    ConexaoFirebird m_conexao;
    std::optional<Transacao> m_transacao;
};

// The reservation of an entity's (court code) sequence numbers of a year: held by the sequence
// update while it renumbers, and by a monthly run while it reads them, so a run never sees a
// renumbering half done.
QString chaveReservaSequencias(const QString &IDPESSOA, const QString &ano);
