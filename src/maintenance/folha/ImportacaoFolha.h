#pragma once
// The payroll per commitment imported from the payroll system's file (a KOR*.XML export):
// the file is read into a load list, one row per worker entry; the user (or the command line)
// gives each row its commitment and marks it; the import checks the whole list first and
// writes it in one transaction. A problem anywhere names its line of the file and imports
// nothing. The rows of one file (its control number, month and year) replace those the same
// file left before, so importing a file twice adds nothing.
//
//     ArquivoFolha arquivo = lerArquivoFolha(caminho);
//     if (!arquivo.problemas.isEmpty()) ...             // malformed lines: nothing to import
//     atribuirEmpenho(arquivo.linhas, conexao, "70");   // the F9 of the screen
//     ResultadoFolha r = importarFolha(conexao, arquivo);
#include "data/firebird/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ConexaoFirebird;

// One line of the file that cannot be imported, as the user is told.
struct ProblemaFolha {
    int linha = 0;  // line of the file (0: the file as a whole)
    QString motivo;
    bool operator==(const ProblemaFolha &) const = default;
};

// A worker entry of the file with the commitment entry it belongs to.
struct LinhaFolha {
    int linhaArquivo = 0;
    bool importar = false;
    QString cpf, nome;
    Decimal valorBruto;
    int ficha = 0;
    QString elemento, desdobro, subdesdobro, vinGrupo, vinCodigo, centroGrupo, centroCodigo;
    QString codigoEvento, nomeEvento;
    std::optional<int> pkemp, nempg;  // the commitment chosen
};

struct ArquivoFolha {
    int ctrlId = 0;
    QString mes, ano;
    QList<LinhaFolha> linhas;
    QList<ProblemaFolha> problemas;  // what makes the file unfit to import
};

// Reads a payroll file. A file that cannot be read, or is not an XML file, gives one problem.
ArquivoFolha lerArquivoFolha(const QString &caminho);
ArquivoFolha lerTextoFolha(const QByteArray &xml);

// Whether the file name is one of the payroll system's exports: "KOR" in the name and ".XML".
bool nomeDeArquivoFolha(const QString &caminho);

// Gives every row the commitment of number `nempg` (or, with `ficha`, only the rows of that
// budget sheet) and marks it for import. False when no commitment has that number.
bool atribuirEmpenho(QList<LinhaFolha> &linhas, ConexaoFirebird &conexao, int nempg, std::optional<int> ficha = {});

struct ResultadoFolha {
    bool concluida = false;
    int incluidas = 0;      // payroll rows added
    int atualizadas = 0;    // payroll rows that already existed (amount summed)
    int substituidas = 0;   // rows of an earlier import of the same file, replaced
    int pessoas = 0;        // persons added to the registry
    int ignoradas = 0;      // rows not marked or without a commitment
    QList<ProblemaFolha> problemas;  // lines refused: nothing was imported
    QString falha{};                 // the database refused the import: nothing was imported
};

// Imports the marked rows with a commitment, all in one transaction: nothing is written when
// any of them has a problem (its commitment is unknown, its sheet has no entity) or the
// database refuses a statement.
ResultadoFolha importarFolha(ConexaoFirebird &conexao, const ArquivoFolha &arquivo);

// "Linha 12: CPF inválido (123)" and the like, one text per problem.
QStringList textoProblemas(const QList<ProblemaFolha> &problemas);
