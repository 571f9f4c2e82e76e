// The layout file writer on a fixture database: the bytes of the files, the rows of the file
// list, the checks, cancelling, files that take their layout name only when complete, and the
// sent marks that commit only with the run.
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "support/InteracaoQueCancela.h"
#include "validation/LogErros.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Selects one row: the Firebird system table RDB$DATABASE always holds exactly one row, so a
// layout on this query writes exactly one line.
const QString umaLinha = QStringLiteral("SELECT 1 AS UM FROM RDB$DATABASE");
// A query that fails if it ever runs, so a test that passes with it shows the writer never ran the
// query.
const QString consultaInvalida = QStringLiteral("SELECT NADA FROM TABELA_QUE_NAO_EXISTE");

// Acts `1` to `n` of the registry, none of them marked as sent yet.
QString leisAtos(int n)
{
    // Firebird script that inserts acts 1 to n with ENVIADO_TCE 'N'; SET TERM changes the
    // terminator so the semicolons inside EXECUTE BLOCK don't end the statement. For example, n =
    // 3 gives CODIGO 1, 2 and 3, and n = 0 inserts nothing.
    return QStringLiteral("SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                          "  WHILE (I <= %1) DO BEGIN\n"
                          "    INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL, ENVIADO_TCE)\n"
                          "    VALUES (:I, :I, 'PPA_CADASTRO', 'N', 2014, 'N');\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(n);
}

// Sent mark for PR_LEIATO rows keyed by CODIGO; the tests check its effect by counting rows with
// ENVIADO_TCE = 'S'.
const MarcaEnvio marcaLeiAto{.tabela = "PR_LEIATO", .chave = {"CODIGO"}, .colunas = {"CODIGO"}};

class Escritor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client row carries MEXER '2014', the same year the fixture puts in
        // gerador.valores.Mexer below.
        base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014')");
        // The output folder must exist before any layout writes. gerador.pasta ends in a slash
        // because caminho() appends the file name directly.
        QDir().mkpath(base.pasta() + "saida");
        gerador.pasta = base.pasta() + "saida/";
        gerador.valores.Mexer = QStringLiteral("2014");
        gerador.valores.IDPESSOA = QStringLiteral("1001");
        gerador.valores.mes = QStringLiteral("'03'");
        // Only "Caso" is selected, so a layout with any other name, such as "Orgao", counts as not
        // selected.
        selecao.definir(QStringLiteral("Caso"), true);
    }
    void TearDown() override { encerrarDM(); }

    // As the monthly run does: the marks begin before the writer and commit after it, unless
    // the run was cancelled.
    static void executar(GeradorArquivos &g, const Layout &layout)
    {
        // The predicate returns true for any argument. Marks must begin before the writer so that
        // confirmar or desfazer afterwards has something to act on.
        g.iniciarMarcas([](const QString &) { return true; });
        escreverLayout(g, layout);
        // PararProgresso is 1 after a cancel; the cancel tests expect no row to be marked once the
        // run is undone.
        if (g.PararProgresso == 1)
            g.desfazerMarcas();
        else
            g.confirmarMarcas();
    }

    // The default name is the layout name "Caso" plus ".txt", which is the file the writer is
    // expected to produce.
    QString caminho(const QString &arquivo = QStringLiteral("Caso.txt")) const { return gerador.pasta + arquivo; }
    QByteArray conteudo(const QString &arquivo = QStringLiteral("Caso.txt")) const
    {
        QFile f(caminho(arquivo));
        // The "<ausente>" sentinel keeps a missing file distinct from an empty one; an empty file
        // reads as an empty QByteArray.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    void gravarArquivo(const QString &arquivo, const QByteArray &bytes) const
    {
        QFile f(caminho(arquivo));
        // An ASSERT inside a void helper leaves only the helper on failure, not the test, and the
        // test then goes on with the old file missing.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    int marcadas()
    {
        // Counts through the test's own connection, so marks still pending in the writer's
        // transaction are not counted.
        auto cds = ClientDataSet::consultar(base.conexao(),
                                            "SELECT COUNT(*) AS N FROM PR_LEIATO WHERE ENVIADO_TCE = 'S'");
        return int(cds.campo("N").comoInteiro());
    }
    // Precondition: the file list has at least one row; the writer adds the row for each layout it
    // handles.
    const LinhaListaArquivos &ultimaLinha() const { return gerador.lstArqs.linha(gerador.lstArqs.quantidade() - 1); }

    BaseDeTeste base;
    InteracaoGravada interacaoGravada;
    SelecaoPorNome selecao;
    GeradorArquivos gerador{selecao};
};

// ---------------------------------------------------------------- the bytes of a file

struct CasoFormato {
    // Printed with a failed expectation, so you can tell which case failed.
    const char *descricao;
    QString sql;
    CamposLayout campos;
    // The exact bytes of the whole file, Windows-1252 encoded, with every field followed by "|"
    // and every line ending in CR LF.
    QByteArray esperado;
};

TEST_F(Escritor, LinhasNoFormatoDoTribunal)
{
    // Traced examples from the cases below. A numeric field is zero-padded to its width: the fixed
    // value 7 at width 2 gives "07", and SEQ at width 3 gives "001". A V field at width 16 gives
    // "0000000001234.50", while the same value read as-is gives "1234,5". NULL gives an empty
    // field. An S field is not padded ("Licitação" at width 20 stays nine characters), and a "|"
    // inside a value becomes a space. The calculated field takes its inputs in the listed order Q,
    // P, giving "CD" + "AB" + SEQ 1 = "CDAB1".
    const CasoFormato casos[] = {
        {"três campos numéricos", "SELECT 1234567 AS A, '01' AS B, 2014 AS C FROM RDB$DATABASE",
         {campo("A", "N", 7), campo("B", "N", 2), campo("C", "N", 4)}, "1234567|01|2014|\r\n"},
        {"ç e ã em Windows-1252", "SELECT 'Licitação' AS T FROM RDB$DATABASE", {campo("T", "S", 20)},
         "Licita\xE7\xE3o|\r\n"},
        {"caractere fora do Windows-1252 vira ?, o euro é 0x80", umaLinha, {valorFixo("ł€", "S", 5)}, "?\x80|\r\n"},
        {"valor, lido como está, data e campo vazio",
         "SELECT CAST(1234.5 AS NUMERIC(15,2)) AS V, CAST('2014-01-31' AS DATE) AS D, CAST(NULL AS VARCHAR(5)) AS X "
         "FROM RDB$DATABASE",
         {campo("V", "V", 16), campoComoLido("V"), campo("D", "D", 10), campo("X", "S", 5)},
         "0000000001234.50|1234,5|31/01/2014||\r\n"},
        {"número da linha e valor fixo", "SELECT CODIGO FROM PR_LEIATO ORDER BY CODIGO",
         {campoSEQ("N", 3), valorFixo("7", "N", 2), campo("CODIGO", "N", 1)}, "001|07|1|\r\n002|07|2|\r\n"},
        {"campo calculado de colunas do registro", "SELECT 'AB' AS P, 'CD' AS Q FROM RDB$DATABASE",
         {calculado({"Q", "P"}, [](const EntradasCampo &e) { return e[0] + e[1] + QString::number(e.SEQ); }, "S", 10)},
         "CDAB1|\r\n"},
        {"| num nome, lido como está ou fixo: um campo por campo do layout",
         "SELECT 'JOÃO | MARIA' AS NOME, 'A|B' AS OBS, 7 AS N FROM RDB$DATABASE",
         {campo("NOME", "S", 20), campoComoLido("OBS"), valorFixo("1|2", "S", 5), campo("N", "N", 2)},
         "JO\xC3O   MARIA|A B|1 2|07|\r\n"},
    };
    // Two acts for the case that reads PR_LEIATO, giving the two lines "001" and "002".
    base.executar(leisAtos(2));
    for (const CasoFormato &c : casos) {
        // Every case writes Caso.txt again, so each comparison sees only that case's bytes.
        escreverLayout(gerador, {.nome = "Caso", .assunto = "Cadastros", .sql = c.sql, .campos = c.campos});
        EXPECT_EQ(conteudo(), c.esperado) << c.descricao;
        // Splitting on '\n' leaves an empty piece after the last CR LF, which is why empty pieces
        // are allowed. In every other line the "|" count must equal the field count, which shows
        // that no "|" taken from a value survives.
        for (const QByteArray &linha : conteudo().split('\n'))
            EXPECT_TRUE(linha.isEmpty() || size_t(linha.count('|')) == c.campos.lista().size()) << c.descricao;
    }
}

TEST_F(Escritor, LayoutSemRegistrosDeixaArquivoVazioNaPasta)
{
    // No acts are inserted here, so the query returns no rows.
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Planejamento",
                             .sql = "SELECT CODIGO FROM PR_LEIATO", .campos = {campo("CODIGO", "N", 3)}});
    // The file is still created, empty, and its row reports zero lines, "0 Kb" and today's date.
    EXPECT_EQ(conteudo(), QByteArray());
    const LinhaListaArquivos &l = ultimaLinha();
    EXPECT_EQ(l.arquivo, "Caso.txt");
    EXPECT_EQ(l.figura, FiguraArquivo::SemRegistros);
    EXPECT_EQ(l.status, "Concluído!");
    EXPECT_EQ(l.tipoArquivo, "Planejamento");
    EXPECT_EQ(l.linhas, "0");
    EXPECT_EQ(l.tamanho, "0 Kb");
    EXPECT_EQ(l.data, QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(l.progressoVisivel);
    EXPECT_FALSE(gerador.ExisteErro);
}

