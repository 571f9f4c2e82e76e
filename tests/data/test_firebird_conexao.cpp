// The Firebird client layer against real embedded databases: text in Windows-1252, every
// value kind in both directions, the server's error texts, transactions and prepared
// statements.
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/Comando.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"
#include "support/BaseDeTeste.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Built from UTF-8 so the expected text does not depend on the compiler's source character set;
// its four characters are the reference for the byte counts checked below.
const QString acao = QString::fromUtf8("Ação");

// gtest builds a new fixture for each TEST_F, so each test constructs its own BaseDeTeste, and
// SetUp creates TESTE_TIPOS afresh, leaving every test with an empty table.
class FirebirdTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CRU is declared CHARACTER SET OCTETS so it comes back as Bytes rather than Texto, and
        // TEXTO and BINARIO cover the text and binary blob subtypes.
        base.executar("CREATE TABLE TESTE_TIPOS (ID INTEGER NOT NULL PRIMARY KEY, PEQUENO SMALLINT, GRANDE BIGINT, "
                      "VALOR NUMERIC(15,2), QTD NUMERIC(9,3), TAXA DECIMAL(4,1), REAL_ DOUBLE PRECISION, "
                      "NOME VARCHAR(40), SIGLA CHAR(4), CRU CHAR(3) CHARACTER SET OCTETS, DATA DATE, HORA TIME, "
                      "MOMENTO TIMESTAMP, TEXTO BLOB SUB_TYPE TEXT, BINARIO BLOB SUB_TYPE 0, ATIVO BOOLEAN)");
    }

    // The single value of a one-row, one-column query.
    Valor escalar(const QString &sql, const Valores &parametros = {})
    {
        // Only the first column of the row the dataset is on after consultar is used; extra
        // columns or rows are ignored.
        ClientDataSet cds = ClientDataSet::consultar(base.conexao(), sql, parametros);
        return cds.campo(0).valor();
    }

    // Takes an explicit connection, unlike escalar, so tests can count through a second
    // ConexaoFirebird that sees only committed rows; the table name is pasted into the SQL, not
    // bound as a parameter.
    int contar(ConexaoFirebird &c, const QString &tabela)
    {
        return int(ClientDataSet::consultar(c, "SELECT COUNT(*) FROM " + tabela).campo(0).comoInteiro());
    }

    // Provides the default connection that escalar and most tests use; base.executar runs whole
    // scripts of several statements, while base.conexao().executar runs one statement with
    // parameters.
    BaseDeTeste base;
};

TEST_F(FirebirdTeste, TextoAtravessaEmWin1252PorLiteralEPorParametro)
{
    // Row 1 puts the text inside the SQL itself, so it crosses the connection's code page as part
    // of the statement; row 2 sends the same text as a bound parameter, and both must store the
    // same bytes.
    base.executar("INSERT INTO TESTE_TIPOS (ID, NOME) VALUES (1, 'Ação')");
    base.conexao().executar("INSERT INTO TESTE_TIPOS (ID, NOME) VALUES (?, ?)", {2, acao});

    // Both rows are checked the same way, so a difference between the literal and parameter paths
    // shows up as a failure traced to its id.
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        // OCTET_LENGTH and POSITION run on the server, so they measure the stored bytes: 4 bytes
        // for 4 characters rules out a UTF-8 store, where "ç" and "ã" would take 2 bytes each and
        // BYTES would be 6.
        ClientDataSet cds = ClientDataSet::consultar(
            base.conexao(), "SELECT NOME, OCTET_LENGTH(NOME) AS BYTES, OCTET_LENGTH(SUBSTRING(NOME FROM 2 FOR 1)) AS CEDILHA, "
                            "POSITION('ç' IN NOME) AS ONDE FROM TESTE_TIPOS WHERE ID = ?", {id});
        EXPECT_EQ(cds.campo("NOME").comoTexto(), acao);
        EXPECT_EQ(cds.campo("BYTES").comoInteiro(), 4);    // one byte per character
        EXPECT_EQ(cds.campo("CEDILHA").comoInteiro(), 1);  // "ç" is the single byte 0xE7
        EXPECT_EQ(cds.campo("ONDE").comoInteiro(), 2);
    }
    // A parameter compares as text of the same code page.
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM TESTE_TIPOS WHERE NOME = ?", {acao}).comoInteiro(), 2);
}

