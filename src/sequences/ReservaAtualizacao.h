#pragma once
// Two workstations must never renumber the same entity's year at the same time: both would
// read the same last numbers and give the same numbers twice, or one would start from numbers
// the other is still changing. A run of the update therefore first reserves its entity and
// year in PR_SEQEXECUCAO, on a connection of its own whose transaction does not wait: the
// reservation is an insert that is never committed, held while the run lasts and rolled back
// when it ends (or when the program dies). A second run, from this or another workstation,
// finds the key held and is refused at once.
#include "core/Erro.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"

#include <QString>
#include <optional>

class ExecucaoSequencias;

// The refusal: another run holds the entity's year.
class AtualizacaoEmAndamento : public Erro {
public:
    using Erro::Erro;
};

class ReservaAtualizacao {
public:
    // Reserves the run's entity and year; throws AtualizacaoEmAndamento with the message for the
    // user (the month, the entity and, when the server tells, the other workstation).
    explicit ReservaAtualizacao(const ExecucaoSequencias &execucao, const QString &entidade);
    ~ReservaAtualizacao();
    ReservaAtualizacao(const ReservaAtualizacao &) = delete;
    ReservaAtualizacao &operator=(const ReservaAtualizacao &) = delete;

private:
    ConexaoFirebird m_conexao;
    std::optional<Transacao> m_transacao;
};