TEST_F(Escritor, LayoutNaoSelecionadoNaoTocaNoArquivoAntigo)
{
    // "Orgao" is not selected: the old file must stay byte for byte, and the invalid query must
    // never run, as the empty Memo confirms.
    gravarArquivo("Orgao.txt", "antigo\r\n");
    // With a general total of 3, feitasGerais staying at 0 shows that a layout that isn't selected
    // does not advance the general progress.
    gerador.lstArqs.definirProgressoGeral(3);
    escreverLayout(gerador, {.nome = "Orgao", .assunto = "Planejamento", .sql = consultaInvalida,
                             .campos = {campo("NADA", "N", 1)}});
    EXPECT_EQ(conteudo("Orgao.txt"), "antigo\r\n");
    const LinhaListaArquivos &l = ultimaLinha();
    EXPECT_EQ(l.arquivo, "Orgao.txt");
    EXPECT_EQ(l.figura, FiguraArquivo::NaoGerado);
    EXPECT_EQ(l.status, "Concluído!");
    EXPECT_EQ(l.tipoArquivo, "Planejamento");
    EXPECT_TRUE(gerador.Memo.isEmpty());
    EXPECT_EQ(gerador.lstArqs.feitasGerais(), 0);
}

TEST_F(Escritor, ArquivoDeExecucaoAnteriorESubstituido)
{
    // Three old lines against one new line show that the file is replaced, not appended to.
    gravarArquivo("Caso.txt", "velho|\r\nvelho|\r\nvelho|\r\n");
    gerador.lstArqs.definirProgressoGeral(3);
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Cadastros", .sql = umaLinha, .campos = {campo("UM", "N", 2)}});
    EXPECT_EQ(conteudo(), "01|\r\n");
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Sucesso);
    EXPECT_EQ(ultimaLinha().linhas, "1");
    // "01|\r\n" is 5 bytes, which rounds to 0 Kb.
    EXPECT_EQ(ultimaLinha().tamanho, "0 Kb");
    EXPECT_EQ(gerador.lstArqs.feitasGerais(), 1);
}

