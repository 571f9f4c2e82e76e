// The monthly run on a fixture installation: what each package ticks, the selection table,
// the order of the subject routines and their log files, cancelling, a writer that fails,
// the run's refusals, the output folder and the two preparation steps.
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/execucao/CdsGerarArquivos.h"
#include "generator/execucao/ExecucaoMensal.h"
#include "generator/execucao/PacotesLayouts.h"
#include "generator/execucao/PastaSaida.h"
#include "generator/execucao/PreparacaoDados.h"
#include "generator/execucao/RotinasAssunto.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- packages and tables

struct CasoPacote {
    const char *nome;
    std::function<void(MarcacaoLayouts &)> aplicar;
    int marcados;
    QStringList devemEstarMarcados;
    QStringList naoDevemEstarMarcados;
};

void PrintTo(const CasoPacote &c, std::ostream *os) { *os << c.nome; }

class Pacotes : public ::testing::TestWithParam<CasoPacote> {};

// Each case starts from every layout marked, so the count and the negative lists also prove that
// applying a package clears the marks outside it.
TEST_P(Pacotes, MarcamSomenteOsLayoutsDoPacote)
{
    // The mark set is local to each case, so cases do not affect one another.
    MarcacaoLayouts m;
    m.marcarTodos(true);
    GetParam().aplicar(m);
    // The counts come from the table below: 228 for the executive monthly package, 228 - 47 = 181
    // for the chamber package, 0 when the monthly call gets false, 10 for each opening package, 2
    // for closing and 18 for the bid resend.
    EXPECT_EQ(m.quantidade(), GetParam().marcados);
    for (const QString &nome : GetParam().devemEstarMarcados)
        EXPECT_TRUE(m.marcado(nome)) << nome.toStdString();
    for (const QString &nome : GetParam().naoDevemEstarMarcados)
        EXPECT_FALSE(m.marcado(nome)) << nome.toStdString();
}

// The suite name for each case is taken from nome, and PrintTo above prints the case by that same
// name.
INSTANTIATE_TEST_SUITE_P(
    Casos, Pacotes,
    ::testing::Values(
        CasoPacote{"MensalExecutivo", [](MarcacaoLayouts &m) { marcarRemessaMensal(m, true, "1"); }, 228,
                   {"PessoaAM", "Acao", "Convenio", "EstornoDiarioArrecadacao", "ResultadoFinanceiroPorFonte"}, {}},
        CasoPacote{"MensalCamara", [](MarcacaoLayouts &m) { marcarRemessaMensal(m, true, "2"); }, 228 - 47,
                   {"PessoaAM", "Orgao", "PlanoContabil", "SituacaoLicitacao"},
                   {"Acao", "CadastroSecretario", "EstornoContrapartidaExecAntConvenioSIT", "LicitacaoXAcao"}},
        CasoPacote{"MensalDesmarcado", [](MarcacaoLayouts &m) { marcarRemessaMensal(m, false, "1"); }, 0, {}, {"PessoaAM"}},
        CasoPacote{"Abertura", MARCA_ARQUIVOSABERTURA, 10,
                   {"PlanoContabil", "SaldoAnteriorDivida", "SaldoExercicioAnteriorContrapExecAntecipada"}, {"PessoaAM"}},
        CasoPacote{"AberturaCamara", MARCA_ARQUIVOSABERTURA_CAM, 10, {"InscricaoRAP", "SaldoAnteriorCaixa"}, {"Orgao"}},
        CasoPacote{"Encerramento", marcarEncerramento, 2, {"MovimentoContabilMensal", "DiarioContabilidade"},
                   {"PlanoContabil"}},
        CasoPacote{"ReenvioLicitacao", MARCA_ARQUIVOSLICITACOES, 18, {"SituacaoLicitacao", "CancelamentoVencedorLicitacao"},
                   {"PessoaAM", "LicitacaoXConvenioSIT_" /* not a layout */}}),
    [](const auto &info) { return std::string(info.param.nome); });

// Building a QSet from the tree's layout list and getting 228 again proves that no layout name
// repeats across the 11 groups.
TEST(ArvoreLayouts, OnzeGruposCom228LayoutsUnicos)
{
    EXPECT_EQ(gruposLayouts().size(), 11u);
    EXPECT_EQ(layoutsDaArvore().size(), 228);
    EXPECT_EQ(QSet<QString>(layoutsDaArvore().cbegin(), layoutsDaArvore().cend()).size(), 228);
    // A legend is the key, then " | ", then the description.
    EXPECT_EQ(legendaLayout("PessoaAM"), QString("PessoaAM | CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE"));
    // chaveDaLegenda reverses that format, dropping the leading space: " Orgao | ORGÃOS" gives
    // "Orgao".
    EXPECT_EQ(chaveDaLegenda(QString(" Orgao | ORGÃOS")), QString("Orgao"));
}

