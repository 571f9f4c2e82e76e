// The registry layouts on fixture databases: the bytes of each file, the months and entities
// each one sends, the acts sent once (marked with the run, unmarked when it is cancelled; a
// rerun of the month sends them again),
// the checks that log and still write, and the demo municipality's registry run.
#include "data/modulo/TDM.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "support/InteracaoQueCancela.h"
#include "validation/LogErros.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// One entry of the validation log, as the assertions compare it.
struct Entrada {
    // Layout name as stored in the log's ARQUIVO column, for example "PessoaAM".
    QString arquivo;
    QString descricao;
    // Line of the written file the entry refers to, counted from 1: the second record of PessoaAM
    // is logged with 2.
    int linha;
    // The defaulted comparison checks all three fields, so EXPECT_EQ on whole vectors of entries
    // works without a custom matcher.
    bool operator==(const Entrada &) const = default;
    // Lets gtest print a mismatched entry as "file / description / line" instead of raw bytes.
    friend void PrintTo(const Entrada &e, std::ostream *os)
    {
        *os << e.arquivo.toStdString() << " / " << e.descricao.toStdString() << " / " << e.linha;
    }
};

// `escrever` as one run: the sent marks begin before it and commit after it, unless the run was
// cancelled.
void comoUmaExecucao(GeradorArquivos &g, const std::function<void(GeradorArquivos &)> &escrever)
{
    // The predicate given to iniciarMarcas answers true for any string it is passed.
    g.iniciarMarcas([](const QString &) { return true; });
    escrever(g);
    // A PararProgresso of 1 is the cancelled state: the marks are undone so the acts stay unsent
    // and a later run sends them again; any other value commits them.
    if (g.PararProgresso == 1)
        g.desfazerMarcas();
    else
        g.confirmarMarcas();
}

// Runs the layouts of GERA_CADASTROS in their order, as the monthly run does: stopping between
// two writers once the run is cancelled.
void executarCadastros(GeradorArquivos &g)
{
    // The check comes before each writer, so a cancel raised inside one writer lets it finish its
    // row but keeps every later writer from running; the cancel test expects two rows because of
    // this.
    comoUmaExecucao(g, [](GeradorArquivos &g) {
        for (const EntradaRotina &e : GERA_CADASTROS().escritores) {
            if (g.PararProgresso == 1)
                return;
            // Entries without a writer are skipped rather than called.
            if (e.escritor)
                e.escritor(g);
        }
    });
}

