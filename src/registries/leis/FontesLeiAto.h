#pragma once
// Where the laws and acts of the registry PR_LEIATO come from: eleven registers of the
// accounting product (the decrees twice: their authorizing law and the decree itself) and the
// daily-allowance laws file. Each source is described as data: its table code TB, its name to
// the user, the court's type and scope it gives its acts, and the query that reads them.
#include "data/firebird/Valor.h"

#include <QString>

#include <functional>
#include <vector>

class ClientDataSet;
class ConexaoFirebird;

// One act as a source gives it, in the registry's terms.
struct AtoFonte {
    QString TB;
    QString VORN_CAD;
    QString COD;  // the act's key in its source, as read (must be a whole number)
    QString LEI;  // its number as written there
    Valor TIPO_COD;
    QString TIPO;
    Valor ESCOPO_COD;
    QString ESCOPO;
    QString ANOLEI;
    Valor DTLEI;
    QString ANOINICIAL;
};

struct FonteLeiAto {
    QString TB;
    QString VORN_CAD;
    int TIPO_COD = 0;  // the type and scope of every act of the source, unless `variar` sets them
    QString TIPO;
    int ESCOPO_COD = 0;
    QString ESCOPO;
    // Distinct rows with COD, LEI, ANOLEI, DTLEI and, when the act's year of application is not
    // the exercise, ANOINICIAL; every "?" is the exercise year. Empty for the allowance file.
    QString sql;
    // What depends on the row (the type or scope of a commission, of an other law ...).
    std::function<void(const ClientDataSet &linha, AtoFonte &ato)> variar{};
};

// The twelve sources in the order their acts are numbered; the last is the allowance file.
const std::vector<FonteLeiAto> &fontesLeiAto();
const FonteLeiAto &fonteLeisDiarias();

// The acts of the database sources, source by source, for the exercise `exercicio`.
std::vector<AtoFonte> lerAtosDoBanco(ConexaoFirebird &conexao, const QString &exercicio);
// The acts of the daily-allowance laws list (as the file holds it), by year of the law.
std::vector<AtoFonte> atosDasLeisDiarias(ClientDataSet &lista, const QString &exercicio);