TEST_F(Escritor, RegistrosNaOrdemDoIndiceQueEDepoisRetirado)
{
    base.executar(leisAtos(3));
    // The query sorts in descending order, but indice "CODIGO" reorders the records to ascending;
    // afterwards CdsAux must be left with no index.
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Cadastros",
                             .sql = "SELECT CODIGO FROM PR_LEIATO ORDER BY CODIGO DESC",
                             .campos = {campo("CODIGO", "N", 1)}, .indice = "CODIGO"});
    EXPECT_EQ(conteudo(), "1|\r\n2|\r\n3|\r\n");
    EXPECT_TRUE(DM().CdsAux.indice().isEmpty());
}

TEST_F(Escritor, ConsultaMontadaDosValoresDaExecucaoVaiParaOMemo)
{
    base.executar(leisAtos(2));
    // montarSql builds the query from the run's values, here Mexer 2014. The Memo then holds that
    // query under a header with the layout name.
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Cadastros",
                             .montarSql = [](const ValoresExecucao &v) {
                                 return "SELECT CODIGO FROM PR_LEIATO WHERE ANOINICIAL = " + v.Mexer
                                        + " AND CODIGO = 2";
                             },
                             .campos = {campo("CODIGO", "N", 1)}});
    EXPECT_EQ(conteudo(), "2|\r\n");
    EXPECT_EQ(gerador.Memo, "\n--############ (Caso) ############\n\n"
                            "SELECT CODIGO FROM PR_LEIATO WHERE ANOINICIAL = 2014 AND CODIGO = 2\n\n");
}