// The executive (entity 1, court code 1001, accountant's mandate 2013-2016) and the chamber
// (entity 2, 1002, mandate ending in 2014); the mandates are kept as years, as the accounting
// database keeps them. Runs of March 2014 for the executive unless a test
// says otherwise; every registry layout selected.
class Cadastros : public ::testing::Test {
protected:
    void SetUp() override
    {
        // MEXER '2014' is the run year the fixtures line up with. The accountant CPFs reappear
        // digits-only in ResponsavelModulo, and the mandate years drive its January start and
        // December end.
        base.executar(
            "INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014');"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CPF_CONT, INIMANDATO_CONT, FIMMANDATO_CONT) "
            "VALUES (1, 'PREFEITURA', '1', '1001', '987.654.321-00', 2013, 2016);"
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, CPF_CONT, INIMANDATO_CONT, FIMMANDATO_CONT) "
            "VALUES (2, 'CÂMARA', '2', '1002', '390.533.447-05', 2011, 2014)");
        // The writers write into this folder, so it is made before any test runs one.
        QDir().mkpath(base.pasta() + "saida");
        // Every layout of GERA_CADASTROS is switched on, so the selection never keeps a writer
        // from producing its file.
        for (const EntradaRotina &e : GERA_CADASTROS().escritores)
            selecao.definir(e.layout, true);
        // The month carries its SQL quotes, as "'03'", as every caller of preparar passes it.
        preparar(gerador, "'03'");
        iniciarPacoteLog();
    }
    void TearDown() override { encerrarDM(); }

    // The defaults are the executive (1001, type 1). IDPESSOA_EXECUTORA is 1001 whichever entity
    // runs, which is why the chamber's LeiAto lines still carry 1001 in their third field.
    void preparar(GeradorArquivos &g, const QString &mes, const QString &entidade = "1001", const QString &tipo = "1")
    {
        g.pasta = base.pasta() + "saida/";
        g.valores.Mexer = "2014";
        g.valores.IDPESSOA = entidade;
        g.valores.IDPESSOA_EXECUTORA = "1001";
        g.valores.TIPO_IDPESSOA = tipo;
        g.valores.mes = mes;
    }

    // A run of its own (a new file list), as pressing "&Gerar Arquivos" again; `escrever`
    // calls the writers.
    void novaExecucao(const QString &mes, const std::function<void(GeradorArquivos &)> &escrever)
    {
        // A fresh generator starts with an empty lstArqs, so figuras reflects only this run.
        GeradorArquivos g(selecao);
        preparar(g, mes);
        // The acts dataset is reopened so this run sees rows inserted by the test and marks left
        // by the previous run, as act 18 inserted just before a run shows.
        DM().CdsLeiAto.reabrir();
        comoUmaExecucao(g, escrever);
        // figuras is replaced, not appended to, on every call.
        figuras.clear();
        for (int i = 0; i < g.lstArqs.quantidade(); ++i)
            figuras.push_back(g.lstArqs.linha(i).figura);
    }

    QByteArray conteudo(const QString &layout) const
    {
        QFile f(base.pasta() + "saida/" + layout + ".txt");
        // A missing file answers "<ausente>", which tells "never written" apart from an empty
        // file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QList<QByteArray> linhas(const QString &layout) const
    {
        // Records end in CR LF, so splitting on LF leaves the CR on each piece and an empty piece
        // at the end; "a\r\nb\r\n" splits into "a\r", "b\r" and "", and dropping the last leaves
        // two lines. That is why single-line expectations end in "\r".
        QList<QByteArray> r = conteudo(layout).split('\n');
        r.removeLast();  // after the last CR LF
        return r;
    }
    // Reads only the fixture's own generator, not one made by novaExecucao, and needs at least one
    // row in its list.
    const LinhaListaArquivos &ultimaLinha() const { return gerador.lstArqs.linha(gerador.lstArqs.quantidade() - 1); }

    // The codes of the acts marked as sent, in order.
    std::vector<int> atosEnviados()
    {
        // The marks are read straight from PR_LEIATO through the base connection, not through a
        // DM() dataset.
        auto cds = ClientDataSet::consultar(base.conexao(),
                                            "SELECT CODIGO FROM PR_LEIATO WHERE ENVIADO_TCE = 'S' ORDER BY CODIGO");
        std::vector<int> r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r.push_back(int(cds.campo("CODIGO").comoInteiro()));
        return r;
    }

    // Reads DM().CdsLogErros from first row to end, in the dataset's own order, mapping each row
    // to an Entrada.
    static std::vector<Entrada> registradas()
    {
        std::vector<Entrada> r;
        ClientDataSet &log = DM().CdsLogErros;
        for (log.primeiro(); !log.eof(); log.proximo())
            r.push_back({log.campo("ARQUIVO").comoTexto(), log.campo("DESCRICAO").comoTexto(),
                         int(log.campo("LINHA").comoInteiro())});
        return r;
    }

    BaseDeTeste base;
    InteracaoGravada interacaoGravada;
    SelecaoPorNome selecao;
    // Members are built in declaration order, so selecao exists before gerador takes it.
    GeradorArquivos gerador{selecao};
    std::vector<FiguraArquivo> figuras;  // of the last novaExecucao, one per layout asked for
};

// ---------------------------------------------------------------- persons