// Every node with a writer is in exactly one routine; the three nodes without a writer in none;
// DescarteLicitacao, which has no node, right after SituacaoLicitacao.
TEST(RotinasAssunto, CadaLayoutDaArvoreTemSuaEntradaEmUmaRotina)
{
    // These three nodes have a place in the tree but no writer in any routine.
    const QStringList semEscritor{"EstornoPrevisaoInicialDespesa", "ResultadoFinanceiroPorFonte",
                                  "EstornoTransferenciaFinanceira"};
    QStringList nasRotinas, ordem;
    // The layout names are gathered in routine order and then in entry order, so the adjacency
    // check below depends on the order of the entries.
    for (const RotinaAssunto *r : rotinasDaExecucao()) {
        ordem << r->nome + "/" + r->siglaLog;
        for (const EntradaRotina &e : r->escritores)
            nasRotinas << e.layout;
    }
    // Each routine is paired with the acronym that names its log file. These are the 11 routines
    // in the order a run calls them.
    EXPECT_EQ(ordem, QStringList({"GERA_CADASTROS/CAD", "GERA_PLANEJAMENTO/PLA", "GERA_CONTABIL/CON",
                                  "GERA_LICITACOES/LIC", "GERA_TESOURARIA/TES", "GERA_PATRIMONIO/PAT",
                                  "GERA_OBRAS/OBR", "GERA_CONTRATOS/CTR", "GERA_CONTROLE/INT", "GERA_FOLHA/FOL",
                                  "GERA_TRIBUTARIO/TRB"}));
    for (const QString &nome : layoutsDaArvore())
        EXPECT_EQ(nasRotinas.count(nome), semEscritor.contains(nome) ? 0 : 1) << nome.toStdString();
    const qsizetype situacao = nasRotinas.indexOf("SituacaoLicitacao");
    EXPECT_EQ(nasRotinas.value(situacao + 1), QString("DescarteLicitacao"));
    // 228 tree layouts, minus the three without a writer, plus DescarteLicitacao, which has no
    // node: 226 entries.
    EXPECT_EQ(nasRotinas.size(), 228 - 3 + 1);
}

// The table holds rows for the marked layouts, and a name that is not in the table is answered by
// the last lookup.
TEST(CdsGerarArquivos, NomeForaDaTabelaSegueOLayoutConsultadoAntes)
{
    CdsGerarArquivos selecao;
    MarcacaoLayouts m;
    m.marcar(QStringList{"SituacaoLicitacao", "PessoaAM"}, true);
    // GerarArquivo returns the number of marked layouts it loaded, here the two marked above.
    EXPECT_EQ(selecao.GerarArquivo(m), 2);
    // The table has 228 + 11 rows; 11 is also the number of groups in the tree.
    EXPECT_EQ(selecao.tabela().quantidadeRegistros(), 228 + 11);

    // The order of these lookups matters. DescarteLicitacao copies the preceding answer: true
    // after SituacaoLicitacao, false after the unmarked MapaEditalLicitacao.
    EXPECT_TRUE(selecao.selecionado("SituacaoLicitacao"));
    EXPECT_TRUE(selecao.selecionado("DescarteLicitacao"));
    EXPECT_FALSE(selecao.selecionado("MapaEditalLicitacao"));
    EXPECT_FALSE(selecao.selecionado("DescarteLicitacao"));
    EXPECT_TRUE(selecao.selecionado("PessoaAM"));
}

// ---------------------------------------------------------------- runs on a fixture

// Test writers: each writes one line with its own name; Falha writes one line, then fails.
void escreverUmaLinha(GeradorArquivos &g, const QString &nome, const QString &assunto)
{
    // RDB$DATABASE is the one-row Firebird system table, so this query yields exactly one line,
    // "X|".
    escreverLayout(g, {.nome = nome, .assunto = assunto, .sql = "SELECT 'X' AS A FROM RDB$DATABASE",
                       .campos = {campoComoLido("A")}});
}
void Orgao(GeradorArquivos &g) { escreverUmaLinha(g, "Orgao", "Planejamento"); }
void Unidade(GeradorArquivos &g) { escreverUmaLinha(g, "Unidade", "Planejamento"); }
void PessoaAM(GeradorArquivos &g)
{
    escreverUmaLinha(g, "PessoaAM", "Cadastros");
    // The writer also logs one error, which the CAD log holds after the run (checked by the count
    // of 1 in CdsLogErros).
    TMSG::Log("PessoaAM", "CPF Inválido.", "MÓDULO Varquel", 1);
}
void PlanoContabil(GeradorArquivos &g)
{
    // The UNION gives two rows, so the file holds "A|\r\nB|\r\n".
    escreverLayout(g, {.nome = "PlanoContabil", .assunto = "Contábil",
                       .sql = "SELECT 'A' AS A FROM RDB$DATABASE UNION ALL SELECT 'B' FROM RDB$DATABASE",
                       .campos = {campoComoLido("A")}});
}
void ContaComErro(GeradorArquivos &g)
{
    // Row 1 converts fine. Row 2 makes the calculated field throw, so this writer fails after
    // starting its file.
    escreverLayout(g, {.nome = "ContaBancaria", .assunto = "Tesouraria",
                       .sql = "SELECT 1 AS A FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE",
                       .campos = {campo("A", "N", 1), calculado({"A"}, [](const EntradasCampo &e) -> QString {
                                      if (e[0] == "2")
                                          throw Erro("conversão impossível");
                                      return e[0];
                                  }, "N", 1)}});
}

