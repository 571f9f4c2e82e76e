#pragma once
// The entities of the year's database (TABEMPRESA) as the generators and the sequence update
// list them, with the court code (CODAUDESP) each must have, and the fiscal year (CADCLI).
#include <QString>
#include <QStringList>

// CADCLI.MEXER, the fiscal year ("2014").
QString lerMexer();

struct EntidadeTCE {
    QString empresa;    // "001"
    QString nome;
    QString tipo;       // "1" executive, "2" legislative chamber, others
    QString codaudesp;  // court code, trimmed
    QString item() const { return empresa + QStringLiteral(" - ") + nome; }  // as the lists show it
};

struct EntidadesTCE {
    QList<EntidadeTCE> entidades;
    QStringList itens;          // "001 - PREFEITURA MUNICIPAL ..."
    QString idpessoaExecutivo;  // court code of the entity of TIPO "1" (the last one read)
    bool completa = true;       // false: reading stopped at an entity without a court code
};

// Every TABEMPRESA row in the order the database returns them. An entity without a court code
// stops the reading with the warning "A entidade ... não possui código do TCE ...": the list
// keeps the entities read before it.
EntidadesTCE lerEntidadesTCE();

// The entities that have a court code, by number, skipping (without a warning) those that have
// none: the entities a run for all of them ("--entidade todas") goes through.
QList<EntidadeTCE> entidadesComCodigoTCE();

// The court code (CODAUDESP) of the entity with that number ("001"); empty when the number is
// blank or no entity has it.
QString IDPESSOA_RETORNAR(const QString &entidade);
// The TIPO of the entity with that number; empty when there is none.
QString tipoDaEntidade(const QString &entidade);
