#pragma once
// The state of one run of the chronological sequence update, read by every member: which
// entity (court code and type), which exercise and month, which remittance, the run's error
// counter and the text of the hidden "SQL" page. A member is a function of this state.
#include "core/Erro.h"

#include <QString>

class ConexaoFirebird;

enum class TipoRemessa { Mensal, Abertura, Encerramento };

// A member's stop on a precondition (a gap in an earlier month): the whole run is abandoned
// and the user sees the abort text.
class Abortar : public Erro {
public:
    Abortar() : Erro(QStringLiteral("Operation aborted")) {}
};

// What a member numbered in the month: how many records and the first number given.
struct Numeracao {
    int registros = 0;
    int primeiro = 0;
    int ultimo() const { return registros > 0 ? primeiro + registros - 1 : 0; }
};

class ExecucaoSequencias {
public:
    explicit ExecucaoSequencias(ConexaoFirebird &conexao) : m_conexao(conexao) {}

    QString IDPESSOA;        // the entity's court code (TABEMPRESA.CODAUDESP)
    QString TIPO_IDPESSOA;   // the entity's TIPO; "1" is the executive
    QString MEXER;           // the exercise year, "2014"
    QString MES1;            // the month, "01" to "12"
    bool mesNaLista = true;  // false when the user typed the month instead of choosing it
    TipoRemessa remessa = TipoRemessa::Mensal;
    int Erros = 0;           // set to 1 by a member that stopped on a precondition
    QString memoSql;         // the "SQL" page: main queries of the members
    QString avisoDoMembro;   // the warning a member ended on (its precondition failed)
    // The month a member's rows are recorded and its last number stored under, when it is not
    // MES1: the accounting diary records the opening of the year as "00" and its closing as "13".
    QString MES_NUMERACAO;

    ConexaoFirebird &conexao() const { return m_conexao; }
    // MES1 and MEXER as numbers; a text that is no number raises Erro.
    int mes() const;
    int ano() const;
    QString mesDaNumeracao() const { return MES_NUMERACAO.isEmpty() ? MES1 : MES_NUMERACAO; }

    // Appends a member's main query to the "SQL" page under a heading with its name.
    void SQL_MEMO(const QString &sql, const QString &nome, const QString &nota);

private:
    ConexaoFirebird &m_conexao;
};
