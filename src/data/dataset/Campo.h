#pragma once
// A field of a ClientDataSet: a light handle (dataset and field number) that reads and writes
// the row the dataset's cursor stands on. Resolve it once by name, then use it for every row:
//
//     const Campo valor = cds.campo("VALOR");
//     for (cds.primeiro(); !cds.eof(); cds.proximo())
//         total += valor.comoDecimal();
//
// It stays valid while the dataset keeps the same fields (until it is closed or reopened).
// Readers on a dataset without rows answer as for NULL.
#include "data/firebird/Decimal.h"
#include "data/firebird/TipoCampo.h"
#include "data/firebird/Valor.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class ClientDataSet;
class Coluna;

class Campo {
public:
    Campo() = default;  // invalid
    bool valido() const { return m_dataset != nullptr; }
    int indice() const { return m_indice; }
    const DefinicaoCampo &definicao() const;
    const QString &nome() const { return definicao().nome; }
    TipoCampo tipo() const { return definicao().tipo; }
    int tamanho() const { return definicao().tamanho; }
    int escala() const { return definicao().escala; }
    bool obrigatorio() const { return definicao().obrigatorio; }
    void definirObrigatorio(bool obrigatorio) const;

    bool nulo() const;
    // The workstation reading: integers plainly; decimals with a comma, no grouping and no
    // trailing zeros ("1234,5", "-0,01", "100"); dates "DD/MM/YYYY"; times "HH:MM:SS";
    // timestamps "DD/MM/YYYY HH:MM:SS" ("DD/MM/YYYY" alone at 00:00:00); NULL -> "".
    QString comoTexto() const;
    // Conversions as the value allows (a text "12" reads as 12); NULL reads 0, an invalid
    // date, false or empty. A text that is no number throws Erro.
    qint64 comoInteiro() const;
    Decimal comoDecimal() const;
    double comoDouble() const;
    QDate comoData() const;
    QTime comoHora() const;
    QDateTime comoDataHora() const;  // in UTC: see FormatoBrasileiro.h
    bool comoLogico() const;
    QByteArray comoBytes() const;
    Valor valor() const;

    // Writes the current row, which must be in an edit or insert; the value is converted to
    // the field's kind (a decimal is rounded to the field's scale).
    void definir(const Valor &valor) const;
    void limpar() const { definir(Valor()); }

private:
    friend class ClientDataSet;
    Campo(ClientDataSet *dataset, int indice) : m_dataset(dataset), m_indice(indice) {}
    const Coluna &coluna() const;
    int linha() const;

    ClientDataSet *m_dataset = nullptr;
    int m_indice = -1;
};
