// The client-dataset XML files: what is written, and that a save and a load give back the
// same rows.
#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/dataset/DataPacketXml.h"
#include "data/firebird/FormatoBrasileiro.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<DefinicaoCampo> camposDoLog()
{
    // These columns feed the format and file-replacement tests. DESCRICAO and RESOLVER are texts
    // 5000 wide.
    return {{.nome = "ARQUIVO", .tipo = TipoCampo::Texto, .tamanho = 50},
            {.nome = "LINHA", .tipo = TipoCampo::Inteiro},
            {.nome = "DESCRICAO", .tipo = TipoCampo::Texto, .tamanho = 5000},
            {.nome = "RESOLVER", .tipo = TipoCampo::Texto, .tamanho = 5000},
            {.nome = "DATA", .tipo = TipoCampo::Data},
            {.nome = "HORA", .tipo = TipoCampo::Hora}};
}

std::vector<DefinicaoCampo> todosOsTipos()
{
    // There is one column per TipoCampo, so a single round trip covers every type. Only L is
    // required, which checks that the flag is written and read back.
    return {{.nome = "I", .tipo = TipoCampo::Inteiro},
            {.nome = "G", .tipo = TipoCampo::InteiroLongo},
            {.nome = "D", .tipo = TipoCampo::Decimal, .tamanho = 15, .escala = 2},
            {.nome = "R", .tipo = TipoCampo::Double},
            {.nome = "T", .tipo = TipoCampo::Texto, .tamanho = 20},
            {.nome = "M", .tipo = TipoCampo::Memo},
            {.nome = "B", .tipo = TipoCampo::Bytes},
            {.nome = "DT", .tipo = TipoCampo::Data},
            {.nome = "H", .tipo = TipoCampo::Hora},
            {.nome = "DH", .tipo = TipoCampo::DataHora},
            {.nome = "L", .tipo = TipoCampo::Logico, .obrigatorio = true}};
}

// Every row as values, in walking order.
std::vector<Valores> linhas(ClientDataSet &cds)
{
    std::vector<Valores> r;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        Valores v;
        for (int i = 0; i < cds.quantidadeCampos(); ++i)
            v.push_back(cds.campo(i).valor());
        r.push_back(v);
    }
    return r;
}

void esperarMesmasDefinicoes(const ClientDataSet &a, const ClientDataSet &b)
{
    // ASSERT on the count returns early, so the loop never indexes past the shorter field list.
    ASSERT_EQ(a.quantidadeCampos(), b.quantidadeCampos());
    for (int i = 0; i < a.quantidadeCampos(); ++i) {
        SCOPED_TRACE(a.definicao(i).nome.toStdString());
        EXPECT_EQ(a.definicao(i).nome, b.definicao(i).nome);
        EXPECT_EQ(a.definicao(i).tipo, b.definicao(i).tipo);
        EXPECT_EQ(a.definicao(i).tamanho, b.definicao(i).tamanho);
        EXPECT_EQ(a.definicao(i).escala, b.definicao(i).escala);
        EXPECT_EQ(a.definicao(i).obrigatorio, b.definicao(i).obrigatorio);
    }
}

