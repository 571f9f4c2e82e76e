// Editing a dataset, its change log, and applying the log to a table by key.
#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ErroFirebird.h"
#include "data/firebird/Transacao.h"
#include "support/BaseDeTeste.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Builds a dataset with an integer N and a text T of up to 10 characters, one row per value with T
// holding the value as text; {1, 2, 3} reads back as "1=1 2=2 3=3".
ClientDataSet numeros(std::initializer_list<int> valores)
{
    ClientDataSet cds;
    cds.criar({{.nome = "N", .tipo = TipoCampo::Inteiro}, {.nome = "T", .tipo = TipoCampo::Texto, .tamanho = 10}});
    for (int v : valores)
        cds.acrescentarLinha({v, QString::number(v)});
    // Confirming clears the log the appended rows left, so the tests start with zero changes and
    // these rows count as originals.
    cds.confirmarAlteracoes();
    cds.primeiro();
    return cds;
}

// Walks every row from the first as "N=T" joined by spaces, leaving the cursor at eof; a null T
// shows as nothing, as in "25=".
QString conteudo(ClientDataSet &cds)
{
    QStringList r;
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        r << cds.campo("N").comoTexto() + QLatin1Char('=') + cds.campo("T").comoTexto();
    return r.join(QLatin1Char(' '));
}

TEST(DataSetEdicao, EditarInserirExcluirComRegistroDeAlteracoes)
{
    ClientDataSet cds = numeros({1, 2, 3});
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
    EXPECT_THROW(cds.campo("T").definir("x"), Erro);  // not in an edit

    // irPara(2) lands on the row with N 2, as the later "2=dois" shows.
    cds.irPara(2);
    cds.editar();
    EXPECT_EQ(cds.estado(), ClientDataSet::Estado::Editando);
    cds.campo("T").definir("dois");
    cds.cancelar();
    EXPECT_EQ(cds.campo("T").comoTexto(), "2");
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);

    cds.editar();
    cds.campo("T").definir("dois");
    cds.proximo();  // moving posts the edit
    // The edit was posted on row 2; the cursor is now on row 3, which has no change of its own.
    EXPECT_EQ(cds.alteracaoDaLinhaAtual(), std::nullopt);
    cds.inserir();  // before row 3
    // Only N is set, so T stays null and the row reads "25=".
    cds.campo("N").definir(25);
    cds.gravar();
    EXPECT_EQ(cds.alteracaoDaLinhaAtual(), ClientDataSet::TipoAlteracao::Inserida);
    cds.primeiro();
    cds.excluir();
    EXPECT_EQ(cds.campo("N").comoInteiro(), 2);  // the cursor moves to the next row
    EXPECT_EQ(conteudo(cds), "2=dois 25= 3=3");
    // Three entries: the edit of row 2, the insertion of 25 and the deletion of row 1.
    EXPECT_EQ(cds.quantidadeAlteracoes(), 3);

    // Undoes all three: row 1 comes back in its place, 25 goes and T of row 2 returns to "2".
    cds.cancelarAlteracoes();
    EXPECT_EQ(conteudo(cds), "1=1 2=2 3=3");
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
}

TEST(DataSetEdicao, ExcluirLinhaInseridaNaoDeixaRastroEConfirmarEsvaziaORegistro)
{
    ClientDataSet cds = numeros({1, 2});
    cds.acrescentarLinha({3, "tres"});
    cds.excluir();
    // The appended row was never confirmed, so deleting it drops its insertion from the log
    // instead of logging a deletion.
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
    EXPECT_TRUE(cds.eof());  // the last row was deleted

    cds.primeiro();
    cds.editar();
    cds.campo("N").definir(10);
    cds.gravar();
    cds.editar();
    cds.campo("N").definir(11);
    cds.gravar();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 1);  // one entry per row, keeping the first originals
    cds.confirmarAlteracoes();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
    // After confirmation there is nothing left to undo, so N keeps 11 while T keeps the original
    // "1".
    cds.cancelarAlteracoes();
    EXPECT_EQ(conteudo(cds), "11=1 2=2");

    // esvaziar drops the rows but keeps the two field definitions.
    cds.esvaziar();
    EXPECT_TRUE(cds.vazio());
    EXPECT_EQ(cds.quantidadeCampos(), 2);
}

