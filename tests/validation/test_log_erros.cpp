// The validation log: entries, the life of a package's log and its file, the viewer's messages,
// and the report RelLogErros (grouping, header, footer, pages, PDF) and the help page RelAjuda.
#include "core/config/CaminhoDB.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"
#include "validation/RelatorioAjuda.h"
#include "validation/RelatorioLogErros.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Each test gets a CADCLI row whose name, address and CNPJ feed the report header, and an
// InteracaoGravada that records the viewer's messages instead of showing them.
class LogErros : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar("INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER) VALUES ('MUNICÍPIO DE TESTE', "
                      "'RUA DAS FLORES, 10', '76.123.456/0001-00', '2014')");
    }
    void TearDown() override { encerrarDM(); }

    // The CON package, whose saved file is ERROLOG_CON.XML.
    static const PacoteLog &contabil() { return *pacoteLog("CON"); }

    BaseDeTeste base;
    InteracaoGravada interacaoGravada;
};

TEST_F(LogErros, EntradaDatadaAgoraEntreDuasVezesDaJanela)
{
    iniciarPacoteLog();
    // Taken one second back so the check still holds if the stored time keeps only whole seconds.
    const QTime antes = QTime::currentTime().addSecs(-1);
    TMSG::Log("Liquidacao", "CPF/CNPJ não informado.", "MÓDULO CONTAS", 3);
    // Logging one entry gives the window exactly two turns to process pending events.
    EXPECT_EQ(interacaoGravada.mensagensPendentesProcessadas, 2);
    const auto entradas = entradasDoLog(DM().CdsLogErros);
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].ARQUIVO, "Liquidacao");
    EXPECT_EQ(entradas[0].LINHA, 3);
    EXPECT_EQ(entradas[0].DESCRICAO, "CPF/CNPJ não informado.");
    EXPECT_EQ(entradas[0].RESOLVER, "MÓDULO CONTAS");
    EXPECT_EQ(entradas[0].DATA, QDate::currentDate());
    EXPECT_GE(entradas[0].HORA, antes);
}

TEST_F(LogErros, ArquivoDoPacoteGuardaOrdemAcentosEQuebrasDeLinha)
{
    // The sentence has 40 characters, so 120 repeats make 4800, and left(5000) keeps all of it.
    // The long accented text must come back whole.
    const QString longa = QString("Descrição com acentuação: ação, pão, ç. ").repeated(120).left(5000);
    // Lines are written out of order (3, 1, 2) and include \r breaks, XML-special characters and
    // accents, so the reread has to keep the writing order and every character.
    const std::vector<std::tuple<QString, int, QString, QString>> escritas = {
        {"Liquidacao", 3, "Erro 12: CPF/CNPJ não informado.", "MÓDULO CONTAS - CADASTRO DE ITEM DE LIQUIDAÇÃO\r (EMPENHO Nº 1)"},
        {"DiarioContabilidade", 1, "REGRA 0001: Valor 1.234,56 difere de 1.000,00 na conta 1.1.1.", " 1 - Verifique.\r 2 - Gere de novo."},
        {"Liquidacao", 2, longa, "<resolver> & \"aspas\" 'simples'"},
    };
    iniciarPacoteLog();
    TMSG::Log("Antiga", "de uma execução anterior", "", 1);
    iniciarPacoteLog();  // a package always starts from an empty log
    for (const auto &[arquivo, linha, descricao, resolver] : escritas)
        TMSG::Log(arquivo, descricao, resolver, linha);
    encerrarPacoteLog(contabil());
    // CaminhoDB("D") is the folder where a package's log is saved as ERROLOG_<code>.XML.
    EXPECT_TRUE(QFile::exists(CaminhoDB("D") + "ERROLOG_CON.XML"));

    // The log is emptied before loading, so the entries read back can only come from the file.
    iniciarPacoteLog();
    ASSERT_TRUE(carregarLogPacote(contabil()));
    const auto lidas = entradasDoLog(DM().CdsLogErros);
    ASSERT_EQ(lidas.size(), escritas.size());
    for (size_t i = 0; i < lidas.size(); ++i) {
        const auto &[arquivo, linha, descricao, resolver] = escritas[i];
        EXPECT_EQ(lidas[i].ARQUIVO, arquivo) << i;
        EXPECT_EQ(lidas[i].LINHA, linha) << i;
        EXPECT_EQ(lidas[i].DESCRICAO, descricao) << i;
        EXPECT_EQ(lidas[i].RESOLVER, resolver) << i;
        EXPECT_EQ(lidas[i].DATA, QDate::currentDate()) << i;
    }
    // A file that exists and holds entries loads without any message.
    EXPECT_TRUE(interacaoGravada.gravadas.isEmpty());
}

