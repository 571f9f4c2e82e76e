// Ret: every field of every layout line. One table of cases per outcome: formatted values and
// values that must stop the run with a message naming the type code and the value.
#include "data/format/Ret.h"

#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char *tipo;
    const char16_t *valor;
    int tamanho;
    const char16_t *esperado;
};

std::ostream &operator<<(std::ostream &os, const Caso &c)
{
    return os << '"' << c.tipo << "\" \"" << QString::fromUtf16(c.valor).toStdString() << "\" " << c.tamanho;
}

class RetFormata : public ::testing::TestWithParam<Caso> {};

TEST_P(RetFormata, Campo)
{
    const Caso &c = GetParam();
    EXPECT_EQ(Ret(c.tipo, QString::fromUtf16(c.valor), c.tamanho), QString::fromUtf16(c.esperado));
}

// clang-format off
// The field separator never stays inside a field: each "|" of a value becomes a blank in every
// type that carries text.
INSTANTIATE_TEST_SUITE_P(Separador, RetFormata, ::testing::Values(
    Caso{"S", u"JOÃO | MARIA", 20, u"JOÃO   MARIA"},
    Caso{"S", u"|abc|", 10, u"abc"},
    Caso{"N", u"12|3", 6, u"0012 3"},
    Caso{"NDIR", u"1|", 3, u"1 0"},
    Caso{"CPFSemPontos", u"123|4", 6, u"0123 4"},
    Caso{"X", u"a|b\r\nc", 10, u"a bc"}
));

INSTANTIATE_TEST_SUITE_P(Texto, RetFormata, ::testing::Values(
    // CR LF removed, then the first ten characters are two blanks and "Prefeitu".
    Caso{"S", u"  Prefeitura Municipal\r\nde X", 10, u"Prefeitu"},
    Caso{"S", u"abc", 10, u"abc"},                      // shorter: trimmed, never padded
    Caso{"S", u"  abc  ", 10, u"abc"},
    Caso{"S", u"abcdefghij", 5, u"abcde"},
    Caso{"S", u"abc defgh", 4, u"abc"},                 // cut, then the blank at the cut trimmed
    Caso{"S", u"      ab", 5, u""},                     // leading blanks count toward the width
    Caso{"S", u"\tJo\u00E3o\x01", 10, u"Jo\u00E3o"},    // control characters are trimmed too
    Caso{"S", u"a\rb\nc", 10, u"a\rb\nc"},              // a lone CR or LF stays
    Caso{"S", u"x\r\r\n\ny", 10, u"x\r\ny"},            // pairs are removed once, left to right
    Caso{"S", u"", 5, u""},
    Caso{"S", u"abc", 0, u""}
));

INSTANTIATE_TEST_SUITE_P(Numero, RetFormata, ::testing::Values(
    Caso{"N", u"7", 4, u"0007"},
    Caso{"N", u"12345", 4, u"12345"},                   // never cut
    Caso{"N", u"", 2, u"00"},
    Caso{"N", u"1.234,5", 8, u"00012345"},
    Caso{"N", u"1\r\n2", 2, u"1\r\n2"},                 // read from the value itself: CR LF stays
    Caso{"N", u" 7", 4, u"00 7"},                       // the blank becomes inner after one zero
    Caso{"NDIR", u"12", 5, u"12000"},
    Caso{"NDIR", u"1,5", 4, u"1500"},
    Caso{"NDIR", u"123456", 3, u"123456"},
    Caso{"NDIR", u"7 ", 4, u"7 00"},
    Caso{"CPFSemPontos", u"1.234.567/0001-89", 14, u"01234567000189"},
    Caso{"CPFSemPontos", u"123.456.789-09", 11, u"12345678909"},
    Caso{"CPFSemPontos", u"12,3", 5, u"00123"},
    Caso{"CPFSemPontos", u"", 3, u"000"}
));

INSTANTIATE_TEST_SUITE_P(Quantia, RetFormata, ::testing::Values(
    Caso{"V", u"1234,5", 16, u"0000000001234.50"},
    Caso{"V", u"-12,5", 16, u"-000000000012.50"},       // sixteen characters, the minus first
    Caso{"V", u"0", 16, u"0000000000000.00"},
    Caso{"V", u"1234,5", 0, u"1234.50"},
    Caso{"V", u"-12,5", 7, u"-012.50"},
    Caso{"V", u"-12,5", 6, u"-12.50"},
    Caso{"V", u"-12,5", 5, u"-12.50"},                  // no zero to replace: no digit is lost
    Caso{"V", u"-9999999999999,99", 16, u"-9999999999999.99"},
    Caso{"V", u"  15,3  ", 6, u"015.30"},
    Caso{"V", u"12,5\r\n", 0, u"12.50"},
    Caso{"V", u"+3", 0, u"3.00"},
    Caso{"V", u",5", 0, u"0.50"},
    Caso{"V", u"5,", 0, u"5.00"},
    Caso{"V", u"1,5E3", 0, u"1500.00"},
    Caso{"V", u"125e-2", 0, u"1.25"},
    Caso{"V", u"-0", 0, u"0.00"},
    // Exact halves go away from zero; only the first dropped digit decides.
    Caso{"V", u"0,005", 4, u"0.01"},
    Caso{"V", u"-0,005", 0, u"-0.01"},
    Caso{"V", u"2,675", 0, u"2.68"},
    Caso{"V", u"0,00499", 0, u"0.00"},
    Caso{"V", u"-0,001", 6, u"000.00"},                 // rounds to zero: no sign
    Caso{"V", u"99999999,995", 0, u"100000000.00"},
    Caso{"V", u"92233720368547758,07", 0, u"92233720368547758.07"},
    Caso{"Q", u"2,5", 10, u"000002.500"},
    Caso{"Q", u"-1,2345", 0, u"-1.235"},
    Caso{"Q", u"0,0005", 0, u"0.001"},
    Caso{"Q", u"-3", 8, u"-003.000"},
    Caso{"Q_1", u"7,25", 5, u"007.3"},
    Caso{"Q_1", u"-7,25", 5, u"-07.3"},
    Caso{"Q_1", u"7,24", 0, u"7.2"}
));