TEST_F(Cadastros, PessoasComDocumentoSemPontuacaoCepEMunicipio)
{
    struct Caso {
        const char *descricao;
        const char *valores;  // TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP
        // The expected bytes of each case are concatenated in insertion order, so the file must
        // keep that order.
        QByteArray linha;     // empty: not sent
    };
    // Field order is type, document, name, address, CEP, IBGE, UF. Punctuation leaves document and
    // CEP, and CEP keeps eight digits ('859000123' gives 85900012). IBGE drops its first two
    // digits and is left-padded to five: '4127700' gives 27700, '41277' gives 00277. Accented
    // letters come out as single bytes, Ã as \xC3.
    const Caso casos[] = {
        {"CPF com pontuação", "2, '123.456.789-09', 'JOÃO DA SILVA', 'RUA A, 10', '4127700', 'PR', '85900-000'",
         "02|12345678909|JO\xC3O DA SILVA|RUA A, 10|85900000|27700|PR|\r\n"},
        {"CNPJ com pontuação", "3, '76.123.456/0001-00', 'PAPELARIA LTDA', 'AV. B, 5', '4127700', 'PR', '85900-010'",
         "03|76123456000100|PAPELARIA LTDA|AV. B, 5|85900010|27700|PR|\r\n"},
        {"CEP com mais de oito dígitos", "2, '529.982.247-25', 'LUÍZA', 'RUA C', '4127700', 'PR', '859000123'",
         "02|52998224725|LU\xCDZA|RUA C|85900012|27700|PR|\r\n"},
        {"IBGE curto", "2, '111.444.777-35', 'ANTÔNIO', 'RUA D', '41277', 'PR', '85.900000'",
         "02|11144477735|ANT\xD4NIO|RUA D|85900000|00277|PR|\r\n"},
        {"outro tipo de documento", "1, '12345', 'OUTRO', 'RUA E', '4127700', 'PR', '85900000'", ""},
    };
    QByteArray esperado;
    for (const Caso &c : casos) {
        base.executar(QString("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP) VALUES (%1)")
                          .arg(c.valores));
        esperado += c.linha;
    }
    PessoaAM(gerador);
    EXPECT_EQ(conteudo("PessoaAM"), esperado);
    EXPECT_EQ(ultimaLinha().tipoArquivo, "Cadastros");
    // Five rows are inserted but type 1 is filtered out, so the row count is "4", kept as text.
    EXPECT_EQ(ultimaLinha().linhas, "4");
    // Shows both the dataset the writer used and the filter that leaves type 1 out.
    EXPECT_TRUE(DM().CdsPessoa.sql().contains("FROM PR_PESSOAAM A WHERE A.TIPODOC IN (2,3)"));  // ran on CdsPessoa
}

TEST_F(Cadastros, DocumentoInvalidoRegistraAEntradaEALinhaEEscritaAssimMesmo)
{
    base.executar("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP) VALUES "
                  "(2, '123.456.789-09', 'JOÃO DA SILVA', 'RUA A, 10', '4127700', 'PR', '85900-000');"
                  "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP) VALUES "
                  "(2, '111.444.777-00', 'CPF ERRADO', 'RUA B, 20', '4127700', 'PR', '85900-000');"
                  "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP) VALUES "
                  "(3, '76.123.456/0001-00', 'PAPELARIA LTDA', 'AV. B, 5', '4127700', 'PR', '85900-010')");
    // The middle CPF fails its check digits, yet all three rows are written.
    PessoaAM(gerador);
    const QList<QByteArray> l = linhas("PessoaAM");
    ASSERT_EQ(l.size(), 3);
    // The invalid CPF is written unchanged apart from its punctuation.
    EXPECT_EQ(l[1], "02|11144477700|CPF ERRADO|RUA B, 20|85900000|27700|PR|\r");
    EXPECT_EQ(registradas(), std::vector<Entrada>({{"PessoaAM", QString("CPF Inválido."), 2}}));
    // A logged problem turns the file's figure to ComErros and sets ExisteErro, though the file is
    // complete.
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
    EXPECT_TRUE(gerador.ExisteErro);
}

TEST_F(Cadastros, DocumentosDosFiscaisDeObra)
{
    // Inspectors 1 and 2 share CPF and CREA; 3 has a CREA with only dots.
    base.executar("INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (1, 'ANA', '714.602.380-01', 'PR-98765/D');"
                  "INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (2, 'ANA DE NOVO', '714.602.380-01', 'PR-98765/D');"
                  "INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (3, 'BRUNO', '123.456.789-09', '12.345')");
    DocumentoPessoaAM(gerador);
    // The CREA keeps only letters and digits ('PR-98765/D' becomes PR98765D, '12.345' becomes
    // 12345). BRUNO's line comes before ANA's though ANA was inserted first, following CPF order
    // here.
    EXPECT_EQ(conteudo("DocumentoPessoaAM"), "2|12345678909|5|12345|\r\n"
                                             "2|71460238001|5|PR98765D|\r\n");  // the same inspector once
}

// ---------------------------------------------------------------- laws and acts

class LeisEAtos : public Cadastros {
protected:
    void inserirAto(const QString &valores)
    {
        // The values follow this column list and are pasted into the SQL as given, so each caller
        // writes them as SQL literals.
        base.executar("INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, VORN_LEIATO, TB, TIPO_COD, ESCOPO_COD, DTLEI, "
                      "ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE) VALUES ("
                      + valores + ")");
    }
};

