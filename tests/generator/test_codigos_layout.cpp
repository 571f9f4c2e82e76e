// Codes many layouts send alike: the court code of an act from the registry, the twelve fields
// of an account and the eight fields of a revenue code, as functions and as layout fields.
#include "data/modulo/TDM.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each case shows the split: the first five characters go one per field, the next fourteen two per
// field, and a shorter account is filled with zeros, so "12" gives 1 and 2, then three "0" and
// seven "00", and the empty string gives all zeros.
TEST(CodigosLayout, ContaEmDozeCampos)
{
    const std::pair<const char *, QStringList> casos[] = {
        {"1234567890123456789", {"1", "2", "3", "4", "5", "67", "89", "01", "23", "45", "67", "89"}},
        {"1111106010100", {"1", "1", "1", "1", "1", "06", "01", "01", "00", "00", "00", "00"}},
        {"12", {"1", "2", "0", "0", "0", "00", "00", "00", "00", "00", "00", "00"}},
        {"", {"0", "0", "0", "0", "0", "00", "00", "00", "00", "00", "00", "00"}},
    };
    for (const auto &[conta, campos] : casos)
        EXPECT_EQ(camposDaConta(conta), campos) << conta;
}

// The first four digits go one per field, then each dotted group of two; groups the code lacks
// become "00", as "1112.04" shows.
TEST(CodigosLayout, CodigoDeReceitaEmOitoCampos)
{
    const std::pair<const char *, QStringList> casos[] = {
        {"1112.04.10.01.02", {"1", "1", "1", "2", "04", "10", "01", "02"}},
        {"1722.01.01.00.00", {"1", "7", "2", "2", "01", "01", "00", "00"}},
        {"1112.04", {"1", "1", "1", "2", "04", "00", "00", "00"}},
    };
    for (const auto &[codigo, campos] : casos)
        EXPECT_EQ(camposDoCodigoReceita(codigo), campos) << codigo;
}

class CodigoLeiAto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows 10 and 11 share number 55 and differ only in table; row 12 is marked excluded and
        // row 13 starts in 2013, so each fails one part of the key.
        base.executar(R"(
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (10, '55', 'PPA_CADASTRO', 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (11, '55', 'CAD_LEISDIVERSAS', 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (12, '56', 'PPA_CADASTRO', 'S', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (13, '57', 'PPA_CADASTRO', 'N', 2013);
)");
    }
    void TearDown() override { encerrarDM(); }
    BaseDeTeste base;
};

TEST_F(CodigoLeiAto, ChaveDeNumeroTabelaNaoExcluidoEAno)
{
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"55", "PPA_CADASTRO", "10"},
        {"55", "CAD_LEISDIVERSAS", "11"},
        {"56", "PPA_CADASTRO", ""},  // excluded from the registry
        {"57", "PPA_CADASTRO", ""},  // first applied in another year
        {"99", "PPA_CADASTRO", ""},  // not in the registry
        {"", "PPA_CADASTRO", ""},         // no act number
        {"55/2014", "PPA_CADASTRO", ""},  // not an act number of the registry
    };
    // A lookup that matches no row on number, table, not-excluded and year returns an empty string
    // rather than failing.
    for (const auto &[numero, tabela, codigo] : casos)
        EXPECT_EQ(codigoLeiAto(numero, tabela, "2014"), codigo) << numero << " " << tabela;
    // The registry dataset must be indexed on exactly these four columns, in this order.
    EXPECT_EQ(DM().CdsLeiAto.indice(), "VORN_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL");
}

TEST_F(CodigoLeiAto, CamposDeUmLayout)
{
    SelecaoPorNome selecao({"Caso"});
    GeradorArquivos gerador(selecao);
    // The output folder is the test base's, so the file read below is found there.
    gerador.pasta = base.pasta();
    // The first field uses the fixed table PPA_CADASTRO and finds act 10; the second reads the
    // table from column TB and finds act 11.
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Planejamento",
                             .sql = "SELECT '55' AS ATO, 'CAD_LEISDIVERSAS' AS TB, '1111106010100' AS BALCO, "
                                    "'1112.04.10.01.02' AS CODRE FROM RDB$DATABASE",
                             .campos = {campoCodigoLeiAto("ATO", "PPA_CADASTRO", "2014", "N", 4),
                                        campoCodigoLeiAtoDaColuna("ATO", "TB", "2014", "N", 4),
                                        camposConta("BALCO"), camposCodigoReceita("CODRE")}});
    QFile f(base.pasta() + "Caso.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The two act codes are zero-padded to width 4 ("10" becomes "0010"), then twelve account
    // fields and eight revenue fields, each ending in '|', and the line ends in CRLF.
    EXPECT_EQ(f.readAll(), "0010|0011|1|1|1|1|1|06|01|01|00|00|00|00|1|1|1|2|04|10|01|02|\r\n");
}

} // namespace
