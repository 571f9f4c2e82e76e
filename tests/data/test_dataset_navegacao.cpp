// Walking a dataset, reading its fields as the workstation reads them, the index, key
// search, locate and filter.
#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/dataset/Like.h"
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "support/BaseDeTeste.h"

#include <gtest/gtest.h>

namespace {

// CODIGO, GRUPO, NOME: the order of rows tells whether a sort was stable.
ClientDataSet pessoas()
{
    ClientDataSet cds;
    // Rows are appended out of CODIGO order (5, 3, 9, 1, 7, 2), and the tests below treat that as
    // the natural, unindexed walking order.
    cds.criar({{.nome = "CODIGO", .tipo = TipoCampo::Inteiro},
               {.nome = "GRUPO", .tipo = TipoCampo::Texto, .tamanho = 5},
               {.nome = "NOME", .tipo = TipoCampo::Texto, .tamanho = 30}});
    cds.acrescentarLinha({5, "B", QString::fromUtf8("José")});
    cds.acrescentarLinha({3, "A", "maria"});
    cds.acrescentarLinha({9, "B", "Ana"});
    // CODIGO 1 has a NULL GRUPO. The GRUPO index sorts it first, and key search and locate match
    // it with an empty Valor.
    cds.acrescentarLinha({1, Valor(), "Pedro"});
    cds.acrescentarLinha({7, "A  ", "MARIANA"});  // padded like a CHAR column
    cds.acrescentarLinha({2, "B", "Bia"});
    cds.confirmarAlteracoes();
    // The cursor starts on the first row, which the walking test checks as bof with record number
    // 1.
    cds.primeiro();
    return cds;
}

// The CODIGO of every visible row, walking forward.
std::vector<qint64> codigos(ClientDataSet &cds)
{
    std::vector<qint64> r;
    // The Campo is taken once, before the loop, and still reads the current row after each
    // proximo(), so it follows the cursor instead of holding a value.
    const Campo codigo = cds.campo("CODIGO");
    // Starting with primeiro() rewinds the cursor, so callers need not position it. The cursor is
    // left at eof.
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        r.push_back(codigo.comoInteiro());
    return r;
}

using Codigos = std::vector<qint64>;

TEST(DataSetNavegacao, AndaParaFrenteEParaTrasComNumeroDeRegistro)
{
    ClientDataSet cds = pessoas();
    // bof is already true on record 1, so bof holds on the first row rather than before it.
    EXPECT_EQ(cds.quantidadeRegistros(), 6);
    EXPECT_TRUE(cds.bof());
    EXPECT_EQ(cds.numeroRegistro(), 1);
    EXPECT_EQ(codigos(cds), (Codigos{5, 3, 9, 1, 7, 2}));
    EXPECT_TRUE(cds.eof());
    EXPECT_EQ(cds.numeroRegistro(), 6);  // a proximo() past the end stays on the last row

    std::vector<qint64> paraTras;
    // The backward walk mirrors the forward one: ultimo(), then anterior() until bof, which gives
    // the natural order reversed.
    for (cds.ultimo(); !cds.bof(); cds.anterior())
        paraTras.push_back(cds.campo("codigo").comoInteiro());
    EXPECT_EQ(paraTras, (Codigos{2, 7, 1, 9, 3, 5}));

    // irPara counts from 1 in walking order, so 3 lands on the third appended row, CODIGO 9, named
    // Ana.
    cds.irPara(3);
    EXPECT_EQ(cds.campo("NOME").comoTexto(), "Ana");
    EXPECT_FALSE(cds.eof());
    // With six rows, 7 is out of range and throws, unlike proximo(), which stays on the last row.
    EXPECT_THROW(cds.irPara(7), Erro);
}

TEST(DataSetNavegacao, MarcadorELeituraSemMoverOCursor)
{
    ClientDataSet cds = pessoas();
    // Record numbers follow the index, so the walking order becomes 1, 2, 3, 5, 7, 9.
    cds.definirIndice("CODIGO");
    cds.irPara(4);  // CODIGO 5
    // The bookmark names the row, not the position: it survives a move to the last row but not the
    // row's deletion.
    const int marcador = cds.marcador();
    // textoEm and valorEm take a 1-based record in index order and a 0-based field index. Record 1
    // is CODIGO 1, whose NOME is Pedro, and record 6 is CODIGO 9.
    EXPECT_EQ(cds.textoEm(1, 2), "Pedro");
    EXPECT_EQ(cds.valorEm(6, 0), Valor(9));
    // Reading by position leaves the cursor on record 4.
    EXPECT_EQ(cds.numeroRegistro(), 4);
    // Record 7 is past the six rows and throws, as irPara does.
    EXPECT_THROW(cds.textoEm(7, 0), Erro);
    cds.ultimo();
    EXPECT_TRUE(cds.irParaMarcador(marcador));
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 5);
    cds.excluir();
    // The marked row is gone, so irParaMarcador reports false instead of throwing.
    EXPECT_FALSE(cds.irParaMarcador(marcador));
}