TEST_F(LeisEAtos, PrimeiraExecucaoEscreveEMarcaASeguinteEnviaSoOsNovos)
{
    struct Caso {
        const char *descricao;
        const char *valores;
        QByteArray linha;  // empty: not sent
    };
    // The chamber sends: the entity is 1002 and the executive 1001.
    const Caso casos[] = {
        {"lei ordinária: número, ano e data", "11, '7', '7/2014', 'CAD_LEISDIVERSAS', 1, 4, '2014-02-10', 2014, 2014, 'N', 'N'",
         "1002|11|1001|1|4|7/2014|2014|2014-02-10||2014|\r\n"},
        {"planilha de obra (105): só o número, no campo próprio",
         "12, '3', '3', 'CAD_LEISDIVERSAS', 105, 38, '2014-03-01', 2014, 2014, NULL, NULL",
         "1002|12|1001|105|38||||3|2014|\r\n"},
        {"ato administrativo (304)", "13, '45', '45/2014', 'VIEWLIQ_DOCFISCAL', 304, 19, '2014-03-05', 2014, 2014, 'N', 'N'",
         "1002|13|1001|304|19||||45/2014|2014|\r\n"},
        {"excluído do SIM-AM", "14, '8', '8/2014', 'CAD_LEISDIVERSAS', 1, 5, '2014-02-11', 2014, 2014, 'S', 'N'", ""},
        {"já enviado", "15, '9', '9/2013', 'CAD_LEISDIVERSAS', 1, 5, '2013-05-11', 2013, 2013, 'N', 'S'", ""},
        {"número mais longo que o campo", "16, '12', '1234567890', 'TABAUTORIZADOR', 6, 62, '2013-12-20', 2013, 2014, 'N', 'N'",
         "1002|16|1001|6|62|1234567|2013|2013-12-20||2014|\r\n"},
        {"tipo 110 é comum", "17, '2', '2/2014', 'CADOBRAMEDICAO', 110, 39, '2014-01-20', 2014, 2014, 'N', 'N'",
         "1002|17|1001|110|39|2/2014|2014|2014-01-20||2014|\r\n"},
    };
    QByteArray esperado;
    for (const Caso &c : casos) {
        inserirAto(c.valores);
        esperado += c.linha;
    }
    // The chamber is entity 1002 of type 2; the generator keeps month '03' from SetUp.
    preparar(gerador, "'03'", "1002", "2");
    comoUmaExecucao(gerador, LeiAto);
    EXPECT_EQ(conteudo("LeiAto"), esperado);
    // The sent acts are marked, 15 stays marked from before, and 14, excluded and not sent, stays
    // unmarked.
    EXPECT_EQ(atosEnviados(), std::vector<int>({11, 12, 13, 15, 16, 17}));

    // The executive's March: only the act the chamber's run did not send.
    inserirAto("18, '10', '10/2014', 'CAD_LEISDIVERSAS', 1, 4, '2014-03-20', 2014, 2014, 'N', 'N'");
    novaExecucao("'03'", LeiAto);
    const QByteArray marcoDoExecutivo = "1001|18|1001|1|4|10/2014|2014|2014-03-20||2014|\r\n";
    // Only act 18 is written, now with 1001 as first field since the executive is the sending
    // entity.
    EXPECT_EQ(conteudo("LeiAto"), marcoDoExecutivo);
    EXPECT_EQ(atosEnviados(), std::vector<int>({11, 12, 13, 15, 16, 17, 18}));

    // The executive's March again (a lost file, a mistyped option): the same lines; April then
    // sends nothing, the acts being sent.
    novaExecucao("'03'", LeiAto);
    EXPECT_EQ(conteudo("LeiAto"), marcoDoExecutivo);
    // Rewriting March adds no marks: the seven codes are the same.
    EXPECT_EQ(atosEnviados(), std::vector<int>({11, 12, 13, 15, 16, 17, 18}));
    novaExecucao("'04'", LeiAto);
    EXPECT_EQ(conteudo("LeiAto"), QByteArray());
    // An empty file still gets a row in the list, with SemRegistros as its figure.
    EXPECT_EQ(figuras, std::vector<FiguraArquivo>{FiguraArquivo::SemRegistros});
}

