// The procurement layouts of the daily package: the processes of the range (whole days) and
// those marked for the month of the start date, the resend package with only the marked ones,
// the discards that always go by the range, and the notice's derived columns.
#include "BaseDiaria.h"

namespace {

class LicitacoesDiario : public BaseDiaria {
protected:
    void SetUp() override
    {
        BaseDiaria::SetUp();
        processo(1, "2014-03-02", "PREGÃO PRESENCIAL");
        processo(2, "2014-03-07 15:30:00", "MAT / SERV - CONVITE");  // late on the last day
        processo(3, "2014-02-10", "DISPENSA", "3", "03");             // marked for March
        processo(4, "2014-03-08", "DISPENSA");                        // after the range
        processo(5, "2014-03-04", "DISPENSA", "3", "", 2);            // the chamber's
        processo(6, "2014-03-05", "DISPENSA", "-1");                  // discarded in the range
        processo(7, "2014-02-15", "INEXIGIBILIDADE", "-1", "03");     // discarded before, marked for March
        processo(8, "2014-04-02", "DISPENSA", "3", "04");             // marked for April
        pedido.layouts = {QStringLiteral("NumeroLicitacao"), QStringLiteral("DescarteLicitacao")};
    }
};

struct CasoPacote {
    const char *nome;
    bool reenvio;
    std::vector<const char *> numeros;
    std::vector<const char *> descartes;
    QStringList estados;
};

void PrintTo(const CasoPacote &c, std::ostream *os) { *os << c.nome; }

class PacotesDeLicitacao : public LicitacoesDiario, public ::testing::WithParamInterface<CasoPacote> {};

TEST_P(PacotesDeLicitacao, ProcessosDoPeriodoEMarcadosParaOMesDaDataInicial)
{
    const CasoPacote &c = GetParam();
    pedido.REENVIO = c.reenvio;

    ASSERT_EQ(executar(), ResultadoExecucao::Sucesso) << gravada.textos().join('\n').toStdString();

    EXPECT_EQ(ordenadas(conteudo("NumeroLicitacao.txt")), ordenadas(c.numeros));
    EXPECT_EQ(ordenadas(conteudo("DescarteLicitacao.txt")), ordenadas(c.descartes));
    EXPECT_EQ(estados(), c.estados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PacotesDeLicitacao,
    ::testing::Values(
        CasoPacote{"EnvioNormal", false,
                   {"1001|1/2014|2014|6|1|", "1001|2/2014|2014|1|1|", "1001|3/2014|2014|7|1|", "1001|6/2014|2014|7|1|",
                    "1001|7/2014|2014|8|1|"},
                   {"1001|6/2014|2014|7|||"},
                   {"Tabelas Cadastrais=Não Gerado", "Módulo Planejamento=Não Gerado", "Módulo Contábil=Não Gerado",
                    "Módulo Licitação=Sem Erros"}},
        CasoPacote{"ReenvioDeLicitacao", true,
                   {"1001|3/2014|2014|7|1|", "1001|7/2014|2014|8|1|"},
                   {"1001|6/2014|2014|7|||"},
                   {"Módulo Licitação=Sem Erros"}}),
    [](const auto &info) { return std::string(info.param.nome); });

// The resend package writes only the procurement files, whatever else is ticked.
TEST_F(LicitacoesDiario, ReenvioSoEscreveOGrupoDeLicitacoes)
{
    pedido.REENVIO = true;
    pedido.layouts = layoutsDiarios();

    EXPECT_EQ(executar(), ResultadoExecucao::ComErros);  // the notices lack their process numbers

    EXPECT_EQ(QDir(pedido.pasta).entryList(QDir::Files),
              QStringList({"DescarteLicitacao.txt", "Licitacao.txt", "NumeroLicitacao.txt"}));
    EXPECT_TRUE(pendentes.isEmpty());
}

// Each derived column of the notice, from the process's texts, items, flags and values.
TEST_F(LicitacoesDiario, EditalComAvaliacaoObjetoRegimeNaturezaProcessoEValor)
{
    base.executar(QStringLiteral(R"(
UPDATE CADLIC SET DISCR7 = 'menor preco por lote', EXECUCAO_OBRA = ' 3', REGISTROPRECO = 'S', PROCESSO = '0152/2013',
  VALOR = 18500 WHERE NUMLIC = 1;
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 2, NULL);
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 1, 'A');
UPDATE CADLIC SET DISCR7 = 'MENOR PRECO GLOBAL', CHAMADAPUB = 'S' WHERE NUMLIC = 2;
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (2, 1, ' ');
UPDATE CADLIC SET DISCR7 = 'TECNICA E PRECO', EXECUCAO_OBRA = '10', PROCESSO = '77', VALOR = 0.5 WHERE NUMLIC = 3;
UPDATE CADLIC SET DISCR7 = 'MELHOR TECNICA', EXECUCAO_OBRA = '6', PROCESSO = '12/2014' WHERE NUMLIC = 6;
UPDATE CADLIC SET EXECUCAO_OBRA = '11', PROCESSO = '5/2014' WHERE NUMLIC = 7;
)"));
    pedido.layouts = {QStringLiteral("Licitacao")};

    EXPECT_EQ(executar(), ResultadoExecucao::ComErros);

    EXPECT_EQ(ordenadas(conteudo("Licitacao.txt")),
              ordenadas({
                  "1001|1/2014|2014|6|2014-03-02|2014-03-20|1|2|3|OBJETO 1|N||2|0152|2013|0000000018500.00|",
                  "1001|2/2014|2014|1|2014-03-07|2014-03-20|2|-1|6|OBJETO 2|N||3|0|2014|0000000000000.00|",
                  "1001|3/2014|2014|7|2014-02-10|2014-03-20|6|5|10|OBJETO 3|N||1|77|2014|0000000000000.50|",
                  "1001|6/2014|2014|7|2014-03-05|2014-03-20|4|1|6|OBJETO 6|N||1|12|2014|0000000000000.00|",
                  "1001|7/2014|2014|8|2014-02-15|2014-03-20|8|4|11|OBJETO 7|N||1|5|2014|0000000000000.00|",
              }));
    EXPECT_EQ(logDoGrupo("LIC"), QStringList({"Número do Processo Administrativo não informado",
                                              "Tipo de execução da obra não informado"}));
}

} // namespace