TEST(DataSetNavegacao, DataSetVazio)
{
    ClientDataSet cds;
    cds.criar({{.nome = "A", .tipo = TipoCampo::Inteiro}});
    EXPECT_TRUE(cds.vazio());
    EXPECT_TRUE(cds.eof());
    EXPECT_TRUE(cds.bof());
    // An empty dataset is both bof and eof, with record number 0.
    EXPECT_EQ(cds.numeroRegistro(), 0);
    // With no current row, a field reads as NULL and as empty text rather than raising an error.
    EXPECT_TRUE(cds.campo("A").nulo());
    EXPECT_EQ(cds.campo("A").comoTexto(), "");
    // proximo() on an empty dataset does nothing harmful and stays at eof.
    cds.proximo();
    EXPECT_TRUE(cds.eof());
}

TEST(DataSetNavegacao, CampoPorNomeSemDiferenciarCaixa)
{
    ClientDataSet cds = pessoas();
    // indice is the 0-based column position, so NOME is 2. nome() returns the defined spelling,
    // NOME, whatever case was asked for.
    EXPECT_EQ(cds.campo("nome").indice(), 2);
    EXPECT_EQ(cds.campo("Nome").nome(), "NOME");
    EXPECT_EQ(cds.campo(1).nome(), "GRUPO");
    // campo throws on an unknown name, while procurarCampo returns an invalid Campo and
    // indiceCampo returns -1, for callers that test instead of catching.
    EXPECT_THROW(cds.campo("SOBRENOME"), Erro);
    EXPECT_FALSE(cds.procurarCampo("SOBRENOME").valido());
    EXPECT_EQ(cds.indiceCampo("SOBRENOME"), -1);
}

TEST(DataSetNavegacao, TextoNoFormatoDaEstacaoBrasileira)
{
    // Each case builds a one-column dataset of the given type and scale and stores the value.
    // Decimals use a comma and drop trailing zeros: 123450 at scale 2 shows as 1234,5, and 10000
    // shows as 100. A DataHora at midnight drops its time, and NULL of any type is empty text.
    struct Caso {
        TipoCampo tipo;
        int escala;
        Valor valor;
        QString texto;
    } casos[] = {
        {TipoCampo::Inteiro, 0, 1234567, "1234567"},
        {TipoCampo::InteiroLongo, 0, Q_INT64_C(-9000000000), "-9000000000"},
        {TipoCampo::Decimal, 2, Decimal(123450, 2), "1234,5"},
        {TipoCampo::Decimal, 2, Decimal(-1, 2), "-0,01"},
        {TipoCampo::Decimal, 2, Decimal(10000, 2), "100"},
        {TipoCampo::Decimal, 2, Decimal(0, 2), "0"},
        {TipoCampo::Decimal, 4, Decimal(5, 4), "0,0005"},
        {TipoCampo::Double, 0, 0.1, "0,1"},
        {TipoCampo::Double, 0, 2.0, "2"},
        {TipoCampo::Data, 0, QDate(2014, 1, 5), "05/01/2014"},
        {TipoCampo::Hora, 0, QTime(8, 5, 9), "08:05:09"},
        {TipoCampo::DataHora, 0, dataHora(QDate(2014, 12, 31), QTime(23, 59, 1)), "31/12/2014 23:59:01"},
        {TipoCampo::DataHora, 0, dataHora(QDate(2014, 12, 31), QTime(0, 0)), "31/12/2014"},
        {TipoCampo::Texto, 0, QString::fromUtf8("ação "), QString::fromUtf8("ação ")},
        {TipoCampo::Logico, 0, true, "True"},
        {TipoCampo::Inteiro, 0, Valor(), ""},
        {TipoCampo::Decimal, 2, Valor(), ""},
        {TipoCampo::Data, 0, Valor(), ""},
    };
    for (const Caso &c : casos) {
        // The trace names the failing case by its expected text, so the three NULL cases all trace
        // as an empty string.
        SCOPED_TRACE(c.texto.toStdString());
        ClientDataSet cds;
        // escala matters only for the Decimal cases; the others pass 0.
        cds.criar({{.nome = "V", .tipo = c.tipo, .escala = c.escala}});
        cds.acrescentarLinha({c.valor});
        EXPECT_EQ(cds.campo("V").comoTexto(), c.texto);
        // nulo must agree with the stored Valor, so a NULL is told apart from a stored empty or
        // blank text.
        EXPECT_EQ(cds.campo("V").nulo(), c.valor.ehNulo());
    }
}