TEST_F(LeisEAtos, ExecucaoCanceladaDentroDeLeiAtoDeixaTodosOsAtosSemMarca)
{
    // One person row gives the first layout a record, so its row ends as Sucesso and only LeiAto
    // shows the cancel.
    base.executar("INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME, ENDERECO, IBGE, UF, CEP) VALUES "
                  "(2, '123.456.789-09', 'JOÃO DA SILVA', 'RUA A, 10', '4127700', 'PR', '85900-000')");
    // Five acts, codes 1 to 5, all unsent and not excluded, in February 2014.
    for (int codigo = 1; codigo <= 5; ++codigo)
        inserirAto(QString("%1, '%1', '%1/2014', 'CAD_LEISDIVERSAS', 1, 4, '2014-02-10', 2014, 2014, 'N', 'N'")
                       .arg(codigo));
    {
        // The cancelling interaction lives only in this block, so it is gone before the second run
        // below.
        InteracaoQueCancela cancela(gerador, 2, "LeiAto.txt");
        executarCadastros(gerador);
    }
    // comoUmaExecucao saw the cancel and undid the marks, so none of the five is sent.
    EXPECT_EQ(atosEnviados(), std::vector<int>{});
    EXPECT_EQ(conteudo("LeiAto"), "<ausente>");  // an incomplete file never takes its name
    ASSERT_EQ(gerador.lstArqs.quantidade(), 2);  // no writer after LeiAto ran
    EXPECT_EQ(gerador.lstArqs.linha(0).figura, FiguraArquivo::Sucesso);
    EXPECT_EQ(ultimaLinha().arquivo, "LeiAto.txt");
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Cancelado);
    // The cancel leaves no file open on the generator.
    EXPECT_FALSE(gerador.arquivoAberto());

    // executarCadastros wraps its writers in comoUmaExecucao, and novaExecucao wraps it again, so
    // this run starts its marks twice before committing.
    novaExecucao("'03'", executarCadastros);
    EXPECT_EQ(linhas("LeiAto").size(), 5);
    EXPECT_EQ(atosEnviados(), std::vector<int>({1, 2, 3, 4, 5}));
    // After an uncancelled run every writer of GERA_CADASTROS has one row in the list.
    EXPECT_EQ(figuras.size(), GERA_CADASTROS().escritores.size());
}

// ---------------------------------------------------------------- secretaries

// Four expense authorizers and the ordinances that appointed them. Ordinance 5 is registered
// for TABAUTORIZADOR in 2014 (code 21); 31 only for another table; 7 only excluded or for
// another year: those three find no act.
class Secretarios : public Cadastros {
protected:
    void SetUp() override
    {
        Cadastros::SetUp();
        // JOÃO starts in January 2014 under ordinance 5; LUÍZA started in 2013 and leaves on
        // 2014-03-14, also under 5; ANTÔNIO starts on 2014-03-17 under 31; PEDRO served only in
        // 2013 under 7.
        base.executar(
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF, DTINI, SEQ, PORT, DTFIM) VALUES "
            "('10', '001', '01', 'JOÃO', '123.456.789-09', '2014-01-02', 1, '5', NULL);"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF, DTINI, SEQ, PORT, DTFIM) VALUES "
            "('10', '002', '01', 'LUÍZA', '529.982.247-25', '2013-01-02', 2, '5', '2014-03-14');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF, DTINI, SEQ, PORT, DTFIM) VALUES "
            "('10', '003', '01', 'ANTÔNIO', '111.444.777-35', '2014-03-17', 3, '31', NULL);"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME, CPF, DTINI, SEQ, PORT, DTFIM) VALUES "
            "('20', '001', '01', 'PEDRO', '390.533.447-05', '2013-03-05', 4, '7', '2013-12-31');"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (21, '5', 'TABAUTORIZADOR', 'N', 2014);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (22, '31', 'COMISSAO', 'N', 2014);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (23, '7', 'TABAUTORIZADOR', 'S', 2014);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (24, '7', 'TABAUTORIZADOR', 'N', 2013)");
    }
};

TEST_F(Secretarios, NomeacoesDeJaneiroOuDoMesEBaixasDoMesComOAtoDeNomeacao)
{
    // Fields are entity, sequence padded to seven digits, organ, year, CPF digits, start date and
    // act code padded to seven; a missing act is written as 0000000.
    const QByteArray joao = "1001|0000001|001|2014|12345678909|2014-01-02|0000021|\r\n";
    const QByteArray luiza = "1001|0000002|002|2014|52998224725|2013-01-02|0000021|\r\n";
    const QByteArray antonio = "1001|0000003|003|2014|11144477735|2014-03-17|0000000|\r\n";
    const QByteArray pedro = "1001|0000004|001|2014|39053344705|2013-03-05|0000000|\r\n";
    struct Caso {
        const char *mes;
        QByteArray nomeacoes;
        QByteArray baixas;
    };
    const Caso casos[] = {
        {"'01'", joao + luiza + antonio + pedro, ""},
        {"'02'", "", ""},
        {"'03'", antonio, "1001|0000002|2014-03-14|0000021|BAIXA DE SECRET\xC1RIO|\r\n"},
        {"'12'", "", ""},  // Pedro left in December of another year
    };
    for (const Caso &c : casos) {
        // A separate run per month, so each month's two files are written fresh and checked alone.
        novaExecucao(c.mes, [](GeradorArquivos &g) {
            CadastroSecretario(g);
            BaixaSecretario(g);
        });
        EXPECT_EQ(conteudo("CadastroSecretario"), c.nomeacoes) << c.mes;
        EXPECT_EQ(conteudo("BaixaSecretario"), c.baixas) << c.mes;
    }
}