TEST_F(FirebirdTeste, CaractereForaDoWin1252ViraInterrogacao)
{
    // The euro sign has a Windows-1252 byte while the check mark and the emoji do not; each
    // character without a byte becomes one '?', the emoji counting once although it is two UTF-16
    // units.
    base.conexao().executar("INSERT INTO TESTE_TIPOS (ID, NOME) VALUES (1, ?)", {QString::fromUtf8("a€b✓c😀")});
    EXPECT_EQ(escalar("SELECT NOME FROM TESTE_TIPOS").comoTexto(), QString::fromUtf8("a€b?c?"));
}

TEST_F(FirebirdTeste, ConexaoSemConjuntoDeCaracteresLeOsBytesDoBanco)
{
    base.executar("INSERT INTO TESTE_TIPOS (ID, NOME, SIGLA) VALUES (1, 'Ação', 'ç')");
    ParametrosConexao p = BaseDeTeste::parametros(base.caminho());
    p.conjuntoCaracteres.clear();  // NONE, as the previous year's connection
    // A second connection to the same file, opened while base's connection stays open.
    ConexaoFirebird semCharset(p);
    ClientDataSet cds = ClientDataSet::consultar(semCharset, "SELECT NOME, SIGLA FROM TESTE_TIPOS");
    // Bytes written through the Win1252 connection are read back as the same text although this
    // connection declares no character set, so the test expects the client layer itself to decode
    // them as Windows-1252.
    EXPECT_EQ(cds.campo("NOME").comoTexto(), acao);
    // SIGLA is CHAR(4), so the single "ç" comes back padded with three blanks.
    EXPECT_EQ(cds.campo("SIGLA").comoTexto(), QString::fromUtf8("ç   "));
}

// Each kind read from a literal, then written through a parameter and read back.
TEST_F(FirebirdTeste, CadaTipoAtravessaNosDoisSentidos)
{
    // Row 1 fills every column from literals: GRANDE holds the largest signed 64-bit value,
    // MOMENTO carries milliseconds, and TEXTO embeds CR LF through ASCII_CHAR so the memo's line
    // break is checked byte for byte.
    base.executar("INSERT INTO TESTE_TIPOS VALUES (1, -7, 9223372036854775807, -1234.5, 0.125, -0.1, 0.1, 'Ação', 'AB', "
                  "'xyz', '2014-01-31', '23:59:58', '2014-02-28 13:14:15.250', 'linha 1' || ASCII_CHAR(13) || "
                  "ASCII_CHAR(10) || 'ção', 'bin', TRUE)");
    // Row 2 leaves every column except ID NULL; it is the target of the UPDATE round trips below.
    base.executar("INSERT INTO TESTE_TIPOS (ID) VALUES (2)");

    // Each case names a column, the TipoCampo the layer must report for it, and row 1's comoTexto
    // in the workstation format, with comma decimals and day/month/year dates.
    struct Caso {
        const char *campo;
        TipoCampo tipo;
        QString texto;
    } casos[] = {
        {"PEQUENO", TipoCampo::Inteiro, "-7"},
        {"GRANDE", TipoCampo::InteiroLongo, "9223372036854775807"},
        {"VALOR", TipoCampo::Decimal, "-1234,5"},
        {"QTD", TipoCampo::Decimal, "0,125"},
        {"TAXA", TipoCampo::Decimal, "-0,1"},
        {"REAL_", TipoCampo::Double, "0,1"},
        {"NOME", TipoCampo::Texto, acao},
        {"SIGLA", TipoCampo::Texto, "AB  "},  // CHAR keeps its padding
        {"CRU", TipoCampo::Bytes, "xyz"},
        {"DATA", TipoCampo::Data, "31/01/2014"},
        {"HORA", TipoCampo::Hora, "23:59:58"},
        {"MOMENTO", TipoCampo::DataHora, "28/02/2014 13:14:15"},
        {"TEXTO", TipoCampo::Memo, QString::fromUtf8("linha 1\r\nção")},
        {"BINARIO", TipoCampo::Bytes, "bin"},
        {"ATIVO", TipoCampo::Logico, "True"},
    };
    // ORDER BY ID makes row 1 first and row 2 second, which the primeiro and proximo calls in the
    // loop rely on.
    ClientDataSet lido = ClientDataSet::consultar(base.conexao(), "SELECT * FROM TESTE_TIPOS ORDER BY ID");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        // The Campo is taken once and follows the dataset's current row: the same object reads row
        // 1 after primeiro and row 2 after proximo.
        const Campo campo = lido.campo(c.campo);
        EXPECT_EQ(campo.tipo(), c.tipo);
        lido.primeiro();
        EXPECT_EQ(campo.comoTexto(), c.texto);
        // Captured while on row 1 so it can be written back to row 2.
        const Valor valor = campo.valor();
        lido.proximo();
        EXPECT_TRUE(campo.nulo());  // row 2: NULL stays NULL, not zero or empty
        EXPECT_EQ(campo.comoTexto(), QString());

        // The column name goes in through arg and the value as a parameter; writing row 1's Valor
        // and reading it back must compare equal, then writing a null Valor must clear the column
        // again.
        base.conexao().executar(QStringLiteral("UPDATE TESTE_TIPOS SET %1 = ? WHERE ID = 2").arg(c.campo), {valor});
        EXPECT_EQ(escalar(QStringLiteral("SELECT %1 FROM TESTE_TIPOS WHERE ID = 2").arg(c.campo)), valor);
        base.conexao().executar(QStringLiteral("UPDATE TESTE_TIPOS SET %1 = ? WHERE ID = 2").arg(c.campo), {Valor()});
        EXPECT_TRUE(escalar(QStringLiteral("SELECT %1 FROM TESTE_TIPOS WHERE ID = 2").arg(c.campo)).ehNulo());
    }
    lido.primeiro();
    // comoTexto of MOMENTO shows only whole seconds, so the 250 ms are checked on the date-time
    // itself.
    EXPECT_EQ(lido.campo("MOMENTO").comoDataHora().time().msec(), 250);
    // -1234,5 at scale 2 is -123450 hundredths.
    EXPECT_EQ(lido.campo("VALOR").comoDecimal(), Decimal(-123450, 2));
}