TEST_F(Escritor, LayoutSempreVazio)
{
    // Creates an empty file with a SemRegistros row and must leave no file open.
    escreverLayoutVazio(gerador, "Caso", "Planejamento");
    EXPECT_EQ(conteudo(), QByteArray());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);
    EXPECT_FALSE(gerador.arquivoAberto());
}

// ---------------------------------------------------------------- checks and the log

TEST_F(Escritor, VerificacaoPorRegistroMarcaOArquivoEEscreveTodasAsLinhas)
{
    base.executar(leisAtos(3));
    iniciarPacoteLog();
    // Reports errors only for CODIGO 2, logging two of them. Returning true flags the file as
    // having errors but does not drop the line: all three lines are still written.
    auto verificar = [&](ClientDataSet &cds) {
        if (cds.campo("CODIGO").comoInteiro() != 2)
            return false;
        gerador.Log("Caso", "Erro 1: primeiro defeito.", "MÓDULO A - TELA\r (CÓDIGO 2)", cds.numeroRegistro());
        gerador.Log("Caso", "Erro 2: segundo defeito.", "MÓDULO A - TELA\r (CÓDIGO 2)", cds.numeroRegistro());
        return true;
    };
    escreverLayout(gerador, {.nome = "Caso", .assunto = "Cadastros", .sql = "SELECT CODIGO FROM PR_LEIATO ORDER BY CODIGO",
                             .campos = {campo("CODIGO", "N", 1)}, .verificacaoRegistro = verificar});
    EXPECT_EQ(conteudo(), "1|\r\n2|\r\n3|\r\n");
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
    EXPECT_TRUE(gerador.ExisteErro);
    ClientDataSet &log = DM().CdsLogErros;
    // Exactly two log rows, both for LINHA 2: CODIGO 2 is record 2 under ORDER BY CODIGO.
    ASSERT_EQ(log.quantidadeRegistros(), 2);
    for (int i = 1; i <= 2; ++i) {
        log.irPara(i);
        EXPECT_EQ(log.campo("ARQUIVO").comoTexto(), "Caso");
        EXPECT_EQ(log.campo("LINHA").comoInteiro(), 2);
        EXPECT_EQ(log.campo("DESCRICAO").comoTexto(), QString("Erro %1: %2 defeito.").arg(i).arg(i == 1 ? "primeiro" : "segundo"));
    }
}

struct CasoVerificacaoGeral {
    VerificacaoGeral::Modo modo;
    // The value the check returns: whether it logged something for the month.
    bool registra;
    QByteArray conteudo;
    FiguraArquivo figura;
};