// These are fixture routines with the same names and log acronyms as the real ones, but they use
// the test writers above.
const RotinaAssunto cadastros{"GERA_CADASTROS", "CAD", "Cadastros", {escritor("PessoaAM", PessoaAM)}};
// ProgramaLOA is a pending entry with no writer between two writers. It shows up in
// layoutsPendentes, not in the file list.
const RotinaAssunto planejamento{"GERA_PLANEJAMENTO", "PLA", "Planejamento",
                                 {escritor("Unidade", Unidade), pendente("ProgramaLOA"), escritor("Orgao", Orgao)}};
const RotinaAssunto contabil{"GERA_CONTABIL", "CON", "Contábil", {escritor("PlanoContabil", PlanoContabil)}};
const RotinaAssunto tesouraria{"GERA_TESOURARIA", "TES", "Tesouraria", {escritor("ContaBancaria", ContaComErro)}};

class Execucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // MEXER is the exercise year, 2014. It comes back as Mexer and as the year in the
        // VARQUEL2014 folder.
        base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014')");
        // CODAUDESP is the entity's court code: entity 1 gives IDPESSOA 1001.
        base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001')");
        base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002')");
        // The entity is given with three digits and the month with two, the same form the messages
        // and folders use.
        pedido.empresa = "001";
        pedido.mes = "03";
        pedido.pasta = base.pasta() + "saida/";
        // The output folder is created here because the run writes into it but is not shown
        // creating it.
        QDir().mkpath(pedido.pasta);
        // Every layout is marked by default; tests that need fewer clear the marks and mark their
        // own.
        pedido.marcacao.marcarTodos(true);
    }
    void TearDown() override { encerrarDM(); }

    // Each row of the generator's file list becomes "file=legend of its status figure", so a whole
    // list compares as one string list.
    static QStringList arquivosDaLista(const GeradorArquivos &g)
    {
        QStringList r;
        for (int i = 0; i < g.lstArqs.quantidade(); ++i)
            r << g.lstArqs.linha(i).arquivo + "=" + legendaFigura(g.lstArqs.linha(i).figura);
        return r;
    }
    // This gives the path of the log for a routine's acronym, whether or not the file exists.
    static QString log(const char *sigla) { return caminhoLog(*pacoteLog(sigla)); }
    // A file that cannot be opened reads as "<ausente>", so a missing file can be told apart from
    // an empty one.
    QByteArray conteudo(const QString &arquivo) const
    {
        QFile f(pedido.pasta + arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    BaseDeTeste base;
    // Records the messages and wait boxes the code shows, so tests read texts, icons and wait
    // boxes instead of opening dialogs.
    InteracaoGravada gravada;
    PedidoExecucao pedido;
};

TEST_F(Execucao, RotinasNaOrdemComSeusLogsEAMensagemFinal)
{
    ExecucaoMensal execucao({&cadastros, &planejamento, &contabil});
    QList<bool> paineis;
    // The panels are disabled at the start and enabled again at the end, giving {false, true}.
    execucao.habilitarPaineis = [&](bool h) { paineis << h; };
    // Unidade is left unmarked but its routine still runs, so it gets a "Não Gerado" row;
    // ProgramaLOA is marked but only pending.
    pedido.marcacao.marcarTodos(false);
    pedido.marcacao.marcar(QStringList{"PessoaAM", "Orgao", "ProgramaLOA", "PlanoContabil"}, true);

    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::Sucesso);

    EXPECT_EQ(arquivosDaLista(execucao.gerador()),
              QStringList({"PessoaAM.txt=Arquivo Gerado com Sucesso", "Unidade.txt=Não Gerado",
                           "Orgao.txt=Arquivo Gerado com Sucesso", "PlanoContabil.txt=Arquivo Gerado com Sucesso"}));
    EXPECT_EQ(conteudo("PlanoContabil.txt"), QByteArray("A|\r\nB|\r\n"));
    EXPECT_EQ(execucao.layoutsPendentes(), QStringList({"ProgramaLOA"}));
    // Both totals equal the four rows of the file list.
    EXPECT_EQ(execucao.gerador().lstArqs.partesGerais(), 4);
    EXPECT_EQ(execucao.gerador().lstArqs.feitasGerais(), 4);
    // Only routines that ran leave a log; LIC was not part of this run, so none exists for it.
    for (const char *sigla : {"CAD", "PLA", "CON"})
        EXPECT_TRUE(QFileInfo::exists(log(sigla))) << sigla;
    EXPECT_FALSE(QFileInfo::exists(log("LIC")));
    ASSERT_TRUE(carregarLogPacote(*pacoteLog("CAD")));
    EXPECT_EQ(DM().CdsLogErros.quantidadeRegistros(), 1);
    EXPECT_EQ(gravada.textos().last(), QString("Arquivos gerados com sucesso."));
    EXPECT_EQ(paineis, QList<bool>({false, true}));
    // The month is kept as a quoted SQL literal. LICITACAO_SEL is "0" when the run is not a
    // resend.
    EXPECT_EQ(execucao.valores().mes, QString("'03'"));
    EXPECT_EQ(execucao.valores().IDPESSOA, QString("1001"));
    EXPECT_EQ(execucao.valores().LICITACAO_SEL, QString("0"));
}

