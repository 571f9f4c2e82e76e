#pragma once
// The look-ups a few per-record checks make in the registries the data module keeps in memory
// (persons, laws and acts, expense authorizers).
#include "data/firebird/Valor.h"

#include <QString>
#include <QStringList>
#include <optional>

class ConsultaDM;

namespace TMSG {

// The texts of `campos` on the first row of `cadastro` whose index fields `indice`
// ("TIPODOC;DOC") hold `chave`; nothing when there is none. Opens the dataset with its fixed
// text when it is closed and gives it back its previous index. A key that cannot be a value of
// those fields (a letter for a number) finds nothing: a check reports it, it never fails on it.
std::optional<QStringList> buscarNoCadastro(ConsultaDM &cadastro, const QString &indice, const Valores &chave,
                                            const QStringList &campos = {});

// The fiscal year of the database (CADCLI.MEXER), from the data module's CdsCliente, opened
// when it is closed.
QString exercicioDoBanco();

} // namespace TMSG