TEST_F(Escritor, VerificacaoDoMesQueParaOuQueSinaliza)
{
    // Parar with an error writes nothing and runs no query; Sinalizar with an error writes the
    // file and flags it ComErros; Parar with no error behaves like a layout with no check.
    const CasoVerificacaoGeral casos[] = {
        {VerificacaoGeral::Modo::Parar, true, "", FiguraArquivo::SemRegistros},
        {VerificacaoGeral::Modo::Sinalizar, true, "01|\r\n", FiguraArquivo::ComErros},
        {VerificacaoGeral::Modo::Parar, false, "01|\r\n", FiguraArquivo::Sucesso},
    };
    for (const CasoVerificacaoGeral &c : casos) {
        // The generator is shared across cases, so ExisteErro and Memo are reset to keep one case
        // from leaking into the next.
        gerador.ExisteErro = false;
        gerador.Memo.clear();
        QString mesVisto;
        const VerificacaoGeral verificacao{[&](const ValoresExecucao &v) {
                                               mesVisto = v.Mexer;
                                               return c.registra;
                                           },
                                           c.modo};
        escreverLayout(gerador, {.nome = "Caso", .assunto = "Contábil", .sql = umaLinha,
                                 .campos = {campo("UM", "N", 2)}, .verificacaoGeral = verificacao});
        // The case's index, found by pointer difference, labels failures.
        const int caso = int(&c - casos);
        EXPECT_EQ(mesVisto, "2014") << caso;
        EXPECT_EQ(conteudo(), c.conteudo) << caso;
        EXPECT_EQ(ultimaLinha().figura, c.figura) << caso;
        EXPECT_EQ(gerador.ExisteErro, c.registra) << caso;
        // A stopping check that logged runs no query.
        EXPECT_EQ(gerador.Memo.isEmpty(), c.modo == VerificacaoGeral::Modo::Parar && c.registra) << caso;
    }
}

TEST_F(Escritor, LogDoGeradorSilenciaDepoisDoCancelamento)
{
    iniciarPacoteLog();
    // The first Log call lands and the one after PararProgresso = 1 is dropped, leaving exactly
    // one row.
    gerador.Log("Caso", "antes", "resolver", 1);
    gerador.PararProgresso = 1;
    gerador.Log("Caso", "depois", "resolver", 2);
    EXPECT_EQ(DM().CdsLogErros.quantidadeRegistros(), 1);
}

// ---------------------------------------------------------------- cancelling and sent marks

Layout layoutDasLeis()
{
    // A width-4 numeric CODIGO in key order, carrying the sent mark for PR_LEIATO.
    return {.nome = "Caso", .assunto = "Cadastros", .sql = "SELECT CODIGO FROM PR_LEIATO ORDER BY CODIGO",
            .campos = {campo("CODIGO", "N", 4)}, .marcaEnvio = marcaLeiAto};
}

// A cancelled file is not complete: it never takes its layout name, and the earlier complete
// file of that name stays.
TEST_F(Escritor, CancelarNoRegistro10De1000DescartaOArquivoEAsMarcas)
{
    // A thousand acts leave room to cancel well before the end; the cancel at record 10 leaves
    // linhas at "10".
    base.executar(leisAtos(1000));
    gravarArquivo("Caso.txt", "anterior|\r\n");
    {
        // The block limits the cancelling interaction to this run, so the second run below goes to
        // the end.
        InteracaoQueCancela cancela(gerador, 10);
        executar(gerador, layoutDasLeis());
    }
    EXPECT_EQ(conteudo(), "anterior|\r\n");
    EXPECT_FALSE(QFileInfo::exists(caminho("Caso.txt.parcial")));
    EXPECT_FALSE(gerador.arquivoAberto());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Cancelado);
    EXPECT_EQ(ultimaLinha().linhas, "10");
    EXPECT_TRUE(gerador.ExisteErro);
    EXPECT_EQ(marcadas(), 0);  // the run was cancelled: its rows go in the next run

    // A fresh generator with the same folder and values writes all 1000 lines and marks all 1000
    // rows, so the rows of the cancelled run are not lost.
    GeradorArquivos proximaExecucao(selecao);
    proximaExecucao.pasta = gerador.pasta;
    proximaExecucao.valores = gerador.valores;
    executar(proximaExecucao, layoutDasLeis());
    EXPECT_EQ(quantaslin(caminho()), 1000);
    EXPECT_EQ(marcadas(), 1000);
}

