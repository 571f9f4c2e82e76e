// The data module on a fixture installation: connections and their before-connect steps, the
// shared datasets, the month lock, the version name and the send month of procurements.
#include "data/firebird/ErroFirebird.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so a new BaseDeTeste installation and InteracaoGravada
// recorder; SetUp seeds the client row and TearDown drops the data module, so DM() in each test
// starts with no connection.
class ModuloDados : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The single CADCLI row that the connection test reads back and whose TRAVADIARIO the
        // month-lock cases overwrite; MEXER '2014' matches the year of the installation's database
        // paths.
        base.executar("INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER) VALUES ('MUNICÍPIO DE TESTE', 'RUA A', "
                      "'76.123.456/0001-00', '2014')");
    }
    // Dropping the module here makes the next test's DM() build it anew, which the first test
    // relies on when it expects no connection before the first use.
    void TearDown() override { encerrarDM(); }

    // The installation under test (folders, ini keys, databases); tests change ini keys before the
    // first DM() call opens anything.
    BaseDeTeste base;
    // Records each box with its title, text and icon, and any shutdown request, in place of
    // showing them.
    InteracaoGravada interacaoGravada;
};

// Reopening a dataset is what connects: for year 2014 the database is the base folder plus
// ARQ2014/VORN2014.FDB, and VarLocalServidor is the VARQUEL2014/ folder, which must exist
// afterwards.
TEST_F(ModuloDados, ConexaoDoExercicioAbreAoPrimeiroUsoECriaAPastaDosArquivos)
{
    EXPECT_FALSE(DM().Conexao.conectado());
    DM().CdsCliente.reabrir();
    EXPECT_TRUE(DM().Conexao.conectado());
    EXPECT_EQ(DM().CdsCliente.campo("CLNT1").comoTexto(), "MUNICÍPIO DE TESTE");
    EXPECT_EQ(DM().Conexao.parametros().banco, base.pasta() + "ARQ2014/VORN2014.FDB");
    EXPECT_EQ(DM().VarLocalServidor, base.pasta() + "VARQUEL2014/");
    EXPECT_TRUE(QDir(DM().VarLocalServidor).exists());
}

TEST_F(ModuloDados, BibliotecaClienteEmBrancoUsaAPadrao)
{
    // Three blanks count as no library at all, so the default client library name is used.
    base.definirIni("DLL", "   ");
    DM().CdsCliente.reabrir();
    EXPECT_EQ(DM().Conexao.parametros().bibliotecaCliente, "libfbclient.so.2");
}