// A cancel seen while the accounting routine runs: the routines after it do not run, the logs
// of the previous run for them stay, and the run ends with the error message.
TEST_F(Execucao, CancelarEntreAssuntosMantemOsLogsSeguintesDaExecucaoAnterior)
{
    // A complete earlier run leaves logs for all three routines, giving the cancelled run
    // something to keep or overwrite.
    ExecucaoMensal anterior({&cadastros, &planejamento, &contabil});
    ASSERT_EQ(anterior.executar(pedido), ResultadoExecucao::Sucesso);
    const QDateTime logContabilAnterior = QFileInfo(log("CON")).lastModified();
    // Removing the CAD log means its absence afterwards shows the cancelled routine saved none.
    QFile::remove(log("CAD"));

    // The pointer is static so that the capture-free lambda below can reach the run, which is
    // assigned after the routine is built.
    static ExecucaoMensal *emCurso = nullptr;
    const RotinaAssunto cancelaNoFim{"GERA_CADASTROS", "CAD", "Cadastros",
                                     {escritor("PessoaAM", [](GeradorArquivos &g) {
                                          PessoaAM(g);
                                          // The cancel comes after PessoaAM's file is complete, so
                                          // that file stays in the list.
                                          emCurso->cancelar();
                                      })}};
    ExecucaoMensal comCancelamento({&cancelaNoFim, &planejamento, &contabil});
    emCurso = &comCancelamento;
    // Messages from the earlier run are dropped, so only this run's messages are compared.
    gravada.gravadas.clear();

    EXPECT_EQ(comCancelamento.executar(pedido), ResultadoExecucao::ComErros);

    EXPECT_EQ(arquivosDaLista(comCancelamento.gerador()), QStringList({"PessoaAM.txt=Arquivo Gerado com Sucesso"}));
    EXPECT_FALSE(QFileInfo::exists(log("CAD")));  // the cancelled routine saves nothing either
    // An unchanged modification time shows the accounting routine did not run and its old log was
    // not rewritten.
    EXPECT_EQ(QFileInfo(log("CON")).lastModified(), logContabilAnterior);
    EXPECT_EQ(gravada.textos(), QStringList({"Progresso Cancelado",
                                             "Arquivo(s) gerado(s) com erro(s)! \rVerifique o relatório de Log de erros."}));
}

TEST_F(Execucao, ErroNumEscritorFechaOArquivoComErroEParaAExecucao)
{
    ExecucaoMensal execucao({&cadastros, &tesouraria, &contabil});
    // This starts true, so a final true proves the failing run enabled the panels again.
    bool paineisHabilitados = true;
    execucao.habilitarPaineis = [&](bool h) { paineisHabilitados = h; };

    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::Falhou);

    EXPECT_EQ(arquivosDaLista(execucao.gerador()),
              QStringList({"PessoaAM.txt=Arquivo Gerado com Sucesso", "ContaBancaria.txt=Arquivo Criado com Erros"}));
    EXPECT_EQ(conteudo("PessoaAM.txt"), QByteArray("X|\r\n"));  // earlier files stay whole
    // The failed file is listed with errors but is not on disk under its name.
    EXPECT_EQ(conteudo("ContaBancaria.txt"), QByteArray("<ausente>"));  // an incomplete file takes no name
    // Only the completed file remains in the folder; the failed one leaves no file behind.
    EXPECT_EQ(QDir(pedido.pasta).entryList(QDir::Files), QStringList({"PessoaAM.txt"}));
    EXPECT_FALSE(execucao.gerador().arquivoAberto());
    EXPECT_TRUE(paineisHabilitados);
    // The failing routine saves no log, and the routine after it never starts.
    EXPECT_FALSE(QFileInfo::exists(log("TES")));
    EXPECT_FALSE(QFileInfo::exists(log("CON")));
    // Exactly one message is recorded: the file name, then "\r", then the text thrown by the
    // field, with the error icon.
    ASSERT_EQ(gravada.gravadas.size(), 1);
    EXPECT_EQ(gravada.gravadas[0].texto, QString("Erro ao gerar o arquivo ContaBancaria.txt:\rconversão impossível"));
    EXPECT_EQ(gravada.gravadas[0].icone, Icone::Erro);
}

