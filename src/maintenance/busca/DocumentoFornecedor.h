#pragma once
// The document field of the supplier search. The user types digits; on leaving the field the
// digits are checked (fewer than 14 as a CPF, otherwise as a CNPJ) and laid out with their dots,
// slash and hyphen, even when the check fails, so the user sees what was typed.
#include <QString>

struct DocumentoConferido {
    QString texto;     // "529.982.247-25", "11.222.333/0001-81"
    QString mensagem;  // "CPF Inválido !!!" / "CNPJ Inválido !!!", or empty when valid
};

// The check and layout of a document typed in the field (its digits are what counts).
DocumentoConferido conferirDocumentoFornecedor(const QString &texto);

// Whether the grid marks a supplier's stored document as wrong: more than 13 digits failing the
// CNPJ check, or 11 or 12 digits failing the CPF check. Other lengths are not marked.
bool documentoInvalidoNaGrade(const QString &documento);