TEST_F(FirebirdTeste, NumericoEhExatoSemPassarPorPontoFlutuante)
{
    // Each expression is compared both as text and as Decimal; 0,1 + 0,2 is exactly 0,3 only when
    // the values are added as scaled integers rather than as doubles.
    struct Caso {
        const char *expressao;
        QString texto;
        Decimal valor;
    } casos[] = {
        {"CAST(0.1 AS NUMERIC(15,2)) + CAST(0.2 AS NUMERIC(15,2))", "0,3", Decimal(30, 2)},
        {"CAST(-0.01 AS NUMERIC(15,2))", "-0,01", Decimal(-1, 2)},
        {"CAST(100 AS NUMERIC(15,2))", "100", Decimal(10000, 2)},
        {"CAST(9999999999999.99 AS NUMERIC(15,2))", "9999999999999,99", Decimal(999999999999999, 2)},
        {"CAST(1234.5 AS NUMERIC(4,1))", "1234,5", Decimal(12345, 1)},  // stored as SMALLINT
        {"CAST(0.35 AS NUMERIC(9,2)) * 3", "1,05", Decimal(105, 2)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.expressao);
        // RDB$DATABASE has one row, so each expression yields a single value.
        ClientDataSet cds = ClientDataSet::consultar(base.conexao(), QStringLiteral("SELECT %1 AS V FROM RDB$DATABASE").arg(c.expressao));
        // The type must be Decimal whatever integer width the server stores the NUMERIC in.
        EXPECT_EQ(cds.campo("V").tipo(), TipoCampo::Decimal);
        EXPECT_EQ(cds.campo("V").comoTexto(), c.texto);
        EXPECT_EQ(cds.campo("V").comoDecimal(), c.valor);
    }
    // A Decimal parameter arrives exactly as well.
    base.conexao().executar("INSERT INTO TESTE_TIPOS (ID, VALOR) VALUES (1, ?)", {Decimal(10, 2) + Decimal(20, 2)});
    // Comparing with the literal 0.30 on the server checks the stored number, not its text:
    // Decimal(10,2) + Decimal(20,2) is 30 hundredths.
    EXPECT_EQ(escalar("SELECT COUNT(*) FROM TESTE_TIPOS WHERE VALOR = 0.30").comoInteiro(), 1);
}