// The exception still leaves reabrir, after exactly one box titled "Erro na Base de Dados" whose
// first line, ended by CR, names the missing library, followed by a pointer to the DLL key and a
// detail line, and a shutdown request.
TEST_F(ModuloDados, BibliotecaClienteAusenteAvisaEEncerra)
{
    base.definirIni("DLL", "libnaoexiste.so");
    EXPECT_THROW(DM().CdsCliente.reabrir(), Erro);
    ASSERT_EQ(interacaoGravada.gravadas.size(), 1);
    EXPECT_EQ(interacaoGravada.gravadas[0].titulo, "Erro na Base de Dados");
    const QString texto = interacaoGravada.gravadas[0].texto;
    EXPECT_TRUE(texto.startsWith("A biblioteca cliente do Firebird não foi encontrada: libnaoexiste.so.\r"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("chave DLL da seção [VORN] do VORN.INI")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Detalhe: libnaoexiste.so")) << texto.toStdString();
    EXPECT_TRUE(interacaoGravada.encerramentoPedido);
}

TEST_F(ModuloDados, ConexaoAnteriorAbreOBancoDoAnoAnterior)
{
    // The row goes into the previous-year database, so reading 2013 back shows CdsAux_Ant runs on
    // ConexaoAnt, whose file is ARQ2013/VORN2013.FDB.
    base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('ANTERIOR', '2013')", BaseDeTeste::Banco::AnoAnterior);
    DM().CdsAux_Ant.abrir("SELECT MEXER FROM CADCLI");
    EXPECT_EQ(DM().CdsAux_Ant.campo("MEXER").comoTexto(), "2013");
    EXPECT_EQ(DM().ConexaoAnt.parametros().banco, base.pasta() + "ARQ2013/VORN2013.FDB");
}

TEST_F(ModuloDados, PlanoDeContasAbreNaPastaTabdef)
{
    // Seeds the plan database; the dataset exposes the EVENTO column under the field name
    // EVENTOENTIDADE.
    base.executar("INSERT INTO EVENTO (EVENTO, EVENTO_TCE, CODIGOAUDESP, UF, ANO) VALUES ('1001', '10010001', "
                  "'1001001', 'PR', 2014)",
                  BaseDeTeste::Banco::Pcasp);
    DM().CdsEvento_PCASP.reabrir();
    ASSERT_EQ(DM().CdsEvento_PCASP.quantidadeRegistros(), 1);
    EXPECT_EQ(DM().CdsEvento_PCASP.campo("EVENTOENTIDADE").comoTexto(), "1001");
}

TEST_F(ModuloDados, PlanoDeContasAusenteAvisaEEncerra)
{
    // The plan database file is deleted before first use, so opening fails with one fixed message
    // naming TCE_PCASP.FDB, an exception and a shutdown request.
    QFile::remove(base.caminho(BaseDeTeste::Banco::Pcasp));
    EXPECT_THROW(DM().CdsEvento_PCASP.reabrir(), Erro);
    ASSERT_EQ(interacaoGravada.gravadas.size(), 1);
    EXPECT_EQ(interacaoGravada.gravadas[0].texto,
              "Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado.");
    EXPECT_TRUE(interacaoGravada.encerramentoPedido);
}

TEST_F(ModuloDados, AnoErradoNaoAbreEDizPorque)
{
    // With Ano set to 2099 there is no VORN2099.FDB; reabrir must throw ErroFirebird naming that
    // file, and FAIL marks a call that returns normally.
    base.definirIni("Ano", "2099");
    try {
        DM().CdsCliente.reabrir();
        FAIL() << "a base de 2099 não existe";
    } catch (const ErroFirebird &e) {
        EXPECT_TRUE(e.mensagem().contains("VORN2099.FDB")) << e.mensagem().toStdString();
    }
}

TEST_F(ModuloDados, AutorizadoresComCpfSemPontuacao)
{
    // The stored CPF keeps its dots and dash; the dataset field must give the digits alone,
    // 12345678909.
    base.executar("INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, CPF) VALUES ('10', '001', '01', "
                  "'123.456.789-09')");
    DM().CdsTabAutorizador.reabrir();
    EXPECT_EQ(DM().CdsTabAutorizador.campo("CPF").comoTexto(), "12345678909");
}

TEST_F(ModuloDados, StatusConexaoResponde)
{
    // Checks whether a database file can be connected without showing any box: true for the plan
    // database, false for a missing file.
    EXPECT_TRUE(StatusConexao("TCE_PCASP.FDB", "TD"));
    EXPECT_FALSE(StatusConexao("NAOEXISTE.FDB", "TD"));
    EXPECT_TRUE(interacaoGravada.gravadas.isEmpty());
}

TEST_F(ModuloDados, VersaoDoFirebird)
{
    // The fixture server reports ODS 12.0; the table maps each ODS string to the name shown, for
    // example 11.2 to FireBird 2.5.
    EXPECT_EQ(DM().VERSAO_FIREBIRD(), "FireBird OSD 12.0");
    const std::pair<const char *, const char *> casos[] = {
        {"10.0", "FireBird 1.0"}, {"10.1", "FireBird 1.5"}, {"11.0", "FireBird 2.0"},
        {"11.1", "FireBird 2.1"}, {"11.2", "FireBird 2.5"}, {"12.0", "FireBird OSD 12.0"},
    };
    for (const auto &[ods, nome] : casos)
        EXPECT_EQ(nomeVersaoFirebird(ods), nome) << ods;
}

// ---------------------------------------------------------------- month lock

struct CasoTrava {
    // Pasted after "TRAVADIARIO = " in the UPDATE, so a date needs its quotes.
    const char *travadiario;  // SQL literal or NULL
    const char *idpessoa;
    const char *mes;
    const char *mexer;
    // Expected result of TRAVA_ENTIDADE; every locked case in the table also expects a box.
    bool travado;
    const char *mensagem;  // "" when none
};

TEST_F(ModuloDados, TravaEntidade)
{
    const char *fechado = "Mês já fechado ou enviado ao TCE!!!";
    const char *interno = "Mês já fechado ou enviado ao TCE!!!\rTravado internamente no módulo Varquel para evitar "
                          "conflito de código sequêncial";
    // With TRAVADIARIO 2014-03-31, months 02 and 03 of 2014 are locked and 04 is free; with NULL,
    // entity 9875 is locked internally only for May 2013, and June 2013 becomes locked once the
    // date is 2013-07-31.
    const CasoTrava casos[] = {
        {"'2014-03-31'", "1001", "03", "2014", true, fechado},
        {"'2014-03-31'", "1001", "02", "2014", true, fechado},
        {"'2014-03-31'", "1001", "04", "2014", false, ""},
        {"NULL", "1001", "01", "2014", false, ""},
        {"NULL", "1001", "12", "2014", false, ""},
        {"NULL", "9875", "05", "2013", true, interno},
        {"NULL", "9875", "06", "2013", false, ""},
        {"'2013-07-31'", "9875", "06", "2013", true, fechado},
        {"NULL", "9875", "05", "2014", false, ""},
    };
    for (const CasoTrava &c : casos) {
        SCOPED_TRACE(std::string(c.travadiario) + " " + c.idpessoa + " " + c.mes + " " + c.mexer);
        // Changed through the module's own qrAtualiza so the lock reads this case's value; the
        // UPDATE has no WHERE and hits the single seeded row.
        DM().qrAtualiza.executar(QStringLiteral("UPDATE CADCLI SET TRAVADIARIO = ") + c.travadiario);
        // Drops earlier cases' boxes so the checks below cover this call alone.
        interacaoGravada.gravadas.clear();
        EXPECT_EQ(DM().TRAVA_ENTIDADE(c.idpessoa, c.mes, c.mexer), c.travado);
        // A non-empty message means exactly one error box titled "Procedimento Bloqueado"; an
        // empty one means no box at all.
        if (*c.mensagem) {
            ASSERT_EQ(interacaoGravada.gravadas.size(), 1);
            EXPECT_EQ(interacaoGravada.gravadas[0].titulo, "Procedimento Bloqueado");
            EXPECT_EQ(interacaoGravada.gravadas[0].texto, c.mensagem);
            EXPECT_EQ(interacaoGravada.gravadas[0].icone, Icone::Erro);
        } else {
            EXPECT_TRUE(interacaoGravada.gravadas.isEmpty());
        }
    }
}

// ---------------------------------------------------------------- send month of procurements

TEST(EnvioTCE, NormalizaOuRecusa)
{
    // Blank input gives a null QString, 1 to 12 are trimmed and padded to two digits (" 3 " gives
    // "03"), and anything else, such as 0, 13, negative or non-numeric, gives nullopt.
    const std::pair<const char *, std::optional<QString>> casos[] = {
        {"", QString()}, {"   ", QString()}, {"7", QStringLiteral("07")}, {"07", QStringLiteral("07")},
        {"12", QStringLiteral("12")}, {" 3 ", QStringLiteral("03")}, {"13", std::nullopt}, {"0", std::nullopt},
        {"00", std::nullopt}, {"x", std::nullopt}, {"-1", std::nullopt},
    };
    for (const auto &[digitado, esperado] : casos)
        EXPECT_EQ(normalizarEnvioTCE(digitado), esperado) << digitado;
}

TEST_F(ModuloDados, MesDeEnvioDaLicitacaoGravadoNaHoraOuRecusado)
{
    // ENVIOTCE starts empty; the dataset shows MODLIC 'PP01' and COMP '3' as descriptive texts.
    base.executar("INSERT INTO CADLIC (NUMLIC, PROCLIC, ANO, MODLIC, ENVIOTCE, DATAE, EMPRESA, COMP) "
                  "VALUES (1, '001/2014', 2014, 'PP01', '', '2014-03-10', 1, '3')");
    auto &cds = DM().cdsLicitacaoEnvioMes;
    cds.reabrir();
    ASSERT_EQ(cds.quantidadeRegistros(), 1);
    // On failure the message prints the field's UTF-8 bytes in hex.
    EXPECT_EQ(cds.campo("MODALIDADE").comoTexto().trimmed(), QStringLiteral("PREGÃO PRESENCIAL")) << cds.campo("MODALIDADE").comoTexto().toUtf8().toHex().toStdString();
    EXPECT_EQ(cds.campo("COMP").comoTexto().trimmed(), "Homologada");

    cds.editar();
    cds.campo("ENVIOTCE").definir(QStringLiteral("13"));
    // 13 is refused: the save returns false and the one message states the 1 to 12 range.
    EXPECT_FALSE(DM().gravarLicitacaoEnvioMes());
    EXPECT_EQ(interacaoGravada.textos(), QStringList{"O Mês deve ser entre 1 e 12"});

    // The record is put back into edit before the second value.
    cds.editar();
    cds.campo("ENVIOTCE").definir(QStringLiteral("7"));
    EXPECT_TRUE(DM().gravarLicitacaoEnvioMes());
    // Read back on the fixture's own connection, so "07" shows that the padded value reached the
    // database.
    auto gravado = ClientDataSet::consultar(base.conexao(), "SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1");
    EXPECT_EQ(gravado.campo("ENVIOTCE").comoTexto(), "07");
}

// ---------------------------------------------------------------- entities through TD

TEST_F(ModuloDados, FalhaAoGravarEntidadeVaiAoTradutorDeErros)
{
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA')");
    auto &cds = DM().CdsEntidade;
    cds.reabrir();
    cds.editar();
    cds.campo("EMPRESA").definir(2);  // duplicate key: the server refuses it
    cds.gravar();
    DM().TD.iniciar();
    // Inside a TD transaction, applying the entity's pending change is expected to report 1, the
    // server's refusal reaches the error translator as a primary-key box, and the change is still
    // pending afterwards.
    EXPECT_EQ(DM().aplicarEntidade(1), 1);
    // Ends the transaction the test started.
    DM().TD.desfazer();
    ASSERT_FALSE(interacaoGravada.gravadas.isEmpty());
    EXPECT_TRUE(interacaoGravada.gravadas[0].texto.contains("Violação de Chave Primária"))
        << interacaoGravada.gravadas[0].texto.toStdString();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 1);
}

} // namespace