TEST(DataSetEdicao, LogDeErrosEmMemoriaGuardaAOrdemDeEntrada)
{
    ClientDataSet log;
    log.criar({{.nome = "ARQUIVO", .tipo = TipoCampo::Texto, .tamanho = 50},
               {.nome = "LINHA", .tipo = TipoCampo::Inteiro},
               {.nome = "DESCRICAO", .tipo = TipoCampo::Texto, .tamanho = 5000},
               {.nome = "RESOLVER", .tipo = TipoCampo::Texto, .tamanho = 5000},
               {.nome = "DATA", .tipo = TipoCampo::Data},
               {.nome = "HORA", .tipo = TipoCampo::Hora}});
    // Rows are appended with LINHA 3, 2, 1 and must come back in that order, not sorted.
    for (int i = 3; i > 0; --i)
        log.acrescentarLinha({"Orgao", i, "CPF/CNPJ não informado.", "MÓDULO X\r (Nº 1)", QDate(2014, 2, 1), QTime(9, 0)});
    QStringList linhas;
    for (log.primeiro(); !log.eof(); log.proximo())
        linhas << log.campo("LINHA").comoTexto();
    EXPECT_EQ(linhas, (QStringList{"3", "2", "1"}));
    // A carriage return and non-ASCII characters survive the text field unchanged.
    EXPECT_EQ(log.campo("RESOLVER").comoTexto(), QString::fromUtf8("MÓDULO X\r (Nº 1)"));
    log.esvaziar();
    EXPECT_EQ(log.quantidadeRegistros(), 0);
}

// Each test creates TESTE_PESSOA with the key (TIPODOC, DOC) and three rows, then opens cds on it;
// falhas collects every message handed to aoFalhar.
class AplicarTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        base.executar("CREATE TABLE TESTE_PESSOA (TIPODOC INTEGER NOT NULL, DOC VARCHAR(18) NOT NULL, "
                      "NOME VARCHAR(100) NOT NULL, UF CHAR(2), CONSTRAINT PK_TESTE_PESSOA PRIMARY KEY (TIPODOC, DOC));"
                      "INSERT INTO TESTE_PESSOA VALUES (1, '111', 'Ana', 'PR');"
                      "INSERT INTO TESTE_PESSOA VALUES (1, '222', 'Bruno', 'SC');"
                      "INSERT INTO TESTE_PESSOA VALUES (2, '111', 'Carla', NULL)");
        abrir();
    }

    // An alias and an expression, as the registry screens read it.
    void abrir()
    {
        // DOC is read as DOCUMENTO and GRITO is computed, so applying must write DOCUMENTO back to
        // DOC and leave GRITO out.
        cds.abrir(base.conexao(), "SELECT P.TIPODOC, P.DOC AS DOCUMENTO, P.NOME, P.UF, "
                                  "UPPER(P.NOME) || '!' AS GRITO FROM TESTE_PESSOA P ORDER BY P.TIPODOC, P.DOC");
    }

    QString tabela()
    {
        // Reads the table itself in key order as "TIPODOC/DOC=NOME,UF", leaving out ",UF" when UF
        // is null, for example "2/111=Carla".
        ClientDataSet t = ClientDataSet::consultar(base.conexao(), "SELECT * FROM TESTE_PESSOA ORDER BY TIPODOC, DOC");
        QStringList r;
        for (; !t.eof(); t.proximo())
            r << t.campo("TIPODOC").comoTexto() + "/" + t.campo("DOC").comoTexto() + "=" + t.campo("NOME").comoTexto()
                     + (t.campo("UF").nulo() ? "" : "," + t.campo("UF").comoTexto());
        return r.join(' ');
    }

    void editarNome(const char *documento, int tipo, const QString &nome)
    {
        // Both key fields are needed: DOCUMENTO "111" alone matches both 1/111 and 2/111.
        ASSERT_TRUE(cds.localizar("TIPODOC;DOCUMENTO", {tipo, documento}));
        cds.editar();
        cds.campo("NOME").definir(nome);
        cds.gravar();
    }

    // Per the cases below, a limit of -1 tries every row, 0 stops at the first failure and 1 at
    // the second.
    OpcoesAplicacao opcoes(int limite = -1)
    {
        return {.tabela = "TESTE_PESSOA", .camposChave = "TIPODOC;DOCUMENTO", .limiteErros = limite,
                .aoFalhar = [this](const ErroFirebird &e) { falhas << e.mensagem(); }};
    }

    BaseDeTeste base;
    ClientDataSet cds;
    QStringList falhas;
};