TEST_F(FirebirdTeste, ErrosTrazemOTextoDoServidor)
{
    // One script creates a parent table, a child with a foreign key and a unique index, and seeds
    // NOME 'A' so that the second case collides with it.
    base.executar("CREATE TABLE TESTE_PAI (ID INTEGER NOT NULL, CONSTRAINT PK_TESTE_PAI PRIMARY KEY (ID));"
                  "CREATE TABLE TESTE_NOTA (ID INTEGER NOT NULL, PAI INTEGER, NOME VARCHAR(10),"
                  "  CONSTRAINT FK_TESTE_NOTA_1 FOREIGN KEY (PAI) REFERENCES TESTE_PAI (ID));"
                  "CREATE UNIQUE INDEX UQ_TESTE_NOTA_NOME ON TESTE_NOTA (NOME);"
                  "INSERT INTO TESTE_NOTA (ID, NOME) VALUES (1, 'A')");
    // Each case pairs a statement with a fragment of the server's message and the sqlcode the
    // exception must report.
    struct Caso {
        const char *sql;
        const char *trecho;
        int sqlcode;
    } casos[] = {
        {"INSERT INTO TESTE_NOTA (ID, PAI) VALUES (2, 99)",
         "violation of FOREIGN KEY constraint \"FK_TESTE_NOTA_1\" on table \"TESTE_NOTA\"", -530},
        {"INSERT INTO TESTE_NOTA (ID, NOME) VALUES (3, 'A')", "unique index \"UQ_TESTE_NOTA_NOME\"", -803},
        {"UPDATE TESTE_NOTA SET NAOEXISTE = 1", "Column unknown\nNAOEXISTE", -206},
        {"INSERT INTO TESTE_NOTA (ID) VALUES (NULL)", "validation error for column \"TESTE_NOTA\".\"ID\"", -625},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            base.conexao().executar(c.sql);
            // ADD_FAILURE records the failure without leaving the loop, so a statement that
            // unexpectedly succeeds does not stop the other cases.
            ADD_FAILURE() << "no error";
        } catch (const ErroFirebird &e) {
            // e.what() is streamed only when the check fails, to show the full text.
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.trecho))) << e.what();
            EXPECT_EQ(e.sqlcode(), c.sqlcode);
            EXPECT_NE(e.codigoGds(), 0);
            // The exception keeps the failing statement's SQL text unchanged.
            EXPECT_EQ(e.sql(), c.sql);
        }
    }
}

TEST_F(FirebirdTeste, ForaDeTransacaoCadaComandoSeConfirmaSozinho)
{
    // A second connection sees only committed rows, so it shows whether each statement was
    // committed on its own.
    ConexaoFirebird outra(BaseDeTeste::parametros(base.caminho()));
    base.conexao().executar("INSERT INTO TESTE_TIPOS (ID) VALUES (1)");
    EXPECT_EQ(contar(outra, "TESTE_TIPOS"), 1);
    // A Comando prepared outside a transaction also commits each of its executions.
    Comando atualizar(base.conexao(), "UPDATE TESTE_TIPOS SET NOME = ? WHERE ID = ?");
    atualizar.executar({"x", 1});
    EXPECT_EQ(atualizar.linhasAfetadas(), 1);
    EXPECT_EQ(ClientDataSet::consultar(outra, "SELECT NOME FROM TESTE_TIPOS").campo(0).comoTexto(), "x");
    // A later failure does not undo the earlier statement.
    EXPECT_THROW(base.conexao().executar("INSERT INTO TESTE_TIPOS (ID) VALUES (1)"), ErroFirebird);
    EXPECT_EQ(contar(outra, "TESTE_TIPOS"), 1);
}