TEST_F(Secretarios, NomeacaoSemInicioRegistraAEntradaEEEscrita)
{
    // Blanks ANTÔNIO's start date, the third line of January.
    base.executar("UPDATE TABAUTORIZADOR SET DTINI = NULL WHERE SEQ = 3");
    novaExecucao("'01'", CadastroSecretario);
    // The missing date is written as an empty field and the line is still sent.
    EXPECT_EQ(linhas("CadastroSecretario")[2], "1001|0000003|003|2014|11144477735||0000000|\r");
    const std::vector<Entrada> r = registradas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].arquivo, "CadastroSecretario");
    EXPECT_EQ(r[0].linha, 3);
    EXPECT_EQ(figuras, std::vector<FiguraArquivo>{FiguraArquivo::ComErros});
}

// ---------------------------------------------------------------- official organs

class OrgaosOficiais : public Cadastros {
protected:
    void SetUp() override
    {
        Cadastros::SetUp();
        // The two suppliers differ in document: a CNPJ for 901 and a CPF for 902.
        base.executar(
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (901, 'JORNAL DO OESTE LTDA', '12.345.678/0001-95', 1);"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (902, 'JOSÉ REDATOR', '714.602.380-01', 2);"
            "INSERT INTO CADLIC (NUMLIC, NUMPRO, ANO, LICIT, EMPRESA) VALUES (7, '0042/2013', 2013, 'PREGÃO PRESENCIAL', 2);"
            // Organ 1 hired by a procurement of the chamber's process list; 2 the entity's own
            // electronic gazette; 3 not official; 4 ended; the chamber's organ.
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, DTINI, NUMLIC, TIPOORGAO, OBS, DTBAIXA) VALUES "
            "(1001, 1, 901, '2013-04-01 10:30:00', 7, 1, 'JORNAL CONTRATADO', NULL);"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, DTINI, NUMLIC, TIPOORGAO, OBS, DTBAIXA) VALUES "
            "(1001, 2, 902, '2014-01-02', NULL, 3, NULL, NULL);"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, DTINI, NUMLIC, TIPOORGAO, OBS, DTBAIXA) VALUES "
            "(1001, 3, NULL, '2014-02-01', NULL, 4, 'BLOG DA PREFEITURA', NULL);"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, DTINI, NUMLIC, TIPOORGAO, OBS, DTBAIXA) VALUES "
            "(1001, 4, 901, '2012-01-01', NULL, 1, NULL, '2013-03-31');"
            "INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, DTINI, NUMLIC, TIPOORGAO, OBS, DTBAIXA) VALUES "
            "(1002, 5, 902, '2014-01-02', NULL, 2, NULL, NULL);"
            // The laws that made organs official; the first one registered is organ 2's.
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD) VALUES (32, '2', 'PR_ORGAOOFICIAL', 17);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD) VALUES (31, '1', 'PR_ORGAOOFICIAL', 17);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD) VALUES (33, '3', 'PR_ORGAOOFICIAL', 17);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD) VALUES (34, '1', 'CAD_LEISDIVERSAS', 17)");
    }
};

TEST_F(OrgaosOficiais, OrgaosAtivosDaEntidadeComFornecedorLicitacaoELeiDeCadaUm)
{
    OrgaoOficial(gerador);
    // Organs 4 (closed) and 5 (the chamber's) are absent. The third field matches PessoaAM's
    // document types, 3 for CNPJ and 2 for CPF, and DTINI loses its time. Organ 1 carries act 31,
    // not 34, which is for another table. Organ 3 is written with an empty act field though act 33
    // names it.
    EXPECT_EQ(conteudo("OrgaoOficial"),
              "1001|0000001|3|12345678000195|2013-04-01|S|1002|0042/2013|2013|6|1|31|JORNAL CONTRATADO|\r\n"
              "1001|0000002|2|71460238001|2014-01-02|N|||||3|32||\r\n"
              "1001|0000003|||2014-02-01|N|||||4||BLOG DA PREFEITURA|\r\n");
}

