// The daily run itself: the requests it refuses before writing anything, its groups and their
// log files, the layouts still to be built, and how its sent marks are told apart from the
// monthly runs'.
#include "BaseDiaria.h"

#include <QFileInfo>

namespace {

struct CasoRecusa {
    const char *nome;
    std::function<void(PedidoDiario &)> alterar;
    QString mensagem;
};

void PrintTo(const CasoRecusa &c, std::ostream *os) { *os << c.nome; }

class Recusas : public BaseDiaria, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(Recusas, NaoComecamENaoEscrevemNada)
{
    processo(1, "2014-03-02", "DISPENSA");
    empenho(1, 5, 101, "2014-03-03", "10.00");
    GetParam().alterar(pedido);

    EXPECT_EQ(executar(), ResultadoExecucao::NaoIniciada);

    ASSERT_FALSE(gravada.textos().isEmpty());
    EXPECT_EQ(gravada.textos().last(), GetParam().mensagem);
    EXPECT_TRUE(QDir(pedido.pasta).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(lista.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Recusas,
    ::testing::Values(
        CasoRecusa{"SemEntidade", [](PedidoDiario &p) { p.empresa.clear(); }, "Selecione uma Entidade."},
        CasoRecusa{"SemDataInicial", [](PedidoDiario &p) { p.dataInicial = QDate(); }, "Digite a Data Inicial."},
        CasoRecusa{"SemDataFinal", [](PedidoDiario &p) { p.dataFinal = QDate(); }, "Digite a Data Final."},
        CasoRecusa{"FinalAntesDaInicial",
                   [](PedidoDiario &p) {
                       p.dataInicial = QDate(2014, 3, 7);
                       p.dataFinal = QDate(2014, 3, 1);
                   },
                   "A Data Final (01/03/2014) é anterior à Data Inicial (07/03/2014). Informe uma Data Final igual ou "
                   "posterior à Data Inicial."},
        CasoRecusa{"InicioNoAnoAnterior", [](PedidoDiario &p) { p.dataInicial = QDate(2013, 12, 28); },
                   "O período de 28/12/2013 a 07/03/2014 sai do exercício 2014 da base de dados. Informe datas de "
                   "01/01/2014 a 31/12/2014."},
        CasoRecusa{"FimNoAnoSeguinte", [](PedidoDiario &p) { p.dataFinal = QDate(2015, 1, 2); },
                   "O período de 01/03/2014 a 02/01/2015 sai do exercício 2014 da base de dados. Informe datas de "
                   "01/01/2014 a 31/12/2014."},
        CasoRecusa{"SemPasta", [](PedidoDiario &p) { p.pasta = "  "; }, "Informe a pasta onde os arquivos serão salvos."},
        CasoRecusa{"EntidadeInexistente", [](PedidoDiario &p) { p.empresa = "009"; },
                   "A entidade 009 não existe no cadastro de entidades deste exercício. Informe o número de uma "
                   "entidade cadastrada em Parâmetros, Config. da Entidade."},
        CasoRecusa{"ReenvioSemLicitacaoMarcadaNoMes", [](PedidoDiario &p) { p.REENVIO = true; },
                   "Não existe licitação configurada para o Tipo de Pacote \"REENVIO DE LICITAÇÃO\" neste mês."}),
    [](const auto &info) { return std::string(info.param.nome); });

// Every group runs, in order; the registry and planning layouts have no daily writer yet and
// are listed as pending; every group saves its log, also when none of its layouts is ticked.
TEST_F(BaseDiaria, GruposNaOrdemComSeusLogsEPendentes)
{
    pedido.layouts.removeAll("Empenho");
    pedido.layouts.removeAll("DetalheEmpenho");
    const QString logContabil = caminhoLog(*pacoteLog("CON"));
    QFile::remove(logContabil);

    EXPECT_EQ(executar(), ResultadoExecucao::Sucesso);

    EXPECT_EQ(estados(), QStringList({"Tabelas Cadastrais=Sem Erros", "Módulo Planejamento=Sem Erros",
                                      "Módulo Contábil=Não Gerado", "Módulo Licitação=Sem Erros"}));
    EXPECT_TRUE(QFileInfo::exists(logContabil));
    EXPECT_EQ(pendentes.size(), 17);
    EXPECT_EQ(pendentes.first(), QString("PessoaAM"));
    EXPECT_EQ(pendentes.last(), QString("ExclusaoCreditoAdicional"));
    EXPECT_EQ(QDir(pedido.pasta).entryList(QDir::Files),
              QStringList({"DescarteLicitacao.txt", "Licitacao.txt", "NumeroLicitacao.txt"}));
}

TEST(GruposDiarios, QuatroGruposCom22LayoutsELegendas)
{
    QStringList titulos;
    for (const GrupoLayouts &g : arvoreDiaria())
        titulos << g.titulo + QStringLiteral("/%1").arg(g.layouts.size());
    EXPECT_EQ(titulos, QStringList({"TABELAS CADASTRAIS/3", "MÓDULO PLANEJAMENTO E ORÇAMENTO/14", "MÓDULO CONTÁBIL/2",
                                    "MÓDULO LICITAÇÕES/3"}));
    EXPECT_EQ(legendaLayoutDiario("DetalheEmpenho"), QString("DetalheEmpenho | DETALHES EMPENHOS EMITIDOS DO EXERCÍCIO"));
    EXPECT_EQ(legendaLayoutDiario("ExclusaoCreditoAdicional"),
              QString("ExclusaoCreditoAdicional | AUTORIZAÇÃO PARA ABERTURA DE CRÉDITOS ADICIONAIS AUTORIZADOS NA LEI "
                      "ORÇAMENTÁRIA E LDO - EXCLUÍDOS DOS LIMITES"));
    for (const QString &nome : layoutsDiarios())
        EXPECT_NE(legendaLayoutDiario(nome), nome + " | " + nome.toUpper()) << nome.toStdString();
}

// The marks of a daily run are kept apart from the monthly runs' and from other ranges of the
// month: a rerun of the same range sends the same rows, another range does not resend them.
TEST(MarcasDoDiario, PacoteDaExecucaoPorPeriodo)
{
    ValoresExecucao v;
    EXPECT_EQ(v.pacoteDaExecucao(), QString("MENSAL"));
    v.dataInicial = QDate(2014, 3, 1);
    v.dataFinal = QDate(2014, 3, 7);
    EXPECT_EQ(v.pacoteDaExecucao(), QString("D01030703"));
    v.REENVIO = true;
    EXPECT_EQ(v.pacoteDaExecucao(), QString("D01030703R"));
    v.dataFinal = QDate(2014, 3, 8);
    EXPECT_NE(v.pacoteDaExecucao(), QString("D01030703R"));
}

} // namespace