TEST_F(Execucao, RecusasAntesDeComecar)
{
    // Entity 3 exists but has an empty court code, so it gets the third refusal.
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO', '1', '')");
    ExecucaoMensal execucao({&cadastros});
    // The four refusals are checked in the order the run makes them: no entity, unknown entity
    // 007, entity without a code, and a resend with no bid for the month.
    pedido.empresa = "";
    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::NaoIniciada);
    pedido.empresa = "007";
    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::NaoIniciada);
    pedido.empresa = "003";
    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::NaoIniciada);
    pedido.empresa = "001";
    pedido.REENVIO = true;
    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::NaoIniciada);

    EXPECT_EQ(gravada.textos(),
              QStringList({"Selecione uma Entidade.",
                           "A entidade 007 não existe no cadastro de entidades deste exercício. Informe o número de uma "
                           "entidade cadastrada em Parâmetros, Config. da Entidade.",
                           "Entidade não possui Código do Órgão do TCE cadastrado no sistema",
                           "Não existe licitação configurada para o Tipo de Pacote \"REENVIO DE LICITAÇÃO\" neste mês."}));
    // No refused run adds a row to the file list or writes a file.
    EXPECT_EQ(execucao.gerador().lstArqs.quantidade(), 0);
    EXPECT_FALSE(QFileInfo::exists(pedido.pasta + "PessoaAM.txt"));
}

TEST_F(Execucao, ReenvioComLicitacaoDoMesComeca)
{
    // Bids 7 and 9 belong to entity 1 and month 03. Bid 8 is in month 04 and bid 6 belongs to
    // entity 2, so neither is selected.
    base.executar("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (7, 1, '03')");
    base.executar("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (9, 1, '03')");
    base.executar("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (8, 1, '04')");
    base.executar("INSERT INTO CADLIC (NUMLIC, EMPRESA, ENVIOTCE) VALUES (6, 2, '03')");
    ExecucaoMensal execucao({&cadastros});
    pedido.REENVIO = true;

    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::Sucesso);
    const QString sel = execucao.valores().LICITACAO_SEL;
    // The selection is a list of quoted numbers with spaces around it; its order is not fixed, so
    // both orders are accepted.
    EXPECT_TRUE(sel == " '7' , '9' " || sel == " '9' , '7' ") << sel.toStdString();
    EXPECT_TRUE(execucao.valores().REENVIO);
}

TEST_F(Execucao, EntidadeSemCodigoParaALista)
{
    // A code of a single space counts as missing: FUNDO is left out of the list and named in a
    // warning.
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO', '1', ' ')");
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (4, 'AUTARQUIA', '1', '1004')");
    ExecucaoMensal execucao;

    const EntidadesTCE entidades = execucao.abrir();

    // Only entities 1 and 2 are listed, even though AUTARQUIA has code 1004.
    EXPECT_EQ(entidades.itens, QStringList({"001 - PREFEITURA", "002 - CÂMARA"}));
    EXPECT_EQ(execucao.valores().IDPESSOA_EXECUTORA, QString("1001"));
    EXPECT_EQ(execucao.valores().Mexer, QString("2014"));
    EXPECT_EQ(gravada.textos(), QStringList({"A entidade FUNDO não possui código do TCE informado em seu cadastro. \r"
                                             " Verifique em Parâmetros, Config. da Entidade!"}));
}

TEST_F(Execucao, PastaAutomaticaDaEntidadeEDoMes)
{
    // The automatic folder is VARQUEL plus the year, then the three-digit entity, then year and
    // month joined: 201403.
    const QString esperada = base.pasta() + "VARQUEL2014/001/201403/";
    // The path may come back with native separators, so it is normalized before comparing.
    EXPECT_EQ(QDir::fromNativeSeparators(GETPASTA("001", "2014", "03", false)), esperada);
    // With the last argument false, the month folder does not exist yet, though the entity folder
    // does. The call with true then creates it.
    EXPECT_FALSE(QFileInfo::exists(esperada));
    EXPECT_TRUE(QFileInfo::exists(base.pasta() + "VARQUEL2014/001"));
    GETPASTA("001", "2014", "03", true);
    EXPECT_TRUE(QFileInfo(esperada).isDir());
}

TEST_F(Execucao, ParametrosDaPastaNoVornIni)
{
    // Automatic is the default when nothing has been saved.
    EXPECT_TRUE(LOADPARAMS().automatica);
    // A manual setting is saved with its path and read back unchanged, spaces included.
    SAVEPARAMS({false, "/tmp/minha pasta/"});
    EXPECT_FALSE(LOADPARAMS().automatica);
    EXPECT_EQ(LOADPARAMS().caminho, QString("/tmp/minha pasta/"));
    // Saving automatic again restores the default reading.
    SAVEPARAMS({true, QString()});
    EXPECT_TRUE(LOADPARAMS().automatica);
}

