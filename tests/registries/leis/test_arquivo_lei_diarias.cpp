// The daily-allowance laws file: written whole and read back as it was; a damaged file is an
// error that names it, never an empty list; the type rule of a concession.
#include "core/Erro.h"
#include "data/arquivos/LeiDiarias.h"
#include "data/dataset/ClientDataSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Walks the dataset from the first record to eof. Each record becomes one string of all its
// fields' comoTexto joined by '|'. An empty dataset gives an empty list, and null dates give empty
// fields.
QStringList conteudo(ClientDataSet &lista)
{
    QStringList r;
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        QStringList campos;
        for (int i = 0; i < lista.quantidadeCampos(); ++i)
            campos << lista.campo(i).comoTexto();
        r << campos.join('|');
    }
    return r;
}

// Turns a load into one string: the Erro message when carregar throws, otherwise "(lido com N
// linhas)". One EXPECT can then cover both outcomes.
QString mensagemAoCarregar(const QString &arquivo)
{
    ClientDataSet lista;
    try {
        leidiarias::carregar(lista, arquivo);
    } catch (const Erro &e) {
        return e.mensagem();
    }
    return QStringLiteral("(lido com %1 linhas)").arg(lista.quantidadeRegistros());
}

TEST(ArquivoLeiDiarias, GravadoELidoDeVolta)
{
    QTemporaryDir pasta;
    // The file is named nomeArquivo in an empty temporary folder. The listing below can then show
    // that salvar leaves only that one file behind.
    const QString arquivo = pasta.filePath(leidiarias::nomeArquivo);
    ClientDataSet lista;
    leidiarias::criar(lista);
    // Eight values per row, in the field order criar sets up. Dates are read back as dd/MM/yyyy,
    // for example 01/02/2013.
    lista.acrescentarLinha({"77", "2013", QDateTime(QDate(2013, 2, 1), QTime()), QDateTime(QDate(2013, 2, 5), QTime()),
                            "12", "2013", "1 - Lei Ordinária", "1 - Autorização de Diária"});
    // Non-ASCII text and null Valor() dates. They read back as the same text and as empty fields.
    lista.acrescentarLinha({"ÇÃO/1", "2014", Valor(), Valor(), "", "", "6 - Portaria", "2 - Concessão de Diária"});
    leidiarias::salvar(lista, arquivo);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{leidiarias::nomeArquivo});

    ClientDataSet lida;
    leidiarias::carregar(lida, arquivo);
    EXPECT_EQ(conteudo(lida), QStringList({"77|2013|01/02/2013|05/02/2013|12|2013|1 - Lei Ordinária|1 - Autorização de Diária",
                                           "ÇÃO/1|2014|||||6 - Portaria|2 - Concessão de Diária"}));

    // A saved empty list loads as 0 rows, not as an error.
    ClientDataSet vazia;
    leidiarias::criar(vazia);
    leidiarias::salvar(vazia, arquivo);
    EXPECT_EQ(mensagemAoCarregar(arquivo), "(lido com 0 linhas)");
}

TEST(ArquivoLeiDiarias, ArquivoDanificadoEDitoComSeuNome)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(leidiarias::nomeArquivo);
    // Every load failure starts with this prefix naming the file, followed by the reason.
    const QString prefixo = "O arquivo de Lei de Diárias " + arquivo + " está danificado e não foi lido: ";
    const struct {
        const char *bytes;
        const char *motivo;
    } casos[] = {
        {"", "Arquivo XML de dados inválido"},
        {"não é xml", "Arquivo XML de dados inválido"},
        {"<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
         "<FIELD attrname=\"Lei\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "falta o campo AnoLei."},
    };
    // Each case overwrites the file with its bytes. Empty bytes and non-XML give the same reason.
    // Valid XML missing a field names that field, here AnoLei.
    for (const auto &c : casos) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const QString mensagem = mensagemAoCarregar(arquivo);
        EXPECT_TRUE(mensagem.startsWith(prefixo + QString::fromUtf8(c.motivo))) << mensagem.toStdString();
    }
    // A missing file is also an error with a reason, never an empty list.
    QFile::remove(arquivo);
    EXPECT_TRUE(mensagemAoCarregar(arquivo).startsWith(prefixo + "o arquivo não existe."));
}

TEST(ArquivoLeiDiarias, TipoDoDocumentoEConcessao)
{
    // codigoTipo reads the leading number, giving 0 for an empty text, and nomeTipo keeps the text
    // after " - ". recusaDoTipo returns a message only for a concession with type 1; an empty
    // string means accepted.
    EXPECT_EQ(leidiarias::codigoTipo("3 - Decreto"), 3);
    EXPECT_EQ(leidiarias::nomeTipo("4 - Ato de Consórcio"), "Ato de Consórcio");
    EXPECT_EQ(leidiarias::codigoTipo(""), 0);
    EXPECT_EQ(leidiarias::recusaDoTipo("2 - Concessão de Diária", "1 - Lei Ordinária"),
              "O ato de concessão de Diária não pode existir com o Tipo de Documento igual a 1");
    EXPECT_EQ(leidiarias::recusaDoTipo("2 - Concessão de Diária", "3 - Decreto"), "");
    EXPECT_EQ(leidiarias::recusaDoTipo("1 - Autorização de Diária", "1 - Lei Ordinária"), "");
}

} // namespace