// The cancel pressed while Cria_Arquivo lets the window have its turn, before the file
// exists: the writer closes the new file as a cancel does and stops.
TEST_F(Escritor, CancelarEnquantoOArquivoECriadoNaoDeixaArquivoAberto)
{
    base.executar(leisAtos(3));
    {
        // Turn 0 is the first turn, which falls inside Cria_Arquivo before any record is read.
        InteracaoQueCancela cancela(gerador, 0);  // the first turn of the file is in Cria_Arquivo
        executar(gerador, layoutDasLeis());
    }
    EXPECT_FALSE(gerador.arquivoAberto());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Cancelado);
    EXPECT_FALSE(ultimaLinha().progressoVisivel);
    // Neither the final name nor the ".parcial" name may exist, because no earlier file was
    // written here.
    EXPECT_FALSE(QFileInfo::exists(caminho()));
    EXPECT_FALSE(QFileInfo::exists(caminho("Caso.txt.parcial")));
    EXPECT_TRUE(gerador.Memo.isEmpty());  // no query ran
    EXPECT_EQ(marcadas(), 0);
}

TEST_F(Escritor, MarcasDeEnvioSoAparecemQuandoAExecucaoConfirma)
{
    base.executar(leisAtos(3));
    Layout layout = layoutDasLeis();
    int marcadasDuranteAEscrita = -1;
    // Counts the marks at record 3, while the writer is still running. Returning false keeps the
    // file free of errors.
    layout.verificacaoRegistro = [&](ClientDataSet &cds) {
        if (cds.numeroRegistro() == 3)
            marcadasDuranteAEscrita = marcadas();  // seen from another attachment
        return false;
    };
    gerador.iniciarMarcas([](const QString &) { return true; });
    escreverLayout(gerador, layout);
    EXPECT_EQ(marcadasDuranteAEscrita, 0);
    // Marks appear only after confirmarMarcas: 0 during writing, 0 with the file complete, then 3.
    EXPECT_EQ(marcadas(), 0);  // the file is complete, the run is not
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Sucesso);
    gerador.confirmarMarcas();
    EXPECT_EQ(marcadas(), 3);
}

// A writer that fails leaves no file under the layout's name (an earlier complete one stays)
// and, once the run rolls back, no mark.
TEST_F(Escritor, FalhaNoMeioDoArquivoNaoDeixaArquivoIncompletoNemMarcas)
{
    base.executar(leisAtos(5));
    // CODIGO 4 gets 'abc' in VORN_LEIATO. Converting it for the V field throws ErroConversao at
    // record 4, after three lines are written, hence linhas "3".
    base.executar("UPDATE PR_LEIATO SET VORN_LEIATO = CODIGO; UPDATE PR_LEIATO SET VORN_LEIATO = 'abc' WHERE CODIGO = 4");
    gravarArquivo("Caso.txt", "anterior|\r\n");
    Layout layout = layoutDasLeis();
    layout.sql = "SELECT CODIGO, VORN_LEIATO FROM PR_LEIATO ORDER BY CODIGO";
    layout.campos = {campo("CODIGO", "N", 4), campo("VORN_LEIATO", "V", 10)};
    gerador.iniciarMarcas([](const QString &) { return true; });
    EXPECT_THROW(escreverLayout(gerador, layout), ErroConversao);
    // The test itself does what the run does after an exception: discard the file, then undo the
    // marks.
    gerador.descartarArquivo();
    gerador.desfazerMarcas();
    EXPECT_EQ(marcadas(), 0);
    EXPECT_FALSE(gerador.arquivoAberto());
    EXPECT_EQ(conteudo(), "anterior|\r\n");
    EXPECT_FALSE(QFileInfo::exists(caminho("Caso.txt.parcial")));
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
    EXPECT_EQ(ultimaLinha().linhas, "3");
}

