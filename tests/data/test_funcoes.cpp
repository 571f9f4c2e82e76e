// The common functions: texts, tax numbers, the search condition, month lengths, rounding,
// the version and the asset categories.
#include "data/format/Funcoes.h"

#include <QRegularExpression>
#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

QString u(const char16_t *texto)
{
    // Lets accented test texts be written as UTF-16 literals, independent of the source file's
    // encoding.
    return QString::fromUtf16(texto);
}

TEST(Textos, SemAcentosTrocaAcentosESimbolos)
{
    // "&" becomes "E".
    EXPECT_EQ(SemAcentos(u(u"Ação Física & Gestão")), QStringLiteral("Acao Fisica E Gestao"));
    EXPECT_EQ(SemAcentos(u(u"àâãáª êé í ôõóº° ûúü ç")), QStringLiteral("aaaaa ee i ooooo uuu c"));
    EXPECT_EQ(SemAcentos(u(u"ÀÂÃÁ ÊÉ Í ÔÕÓ ÛÚÜ Ç")), QStringLiteral("AAAA EE I OOO UUU C"));
    // Each of the 14 symbols becomes one blank.
    EXPECT_EQ(SemAcentos(u(u"*?!@#$%´`¨^~\"'")), QString(14, u' '));
    // Characters outside the table stay, including accents it does not list.
    EXPECT_EQ(SemAcentos(u(u"èìò Ñ 12-3/4_(x)")), u(u"èìò Ñ 12-3/4_(x)"));
}

