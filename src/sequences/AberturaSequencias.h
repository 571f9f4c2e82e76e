#pragma once
// What the sequence update screen reads when it opens: the exercise year, the entities of the
// database with their court codes, and whether payment discounts lack their revenue line.
#include "data/modulo/EntidadesTCE.h"
#include "validation/RelatorioAjuda.h"

#include <QString>
#include <QStringList>
#include <optional>

// Payment apportionments marked as discounts ("DESCON" in CHEQN) without a revenue line: the
// help page (RelAjuda) that tells the user which entity and month to fix in the accounts module. Nothing when
// there are none. Informs only; it blocks nothing.
std::optional<TextosAjuda> VERIFICA_RATEIO_PAGAMENTO_DESCONTO();

// The page of the help button.
TextosAjuda ajudaAtualizaSequencias();