TEST_F(AplicarTeste, CamposDoBancoSaoObrigatoriosAoGravar)
{
    // Required-ness follows the table's NOT NULL columns; a computed column is never required.
    EXPECT_TRUE(cds.campo("NOME").obrigatorio());
    EXPECT_FALSE(cds.campo("UF").obrigatorio());
    EXPECT_FALSE(cds.campo("GRITO").obrigatorio());
    cds.acrescentar();
    cds.campo("TIPODOC").definir(3);
    cds.campo("DOCUMENTO").definir("9");
    try {
        cds.gravar();
        ADD_FAILURE() << "posted";
    } catch (const Erro &e) {
        EXPECT_EQ(e.mensagem(), "Field 'NOME' must have a value");
    }
    // A refused post keeps the insert open for correction; cancelling it leaves the original three
    // rows.
    EXPECT_EQ(cds.estado(), ClientDataSet::Estado::Inserindo);
    cds.cancelar();
    EXPECT_EQ(cds.quantidadeRegistros(), 3);
}

TEST_F(AplicarTeste, AplicaAlteracaoInclusaoEExclusaoPelaChave)
{
    editarNome("222", 1, QString::fromUtf8("Bruno Ação"));
    // A change of the key itself: the row is found by its original key.
    ASSERT_TRUE(cds.localizar("NOME", "Carla"));
    cds.editar();
    cds.campo("DOCUMENTO").definir("333");
    cds.campo("UF").definir("RS");
    cds.gravar();
    // UF is null; the value for GRITO is accepted in memory but never written.
    cds.acrescentarLinha({3, "444", "Dora", Valor(), "ignorada"});  // GRITO is no column of the table
    // Carla's key has moved to 333, so only Ana, 1/111, still has DOCUMENTO 111.
    ASSERT_TRUE(cds.localizar("DOCUMENTO", "111"));
    cds.excluir();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 4);

    // Returns the number of failed rows; the edit, the key change, the insertion and the deletion
    // all reach the table.
    EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes()), 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('\n').toStdString();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
    EXPECT_EQ(tabela(), QString::fromUtf8("1/222=Bruno Ação,SC 2/333=Carla,RS 3/444=Dora"));
    EXPECT_EQ(cds.quantidadeRegistros(), 3);
}

TEST_F(AplicarTeste, LinhaQueFalhaFicaNoRegistroComOTextoDoErro)
{
    editarNome("111", 1, "Ana Maria");
    cds.acrescentarLinha({1, "222", "Duplicada"});  // the key exists already
    editarNome("222", 1, "Bruno Silva");

    // The duplicate fails alone: the edits before and after it are still applied and committed.
    EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes()), 1);
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].contains("violation of PRIMARY or UNIQUE KEY constraint \"PK_TESTE_PESSOA\"")) << falhas[0].toStdString();
    EXPECT_EQ(cds.quantidadeAlteracoes(), 1);  // only the failed row stays
    EXPECT_EQ(tabela(), "1/111=Ana Maria,PR 1/222=Bruno Silva,SC 2/111=Carla");

    // Fixed, it goes through on the next apply.
    cds.localizar("NOME", "Duplicada");
    cds.editar();
    // With a new key, the row that stays in the log applies as an insertion.
    cds.campo("DOCUMENTO").definir("555");
    cds.gravar();
    EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes()), 0);
    EXPECT_EQ(cds.quantidadeAlteracoes(), 0);
}