TEST(DataSetNavegacao, ConversoesAoLerEEscrever)
{
    ClientDataSet cds;
    cds.criar({{.nome = "N", .tipo = TipoCampo::Inteiro},
               {.nome = "D", .tipo = TipoCampo::Decimal, .escala = 2},
               {.nome = "T", .tipo = TipoCampo::Texto, .tamanho = 10},
               {.nome = "DT", .tipo = TipoCampo::Data}});
    // Each value here has a different kind from its column: text into Inteiro, comma-decimal text
    // into Decimal, an integer into Texto, and dd/mm/yyyy text into Data. Each one is converted as
    // the row is written.
    cds.acrescentarLinha({"42", "1234,567", 15, "31/01/2014"});
    EXPECT_EQ(cds.campo("N").comoInteiro(), 42);
    EXPECT_EQ(cds.campo("D").comoDecimal(), Decimal(123457, 2));  // rounded to the field's scale
    EXPECT_EQ(cds.campo("T").comoInteiro(), 15);
    EXPECT_EQ(cds.campo("DT").comoData(), QDate(2014, 1, 31));
    // comoDouble reads the stored, already rounded 1234,57, not the 1234,567 that was written.
    EXPECT_DOUBLE_EQ(cds.campo("D").comoDouble(), 1234.57);
    // "abc" cannot become the Inteiro N, so acrescentarLinha throws Erro.
    EXPECT_THROW(cds.acrescentarLinha({"abc"}), Erro);
    EXPECT_EQ(cds.quantidadeRegistros(), 1);  // the refused row is not kept
}

TEST(DataSetNavegacao, ConsultaLidaInteiraComCamposResolvidosUmaVez)
{
    BaseDeTeste base;
    // A real database is used so that the dataset is filled through ClientDataSet::consultar with
    // a bound parameter.
    base.executar("CREATE TABLE TESTE_ITENS (ID INTEGER, VALOR NUMERIC(15,2))");
    Comando inserir(base.conexao(), "INSERT INTO TESTE_ITENS VALUES (?, ?)");
    Transacao transacao(base.conexao());
    for (int i = 1; i <= 500; ++i)
        inserir.executar({i, Decimal(i * 10 + 5, 2)});
    transacao.confirmar();
    // The parameter 100 keeps IDs 101 to 500, so 400 rows come back.
    ClientDataSet cds = ClientDataSet::consultar(base.conexao(), "SELECT ID, VALOR FROM TESTE_ITENS WHERE ID > ? ORDER BY ID", {100});
    EXPECT_EQ(cds.quantidadeRegistros(), 400);
    const Campo id = cds.campo("ID"), valor = cds.campo("VALOR");
    // The expected total is 10 × (101 + … + 500) + 5 × 400 = 10 × 120200 + 2000 = 1204000
    // hundredths, which is 12040 and prints without decimals.
    Decimal total;
    qint64 ultimo = 0;
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        // IDs that strictly rise show that the ORDER BY carries over into the walking order.
        EXPECT_GT(id.comoInteiro(), ultimo);
        ultimo = id.comoInteiro();
        total += valor.comoDecimal();
    }
    EXPECT_EQ(total.texto(), "12040");  // sum of (i * 10 + 5) / 100 for i = 101..500
}

