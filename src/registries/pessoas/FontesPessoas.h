#pragma once
// The product tables the person registry imports from, each described once: its caption in the
// source list, its code and the query that yields its candidates. Every query returns the same
// columns, named as the candidate fields: CNPJCREDOR (document without ".", "-" and "/"), NOME,
// ENDER, CEP, UF, IBGE and TIPODOC; every query is distinct over them.
#include <QList>
#include <QString>

struct FontePessoas {
    QString legenda;  // "Fornecedores"
    QString codigo;   // "DE"
    QString sql;
};

// The sources in the order of the source list on the import page.
const QList<FontePessoas> &fontesPessoas();
// The source of that code (case-insensitive), or nullptr.
const FontePessoas *fontePorCodigo(const QString &codigo);

// The payroll source: its persons are stored with FOLHA_INCORP 'S'.
inline const QString fonteFolha = QStringLiteral("FE");