TEST_F(AplicarTeste, LimiteDeErrosInterrompeEDesfazTudo)
{
    cds.acrescentarLinha({1, "111", "Repetida 1"});
    editarNome("222", 1, "Bruno Silva");
    cds.acrescentarLinha({2, "111", "Repetida 2"});
    const QString antes = tabela();

    struct Caso {
        int limite;
        int erros;
        int falhasInformadas;
        int restantes;
        bool aplicouBruno;
    } casos[] = {
        {0, 1, 1, 3, false},   // stops at the first failure; everything rolled back
        {1, 2, 2, 3, false},   // the second failure is one too many: rolled back as well
        {-1, 2, 2, 2, true},   // tries every row
    };
    // A rollback leaves the log as it was, so each case retries the same three changes; the log
    // holds 1/111, Bruno's edit, then 2/111. With limit 1, 1/111 fails within the limit, Bruno is
    // applied, 2/111 is the second failure and undoes Bruno too. The loop stops once Bruno reaches
    // the table, because the later state differs from antes.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.limite);
        falhas.clear();
        EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes(c.limite)), c.erros);
        EXPECT_EQ(falhas.size(), c.falhasInformadas);
        EXPECT_EQ(cds.quantidadeAlteracoes(), c.restantes);
        EXPECT_EQ(tabela().contains("Bruno Silva"), c.aplicouBruno);
        if (c.aplicouBruno)
            break;
        EXPECT_EQ(tabela(), antes);
    }
}

TEST_F(AplicarTeste, DentroDaTransacaoDoChamadorQuemDecideEleMesmo)
{
    editarNome("111", 1, "Ana Maria");
    {
        // With a transaction open, apply neither commits nor rolls back.
        Transacao t(base.conexao());
        EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes()), 0);
    }  // rolled back by the caller
    EXPECT_EQ(tabela(), "1/111=Ana,PR 1/222=Bruno,SC 2/111=Carla");

    // Ana's entry left the log at the first apply despite the rollback, so only Bruno's edit
    // reaches the table below.
    editarNome("222", 1, "Bruno Silva");
    Transacao t(base.conexao());
    cds.aplicarAlteracoes(base.conexao(), opcoes());
    t.confirmar();
    EXPECT_EQ(tabela(), "1/111=Ana,PR 1/222=Bruno Silva,SC 2/111=Carla");
}

TEST_F(AplicarTeste, LinhaApagadaPorOutroUsuarioEhUmaFalha)
{
    editarNome("111", 2, "Carla Souza");
    base.executar("DELETE FROM TESTE_PESSOA WHERE TIPODOC = 2");
    // An edit of a row deleted outside the dataset counts as a failure and stays in the log.
    EXPECT_EQ(cds.aplicarAlteracoes(base.conexao(), opcoes()), 1);
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_EQ(falhas[0], "Record not found or changed by another user");
    EXPECT_EQ(cds.quantidadeAlteracoes(), 1);
}

TEST_F(AplicarTeste, DataSetEmMemoriaGravaTodosOsCamposENaoEscapaDosNomes)
{
    ClientDataSet memoria;
    memoria.criar({{.nome = "TIPODOC", .tipo = TipoCampo::Inteiro},
                   {.nome = "DOC", .tipo = TipoCampo::Texto, .tamanho = 18},
                   {.nome = "NOME", .tipo = TipoCampo::Texto, .tamanho = 100}});
    // Values with quotes and a comment marker are stored as text, verbatim.
    memoria.acrescentarLinha({5, "1'; DELETE --", "O'Brien"});
    EXPECT_EQ(memoria.aplicarAlteracoes(base.conexao(), {.tabela = "TESTE_PESSOA", .camposChave = "TIPODOC;DOC"}), 0);
    EXPECT_EQ(tabela(), "1/111=Ana,PR 1/222=Bruno,SC 2/111=Carla 5/1'; DELETE --=O'Brien");
    // Applying with no key fields throws instead of writing.
    EXPECT_THROW(memoria.aplicarAlteracoes(base.conexao(), {.tabela = "TESTE_PESSOA"}), Erro);  // no key
}

}  // namespace