TEST(DataSetIndice, OrdenacaoEstavelPorVariosCampos)
{
    ClientDataSet cds = pessoas();
    cds.definirIndice("GRUPO");
    // NULL first; "A" and "A  " are equal (trailing blanks) and keep their order; so do the Bs.
    EXPECT_EQ(codigos(cds), (Codigos{1, 3, 7, 5, 9, 2}));
    // With CODIGO as the second key, the A rows order as 3, 7 and the B rows as 2, 5, 9, while row
    // 1 with its NULL GRUPO stays first.
    cds.definirIndice("GRUPO;CODIGO");
    EXPECT_EQ(codigos(cds), (Codigos{1, 3, 7, 2, 5, 9}));
    cds.definirIndice("NOME");  // by code point: upper case before lower case
    // The names sort as Ana, Bia, José, MARIANA, Pedro, maria. Only maria starts in lower case, so
    // it lands last.
    EXPECT_EQ(codigos(cds), (Codigos{9, 2, 5, 7, 1, 3}));
    // An empty index name returns to the natural order of appending.
    cds.definirIndice("");
    EXPECT_EQ(codigos(cds), (Codigos{5, 3, 9, 1, 7, 2}));
    // An index naming an unknown field throws Erro.
    EXPECT_THROW(cds.definirIndice("NAOEXISTE"), Erro);
}

TEST(DataSetIndice, TrocarOIndiceMantemORegistroAtual)
{
    ClientDataSet cds = pessoas();
    cds.irPara(3);  // CODIGO 9
    // The cursor stays on CODIGO 9 through the index change, and its record number becomes 6
    // because 9 is the highest code.
    cds.definirIndice("CODIGO");
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 9);
    EXPECT_EQ(cds.numeroRegistro(), 6);
    cds.definirIndice("CODIGO");  // the same names again: nothing moves
    EXPECT_EQ(cds.numeroRegistro(), 6);
}

TEST(DataSetIndice, BuscaPorChaveExataEMaisProxima)
{
    ClientDataSet cds = pessoas();
    EXPECT_THROW(cds.buscarChave({5}), Erro);  // no index
    cds.definirIndice("GRUPO;CODIGO");

    // Key values are matched against the index fields in order, and GRUPO B with CODIGO 5 is José.
    EXPECT_TRUE(cds.buscarChave({"B", 5}));
    EXPECT_EQ(cds.campo("NOME").comoTexto(), QString::fromUtf8("José"));
    EXPECT_TRUE(cds.buscarChave({"B"}));  // leading fields only: the first match
    // Within B the index order is 2, 5, 9, so the first B row is CODIGO 2.
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 2);
    EXPECT_TRUE(cds.buscarChave({"A", "7"}));  // a text key converts to the field's kind
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 7);
    // An empty Valor matches the NULL GRUPO, and together with CODIGO 1 finds Pedro.
    EXPECT_TRUE(cds.buscarChave({Valor(), 1}));

    cds.irPara(2);
    EXPECT_FALSE(cds.buscarChave({"B", 6}));
    EXPECT_EQ(cds.numeroRegistro(), 2);  // a miss leaves the cursor where it was

    // With no B 6 present, buscarProximo stops on the next key in index order, B 9.
    cds.buscarProximo({"B", 6});
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 9);
    // No key reaches Z, so the cursor goes to the last record.
    cds.buscarProximo({"Z"});
    EXPECT_EQ(cds.numeroRegistro(), cds.quantidadeRegistros());
}

TEST(DataSetIndice, LocalizarComOpcoes)
{
    ClientDataSet cds = pessoas();
    struct Caso {
        const char *campos;
        Valores valores;
        OpcoesLocalizar opcoes;
        qint64 codigo;  // 0: not found
    } casos[] = {
        {"NOME", {"maria"}, {}, 3},
        {"NOME", {"MARIA"}, {}, 0},
        {"NOME", {"MARIA"}, {.semDiferenciarCaixa = true}, 3},
        {"NOME", {"MARI"}, {.chaveParcial = true}, 7},
        {"NOME", {"mari"}, {.semDiferenciarCaixa = true, .chaveParcial = true}, 3},
        {"NOME", {QString::fromUtf8("JOSÉ")}, {.semDiferenciarCaixa = true}, 5},
        {"GRUPO;NOME", {"A", "MARIANA"}, {}, 7},
        {"GRUPO;CODIGO", {"B", 2}, {}, 2},
        {"GRUPO", {Valor()}, {}, 1},
        {"CODIGO", {8}, {}, 0},
    };
    for (const Caso &c : casos) {
        // The trace shows the field list and the first value. A NULL value shows as empty.
        SCOPED_TRACE(c.campos + (" " + c.valores[0].comoTexto().toStdString()));
        // Each case starts from record 6, CODIGO 2, so a miss shows up as the cursor still on 2.
        cds.irPara(6);
        // The search runs from the first row, not from the cursor. That is why partial "mari",
        // ignoring case, finds maria (record 2) before MARIANA (record 5), while case-sensitive
        // "MARI" can only find MARIANA.
        EXPECT_EQ(cds.localizar(c.campos, c.valores, c.opcoes), c.codigo != 0);
        EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), c.codigo != 0 ? c.codigo : 2);
    }
}