TEST_F(FirebirdTeste, TransacaoDesfeitaAoSairDoEscopoEConfirmadaQuandoPedido)
{
    ConexaoFirebird &c = base.conexao();
    ConexaoFirebird outra(BaseDeTeste::parametros(base.caminho()));
    {
        // While t lives, both c.executar and a new Comando on c run inside it.
        Transacao t(c);
        c.executar("INSERT INTO TESTE_TIPOS (ID) VALUES (1)");
        Comando(c, "INSERT INTO TESTE_TIPOS (ID) VALUES (?)").executar({2});
        EXPECT_EQ(contar(c, "TESTE_TIPOS"), 2);      // the transaction sees its own work
        EXPECT_EQ(contar(outra, "TESTE_TIPOS"), 0);  // nobody else does yet
        // A connection holds only one transaction: opening a second one while the first is active
        // throws Erro.
        EXPECT_THROW(Transacao segunda(c), Erro);
    }
    // Leaving the block without confirmar rolled back both inserts and cleared the connection's
    // active transaction.
    EXPECT_EQ(contar(outra, "TESTE_TIPOS"), 0);
    EXPECT_EQ(c.transacaoAtiva(), nullptr);
    {
        Transacao t(c);
        c.executar("INSERT INTO TESTE_TIPOS (ID) VALUES (3)");
        // confirmar commits and ends the transaction, so the destructor at the end of the block
        // has nothing to roll back.
        t.confirmar();
        EXPECT_FALSE(t.ativa());
    }
    // Only ID 3, from the confirmed block, remains.
    EXPECT_EQ(contar(outra, "TESTE_TIPOS"), 1);
}

TEST_F(FirebirdTeste, ComandoPreparadoExecutadoMuitasVezesNaMesmaTransacao)
{
    ConexaoFirebird &c = base.conexao();
    // inserir is prepared before t is opened, yet its executions are committed by t.confirmar
    // below.
    Comando inserir(c, "INSERT INTO TESTE_TIPOS (ID, VALOR, NOME) VALUES (?, ?, ?)");
    Transacao t(c);
    // 2000 executions of one prepared statement; Decimal(i, 2) puts i hundredths in VALOR, from
    // 0,01 up to 20,00.
    for (int i = 1; i <= 2000; ++i)
        inserir.executar({i, Decimal(i, 2), QStringLiteral("n%1").arg(i)});
    Comando numerar(c, "UPDATE TESTE_TIPOS SET PEQUENO = ? WHERE ID = ?");
    numerar.executar({7, 10});
    EXPECT_EQ(numerar.linhasAfetadas(), 1);
    t.confirmar();
    ClientDataSet soma = ClientDataSet::consultar(c, "SELECT COUNT(*) AS N, SUM(VALOR) AS S FROM TESTE_TIPOS");
    EXPECT_EQ(soma.campo("N").comoInteiro(), 2000);
    // 2000 × 2001 / 2 = 2001000 hundredths, which is 20010; comoTexto leaves out the ",00".
    EXPECT_EQ(soma.campo("S").comoTexto(), "20010");  // 0,01 + ... + 20,00
    // executar returns the number of affected rows: IDs 1001 to 2000.
    EXPECT_EQ(c.executar("DELETE FROM TESTE_TIPOS WHERE ID > ?", {1000}), 1000);
}

TEST_F(FirebirdTeste, ConsultaPreparadaReabertaComOutrosParametros)
{
    base.executar("INSERT INTO TESTE_TIPOS (ID, NOME) VALUES (1, 'um'); INSERT INTO TESTE_TIPOS (ID, NOME) VALUES (2, 'dois')");
    Comando consulta(base.conexao(), "SELECT NOME FROM TESTE_TIPOS WHERE ID = ?");
    // One dataset is reopened for each id, so abrir must replace the previous result.
    ClientDataSet cds;
    // ID 3 has no row, and the test expects empty text from NOME in that case.
    for (auto [id, nome] : {std::pair{1, "um"}, std::pair{2, "dois"}, std::pair{3, ""}}) {
        cds.abrir(consulta, {id});
        EXPECT_EQ(cds.campo("NOME").comoTexto(), nome);
    }
}

TEST_F(FirebirdTeste, ConsultaComMuitasColunasEParametros)
{
    QStringList colunas;
    Valores parametros;
    for (int i = 1; i <= 40; ++i) {
        // Column i adds its own parameter i*100 to i, so C1 is 101 and C40 is 4040, which shows
        // each parameter reaches the right column.
        colunas << QStringLiteral("CAST(? AS INTEGER) + %1 AS C%1").arg(i);
        parametros.push_back(i * 100);
    }
    ClientDataSet cds = ClientDataSet::consultar(base.conexao(), "SELECT " + colunas.join(", ") + " FROM RDB$DATABASE", parametros);
    ASSERT_EQ(cds.quantidadeCampos(), 40);
    EXPECT_EQ(cds.campo("C40").comoInteiro(), 4040);
    EXPECT_EQ(cds.campo("C1").comoInteiro(), 101);
}