// A run whose layouts are all still to be built writes nothing and never says it succeeded.
TEST_F(Execucao, ExecucaoQueNaoGeraNadaNaoDizQueGerou)
{
    ExecucaoMensal execucao({&planejamento});
    pedido.marcacao.marcarTodos(false);
    pedido.marcacao.marcar("ProgramaLOA", true);

    // A run where the only marked entry is pending reports NadaGerado instead of success.
    EXPECT_EQ(execucao.executar(pedido), ResultadoExecucao::NadaGerado);
    EXPECT_FALSE(gravada.textos().contains("Arquivos gerados com sucesso."));
    EXPECT_TRUE(gravada.textos().last().startsWith("Nenhum arquivo foi gerado")) << gravada.textos().last().toStdString();
}

// ---------------------------------------------------------------- sent marks of the run

// The program's own LeiAto writer, as its routine lists it.
EscritorLayout LeiAto()
{
    for (const EntradaRotina &e : GERA_CADASTROS().escritores)
        if (e.layout == "LeiAto")
            return e.escritor;
    return nullptr;
}

// Acts 1 to 3 of the registry, not sent; the run's registry routine writes LeiAto (which marks
// them) and then whatever follows it.
class MarcasNaExecucao : public Execucao {
protected:
    void SetUp() override
    {
        Execucao::SetUp();
        // All three acts are from the 2014 law registry and are not yet sent (ENVIADO_TCE 'N'), so
        // a successful LeiAto writes and marks all three.
        for (int codigo = 1; codigo <= 3; ++codigo)
            base.executar(QString("INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, VORN_LEIATO, TB, TIPO_COD, ESCOPO_COD, "
                                  "DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE) VALUES (%1, '%1', '%1/2014', "
                                  "'CAD_LEISDIVERSAS', 1, 4, '2014-02-10', 2014, 2014, 'N', 'N')")
                              .arg(codigo));
        // Only LeiAto and Orgao are marked, so the routine below writes just these two.
        pedido.marcacao.marcarTodos(false);
        pedido.marcacao.marcar(QStringList{"LeiAto", "Orgao"}, true);
    }
    // Counts the acts marked as sent ('S') across the whole table.
    int atosEnviados()
    {
        return int(ClientDataSet::consultar(base.conexao(), "SELECT COUNT(*) FROM PR_LEIATO WHERE ENVIADO_TCE = 'S'")
                       .campo(0)
                       .comoInteiro());
    }
    // The real LeiAto writer runs first; the given writer fills Orgao's place, so it runs only
    // after LeiAto's file is complete.
    ResultadoExecucao executar(EscritorLayout depoisDeLeiAto)
    {
        const RotinaAssunto rotina{"GERA_CADASTROS", "CAD", "Cadastros",
                                   {escritor("LeiAto", LeiAto()), escritor("Orgao", depoisDeLeiAto)}};
        ExecucaoMensal execucao({&rotina});
        return execucao.executar(pedido);
    }
};

// A run that fails after LeiAto closed complete (a writer that throws, a folder that refuses
// the next file) leaves every act unmarked; the next run sends them all.
TEST_F(MarcasNaExecucao, FalhaDepoisDeLeiAtoDeixaTodosOsAtosSemMarca)
{
    const std::pair<const char *, EscritorLayout> falhas[] = {
        {"escritor que falha", [](GeradorArquivos &) { throw Erro("falha depois de LeiAto"); }},
        {"pasta que recusa o arquivo", [](GeradorArquivos &g) {
             // Deleting the output folder makes the next file impossible to create, so Orgao fails
             // after LeiAto succeeded.
             QDir(g.pasta).removeRecursively();
             Orgao(g);
         }},
    };
    for (const auto &[descricao, falha] : falhas) {
        // The folder is recreated for each case because the second case deletes it.
        QDir().mkpath(pedido.pasta);
        EXPECT_EQ(executar(falha), ResultadoExecucao::Falhou) << descricao;
        // No act is marked after a failed run, even though LeiAto's file was complete.
        EXPECT_EQ(atosEnviados(), 0) << descricao;
    }
    QDir().mkpath(pedido.pasta);
    // With a working writer after LeiAto, the run does not fail and all three acts are marked.
    EXPECT_NE(executar(Orgao), ResultadoExecucao::Falhou);
    EXPECT_EQ(atosEnviados(), 3);
}

// March again writes the same LeiAto; the acts it sent stay sent for April.
TEST_F(MarcasNaExecucao, SegundaExecucaoDoMesEscreveAsMesmasLinhas)
{
    const RotinaAssunto rotina{"GERA_CADASTROS", "CAD", "Cadastros", {escritor("LeiAto", LeiAto())}};
    ExecucaoMensal primeira({&rotina});
    ASSERT_NE(primeira.executar(pedido), ResultadoExecucao::Falhou);
    const QByteArray marco = conteudo("LeiAto.txt");
    // One line per unsent act: three.
    EXPECT_EQ(marco.count('\n'), 3);
    EXPECT_EQ(primeira.registrosReenviados(), 0);

    ExecucaoMensal segunda({&rotina});
    ASSERT_NE(segunda.executar(pedido), ResultadoExecucao::Falhou);
    EXPECT_EQ(conteudo("LeiAto.txt"), marco);
    // Running March again rewrites the same three lines and counts them as resent, because the
    // first March run marked them.
    EXPECT_EQ(segunda.registrosReenviados(), 3);
    EXPECT_EQ(atosEnviados(), 3);

    pedido.mes = "04";
    ExecucaoMensal abril({&rotina});
    ASSERT_NE(abril.executar(pedido), ResultadoExecucao::Falhou);
    // In April the acts were already sent in March, so LeiAto writes an empty file and counts none
    // as resent.
    EXPECT_EQ(conteudo("LeiAto.txt"), QByteArray());
    EXPECT_EQ(abril.registrosReenviados(), 0);
}

