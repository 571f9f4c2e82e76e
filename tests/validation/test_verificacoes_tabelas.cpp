// The court's code tables: their sizes, and membership as exact text.
#include "support/ImpressaoQt.h"
#include "validation/checks/TabelasTCE.h"

#include <gtest/gtest.h>

namespace {

using namespace TMSG;

// Checks the court's code tables in three ways: the number of entries in each table, whether
// single codes belong to a table, and whether pairs of codes belong to one. Lookups go through
// pertence, and the cases show that it compares codes as exact text. A pair counts only when both
// parts sit in the same entry.
TEST(TabelasTCE, TamanhosDasTabelas)
{
    // For CREDITO_ESCOPO_TCE and CATEG_OBJ_TCE each entry is one ParCodigos pair, so these sizes
    // count pairs, not codes.
    EXPECT_EQ(MEDIDA_TCE.size(), 14);
    EXPECT_EQ(OBJET_MILENIO_TCE.size(), 8);
    EXPECT_EQ(CREDITO_ESCOPO_TCE.size(), 8);
    EXPECT_EQ(TIPOEXCLU_TCE.size(), 12);
    EXPECT_EQ(TIPOSERIE_TCE.size(), 12);
    EXPECT_EQ(CATEG_OBJ_TCE.size(), 27);
}

TEST(TabelasTCE, CodigoPertenceQuandoIgualComoTexto)
{
    // Each case holds the table by reference, the code to look up and the expected result.
    struct Caso {
        const QStringList &tabela;
        const char *codigo;
        bool pertence;
    };
    // "01", " 1" and "" fail while "1" passes, so codes are neither trimmed nor read as numbers.
    const Caso casos[] = {
        {MEDIDA_TCE, "1", true},        {MEDIDA_TCE, "13", true},      {MEDIDA_TCE, "999", true},
        {MEDIDA_TCE, "14", false},      {MEDIDA_TCE, "01", false},     {MEDIDA_TCE, " 1", false},
        {MEDIDA_TCE, "", false},        {OBJET_MILENIO_TCE, "8", true}, {OBJET_MILENIO_TCE, "9", false},
        {OBJET_MILENIO_TCE, "0", false}, {TIPOEXCLU_TCE, "12", true},  {TIPOEXCLU_TCE, "13", false},
        {TIPOSERIE_TCE, "11", true},    {TIPOSERIE_TCE, "99", true},   {TIPOSERIE_TCE, "12", false},
        {TIPOSERIE_TCE, "099", false},
    };
    // Streaming the code into the failure message shows which case failed.
    for (const Caso &c : casos)
        EXPECT_EQ(pertence(c.tabela, c.codigo), c.pertence) << c.codigo;
}

TEST(TabelasTCE, ParPertenceQuandoAsDuasPartesEstaoNaMesmaEntrada)
{
    struct Caso {
        const QList<ParCodigos> &tabela;
        const char *primeiro;
        const char *segundo;
        bool pertence;
    };
    // Both "1" and "9" exist in CREDITO_ESCOPO_TCE, yet the pair fails because they are never in
    // one entry.
    const Caso casos[] = {
        {CREDITO_ESCOPO_TCE, "1", "3", true},   {CREDITO_ESCOPO_TCE, "1", "55", true},
        {CREDITO_ESCOPO_TCE, "5", "9", true},   {CREDITO_ESCOPO_TCE, "1", "9", false},  // both exist, not together
        {CREDITO_ESCOPO_TCE, "2", "2", false},  {CREDITO_ESCOPO_TCE, "3", "02", false},
        {CATEG_OBJ_TCE, "1", "26", true},       {CATEG_OBJ_TCE, "4", "15", true},
        {CATEG_OBJ_TCE, "4", "19", true},       {CATEG_OBJ_TCE, "4", "23", true},
        {CATEG_OBJ_TCE, "4", "24", false},      {CATEG_OBJ_TCE, "4", "25", true},
        {CATEG_OBJ_TCE, "999", "99999", true},  {CATEG_OBJ_TCE, "1", "8", false},
        {CATEG_OBJ_TCE, "2", "9", true},        {CATEG_OBJ_TCE, "3", "14", true},
    };
    // Printing both parts names the failing pair.
    for (const Caso &c : casos)
        EXPECT_EQ(pertence(c.tabela, c.primeiro, c.segundo), c.pertence) << c.primeiro << "," << c.segundo;
}

} // namespace