TEST_F(OrgaosOficiais, ModalidadeDaLicitacaoPeloPrimeiroPadraoDoTexto)
{
    // "CONVITE POR DISPENSA" contains two patterns and answers 1, CONVITE's; text that matches
    // none gives an empty field.
    const std::pair<const char *, const char *> casos[] = {
        {"CONVITE", "1"},           {"TOMADA DE PREÇOS", "2"},     {"CONCORRÊNCIA PÚBLICA", "3"},
        {"CONCURSO", "4"},          {"LEILÃO", "5"},               {"PREGÃO ELETRÔNICO", "6"},
        {"DISPENSA", "7"},          {"INEXIGIBILIDADE", "8"},      {"CONVITE POR DISPENSA", "1"},
        {"CHAMAMENTO PÚBLICO", ""},
    };
    for (const auto &[licit, modali] : casos) {
        // Only procurement 7's text changes; it is organ 1's, the first line of the file.
        base.executar(QString("UPDATE CADLIC SET LICIT = '%1' WHERE NUMLIC = 7").arg(licit));
        // A run per case, so each file holds only that case's lines.
        novaExecucao("'03'", OrgaoOficial);
        // Index 9 is the tenth field, the modality.
        EXPECT_EQ(QString::fromLatin1(linhas("OrgaoOficial")[0].split('|')[9]), modali) << licit;
    }
}

TEST_F(Cadastros, LayoutsSempreVazios)
{
    // Writers that never produce records, whatever the data.
    const std::pair<const char *, void (*)(GeradorArquivos &)> vazios[] = {
        {"InexistenciaDocumentoPessoa", InexistenciaDocumentoPessoa},
        {"PublicacaoOrgaoOficial", PublicacaoOrgaoOficial},
        {"BaixaOrgaoOficial", BaixaOrgaoOficial},
        {"InexistenciaOrgaoOficial", InexistenciaOrgaoOficial},
    };
    for (const auto &[nome, escritor] : vazios) {
        // A leftover file with content is planted first, so an empty result proves the writer
        // replaced it.
        QFile antigo(base.pasta() + "saida/" + nome + ".txt");
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("de uma execução anterior\r\n");
        antigo.close();
        // All four run on the one fixture generator, so ultimaLinha is the row each just added.
        escritor(gerador);
        EXPECT_EQ(conteudo(nome), QByteArray()) << nome;
        EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros) << nome;
        EXPECT_EQ(ultimaLinha().tipoArquivo, "Cadastros") << nome;
    }
}

// ---------------------------------------------------------------- module responsibles

TEST_F(Cadastros, ContadorDosOnzeModulosEmJaneiroEFimDoMandatoEmDezembro)
{
    QByteArray inicioExecutivo, fimCamara;
    for (int modulo = 1; modulo <= 11; ++modulo) {
        // The second field is 01 for the executive or 02 for the chamber, then 14, then the module
        // padded to two digits; module 3 gives "011403" and "3" in the fifth field. The start date
        // is the first day of INIMANDATO_CONT, 2013.
        inicioExecutivo += QString("1001|0114%1|2|98765432100|%2|2013-01-01|3|\r\n")
                               .arg(modulo, 2, 10, QChar('0')).arg(modulo).toLatin1();
        // The end date is the last day of FIMMANDATO_CONT, 2014-12-31, with a fixed reason text.
        fimCamara += QString("1002|0214%1|2014-12-31|FIM DO MANDATO|\r\n").arg(modulo, 2, 10, QChar('0')).toLatin1();
    }
    struct Caso {
        const char *mes;
        const char *entidade;
        QByteArray inicio;
        QByteArray fim;
    };
    const Caso casos[] = {
        {"'01'", "1001", inicioExecutivo, ""},
        {"'03'", "1001", "", ""},
        {"'12'", "1001", "", ""},  // the executive's accountant stays until 2016
        {"'12'", "1002", "", fimCamara},
        {"'11'", "1002", "", ""},
    };
    for (const Caso &c : casos) {
        // A fresh generator per case, with the given entity and month, and no reopening of the
        // acts dataset.
        GeradorArquivos g(selecao);
        preparar(g, c.mes, c.entidade);
        ResponsavelModulo(g);
        BaixaResponsavelModulo(g);
        EXPECT_EQ(conteudo("ResponsavelModulo"), c.inicio) << c.mes << c.entidade;
        EXPECT_EQ(conteudo("BaixaResponsavelModulo"), c.fim) << c.mes << c.entidade;
    }
}