TEST_F(LogErros, VisualizadorSemArquivoAvisaQueNaoEncontrou)
{
    // No log was saved for CON in this test, so loading fails and shows exactly one message.
    EXPECT_FALSE(carregarLogPacote(contabil()));
    ASSERT_EQ(interacaoGravada.gravadas.size(), 1);
    EXPECT_EQ(interacaoGravada.gravadas[0],
              (MensagemGravada{MensagemGravada::Mensagem, "Atenção", "Arquivo de Log não Econtrado!", Icone::Erro}));
}

TEST_F(LogErros, VisualizadorDeLogVazioDizQueNaoHaErrosDoPacote)
{
    iniciarPacoteLog();
    encerrarPacoteLog(*pacoteLog("PLA"));
    // An empty log saved for PLA is still a file, yet the viewer refuses it with a notice that
    // names the module.
    EXPECT_FALSE(carregarLogPacote(*pacoteLog("PLA")));
    ASSERT_EQ(interacaoGravada.gravadas.size(), 1);
    EXPECT_EQ(interacaoGravada.gravadas[0],
              (MensagemGravada{MensagemGravada::Mensagem, "Aviso",
                               "Não existe(m) erro(s) para a última geração de arquivos\r"
                               "do Módulo Planejamento e Orçamento.",
                               Icone::Informacao}));
    // After the notice the dataset is left inactive, yet a later Log call still records the new
    // entry and counts it alone.
    EXPECT_FALSE(DM().CdsLogErros.ativo());
    TMSG::Log("Orgao", "um erro depois do visualizador", "", 1);  // logging still works
    EXPECT_EQ(DM().CdsLogErros.quantidadeRegistros(), 1);
}

// ---------------------------------------------------------------- the report

EntradaLogErros entrada(const char *arquivo, int linha, const char *descricao, const char *resolver = "resolver")
{
    // A fixed date and time make the header's generation stamp read 31/01/2014 10:20:30 in every
    // test.
    return {arquivo, linha, descricao, resolver, QDate(2014, 1, 31), QTime(10, 20, 30)};
}

const CabecalhoRelatorio cabecalho{{}, "MUNICÍPIO DE TESTE", "RUA DAS FLORES, 10", "76.123.456/0001-00"};
// The print time, shown in the footer as Data and Hora.
const QDateTime impressao(QDate(2014, 2, 3), QTime(8, 9, 10));

std::vector<PaginaRelatorio> paginas(const std::vector<EntradaLogErros> &entradas)
{
    // The pages are laid out for a PDF writer over an in-memory buffer, so no file is written and
    // only the returned pages are checked.
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&destino);
    configurarPagina(pdf);
    return RelatorioLogErros(entradas, cabecalho, impressao).paginar(pdf);
}

TEST(RelatorioLogErros, AgrupaPorArquivoELinhaNaOrdemDoLog)
{
    // Entries with the same file and line share one "Linha:" heading, and a new file starts a new
    // "Arquivo:" group. Each \r in a Resolver text starts a new text item.
    const auto p = paginas({entrada("Liquidacao", 2, "primeiro defeito", "MÓDULO CONTAS\r (EMPENHO Nº 7)"),
                            entrada("Liquidacao", 2, "segundo defeito"), entrada("Liquidacao", 5, "outra linha"),
                            entrada("Pagamento", 1, "outro arquivo")});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].textos(), QStringList({
                                 "MUNICÍPIO DE TESTE", "Página: 1", "RUA DAS FLORES, 10", "CNPJ: 76.123.456/0001-00",
                                 "SIM-AM - Log de Erros", "DATA/HORA DA GERAÇÃO: 31/01/2014 10:20:30",
                                 "Arquivo: Liquidacao",
                                 "Linha: 2",
                                 "Descrição do Erro:", "primeiro defeito", "Como Resolver:", "MÓDULO CONTAS", " (EMPENHO Nº 7)",
                                 "Descrição do Erro:", "segundo defeito", "Como Resolver:", "resolver",
                                 "Linha: 5",
                                 "Descrição do Erro:", "outra linha", "Como Resolver:", "resolver",
                                 "Arquivo: Pagamento",
                                 "Linha: 1",
                                 "Descrição do Erro:", "outro arquivo", "Como Resolver:", "resolver",
                                 "Data: 03/02/2014", "Hora: 08:09:10",
                             }));
}