TEST_F(FirebirdTeste, ScriptComSetTermCriaGatilho)
{
    // The terminator is switched to ^ so the ';' in the trigger body does not split it, then
    // switched back; the two inserts give no ID, so the trigger numbers them 1 and 2.
    base.executar("CREATE GENERATOR GEN_TESTE_TIPOS;\n"
                  "SET TERM ^ ;\n"
                  "CREATE TRIGGER TESTE_TIPOS_BI FOR TESTE_TIPOS BEFORE INSERT AS BEGIN\n"
                  "  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_TESTE_TIPOS, 1); -- a ';' inside the body\n"
                  "END^\n"
                  "SET TERM ; ^\n"
                  "/* two rows */ INSERT INTO TESTE_TIPOS (NOME) VALUES ('a;b'); INSERT INTO TESTE_TIPOS (NOME) VALUES ('c');\n");
    EXPECT_EQ(escalar("SELECT MAX(ID) FROM TESTE_TIPOS").comoInteiro(), 2);
    // The ';' inside the quoted 'a;b' must not split the INSERT.
    EXPECT_EQ(escalar("SELECT NOME FROM TESTE_TIPOS WHERE ID = 1").comoTexto(), "a;b");
    base.conexao().executar("SET GENERATOR GEN_TESTE_TIPOS TO 10");
    // GEN_ID with a step of 0 reads the generator's current value without advancing it.
    EXPECT_EQ(escalar("SELECT GEN_ID(GEN_TESTE_TIPOS, 0) FROM RDB$DATABASE").comoInteiro(), 10);
}

TEST_F(FirebirdTeste, VersaoDaEstruturaEmDisco)
{
    // The fixture database is expected in on-disk structure 12.0, and texto joins the major and
    // minor numbers with a dot.
    const VersaoOds v = base.conexao().versaoOds();
    EXPECT_EQ(v.maior, 12);
    EXPECT_EQ(v.menor, 0);
    EXPECT_EQ(v.texto(), "12.0");
}

TEST_F(FirebirdTeste, PassoAntesDeConectarDefineOsParametros)
{
    // Created without parameters; the callback set below supplies them before each connect.
    ConexaoFirebird c;
    int chamadas = 0;
    c.definirAntesDeConectar([&](ConexaoFirebird &conexao) {
        ++chamadas;
        conexao.definirParametros(BaseDeTeste::parametros(base.caminho(BaseDeTeste::Banco::AnoAnterior)));
    });
    EXPECT_EQ(contar(c, "RDB$DATABASE"), 1);  // connects on first use
    EXPECT_TRUE(c.conectado());
    // Changing the parameters while connected throws Erro.
    EXPECT_THROW(c.definirParametros({}), Erro);
    c.desconectar();
    c.conectar();
    // The callback ran once for the implicit connect on first use and once for the explicit
    // conectar after desconectar.
    EXPECT_EQ(chamadas, 2);
}

TEST(Firebird, BibliotecaAusenteEhUmErroProprio)
{
    ParametrosConexao p;
    p.bibliotecaCliente = "libnaoexiste_fbclient.so";
    p.banco = "/tmp/nada.fdb";
    ConexaoFirebird c(p);
    // A client library that cannot be loaded raises ErroBibliotecaCliente, a type of its own, and
    // leaves the connection closed.
    EXPECT_THROW(c.conectar(), ErroBibliotecaCliente);
    EXPECT_FALSE(c.conectado());
}

TEST(Firebird, BancoInexistenteEhErroDoServidor)
{
    // A missing database file is reported as ErroFirebird carrying a non-empty message, and the
    // connection stays closed.
    ConexaoFirebird c(BaseDeTeste::parametros("/tmp/varquel_nao_existe/VORN2014.FDB"));
    try {
        c.conectar();
        ADD_FAILURE() << "attached";
    } catch (const ErroFirebird &e) {
        EXPECT_FALSE(e.mensagem().isEmpty());
    }
    EXPECT_FALSE(c.conectado());
}

}  // namespace