// ---------------------------------------------------------------- preparation steps

TEST_F(Execucao, ContasDeCredorSemSequenciaRecebemAsProximas)
{
    base.executar("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'A')");
    base.executar("INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'B')");
    // Only account 1/10 has a sequence (4). The two without one get the next numbers, 5 and 6.
    base.executar("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO) VALUES (1, '001', '1', '10', 4)");
    // The doubled quote stores the account number as 9'9.
    base.executar("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA) VALUES (2, '104', '2', '9''9')");
    base.executar("INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA) VALUES (1, '237', '3', '30')");

    PREENCHE_SEQCONTACREDOR();

    auto cds = ClientDataSet::consultar(base.conexao(),
                                        "SELECT CODIF || '/' || CONTA || '=' || SEQ_ORDCRO AS R FROM DESFOR_BANCO ORDER BY SEQ_ORDCRO");
    QStringList r;
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        r << cds.campo("R").comoTexto();
    // Account 1/30 gets 5 and 2/9'9 gets 6, although 2/9'9 was inserted first.
    EXPECT_EQ(r, QStringList({"1/10=4", "1/30=5", "2/9'9=6"}));
    // The step opens one wait box titled ContaBancariaCredor and closes it.
    ASSERT_EQ(gravada.aguardes.size(), 1);
    EXPECT_EQ(gravada.aguardes[0].aviso, QString("ContaBancariaCredor"));
    EXPECT_TRUE(gravada.aguardes[0].fechado);
}

TEST_F(Execucao, BensSemCodigoRecebemOCodigoDoAnoAnterior)
{
    // The previous year's asset 900 has the same group and plate (5, A1) as asset 1.
    base.executar("INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT) VALUES (900, 5, 'A1')",
                  BaseDeTeste::Banco::AnoAnterior);
    base.executar("INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT) VALUES (1, 5, 'A1')");
    base.executar("INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT) VALUES (2, 6, 'B2')");
    base.executar("INSERT INTO PT_CADPAT (CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, SEQ_TCE) VALUES (3, 5, 'A1', '77')");

    // Asset 1 takes the previous year's code, 900. Asset 2 has no match and gets group-plate,
    // "6-B2". Asset 3 keeps its code 77.
    ATUALIZA_PT_CADPAT();

    auto cds = ClientDataSet::consultar(base.conexao(), "SELECT CODIGO_PAT || '=' || SEQ_TCE AS R FROM PT_CADPAT ORDER BY 1");
    QStringList r;
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        r << cds.campo("R").comoTexto();
    EXPECT_EQ(r, QStringList({"1=900", "2=6-B2", "3=77"}));
}

} // namespace

// ---------------------------------------------------------------- varquel-cli gerar

namespace {

class GerarCli : public Execucao {
protected:
    // situacao is the exit code and stays -1 until set. padrao is stdout and erro is stderr.
    struct Saida {
        int situacao = -1;
        QString padrao, erro;
    };
    // The program is looked for next to the fixture folder; if it is not there, the test is
    // skipped.
    static QString programa() { return QStringLiteral(VARQUEL_FIXTURE_DIR "/../src/varquel-cli"); }

