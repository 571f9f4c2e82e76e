// Values without a database: exact decimals, the Windows-1252 code page, the workstation's
// text formats, conversions between kinds, and splitting SQL scripts.
#include "core/Erro.h"
#include "data/firebird/Decimal.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Script.h"
#include "data/firebird/Valor.h"
#include "data/firebird/Win1252.h"

#include <gtest/gtest.h>

namespace {

// deTexto takes a comma or a point as the one decimal mark, trims blanks, allows a sign and an
// empty side around the mark, and rejects a second mark, exponents, empty text and a bare sign.
TEST(Decimal, LeituraDeTexto)
{
    struct Caso {
        const char *texto;
        std::optional<Decimal> valor;
    } casos[] = {
        {"1234,5", Decimal(12345, 1)}, {"-0.01", Decimal(-1, 2)}, {" 7 ", Decimal(7, 0)},
        {"+3,", Decimal(3, 0)},        {",5", Decimal(5, 1)},     {"1.234,5", std::nullopt},
        {"", std::nullopt},            {"abc", std::nullopt},     {"1e5", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const auto lido = Decimal::deTexto(QString::fromUtf8(c.texto));
        // ASSERT ends the case before *c.valor is dereferenced when presence differs.
        ASSERT_EQ(lido.has_value(), c.valor.has_value());
        if (lido) {
            EXPECT_EQ(*lido, *c.valor);
        }
    }
}

// texto drops trailing zeros and uses the comma; textoFixo rounds to a fixed number of places with
// the given decimal mark and, when given, a thousands separator.
TEST(Decimal, TextoDaEstacaoETextoFixo)
{
    struct Caso {
        Decimal valor;
        const char *texto;
        const char *duasCasasPonto;
        const char *agrupado;
    } casos[] = {
        {Decimal(123450, 2), "1234,5", "1234.50", "1.234,50"},
        {Decimal(-1, 2), "-0,01", "-0.01", "-0,01"},
        {Decimal(10000, 2), "100", "100.00", "100,00"},
        {Decimal(0, 3), "0", "0.00", "0,00"},
        {Decimal(5, 3), "0,005", "0.01", "0,01"},        // half away from zero
        {Decimal(-5, 3), "-0,005", "-0.01", "-0,01"},
        {Decimal(-4, 3), "-0,004", "0.00", "0,00"},       // no "-0.00"
        {Decimal(123456789012345, 0), "123456789012345", "123456789012345.00", "123.456.789.012.345,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.valor.texto(), c.texto);
        EXPECT_EQ(c.valor.textoFixo(2, '.'), c.duasCasasPonto);
        EXPECT_EQ(c.valor.textoFixo(2, ',', '.'), c.agrupado);
    }
    // 1,5 rounded to no places gives 2, and 1,25 is padded to three places as 1.250.
    EXPECT_EQ(Decimal(15, 1).textoFixo(0, ','), "2");
    EXPECT_EQ(Decimal(125, 2).textoFixo(3, '.'), "1.250");
}

TEST(Decimal, AritmeticaEComparacaoEntreEscalas)
{
    EXPECT_EQ(Decimal(1, 1) + Decimal(2, 1), Decimal(3, 1));  // 0,1 + 0,2 == 0,3 exactly
    // Scales 2 and 3 combine without losing the third place: 0,10 + 0,005 = 0,105.
    EXPECT_EQ((Decimal(10, 2) + Decimal(5, 3)).texto(), "0,105");
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
    EXPECT_LT(Decimal(-1, 2), Decimal(0, 0));
    EXPECT_GT(Decimal(1001, 3), Decimal(1, 0));
    EXPECT_EQ((Decimal(35, 2) * Decimal(3, 0)).texto(), "1,05");
    EXPECT_EQ(Decimal(-12345, 2).parteInteira(), -123);
    // comEscala rounds half away from zero: 123,45 at one place is 123,5.
    EXPECT_EQ(Decimal(12345, 2).comEscala(1), Decimal(1235, 1));
    // Without a scale deDouble gives the short decimal 0,1 rather than the double's long binary
    // expansion; with a scale it rounds, so 1234,567 becomes 1234,57.
    EXPECT_EQ(Decimal::deDouble(0.1), Decimal(1, 1));
    EXPECT_EQ(Decimal::deDouble(1234.567, 2), Decimal(123457, 2));
    // A sum past the 64-bit range throws Erro rather than wrapping, and a scale of 19 is refused.
    EXPECT_THROW(Decimal(Q_INT64_C(9000000000000000000), 0) + Decimal(Q_INT64_C(9000000000000000000), 0), Erro);
    EXPECT_THROW(Decimal(1, 19), Erro);
}

TEST(Win1252, CodificaEDecodificaAFaixaDoWindows)
{
    // The length is passed explicitly so the array holds all 10 bytes; encoding the decoded text
    // must give back exactly these bytes.
    const QByteArray bytes("A\xe7\xe3o \x80\x93\x94\x81\xff", 10);
    const QString texto = decodificarWin1252(bytes);
    EXPECT_EQ(texto, QString::fromUtf8("Ação €“”") + QChar(0x81) + QChar(0xFF));
    EXPECT_EQ(codificarWin1252(texto), bytes);
    // Each character without a Windows-1252 byte becomes one '?'.
    EXPECT_EQ(codificarWin1252(QString::fromUtf8("Ω✓😀x")), "???x");
    QByteArray linha("a|");
    // acrescentarWin1252 appends to the existing bytes instead of replacing them.
    acrescentarWin1252(linha, QString::fromUtf8("ç|"));
    EXPECT_EQ(linha, "a|\xe7|");
}

TEST(FormatoBrasileiro, TextosELeituras)
{
    EXPECT_EQ(textoData(QDate(2014, 3, 9)), "09/03/2014");
    // An invalid date gives empty text.
    EXPECT_EQ(textoData(QDate()), "");
    EXPECT_EQ(textoHora(QTime(7, 8, 9, 500)), "07:08:09");
    // Only an exact midnight drops the time part; one millisecond past it still prints 00:00:00.
    EXPECT_EQ(textoDataHora(dataHora(QDate(2014, 3, 9), QTime(0, 0, 0, 1))), "09/03/2014 00:00:00");
    EXPECT_EQ(textoDataHora(dataHora(QDate(2014, 3, 9), QTime(0, 0))), "09/03/2014");
    struct {
        double valor;
        const char *texto;
    } reais[] = {{0.1, "0,1"}, {-2.5, "-2,5"}, {100, "100"}, {1.0 / 3, "0,333333333333333"}, {1e20, "1E20"}, {1.5e-7, "1,5E-7"}};
    for (auto r : reais)
        EXPECT_EQ(textoDouble(r.valor), r.texto);
    EXPECT_EQ(lerData(u"31/12/2014"), QDate(2014, 12, 31));
    EXPECT_EQ(lerData(u"31.12.2014"), QDate(2014, 12, 31));
    // 31/02 does not exist, so the result is an invalid QDate rather than a date rolled over into
    // March.
    EXPECT_FALSE(lerData(u"31/02/2014").isValid());
    EXPECT_EQ(lerDataHora(u"01/02/2014 10:20:30"), dataHora(QDate(2014, 2, 1), QTime(10, 20, 30)));
    double d = 0;
    EXPECT_TRUE(lerDouble(u"1234,5", d));
    EXPECT_DOUBLE_EQ(d, 1234.5);
}

TEST(Valor, ConversoesEntreTipos)
{
    EXPECT_EQ(Valor("12").convertido(TipoCampo::Inteiro), Valor(12));
    EXPECT_EQ(Valor(Decimal(1999, 2)).convertido(TipoCampo::Inteiro), Valor(19));  // cut, as a whole part
    // Converting a double to Decimal takes the scale as the second argument.
    EXPECT_EQ(Valor(2.5).convertido(TipoCampo::Decimal, 2), Valor(Decimal(250, 2)));
    EXPECT_EQ(Valor(7).convertido(TipoCampo::Texto), Valor("7"));
    EXPECT_EQ(Valor(Decimal(-5, 1)).convertido(TipoCampo::Texto), Valor("-0,5"));
    EXPECT_EQ(Valor("05/01/2014").convertido(TipoCampo::Data), Valor(QDate(2014, 1, 5)));
    EXPECT_EQ(Valor(QDate(2014, 1, 5)).convertido(TipoCampo::DataHora), Valor(dataHora(QDate(2014, 1, 5), QTime(0, 0))));
    // "S" converts to true.
    EXPECT_EQ(Valor("S").convertido(TipoCampo::Logico), Valor(true));
    EXPECT_TRUE(Valor().convertido(TipoCampo::Inteiro).ehNulo());
    // A null Valor differs from zero.
    EXPECT_NE(Valor(0), Valor());
    // Text that is not wholly a number, or an impossible date, throws Erro instead of giving null.
    EXPECT_THROW(Valor("12a").convertido(TipoCampo::Inteiro), Erro);
    EXPECT_THROW(Valor("32/01/2014").convertido(TipoCampo::Data), Erro);
}

TEST(Script, DivideComandosForaDeAspasEComentarios)
{
    // Text between two terminators forms one command, comments included, as comandos[1] and [3]
    // show; terminators are split only outside quotes, double-quoted names and comments, SET TERM
    // lines are dropped, and the terminator is removed from each command.
    const QStringList comandos = dividirScript(
        "INSERT INTO T VALUES ('a;b'); -- comment; here\n"
        "/* block; */ UPDATE T SET \"X;\" = 1;\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ; ^\n"
        "DELETE FROM T\n"
        "-- trailing comment only\n");
    ASSERT_EQ(comandos.size(), 4);
    EXPECT_EQ(comandos[0], "INSERT INTO T VALUES ('a;b')");
    EXPECT_EQ(comandos[1], "-- comment; here\n/* block; */ UPDATE T SET \"X;\" = 1");
    EXPECT_EQ(comandos[2], "CREATE PROCEDURE P AS BEGIN EXIT; END");
    EXPECT_EQ(comandos[3], "DELETE FROM T\n-- trailing comment only");
}

}  // namespace
