// The commitment layouts of the daily package: which commitments a date range takes (the
// range, whole days, positive values of budget sheets of the entity), the sum per commitment
// against one detail line per row, the classification, the creditor and the authoriser.
#include "BaseDiaria.h"

namespace {

class EmpenhosDiario : public BaseDiaria {
protected:
    void SetUp() override
    {
        BaseDiaria::SetUp();
        empenho(1, 5, 101, "2014-03-03", "1000.00");      // commitment 5 ...
        empenho(2, 5, 101, "2014-03-06", "500.50");       // ... and again later in the range
        empenho(3, 7, 101, "2014-03-01", "80.00", 2, "GL");  // first day; a person; global kind
        empenho(4, 8, 101, "2014-02-28", "10.00");        // the day before the range
        empenho(5, 9, 101, "2014-03-08", "10.00");        // the day after
        empenho(6, 10, 102, "2014-03-04", "10.00");       // extra-budgetary sheet
        empenho(7, 11, 201, "2014-03-04", "10.00");       // the chamber's sheet
        empenho(8, 12, 101, "2014-03-05", "-20.00");      // a reversal
        pedido.layouts = {QStringLiteral("Empenho"), QStringLiteral("DetalheEmpenho")};
    }

    // The 34 fields of a detail line of sheet 101 (authoriser's CPF 123.456.789-09, sent as digits).
    static QByteArray detalhe(const char *nempg, const char *data, const char *tipodoc, const char *doc,
                              const char *texto, const char *tipo, const char *saldo)
    {
        return QStringList{"1001", nempg, "2014", "1001", data, tipodoc, doc, "00100", "1", "3", "3", "90", "30", "00",
                           "01", "2014", "02", "2014", "001", "04", "122", "0001", "2001", "2", "12345678909",
                           texto, tipo, "N", "N", saldo, "N", "N", "3", "2014", ""}
                   .join('|')
                   .toLatin1()
            + "\r\n";
    }
};

TEST_F(EmpenhosDiario, SomaPorEmpenhoDoPeriodoDaEntidade)
{
    ASSERT_EQ(executar(), ResultadoExecucao::Sucesso) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(conteudo("Empenho.txt"), linhas({
                                           "1001|000000005|2014|1001|0000000001500.50|",
                                           "1001|000000007|2014|1001|0000000000080.00|",
                                       }));
}

// Two rows of one commitment on different days: two detail lines, in date order; each sums its
// own rows and its previous balance.
TEST_F(EmpenhosDiario, DetalheUmaLinhaPorDiaComClassificacaoCredorEAutorizador)
{
    ASSERT_EQ(executar(), ResultadoExecucao::Sucesso) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(conteudo("DetalheEmpenho.txt"),
              detalhe("000000007", "2014-03-01", "2", "32165498791", "EMPENHO 3", "2", "0000000000180.00")
                  + detalhe("000000005", "2014-03-03", "3", "12345678000195", "EMPENHO 1", "1", "0000000001100.00")
                  + detalhe("000000005", "2014-03-06", "3", "12345678000195", "EMPENHO 2", "1", "0000000000600.50"));
    EXPECT_EQ(estados(), QStringList({"Tabelas Cadastrais=Não Gerado", "Módulo Planejamento=Não Gerado",
                                      "Módulo Contábil=Sem Erros", "Módulo Licitação=Não Gerado"}));
    EXPECT_EQ(gravada.textos().last(), QString("Arquivos gerados com sucesso."));
}

// A sheet whose unit has no expense authoriser: the field is empty, the log says why and the
// run ends with the error box; the line is written all the same.
TEST_F(EmpenhosDiario, SemAutorizadorCampoVazioLogEMensagemDeErro)
{
    base.executar("DELETE FROM DESPES");
    empenho(1, 20, 103, "2014-03-02", "50.00");

    EXPECT_EQ(executar(), ResultadoExecucao::ComErros);

    const QList<QByteArray> campos = conteudo("DetalheEmpenho.txt").split('|');
    ASSERT_EQ(campos.size(), 35);
    EXPECT_EQ(campos[0], "1001");
    EXPECT_EQ(campos[24], "");
    EXPECT_EQ(estados().value(2), QString("Módulo Contábil=Erros Encontrados"));
    EXPECT_EQ(gravada.gravadas.last(),
              (MensagemGravada{MensagemGravada::Mensagem, "Atenção",
                               "Arquivo gerado com erro! \rVerifique o relatório de Log de erros.", Icone::Erro}));
    const QStringList log = logDoGrupo("CON");
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("NÃO EXISTE AUTORIZADOR PARA O PODER, ÓRGÃO E UNIDADE INFORMADOS"))
        << log[0].toStdString();
}

// Without a commitment in the range each ticked layout still writes its file, empty, and
// replaces the file of the same name an earlier run left; a layout not ticked leaves its file.
TEST_F(EmpenhosDiario, SemEmpenhosArquivosVaziosSubstituemOsAnteriores)
{
    base.executar("DELETE FROM DESPES");
    QDir().mkpath(pedido.pasta);
    for (const char *nome : {"Empenho.txt", "DetalheEmpenho.txt", "Licitacao.txt"}) {
        QFile f(pedido.pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linha antiga|\r\n");
    }

    EXPECT_EQ(executar(), ResultadoExecucao::Sucesso);

    EXPECT_EQ(conteudo("Empenho.txt"), QByteArray());
    EXPECT_EQ(conteudo("DetalheEmpenho.txt"), QByteArray());
    EXPECT_EQ(conteudo("Licitacao.txt"), QByteArray("linha antiga|\r\n"));
    EXPECT_FALSE(QFile::exists(pedido.pasta + "Empenho.txt.parcial"));
}

// A failing query stops the run: the file it was writing keeps no name, the files before it
// are whole, the groups after it write nothing and the user sees the error.
TEST_F(EmpenhosDiario, FalhaNumLayoutNaoDeixaArquivoIncompletoEParaOPacote)
{
    base.executar("ALTER TABLE DESPES DROP SATUA");
    pedido.layouts = layoutsDiarios();

    EXPECT_EQ(executar(), ResultadoExecucao::Falhou);

    EXPECT_EQ(QDir(pedido.pasta).entryList(QDir::Files), QStringList({"Empenho.txt"}));
    EXPECT_TRUE(gravada.textos().last().startsWith("Erro ao gerar o arquivo DetalheEmpenho.txt:"))
        << gravada.textos().last().toStdString();
    EXPECT_EQ(estados(), QStringList({"Tabelas Cadastrais=Sem Erros", "Módulo Planejamento=Sem Erros"}));
}

} // namespace