// A database made before this program kept its marks gets the table at the first run, the same
// as the schema's.
TEST_F(Escritor, TabelaDasMarcasCriadaQuandoFalta)
{
    // Describes each column of PR_MARCAENVIO as name:type:length:null flag in position order, so
    // the comparison covers column order and nullability as well as names.
    const auto colunas = [&] {
        auto cds = ClientDataSet::consultar(
            base.conexao(),
            "SELECT TRIM(R.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE || ':' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
            "|| ':' || COALESCE(R.RDB$NULL_FLAG, 0) AS D FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
            "F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'PR_MARCAENVIO' "
            "ORDER BY R.RDB$FIELD_POSITION");
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo("D").comoTexto();
        return r;
    };
    const QStringList doEsquema = colunas();
    // Precondition: the schema made the table with 13 columns before it is dropped.
    ASSERT_EQ(doEsquema.size(), 13);
    base.executar("DROP TABLE PR_MARCAENVIO");
    base.executar(leisAtos(2));

    // A full run with marks must recreate the table exactly as the schema makes it, and then mark
    // both acts.
    executar(gerador, layoutDasLeis());

    EXPECT_EQ(colunas(), doEsquema);
    EXPECT_EQ(marcadas(), 2);
}

// ---------------------------------------------------------------- file operations

TEST_F(Escritor, TamanhoEmKbArredondado)
{
    // Sizes in Kb round half up: 1535 / 1024 ≈ 1.499 gives 1, 1536 / 1024 = 1.5 gives 2, 2048
    // gives 2, and 10 gives 0.
    const std::pair<int, const char *> casos[] = {{1535, "1 Kb"}, {1536, "2 Kb"}, {2048, "2 Kb"}, {10, "0 Kb"}};
    for (const auto &[bytes, esperado] : casos) {
        // The file is created again for each case, so each case measures a file of exactly one
        // line.
        ASSERT_TRUE(gerador.Cria_Arquivo("Caso", "Cadastros"));
        LinhaLayout linha;
        linha.acrescentar(QString(bytes - 3, QLatin1Char('x')));  // "|" and CR LF make 3 more
        gerador.gravarLinha(linha);
        // After one line is written, SEQ stands at 2.
        EXPECT_EQ(gerador.SEQ, 2);
        gerador.Fechar_Arquivo(false, true);
        EXPECT_EQ(QFileInfo(caminho()).size(), bytes);
        EXPECT_EQ(ultimaLinha().tamanho, esperado) << bytes;
    }
}

TEST(QuantasLinhas, ContaComoUmEditorDeTexto)
{
    // A final line break does not add a line ("a\r\n" counts 1), two empty lines count 2, and a
    // lone CR or a lone LF each end a line ("a\rb\nc\r\n" counts 3).
    const std::pair<QByteArray, int> casos[] = {
        {"", 0}, {"\r\n", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n\r\n", 2}, {"a\rb\nc\r\n", 3},
    };
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("x.txt");
    for (const auto &[bytes, linhas] : casos) {
        QFile f(arquivo);
        // Truncate makes each case start from an empty file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        // Percent-encoding makes the CR and LF bytes readable in the failure message.
        EXPECT_EQ(quantaslin(arquivo), linhas) << bytes.toPercentEncoding().toStdString();
    }
    EXPECT_EQ(quantaslin(pasta.filePath("ausente.txt")), 0);
}

TEST(SelecaoDeLayouts, NomeSemNoSegueODaConsultaAnterior)
{
    // The first list holds names that are selected and the second names that are not. A name in
    // neither list takes the answer of the previous query, which is false when nothing has been
    // asked yet.
    SelecaoPorNome selecao({"SituacaoLicitacao"}, {"Orgao"});
    EXPECT_FALSE(selecao.selecionado("DescarteLicitacao"));  // nothing asked before
    EXPECT_TRUE(selecao.selecionado("SituacaoLicitacao"));
    EXPECT_TRUE(selecao.selecionado("DescarteLicitacao"));
    EXPECT_FALSE(selecao.selecionado("Orgao"));
    EXPECT_FALSE(selecao.selecionado("DescarteLicitacao"));
}

} // namespace