INSTANTIATE_TEST_SUITE_P(Data, RetFormata, ::testing::Values(
    Caso{"D", u"31/01/2014", 0, u"31/01/2014"},
    Caso{"D", u"1/2/2014", 0, u"01/02/2014"},
    Caso{"D", u" 05/03/2014 ", 8, u"05/03/2014"},       // the width is not used
    Caso{"D", u"29/02/2016", 0, u"29/02/2016"},
    Caso{"D", u"31/01/2014 10:20:30", 0, u"31/01/2014"}, // a timestamp gives its day
    Caso{"DTRACO", u"31/01/2014", 0, u"2014-01-31"},
    Caso{"DTRACO", u"07/09/0999", 0, u"0999-09-07"},
    Caso{"DTRACO", u"31/12/2014 00:00", 0, u"2014-12-31"},
    Caso{"DTRACO", u"   ", 10, u""},
    Caso{"DTRACO", u"", 10, u""},
    Caso{"DSBarra", u"31/01/2014", 0, u"31012014"},
    Caso{"DSBarra", u"1/2/2014", 0, u"01022014"}
));

INSTANTIATE_TEST_SUITE_P(OutroCodigo, RetFormata, ::testing::Values(
    Caso{"X", u"ab\r\ncd", 10, u"abcd"},
    Caso{"X", u"ab      ", 4, u"ab  "},                 // useful text shorter than the width: cut
    Caso{"X", u"abcdef", 4, u"abcdef"},                 // otherwise whole
    Caso{"s", u"  abc  ", 10, u"  abc  "},              // codes are case-sensitive
    Caso{"v", u"abc", 0, u"abc"}
));
// clang-format on

class RetRecusa : public ::testing::TestWithParam<Caso> {};

TEST_P(RetRecusa, ValorInvalidoNomeiaTipoEValor)
{
    const Caso &c = GetParam();
    const QString valor = QString::fromUtf16(c.valor);
    try {
        Ret(c.tipo, valor, c.tamanho);
        ADD_FAILURE() << "no error";
    } catch (const ErroConversao &e) {
        EXPECT_EQ(e.tipo(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(e.valor(), valor);
        EXPECT_TRUE(e.mensagem().contains(QLatin1Char('"') + valor + QLatin1Char('"'))) << e.what();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.tipo)))) << e.what();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numero, RetRecusa, ::testing::Values(
    Caso{"V", u"", 16, nullptr},
    Caso{"V", u"   ", 16, nullptr},
    Caso{"V", u"abc", 16, nullptr},
    Caso{"V", u"1.234,56", 16, nullptr},                // no digit grouping in the workstation format
    Caso{"V", u"12.5", 16, nullptr},                    // a decimal point is not a decimal comma
    Caso{"V", u"12,5,3", 16, nullptr},
    Caso{"V", u"-", 16, nullptr},
    Caso{"V", u",", 16, nullptr},
    Caso{"V", u"1e", 16, nullptr},
    Caso{"V", u"1 2", 16, nullptr},
    Caso{"V", u"     5", 3, nullptr},                   // the cut of short values leaves only blanks
    Caso{"Q", u"1e30", 0, nullptr},                     // beyond 64 bits
    Caso{"Q_1", u"99999999999999999999", 0, nullptr}
));

INSTANTIATE_TEST_SUITE_P(Data, RetRecusa, ::testing::Values(
    Caso{"D", u"", 0, nullptr},
    Caso{"D", u"31/02/2014", 0, nullptr},
    Caso{"D", u"2014-01-31", 0, nullptr},
    Caso{"D", u"31/01/14", 0, nullptr},
    Caso{"D", u"31/01/2014 25:00", 0, nullptr},
    Caso{"D", u"31/01/2014x", 0, nullptr},
    Caso{"DSBarra", u"32/01/2014", 0, nullptr},
    Caso{"DSBarra", u" ", 0, nullptr},
    Caso{"DTRACO", u"31/13/2014", 0, nullptr},
    Caso{"DTRACO", u"29/02/2014", 0, nullptr},
    Caso{"DTRACO", u"abc", 0, nullptr}
));
// clang-format on

TEST(TipoRet, CodigosComparadosExatamente)
{
    EXPECT_EQ(tipoRet("S"), TipoRet::S);
    EXPECT_EQ(tipoRet(u"Q_1"), TipoRet::Q_1);
    EXPECT_EQ(tipoRet(QStringLiteral("DTRACO")), TipoRet::DTRACO);
    EXPECT_EQ(tipoRet("CPFSemPontos"), TipoRet::CPFSemPontos);
    EXPECT_EQ(tipoRet("dtraco"), TipoRet::Outro);
    EXPECT_EQ(tipoRet("S "), TipoRet::Outro);
    EXPECT_EQ(tipoRet(""), TipoRet::Outro);
    EXPECT_EQ(tipoRet("CPFSemPontosXYZW"), TipoRet::Outro);
    EXPECT_EQ(Ret(TipoRet::V, QStringLiteral("1,5"), 6), Ret(QStringLiteral("V"), QStringLiteral("1,5"), 6));
}

} // namespace