TEST(Textos, FuncoesDeCaracteres)
{
    EXPECT_EQ(TiraEnter(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("abcd"));
    // Only the ASCII digits 0 to 9 are kept; the Arabic-Indic digit between the 0 and the 9 is
    // dropped.
    EXPECT_EQ(peganumero(u(u"CPF: 123.456.789-0٣9")), QStringLiteral("12345678909"));
    EXPECT_EQ(peganumero(QStringLiteral("abc")), QString());
    // Each blank, leading or repeated, becomes one underscore.
    EXPECT_EQ(DEVOLVECOMTRACO(QStringLiteral(" a b  c")), QStringLiteral("_a_b__c"));
}

TEST(Textos, IsCaracAcusaLetrasEBrancosEntreDigitos)
{
    // IsCarac reports whether the trimmed text, with its accents removed, holds anything besides
    // digits.
    EXPECT_FALSE(IsCarac(QStringLiteral("0012")));
    EXPECT_FALSE(IsCarac(QStringLiteral(" 12 ")));          // blanks around the lot do not count
    EXPECT_FALSE(IsCarac(QString()));
    EXPECT_TRUE(IsCarac(QStringLiteral("1A")));
    EXPECT_TRUE(IsCarac(QStringLiteral("1 2")));
    EXPECT_TRUE(IsCarac(u(u"ú")));                          // a letter once the accent is gone
}

TEST(Documentos, CpfValidoEInvalido)
{
    // cpf ignores dots, the dash and surrounding blanks, then checks both check digits of the 11
    // digits.
    EXPECT_TRUE(cpf(QStringLiteral("111.444.777-35")));
    EXPECT_TRUE(cpf(QStringLiteral("11144477735")));
    EXPECT_TRUE(cpf(QStringLiteral("  529.982.247-25 ")));
    EXPECT_TRUE(cpf(QStringLiteral("100.000.001-08")));     // first check digit: 10 becomes 0
    EXPECT_TRUE(cpf(QStringLiteral("100.000.002-80")));     // second check digit: 11 becomes 0
    EXPECT_FALSE(cpf(QStringLiteral("100.000.001-18")));
    EXPECT_FALSE(cpf(QStringLiteral("111.444.777-36")));    // second check digit wrong
    EXPECT_FALSE(cpf(QStringLiteral("111.444.777-25")));    // first check digit wrong
    EXPECT_FALSE(cpf(QStringLiteral("111.444.777-3")));     // fewer than 11 digits
    EXPECT_FALSE(cpf(QString()));
    EXPECT_FALSE(cpf(QStringLiteral("abc")));
}

TEST(Documentos, CnpjValidoEInvalido)
{
    // cgc validates the 14-digit number and its two check digits; the endings -82 and -71 each
    // break one of them.
    EXPECT_TRUE(cgc(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(cgc(QStringLiteral("11222333000181")));
    EXPECT_TRUE(cgc(QStringLiteral("04.252.011/0001-10")));
    EXPECT_FALSE(cgc(QStringLiteral("11.222.333/0001-82")));
    EXPECT_FALSE(cgc(QStringLiteral("11.222.333/0001-71")));
    EXPECT_FALSE(cgc(QStringLiteral("11.222.333/0001-8")));
    EXPECT_FALSE(cgc(QStringLiteral("111.444.777-35")));    // a CPF is not a CNPJ
    EXPECT_FALSE(cgc(QString()));
}

TEST(Pesquisa, PrimeiroTermoComecaOsOutrosEstaoContidos)
{
    // The first term must start the column and each later term be contained in it, joined by AND;
    // terms are trimmed and uppercased, though "ã" stays lowercase in the expected text.
    EXPECT_EQ(PESQUISA(QStringLiteral("NOME"), u(u"joão; silva ")),
              u(u" (Upper(NOME) like 'JOãO%') AND  (Upper(NOME) like '%SILVA%')"));
    // An empty search still yields one condition, which matches every row.
    EXPECT_EQ(PESQUISA(QStringLiteral("A.NOME"), QString()), QStringLiteral(" (Upper(A.NOME) like '%')"));
}

TEST(Pesquisa, AspasDoUsuarioFicamDentroDoTexto)
{
    // Each single quote is doubled, so it stays inside the literal.
    EXPECT_EQ(PESQUISA(QStringLiteral("NOME"), QStringLiteral("d'avila;o'neil")),
              QStringLiteral(" (Upper(NOME) like 'D''AVILA%') AND  (Upper(NOME) like '%O''NEIL%')"));
    // An attempt to close the literal and add a condition stays one literal.
    EXPECT_EQ(PESQUISA(QStringLiteral("NOME"), QStringLiteral("x') or (1=1")),
              QStringLiteral(" (Upper(NOME) like 'X'') OR (1=1%')"));
}

TEST(Datas, AnoBiSextoGregoriano)
{
    // Years divisible by 100 are leap only when they are also divisible by 400.
    EXPECT_TRUE(AnoBiSexto(2016));
    EXPECT_TRUE(AnoBiSexto(2000));
    EXPECT_FALSE(AnoBiSexto(1900));
    EXPECT_FALSE(AnoBiSexto(2014));
}

TEST(Datas, PegaDiaUltimoDiaDoMes)
{
    // The month is accepted with or without a leading zero, and February's length depends on the
    // year.
    EXPECT_EQ(PegaDia(QStringLiteral("2"), 2016), QStringLiteral("29"));
    EXPECT_EQ(PegaDia(QStringLiteral("02"), 1900), QStringLiteral("28"));
    EXPECT_EQ(PegaDia(QStringLiteral("02"), 2014), QStringLiteral("28"));
    EXPECT_EQ(PegaDia(QStringLiteral("1"), 2014), QStringLiteral("31"));
    EXPECT_EQ(PegaDia(QStringLiteral("12"), 2014), QStringLiteral("31"));
    EXPECT_EQ(PegaDia(QStringLiteral("09"), 2014), QStringLiteral("30"));
    // Months outside 1 to 12 give empty text rather than throwing.
    EXPECT_EQ(PegaDia(QStringLiteral("13"), 2014), QString());
    EXPECT_EQ(PegaDia(QStringLiteral("0"), 2014), QString());
}

TEST(Datas, PegaDiaRecusaMesQueNaoENumero)
{
    // Text that is not a whole number throws ErroConversao, which carries the rejected text and
    // names PegaDia in its message.
    for (const QString &mes : {QString(), QStringLiteral("ab"), QStringLiteral("1,5")}) {
        try {
            PegaDia(mes, 2014);
            ADD_FAILURE() << "no error for " << mes.toStdString();
        } catch (const ErroConversao &e) {
            EXPECT_EQ(e.valor(), mes);
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("PegaDia")));
        }
    }
}

TEST(Numeros, ArredondaMetadesParaLongeDoZero)
{
    EXPECT_EQ(arredonda(2, 2.675), 2.68);       // the double nearest 2.675 lies just below it
    EXPECT_EQ(arredonda(2, -2.675), -2.68);
    // arredonda rounds the decimal value half away from zero, so 1.005 gives 1.01 even though its
    // double lies slightly off.
    EXPECT_EQ(arredonda(2, 1.005), 1.01);
    EXPECT_EQ(arredonda(2, 2.674), 2.67);
    EXPECT_EQ(arredonda(0, 2.5), 3.0);
    EXPECT_EQ(arredonda(0, -0.5), -1.0);
    // 9.995 carries into the integer part, giving 10.0.
    EXPECT_EQ(arredonda(2, 9.995), 10.0);
    // The double sum 0.1 + 0.2 lies slightly above 0,3 and rounds back to exactly 0.3.
    EXPECT_EQ(arredonda(3, 0.1 + 0.2), 0.3);
    EXPECT_EQ(arredonda(2, 1234567.891), 1234567.89);
    EXPECT_EQ(arredonda(2, 5.0), 5.0);
    EXPECT_EQ(arredonda(1, 0.04), 0.0);
}

TEST(Programa, VersaoDoBuild)
{
    // GetBuildInfo returns the VARQUEL_VERSION build definition, which must be four dot-separated
    // numbers.
    EXPECT_EQ(GetBuildInfo(), QStringLiteral(VARQUEL_VERSION));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(GetBuildInfo()).hasMatch());
}

TEST(CategoriaBem, TabelaEExcecoes)
{
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231101190000000000"), 0), QStringLiteral("11"));
    // For the same code the second argument changes the result only in some cases: 634 turns 11
    // into 37 here, while for the code below it is 636 that turns 29 into 39.
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231101190000000000"), 634), QStringLiteral("37"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231101190000000000"), 636), QStringLiteral("11"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231199990000000000"), 1), QStringLiteral("29"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231199990000000000"), 636), QStringLiteral("39"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231199990000000000"), 634), QStringLiteral("29"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231105050000000000"), 0), QStringLiteral("1"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1242199000000000000"), 0), QStringLiteral("43"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1232104990000000000"), 0), QStringLiteral("50"));
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1231104990000000000"), 0), QStringLiteral("39"));
    // A code not in the table, or one shorter than the full length, gives empty text.
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("1111111110000000000"), 634), QString());
    EXPECT_EQ(Retorna_TipoCategoriaBem(QStringLiteral("123110119"), 0), QString());
}

} // namespace