TEST(DataPacketXml, IdaEVoltaGuardaOrdemNulosAcentosEQuebrasDeLinha)
{
    ClientDataSet cds;
    cds.criar(todosOsTipos());
    // The first row pushes limits: the largest qint64, text with XML-special characters, a memo
    // with CR, LF and tab, bytes including zero and 0xff, and times with milliseconds.
    cds.acrescentarLinha({-5, Q_INT64_C(9223372036854775807), Decimal(-123450, 2), 0.1, QString::fromUtf8("Ação <&> \"x\" 'y'"),
                          QString::fromUtf8("linha 1\r\nlinha 2\n\tção\r"), QByteArray("\x00\xff\x80", 3),
                          QDate(2014, 1, 31), QTime(13, 5, 9, 7), dataHora(QDate(2014, 12, 31), QTime(23, 59, 58, 999)), true});
    // The second row is NULL in every field except L, which is required.
    cds.acrescentarLinha({Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), Valor(), false});
    // The third row holds empty and zero values that must not come back as NULL: an empty string,
    // a one-blank memo, an empty byte array and midnight times.
    cds.acrescentarLinha({0, 0, Decimal(0, 2), -1e300, QString(""), QString(" "), QByteArray(), QDate(1900, 2, 28),
                          QTime(0, 0), dataHora(QDate(2000, 1, 1), QTime(0, 0)), false});
    cds.definirIndice("I");  // rows are saved in their natural order, not the index's
    // antes is taken with the index cleared, so it holds the natural order the saved file must
    // reproduce. The index is set again before saving.
    const std::vector<Valores> antes = [&] {
        cds.definirIndice("");
        return linhas(cds);
    }();
    cds.definirIndice("I");

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("ERROLOG_CAD.XML");
    cds.salvarXml(arquivo);
    ClientDataSet lido;
    lido.carregarXml(arquivo);

    esperarMesmasDefinicoes(cds, lido);
    // Sorted on I, the order would be NULL, -5, 0 against the natural -5, NULL, 0, so a save in
    // index order fails here.
    EXPECT_EQ(linhas(lido), antes);
    lido.primeiro();
    EXPECT_EQ(lido.campo("T").comoTexto(), QString::fromUtf8("Ação <&> \"x\" 'y'"));
    EXPECT_EQ(lido.campo("M").comoTexto(), QString::fromUtf8("linha 1\r\nlinha 2\n\tção\r"));
    lido.proximo();
    EXPECT_TRUE(lido.campo("T").nulo());
    lido.proximo();
    EXPECT_FALSE(lido.campo("T").nulo());  // an empty text is not NULL
    // Loaded rows count as confirmed, with no pending changes.
    EXPECT_EQ(lido.quantidadeAlteracoes(), 0);
}

TEST(DataPacketXml, FormatoGravado)
{
    ClientDataSet log;
    log.criar(camposDoLog());
    log.acrescentarLinha({"Orgao", 3, QString::fromUtf8("Descrição\rnova"), Valor(), QDate(2014, 2, 5), QTime(14, 5, 9)});
    const QString xml = QString::fromUtf8(DataPacketXml::gerar(log));
    // gerar returns bytes that are decoded here as UTF-8. The header carries no encoding
    // attribute.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"));
    // Each fragment is checked with contains, so their relative order is not tested. The CR in
    // DESCRICAO is written as &#13;, the NULL RESOLVER is left out of ROW, a date is yyyymmdd, and
    // a time is hh:mm:ss followed by three millisecond digits.
    for (const char *trecho : {
             "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" WIDTH=\"50\"/>",
             "<FIELD attrname=\"LINHA\" fieldtype=\"i4\"/>",
             "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>",
             "<FIELD attrname=\"HORA\" fieldtype=\"time\"/>",
             "</FIELDS><PARAMS/></METADATA><ROWDATA>",
             "<ROW ARQUIVO=\"Orgao\" LINHA=\"3\" DESCRICAO=\"Descrição&#13;nova\" DATA=\"20140205\" HORA=\"14:05:09000\"/>",
             "</ROWDATA></DATAPACKET>",
         })
        EXPECT_TRUE(xml.contains(QString::fromUtf8(trecho))) << trecho << "\n" << xml.toStdString();
}

TEST(DataPacketXml, FormatoDosOutrosTipos)
{
    ClientDataSet cds;
    cds.criar(todosOsTipos());
    // "ab" is written in base64 as YWI=, the decimal 1234,50 with a dot and no trailing zero, and
    // 3:04:05.006 as 03:04:05006.
    cds.acrescentarLinha({1, 2, Decimal(123450, 2), 0.5, "t", "m", QByteArray("ab"), QDate(2014, 1, 2), QTime(3, 4, 5, 6),
                          dataHora(QDate(2014, 1, 2), QTime(3, 4, 5, 6)), true});
    const QString xml = QString::fromUtf8(DataPacketXml::gerar(cds));
    // The memo is written as bin.hex with SUBTYPE Text, and L carries required="true" from
    // obrigatorio.
    for (const char *trecho : {
             "<FIELD attrname=\"G\" fieldtype=\"i8\"/>",
             "<FIELD attrname=\"D\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>",
             "<FIELD attrname=\"R\" fieldtype=\"r8\"/>",
             "<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>",
             "<FIELD attrname=\"DH\" fieldtype=\"dateTime\"/>",
             "<FIELD attrname=\"L\" fieldtype=\"boolean\" required=\"true\"/>",
             "D=\"1234.5\" R=\"0.5\" T=\"t\" M=\"m\" B=\"YWI=\" DT=\"20140102\" H=\"03:04:05006\" DH=\"20140102T03:04:05006\" L=\"TRUE\"",
         })
        EXPECT_TRUE(xml.contains(QString::fromUtf8(trecho))) << trecho << "\n" << xml.toStdString();
}