TEST_F(Cadastros, EntidadeSemContadorRegistraUmaVezParaOsOnzeModulos)
{
    // The executive's accountant loses its CPF.
    base.executar("UPDATE TABEMPRESA SET CPF_CONT = NULL WHERE EMPRESA = 1");
    novaExecucao("'01'", ResponsavelModulo);
    // All eleven module lines are still written, each without the CPF.
    EXPECT_EQ(linhas("ResponsavelModulo").size(), 11);
    const std::vector<Entrada> r = registradas();
    // One entry only, not one per module.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].arquivo, "ResponsavelModulo");
    EXPECT_EQ(r[0].descricao, "CPF do Contador não informado.");
    EXPECT_EQ(figuras, std::vector<FiguraArquivo>{FiguraArquivo::ComErros});
}

// ---------------------------------------------------------------- the demo municipality

class CadastrosDaDemonstracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The demo municipality's database replaces the hand-made fixture rows.
        base.carregarDemonstracao();
        QDir().mkpath(base.pasta() + "saida");
        for (const EntradaRotina &e : GERA_CADASTROS().escritores)
            selecao.definir(e.layout, true);
    }
    void TearDown() override { encerrarDM(); }

    // One registry run of the executive; answers the captions and pictures of its rows.
    std::vector<std::pair<QString, FiguraArquivo>> executar(const QString &mes)
    {
        GeradorArquivos g(selecao);
        g.pasta = base.pasta() + "saida/";
        g.valores.Mexer = "2014";
        // Both the entity and the executor are the executive, 1001.
        g.valores.IDPESSOA = g.valores.IDPESSOA_EXECUTORA = "1001";
        g.valores.TIPO_IDPESSOA = "1";
        g.valores.mes = mes;
        // The error log is restarted and the acts dataset reopened on every call, so repeated runs
        // within one test each see fresh state.
        iniciarPacoteLog();
        DM().CdsLeiAto.reabrir();
        // executarCadastros brings its own comoUmaExecucao, so marks are committed or undone here.
        executarCadastros(g);
        std::vector<std::pair<QString, FiguraArquivo>> r;
        for (int i = 0; i < g.lstArqs.quantidade(); ++i)
            r.emplace_back(g.lstArqs.linha(i).arquivo, g.lstArqs.linha(i).figura);
        return r;
    }
    // Unlike Cadastros::linhas, this answers an int from quantaslin for the layout's file.
    int linhas(const QString &layout) { return quantaslin(base.pasta() + "saida/" + layout + ".txt"); }

    BaseDeTeste base;
    InteracaoGravada interacao;
    SelecaoPorNome selecao;
};

TEST_F(CadastrosDaDemonstracao, JaneiroEscreveTudoEMarcaOsAtosOMesSeguinteSoOQueENovo)
{
    const auto janeiro = executar("'01'");
    // One row per writer, in the writers' order.
    ASSERT_EQ(janeiro.size(), GERA_CADASTROS().escritores.size());
    for (size_t i = 0; i < janeiro.size(); ++i) {
        EXPECT_EQ(janeiro[i].first, GERA_CADASTROS().escritores[i].layout + ".txt");
        // Every layout leaves a figure other than NaoGerado, whether or not it had records.
        EXPECT_NE(janeiro[i].second, FiguraArquivo::NaoGerado) << janeiro[i].first.toStdString();
    }
    for (const char *layout : {"PessoaAM", "LeiAto", "DocumentoPessoaAM", "CadastroSecretario", "OrgaoOficial"})
        EXPECT_GT(linhas(layout), 0) << layout;
    // January writes one line per module.
    EXPECT_EQ(linhas("ResponsavelModulo"), 11);
    const int atosDeJaneiro = linhas("LeiAto");

    // The same month again writes the same files; the next month, only what is new.
    executar("'01'");
    // The January rerun writes as many act lines as the first run, though they are now marked.
    EXPECT_EQ(linhas("LeiAto"), atosDeJaneiro);
    EXPECT_EQ(linhas("ResponsavelModulo"), 11);

    // A new unsent act, number 99 of 2014.
    base.executar("INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, VORN_LEIATO, TB, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, "
                  "ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE) "
                  "VALUES (9901, '99', '99/2014', 'CAD_LEISDIVERSAS', 1, 4, '2014-02-20', 2014, 2014, 'N', 'N')");
    executar("'02'");
    // February sends only the new act, since the demo's January acts are marked.
    EXPECT_EQ(linhas("LeiAto"), 1);
    // Module lines are January only, so February writes an empty file.
    EXPECT_EQ(linhas("ResponsavelModulo"), 0);
    // More than one act in January shows that February's single line is a real drop, not the same
    // count.
    EXPECT_GT(atosDeJaneiro, 1);
}

} // namespace
