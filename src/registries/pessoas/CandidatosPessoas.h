#pragma once
// The import candidates of the person registry: the persons one source of the product yields,
// analysed for blank fields, documents repeated in the source and invalid CPF or CNPJ, and
// marked for import by the user (or by the unattended import's rule).
#include "registries/pessoas/FontesPessoas.h"

#include <QSet>
#include <QString>
#include <utility>
#include <vector>

class ConexaoFirebird;

struct CandidatoPessoa {
    QString ORIGEM;      // source code
    QString PROBLEMA;    // "" none, "B" some field blank, "D" document repeated, "I" invalid CPF/CNPJ
    QString IMPORTADO;   // "S" when the registry holds the document (any type)
    QString IMPORTAR;    // "S" when marked for import
    QString CNPJCREDOR;  // document without ".", "-" and "/"
    QString NOME, ENDER, CEP, UF, IBGE;
    int TIPODOC = 0;     // 2 CPF, 3 CNPJ, 4 other

    bool importado() const { return IMPORTADO == QLatin1String("S"); }
    bool marcado() const { return IMPORTAR == QLatin1String("S"); }
};

// (document, type) pairs found repeated in the current source.
using DocumentosRepetidos = QSet<std::pair<QString, int>>;

struct ListaCandidatos {
    std::vector<CandidatoPessoa> candidatos;  // sorted by document
    DocumentosRepetidos repetidos;

    bool repetido(const CandidatoPessoa &c) const { return repetidos.contains({c.CNPJCREDOR, c.TIPODOC}); }
};

// CARREGA_SQL: the candidates of `fonte`, sorted by document and analysed under the wait window
// "Analisando inconsistência de duplicidade de documento.". IMPORTADO is read from the registry
// as it stands now.
ListaCandidatos CARREGA_SQL(ConexaoFirebird &conexao, const FontePessoas &fonte);

// The analysis alone, on candidates already read: sorts them by document and sets PROBLEMA and
// the list of repeated documents.
void analisarCandidatos(ListaCandidatos &lista);

// The documents of the registry, without punctuation (rows typed by hand may carry it).
QSet<QString> documentosDoRegistro(ConexaoFirebird &conexao);

// A click on the IMPORTAR cell of candidate `indice`: toggles it; a candidate already imported
// cannot be marked (the user is told so and the mark stays 'N'). Answers whether it changed.
bool alternarImportar(ListaCandidatos &lista, std::size_t indice);

// "Marcar/Desmarcar Todos": ticked, marks every candidate not yet imported whose document is
// not blank and not repeated in the source; unticked, unmarks every candidate not yet imported.
void marcarTodos(ListaCandidatos &lista, bool marcar);

// The unattended import's marking: what "Marcar/Desmarcar Todos" marks, less the candidates
// whose CPF or CNPJ is invalid (at the screen a user may still mark those one by one, having
// seen them; nobody sees them in an unattended run).
void marcarParaImportacaoAutomatica(ListaCandidatos &lista);

// FILTRANDO: whether a candidate passes the candidate search (upper-cased name contains `nome`
// as typed; document begins with `documento`; both must hold; an empty text lets all through).
bool passaPesquisa(const CandidatoPessoa &c, const QString &documento, const QString &nome);