TEST(DataPacketXml, LeArquivoEmIso88591ComoWindows1252)
{
    // A court table as Windows programs write it: declared ISO-8859-1, bytes of Windows-1252.
    const QByteArray arquivo =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"idTipoNaturezaBem\" fieldtype=\"i4\"/>"
        "<FIELD attrname=\"dsDetalhamento\" fieldtype=\"string\" WIDTH=\"150\"/>"
        "<FIELD attrname=\"flExigePlaca\" fieldtype=\"string\" WIDTH=\"1\"/>"
        "</FIELDS><PARAMS DEFAULT_ORDER=\"1\"/></METADATA><ROWDATA>"
        "<ROW idTipoNaturezaBem=\"2\" dsDetalhamento=\"Ve\xed" "culo \x80 \x93leve\x94\" flExigePlaca=\"S\"/>"
        "<ROW idTipoNaturezaBem=\"1\" dsDetalhamento=\"Im\xf3vel\"/>"
        "</ROWDATA></DATAPACKET>";
    ClientDataSet cds;
    // ler parses bytes in memory rather than a file.
    DataPacketXml::ler(cds, arquivo);
    ASSERT_EQ(cds.quantidadeRegistros(), 2);
    // Names keep the file's spelling, but lookup ignores case, so the upper-case name works.
    EXPECT_EQ(cds.campo("IDTIPONATUREZABEM").comoInteiro(), 2);
    // Because the declared ISO-8859-1 is read as Windows-1252, bytes that ISO-8859-1 leaves as
    // control codes come out as printable characters.
    EXPECT_EQ(cds.campo("dsDetalhamento").comoTexto(), QString::fromUtf8("Veículo € “leve”"));
    cds.proximo();
    EXPECT_EQ(cds.campo("dsDetalhamento").comoTexto(), QString::fromUtf8("Imóvel"));
    // A ROW that omits an attribute leaves that field NULL.
    EXPECT_TRUE(cds.campo("flExigePlaca").nulo());
    // The WIDTH in the metadata becomes the field size.
    EXPECT_EQ(cds.campo("dsDetalhamento").tamanho(), 150);
}

TEST(DataPacketXml, ArquivoInvalidoOuAusenteEhErro)
{
    ClientDataSet cds;
    // Truncated XML, a document that is not a DATAPACKET and a missing file are all refused with
    // Erro.
    EXPECT_THROW(DataPacketXml::ler(cds, "<DATAPACKET><METADATA><FIELDS>"), Erro);
    EXPECT_THROW(DataPacketXml::ler(cds, "<html/>"), Erro);
    EXPECT_THROW(cds.carregarXml("/tmp/varquel_nao_existe.xml"), Erro);
    // After these failures the dataset is not active.
    EXPECT_FALSE(cds.ativo());
}

TEST(DataPacketXml, SalvarSubstituiOArquivoAnterior)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("ERROLOG_PLA.XML");
    ClientDataSet log;
    log.criar(camposDoLog());
    // Two values for six fields are accepted.
    log.acrescentarLinha({"A", 1});
    log.acrescentarLinha({"B", 2});
    log.salvarXml(arquivo);
    // esvaziar removes the rows but keeps the fields. The second save replaces the earlier file
    // instead of adding to it.
    log.esvaziar();
    log.salvarXml(arquivo);
    ClientDataSet lido;
    lido.carregarXml(arquivo);
    EXPECT_TRUE(lido.vazio());
    // The fields come back even with no rows, so the metadata alone defines all six.
    EXPECT_EQ(lido.quantidadeCampos(), 6);
}

}  // namespace