    void SetUp() override
    {
        Execucao::SetUp();
        if (!QFileInfo::exists(programa()))
            GTEST_SKIP() << "varquel-cli não foi construído";
    }
    // The embedded engine lets one process open a database at a time: this one lets go first.
    Saida rodar(const QStringList &argumentos)
    {
        // The data module and the test connection are closed before the child process starts, so
        // the child can open the database.
        encerrarDM();
        base.conexao().desconectar();
        QProcess p;
        p.start(programa(), QStringList{"gerar"} + argumentos);
        // The wait is at most 120000 ms; after that the exit code and both outputs are read as
        // they are.
        p.waitForFinished(120000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(GerarCli, SemPastaUsaAPastaAutomaticaDoMes)
{
    // Entity "1" and month "3" are widened to 001 and 03, which gives the 201403 folder.
    const Saida s = rodar({"--entidade", "1", "--mes", "3", "--layouts", "OrgaoOficial"});

    EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
    const QString pasta = QDir::toNativeSeparators(QDir(base.pasta() + "VARQUEL2014/001/201403").absolutePath());
    // The last stdout line names the output folder in native form; the success message goes to
    // stderr.
    EXPECT_TRUE(s.padrao.endsWith("Arquivos em: " + pasta + "\n")) << s.padrao.toStdString();
    EXPECT_TRUE(QFileInfo(pasta).isDir());
    EXPECT_TRUE(s.erro.contains("Arquivos gerados com sucesso.")) << s.erro.toStdString();
}

TEST_F(GerarCli, RecusasSaemComSituacaoDois)
{
    const QString pasta = base.pasta() + "saida";
    // Every refusal exits with status 2 and explains itself on stderr.
    const Saida desconhecido = rodar({"--entidade", "1", "--mes", "03", "--pasta", pasta, "--layouts", "NaoExiste"});
    EXPECT_EQ(desconhecido.situacao, 2);
    EXPECT_TRUE(desconhecido.erro.contains("Layout desconhecido: NaoExiste")) << desconhecido.erro.toStdString();

    // The missing entity is reported in three-digit form, 009.
    const Saida inexistente = rodar({"--entidade", "9", "--mes", "03", "--pasta", pasta});
    EXPECT_EQ(inexistente.situacao, 2);
    EXPECT_TRUE(inexistente.erro.contains("A entidade 009 não existe")) << inexistente.erro.toStdString();

    // EstornoPrevisaoInicialDespesa is one of the tree layouts without a writer, so nothing in
    // --layouts can be generated.
    const Saida semEscritor = rodar({"--entidade", "1", "--mes", "03", "--layouts", "EstornoPrevisaoInicialDespesa"});
    EXPECT_EQ(semEscritor.situacao, 2);
    EXPECT_TRUE(semEscritor.erro.contains("Nenhum layout de --layouts é gerado por esta versão")) << semEscritor.erro.toStdString();

    const Saida reenvio = rodar({"--entidade", "1", "--mes", "03", "--reenvio", "--pasta", pasta});
    EXPECT_EQ(reenvio.situacao, 2);
    EXPECT_TRUE(reenvio.erro.contains("Não existe licitação configurada")) << reenvio.erro.toStdString();
}

} // namespace

namespace {

// Option lines the command cannot read end before any work, with status 2 and what is wrong;
// --help prints the command's own usage.
TEST_F(GerarCli, OpcoesQueNaoPodemSerLidasSaemComSituacaoDois)
{
    // These cover a misspelled option, a missing value at the end of the line, an option taken as
    // a value, a stray argument, and a layout list with no names.
    const std::pair<QStringList, const char *> casos[] = {
        {{"--entidade", "1", "--mes", "03", "--pasat", "/tmp/x"}, "Opção desconhecida para gerar: --pasat."},
        {{"--entidade", "1", "--mes"}, "A opção --mes precisa de um valor."},
        {{"--entidade", "--mes", "03"}, "A opção --entidade precisa de um valor."},
        {{"--entidade", "1", "03"}, "Argumento inesperado: 03"},
        {{"--entidade", "1", "--mes", "03", "--layouts", ","}, "--layouts não indica nenhum layout"},
    };
    for (const auto &[argumentos, mensagem] : casos) {
        const Saida s = rodar(argumentos);
        EXPECT_EQ(s.situacao, 2) << mensagem;
        EXPECT_TRUE(s.erro.contains(mensagem)) << s.erro.toStdString();
        // Refused option lines print nothing to stdout.
        EXPECT_EQ(s.padrao, "") << mensagem;
    }
    const Saida ajuda = rodar({"--help"});
    EXPECT_EQ(ajuda.situacao, 0);
    // --help exits with 0 and prints usage to stdout.
    EXPECT_TRUE(ajuda.padrao.startsWith("Uso:\n  gerar --entidade NNN --mes MM")) << ajuda.padrao.toStdString();
}

TEST_F(GerarCli, SegundaExecucaoDoMesDizQuantosRegistrosForamReenviados)
{
    // A single unsent act, so the second run reports exactly 1 resent record.
    base.executar("INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, VORN_LEIATO, TB, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, "
                  "ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE) VALUES (1, '1', '1/2014', 'CAD_LEISDIVERSAS', 1, 4, "
                  "'2014-02-10', 2014, 2014, 'N', 'N')");
    const QStringList argumentos{"--entidade", "1", "--mes", "03", "--pasta", pedido.pasta, "--layouts", "LeiAto"};
    const Saida primeira = rodar(argumentos);
    // Exit codes 0 and 1 are both accepted, because only status 2 and above mean refusal here.
    EXPECT_LE(primeira.situacao, 1) << primeira.erro.toStdString();
    EXPECT_FALSE(primeira.padrao.contains("Geração repetida"));

    const Saida segunda = rodar(argumentos);
    EXPECT_LE(segunda.situacao, 1) << segunda.erro.toStdString();
    EXPECT_TRUE(segunda.padrao.contains("Geração repetida de 03/2014: 1 registro(s) marcado(s) como enviado(s) por "
                                        "geração anterior deste mês foram enviados novamente.\n"))
        << segunda.padrao.toStdString();
    // The second run still writes the act, so the file holds one line.
    EXPECT_EQ(quantaslin(pedido.pasta + "LeiAto.txt"), 1);
}

} // namespace