TEST(DataSetFiltro, EscondeLinhasDoPercursoEDaContagem)
{
    ClientDataSet cds = pessoas();
    // The filter ignores its dataset argument and reads the captured Campo, which therefore has to
    // reflect whichever row is being tested.
    const Campo grupo = cds.campo("GRUPO");
    cds.definirFiltro([grupo](const ClientDataSet &) { return grupo.comoTexto() == "B"; });
    EXPECT_TRUE(cds.filtrado());
    // Only the B rows count: 5, 9 and 2. The padded A rows and the NULL group are left out.
    EXPECT_EQ(cds.quantidadeRegistros(), 3);
    EXPECT_EQ(codigos(cds), (Codigos{5, 9, 2}));
    EXPECT_FALSE(cds.localizar("CODIGO", 3));  // hidden rows are not found
    cds.definirIndice("CODIGO");
    // Index and filter combine, so the visible rows come out sorted as 2, 5, 9.
    EXPECT_EQ(codigos(cds), (Codigos{2, 5, 9}));

    // A row changed so that the filter rejects it leaves the view when posted.
    cds.primeiro();
    // primeiro() put the cursor on CODIGO 2, the first visible row under the index.
    cds.editar();
    grupo.definir("A");
    cds.gravar();
    EXPECT_EQ(codigos(cds), (Codigos{5, 9}));

    // Without the filter every row returns, still in CODIGO order because the index stays set.
    cds.removerFiltro();
    EXPECT_EQ(cds.quantidadeRegistros(), 6);
    EXPECT_EQ(codigos(cds), (Codigos{1, 2, 3, 5, 7, 9}));
}

TEST(DataSetFiltro, LikeComoNoBanco)
{
    struct Caso {
        const char *texto, *padrao;
        // These are the expected results with and without case. % spans any run, including an
        // empty one, and _ spans exactly one character. The pattern must cover the whole text, so
        // "ab" does not match "abc".
        bool sensivel, insensivel;
    } casos[] = {
        {"MARIA DA SILVA", "%SILVA%", true, true}, {"MARIA DA SILVA", "MARIA%", true, true},
        {"MARIA DA SILVA", "%silva", false, true}, {"3110201", "%01", true, true},
        {"3110201", "31_0%", true, true},          {"abc", "abc", true, true},
        {"abc", "ab", false, false},               {"", "%", true, true},
        {"aXbXc", "%X%X%", true, true},            {"ação", "AÇÃO", false, true},
        {"abcabd", "%abd", true, true},            {"ab", "a_c", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " LIKE " + c.padrao);
        // The default compare is case sensitive. Qt::CaseInsensitive also equates the accented
        // letters in ação and AÇÃO.
        EXPECT_EQ(correspondeLike(QString::fromUtf8(c.texto), QString::fromUtf8(c.padrao)), c.sensivel);
        EXPECT_EQ(correspondeLike(QString::fromUtf8(c.texto), QString::fromUtf8(c.padrao), Qt::CaseInsensitive), c.insensivel);
    }
}

TEST(DataSetFiltro, LinhaGravadaTomaSeuLugarNoIndice)
{
    ClientDataSet cds = pessoas();
    cds.definirIndice("CODIGO");
    // Under the CODIGO index, 9 is found as the last record.
    cds.buscarChave({9});
    cds.editar();
    // Changing the key from 9 to 4 moves the row between 3 and 5 once it is posted.
    cds.campo("CODIGO").definir(4);
    cds.gravar();
    EXPECT_EQ(cds.campo("CODIGO").comoInteiro(), 4);  // the cursor follows the row
    // The order is now 1, 2, 3, 4, 5, 7, so the edited row is record 4.
    EXPECT_EQ(cds.numeroRegistro(), 4);
    // An appended row is also placed by the index, and the cursor moves to it. CODIGO 0 sorts
    // first, so it becomes record 1.
    cds.acrescentarLinha({0, "C", "Zé"});
    EXPECT_EQ(cds.numeroRegistro(), 1);
    EXPECT_EQ(codigos(cds), (Codigos{0, 1, 2, 3, 4, 5, 7}));
}

}  // namespace
