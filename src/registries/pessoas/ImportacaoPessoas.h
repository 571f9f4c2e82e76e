#pragma once
// The import of candidates into the person registry: every marked candidate not yet in the
// registry becomes a row of PR_PESSOAAM, all in one transaction. A failure in the middle or a
// cancel imports nothing. The result says how many persons were added, how many were already
// registered, and which candidates were left out and why.
#include "registries/pessoas/CandidatosPessoas.h"

#include <functional>
#include <vector>

class ConexaoFirebird;

struct PessoaRejeitada {
    CandidatoPessoa candidato;
    QString motivo;  // "CPF inválido", "documento repetido nesta origem" ...
};

struct ResultadoImportacao {
    enum class Situacao { Concluida, Cancelada, Falhou };
    Situacao situacao = Situacao::Concluida;
    int incluidas = 0;
    // Candidates whose document the registry already holds (any type), or that an earlier source
    // of the same import added: the registry keeps its row as it is (it is edited by hand).
    int jaCadastradas = 0;
    std::vector<PessoaRejeitada> rejeitadas;

    bool concluida() const { return situacao == Situacao::Concluida; }
};

// Imports the marked candidates of `listas` (one per source, in order) under the wait window
// "Importando Registros.". `parar` is asked after each row, once pending window events ran (a
// cancel button); answering true rolls everything back. The outcome is told to the user:
// "Salvo com sucesso!", or the database's refusal (through the error translator) followed by
// "Erro ao Gravar o Registro!", or the cancel.
ResultadoImportacao importarPessoas(ConexaoFirebird &conexao, const std::vector<ListaCandidatos> &listas,
                                    const std::function<bool()> &parar = {});

// The counts, then one line per candidate left out ("  DE 12345678901 NOME: motivo").
QStringList textoResultado(const ResultadoImportacao &resultado);
