#pragma once
// What the sequence update screen reads when it opens: the exercise year, the entities of the
// database with their court codes, and whether payment discounts lack their revenue line.
#include "validation/RelatorioAjuda.h"

#include <QString>
#include <QStringList>
#include <optional>

// CADCLI.MEXER, the exercise year ("2014").
QString lerMexer();

struct EntidadesSequencia {
    QStringList itens;           // "001 - PREFEITURA MUNICIPAL ..."
    QString idpessoaExecutivo;   // court code of the entity of TIPO "1" met while filling
    bool completa = true;        // false: filling stopped at an entity without a court code
};

// Every TABEMPRESA row in the order the database returns them. An entity without a court code
// stops the filling with a warning: the list keeps the entities added before it.
EntidadesSequencia lerEntidadesSequencia();

// The court code (CODAUDESP) of the entity with that number ("001"); empty when the number is
// blank or no entity has it.
QString IDPESSOA_RETORNAR(const QString &entidade);
// The TIPO of the entity with that number; empty when there is none.
QString tipoDaEntidade(const QString &entidade);

// Payment apportionments marked as discounts ("DESCON" in CHEQN) without a revenue line: the
// help page (RelAjuda) that tells the user which entity and month to fix in the accounts module. Nothing when
// there are none. Informs only; it blocks nothing.
std::optional<TextosAjuda> VERIFICA_RATEIO_PAGAMENTO_DESCONTO();

// The page of the help button.
TextosAjuda ajudaAtualizaSequencias();
