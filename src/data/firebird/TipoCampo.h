#pragma once
// The kinds of value a field holds, whether it came from a query, an XML data file or a
// dataset built in memory, and the description of one field.
#include <QString>

enum class TipoCampo {
    Inteiro,       // SMALLINT, INTEGER
    InteiroLongo,  // BIGINT
    Decimal,       // NUMERIC/DECIMAL: exact, see Decimal
    Double,        // FLOAT, DOUBLE PRECISION
    Texto,         // CHAR, VARCHAR
    Memo,          // BLOB SUB_TYPE TEXT (long text)
    Bytes,         // CHAR/VARCHAR CHARACTER SET OCTETS, other blobs
    Data,          // DATE
    Hora,          // TIME
    DataHora,      // TIMESTAMP
    Logico,        // BOOLEAN
};

struct DefinicaoCampo {
    QString nome{};
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 0;  // characters of a text; digits (precision) of a decimal; 0 otherwise
    int escala = 0;   // decimal places of a decimal
    bool obrigatorio = false;  // NOT NULL: posting a row with it null fails
    // Where a query column comes from (empty for expressions, XML files and memory datasets):
    // applying changes writes only the columns of the target table, under their own names.
    QString tabelaOrigem{};
    QString colunaOrigem{};
};
