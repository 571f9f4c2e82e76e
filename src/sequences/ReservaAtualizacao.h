#pragma once
// Two workstations must never renumber the same entity's year at the same time: both would
// read the same last numbers and give the same numbers twice, or one would start a month from
// numbers the other is still changing. A run of the update therefore first reserves its entity
// and year (ReservaNoBanco); a second run, from this or another workstation, is refused at once
// while the first one lasts.
#include "core/Erro.h"
#include "data/modulo/ReservaNoBanco.h"

#include <QString>
#include <optional>

class ExecucaoSequencias;

// The refusal, with the message for the user.
class AtualizacaoEmAndamento : public Erro {
public:
    using Erro::Erro;
};

class ReservaAtualizacao {
public:
    // Reserves the run's entity (court code) and year; throws AtualizacaoEmAndamento naming
    // the month, the entity `entidade` ("001") and, when the server tells, the other workstation.
    ReservaAtualizacao(const ExecucaoSequencias &execucao, const QString &entidade);

private:
    std::optional<ReservaNoBanco> m_reserva;
};