TEST(RelatorioLogErros, TextoLongoContinuaNaPaginaSeguinteComCabecalhoERodape)
{
    // The sentence has 58 characters, so 85 repeats make 4930 per text; four entries with two such
    // texts each fill more than one page.
    const QByteArray longa = QString("Uma descrição longa que ocupa muitas linhas do relatório. ").repeated(85).toUtf8();
    std::vector<EntradaLogErros> entradas;
    for (int i = 1; i <= 4; ++i)
        entradas.push_back(entrada("Liquidacao", i, longa.constData(), longa.constData()));
    const auto p = paginas(entradas);
    ASSERT_GE(p.size(), 2u);
    int linhasDoTexto = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const QStringList t = p[i].textos();
        // Each page repeats the header with its own page number and ends with the footer's Hora.
        EXPECT_TRUE(t.contains(QString("Página: %1").arg(i + 1))) << i;
        EXPECT_TRUE(t.contains("SIM-AM - Log de Erros")) << i;
        EXPECT_EQ(t.last(), "Hora: 08:09:10") << i;
        // Counts the wrapped lines of the long texts on this page.
        linhasDoTexto += int(t.filter("Uma descrição").size());
        // Nothing is placed over the footer.
        for (const ItemPagina &item : p[i].itens) {
            const bool rodape = item.texto.startsWith("Data:") || item.texto.startsWith("Hora:");
            if (item.tipo == ItemPagina::Tipo::Texto && !rodape) {
                // The page's last item stands for the footer. A text may end at most one unit
                // below the footer's top, which allows for rounding.
                EXPECT_LE(item.area.bottom(), p[i].itens.back().area.top() + 1) << item.texto.toStdString();
            }
        }
    }
    // The 8 is the number of long texts, two for each of the four entries.
    EXPECT_GT(linhasDoTexto, 8 * 5);  // every text wrapped over several lines, none lost
    int grupos = 0;
    for (const auto &pagina : p)
        grupos += int(pagina.textos().filter(QRegularExpression("^Linha: \\d$")).size());
    EXPECT_EQ(grupos, 4);
}

TEST_F(LogErros, PdfDoLogComOCabecalhoDaEntidade)
{
    iniciarPacoteLog();
    TMSG::Log("Liquidacao", "Erro 12: CPF/CNPJ não informado.", "MÓDULO CONTAS", 1);
    const QString arquivo = base.pasta() + "log.pdf";
    // Writes the log that is open now, one entry, under the header of the fixture's CADCLI row.
    gerarPdfLogErros(arquivo);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // A path inside a folder that does not exist makes it throw Erro.
    EXPECT_THROW(gerarPdfLogErros(base.pasta() + "pasta-que-nao-existe/log.pdf"), Erro);

    const CabecalhoRelatorio lido = lerCabecalhoRelatorio();
    EXPECT_EQ(lido.CLNT1, "MUNICÍPIO DE TESTE");
    EXPECT_EQ(lido.CGC, "76.123.456/0001-00");
    // The fixture's CADCLI row has no logo, so the header's image is null.
    EXPECT_TRUE(lido.logo.isNull());
}

TEST(RelatorioAjuda, TituloTextoPretoEImportanteEmVermelho)
{
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&destino);
    configurarPagina(pdf);
    // The parts are the title, a body that \r splits into two lines, and the warning. The header
    // shows "SIM-AM", and the page has no page number or footer.
    const auto p = RelatorioAjuda({"Atualização de Sequências", "Execute mês a mês.\rNa ordem.", "Não pule meses!"},
                                  cabecalho)
                       .paginar(pdf);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].textos(), QStringList({"MUNICÍPIO DE TESTE", "SIM-AM", "RUA DAS FLORES, 10",
                                          "CNPJ: 76.123.456/0001-00", "Atualização de Sequências",
                                          "Execute mês a mês.", "Na ordem.", "Não pule meses!"}));
    // Only the warning is red, and the body lines are black.
    for (const ItemPagina &item : p[0].itens) {
        if (item.texto == "Não pule meses!") {
            EXPECT_EQ(item.cor, QColor(Qt::red));
        } else if (item.texto == "Na ordem.") {
            EXPECT_EQ(item.cor, QColor(Qt::black));
        }
    }
}

} // namespace
