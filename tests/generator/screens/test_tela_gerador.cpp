// The monthly generator window on a fixture installation (an executive and a chamber): what it
// shows when it opens, what each package ticks through the real controls, the tree, Ctrl+F10,
// the output folder and its settings, runs started from the window (panels, group bar, cancel,
// refusals), opening a listed file in the viewer, and its button on the main window.
#include "core/Erro.h"
#include "core/config/VornIni.h"
#include "core/screens/BarraGrupos.h"
#include "app/screens/TFrmPrincipalVarquel.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/execucao/RotinasAssunto.h"
#include "generator/screens/ArvoreSelecaoLayouts.h"
#include "generator/screens/TFrmGeraArquivos.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The run test below accepts either text as the last box of a run.
const QString sucesso = QStringLiteral("Arquivos gerados com sucesso.");
const QString comErros = QStringLiteral("Arquivo(s) gerado(s) com erro(s)! \rVerifique o relatório de Log de erros.");

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// findChildren searches all descendants, so labels inside panels and group boxes are included.
QStringList textosDosRotulos(const QWidget *janela)
{
    QStringList r;
    for (const QLabel *l : janela->findChildren<QLabel *>())
        r << l->text();
    return r;
}

// Two entities, 001 executive (TIPO 1) and 002 chamber (TIPO 2), each with a TCE code; SetUp drops
// any data module first so the window's module connects to this test's installation.
class TelaGerador : public ::testing::Test {
protected:
    void SetUp() override
    {
        encerrarDM();
        base.executar("INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2014')");
        base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001')");
        base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002')");
    }
    void TearDown() override { encerrarDM(); }

    // Builds the window with no parent, sized and shown so visibility checks and mouse clicks
    // work; the unique_ptr destroys it at the end of the test, and tests pass their own routines
    // in place of the empty default.
    std::unique_ptr<TFrmGeraArquivos> abrir(std::vector<const RotinaAssunto *> rotinas = {})
    {
        auto janela = std::make_unique<TFrmGeraArquivos>(nullptr, std::move(rotinas));
        janela->resize(1200, 800);
        janela->show();
        return janela;
    }

    // The automatic folder of an entity ("002") and month ("03"), as the window shows it.
    QString pastaDoMes(const QString &empresa, const QString &mes) const
    {
        // For entity "002" and month "03" this gives <base>VARQUEL2014/002/201403/ in native
        // separators.
        return QDir::toNativeSeparators(base.pasta() + "VARQUEL2014/" + empresa + "/2014" + mes + "/");
    }

    BaseDeTeste base;
    // Records boxes and feeds the queued answers in respostas to questions.
    InteracaoGravada gravada;
};

// ------------------------------------------------------------------ opening

TEST_F(TelaGerador, AbreComAPrimeiraEntidadeJaneiroEARemessaMensal)
{
    const auto janela = abrir();

    EXPECT_EQ(janela->windowTitle(), "Gerador de Arquivos SIM-AM");
    EXPECT_EQ(janela->PageControl->tabText(0), "Gerador de Arquivos SIM-AM");
    EXPECT_EQ(janela->PageControl->tabText(1), "SQL");
    // The tab bar stays hidden until Ctrl+F10.
    EXPECT_FALSE(janela->PageControl->tabBar()->isVisible());
    EXPECT_EQ(janela->findChild<QLabel *>("lblBanner")->text(), "SIM-AM 2014");
    EXPECT_EQ(itens(janela->cbent), QStringList({"001 - PREFEITURA", "002 - CÂMARA"}));
    EXPECT_EQ(janela->cbent->currentIndex(), 0);
    EXPECT_EQ(itens(janela->CbMes),
              QStringList({"01 - Janeiro ", "02 - Fevereiro", "03 - Março ", "04 - Abril", "05 - Maio ", "06 - Junho",
                           "07 - Julho ", "08 -  Agosto", "09 - Setembro ", "10 - Outubro ", "11 - Novembro ",
                           "12 - Dezembro"}));
    EXPECT_EQ(janela->CbMes->currentIndex(), 0);
    EXPECT_EQ(itens(janela->CbTipo), QStringList({"ENVIO NORMAL", "REENVIO DE LICITAÇÃO"}));
    EXPECT_EQ(janela->CbTipo->currentIndex(), 0);
    EXPECT_TRUE(janela->CkMensal->isChecked());
    EXPECT_TRUE(janela->btnLicitacao->isHidden());
    // 228 layouts ticked in 11 group nodes make the full monthly package; later tests count from
    // this number.
    EXPECT_EQ(marcacaoDaArvore(janela->CkXML).quantidade(), 228);
    EXPECT_EQ(janela->CkXML->topLevelItemCount(), 11);
    EXPECT_TRUE(janela->CkPastas->isChecked());
    // The automatic folder is filled in and created when the window opens.
    EXPECT_EQ(janela->EdPasta->text(), pastaDoMes("001", "01"));
    EXPECT_TRUE(QFileInfo(janela->EdPasta->text()).isDir());
    // The selected entity's CODAUDESP, 1001, becomes IDPESSOA_EXECUTORA.
    EXPECT_EQ(janela->execucao().valores().IDPESSOA_EXECUTORA, "1001");
    EXPECT_EQ(janela->execucao().valores().Mexer, "2014");
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

TEST_F(TelaGerador, ControlesComSeusNomesELegendas)
{
    const auto janela = abrir();

    // Object name and caption of each button; findChild by name fails the test if a control is
    // renamed.
    const std::pair<const char *, QString> botoes[] = {
        {"BtnOk", "&Gerar Arquivos"},          {"BtnCancel", "Cancela&r"},
        {"BtnLimpar", "Limpar Selec."},        {"btnLicitacao", "&Licitações"},
        {"CkMensal", "Remessa Mensal"},        {"CkAbertura", "Abertura de Exercício"},
        {"CkEncerramento", "Encerramento de Exercício"}, {"CkPastas", "Pastas Automáticas?"},
    };
    for (const auto &[nome, legenda] : botoes) {
        const auto *b = janela->findChild<QAbstractButton *>(nome);
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_EQ(b->text(), legenda) << nome;
    }
    for (const char *nome : {"cbent", "CbMes", "CbTipo", "CkXML", "EdPasta", "RzBitBtn1", "pnbotao", "lstArqs", "p1",
                             "Memo", "TsMemo", "PnSelecao"})
        EXPECT_NE(janela->findChild<QWidget *>(nome), nullptr) << nome;
    const QStringList rotulos = textosDosRotulos(janela.get());
    for (const char *texto : {"Entidade", "Mês de Referência", "Tipo de Pacote Mensal",
                              "Selecione os arquivos a serem gerados", "Pasta onde os arquivos serão salvos",
                              "Progresso Geral", "Arquivo Gerado com Sucesso", "Arquivo Criado com Erros",
                              "Arquivo sendo Preenchido", "Arquivo sem Registros", "Não Gerado"})
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(janela->findChild<QGroupBox *>()->title(), "Selecione a Remessa de Envio");
    QStringList colunas;
    // Header texts of the file list's columns, read from its model.
    for (int c = 0; c < janela->lstArqs->model()->columnCount(); ++c)
        colunas << janela->lstArqs->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(colunas, QStringList({"Arquivo", "Status", "Tipo de Arquivo", "Linhas", "Data", "Tamanho"}));
}

TEST_F(TelaGerador, EntidadeSemCodigoDoTceParaAAbertura)
{
    // FUNDO has a blank TCE code and AUTARQUIA has one; neither TIPO 3 entity appears in the list,
    // only FUNDO is named in the warning, and with no entity selected the monthly package and the
    // folder stay empty.
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO', '3', ' ')");
    base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (4, 'AUTARQUIA', '3', '1004')");

    const auto janela = abrir();

    EXPECT_EQ(itens(janela->cbent), QStringList({"001 - PREFEITURA", "002 - CÂMARA"}));
    EXPECT_EQ(janela->cbent->currentIndex(), -1);
    EXPECT_FALSE(janela->CkMensal->isChecked());
    EXPECT_TRUE(janela->EdPasta->text().isEmpty());
    EXPECT_EQ(gravada.gravadas,
              QList<MensagemGravada>({{MensagemGravada::Mensagem, "Atenção",
                                       "A entidade FUNDO não possui código do TCE informado em seu cadastro. \r"
                                       " Verifique em Parâmetros, Config. da Entidade!",
                                       Icone::Aviso}}));
}

// ------------------------------------------------------------------ packages

struct CasoPacote {
    const char *nome;
    int entidade;                                   // index in cbent
    std::function<void(TFrmGeraArquivos &)> escolher;  // what the user does after picking May
    // Answers given to the Yes/No questions, in order.
    QList<bool> respostas;
    // Expected number of ticked layouts.
    int marcados;
    QStringList marcadosEsperados;
    QStringList desmarcadosEsperados;
    const char *pacote;  // the package button left checked; "" for none
    int mes;             // index in CbMes
    // Whether the month and type combos stay enabled; an opening or closing package fixes both.
    bool mesHabilitado;
    bool tipoHabilitado;
    bool reenvio;  // the "&Licitações" button shown, the package buttons disabled
    // Texts of the questions asked, in order.
    QStringList perguntas;
};

class PacotesDaTela : public TelaGerador, public ::testing::WithParamInterface<CasoPacote> {};

const QString perguntaAbertura = QStringLiteral("Deseja marcar somente os arquivos da remessa \"Abertura de Exercício\"?");
const QString perguntaEncerramento =
    QStringLiteral("Deseja marcar somente os arquivos da remessa \"Encerramento de Exercício\"?");
// Index of May in CbMes; every case picks it before acting.
constexpr int maio = 4;

TEST_P(PacotesDaTela, MarcamOsLayoutsEFixamMesETipo)
{
    const CasoPacote &c = GetParam();
    const auto janela = abrir();
    // Entity before month, and answers queued before the action, since the package buttons ask on
    // click.
    janela->cbent->setCurrentIndex(c.entidade);
    janela->CbMes->setCurrentIndex(maio);
    gravada.respostas = c.respostas;

    c.escolher(*janela);

    const MarcacaoLayouts m = marcacaoDaArvore(janela->CkXML);
    EXPECT_EQ(m.quantidade(), c.marcados);
    for (const QString &nome : c.marcadosEsperados)
        EXPECT_TRUE(m.marcado(nome)) << nome.toStdString();
    for (const QString &nome : c.desmarcadosEsperados)
        EXPECT_FALSE(m.marcado(nome)) << nome.toStdString();
    // Exactly the button named by pacote is checked, none with "", and all three are disabled only
    // in the resubmission case.
    for (QRadioButton *b : {janela->CkMensal, janela->CkAbertura, janela->CkEncerramento}) {
        EXPECT_EQ(b->isChecked(), b->objectName() == QLatin1String(c.pacote)) << b->objectName().toStdString();
        EXPECT_EQ(b->isEnabled(), !c.reenvio) << b->objectName().toStdString();
    }
    EXPECT_EQ(janela->CbMes->currentIndex(), c.mes);
    EXPECT_EQ(janela->CbMes->isEnabled(), c.mesHabilitado);
    EXPECT_EQ(janela->CbTipo->isEnabled(), c.tipoHabilitado);
    EXPECT_EQ(janela->btnLicitacao->isVisible(), c.reenvio);
    EXPECT_EQ(janela->execucao().valores().REENVIO, c.reenvio);
    QStringList perguntas;
    for (const MensagemGravada &g : gravada.gravadas) {
        EXPECT_EQ(g.tipo, MensagemGravada::Pergunta);
        EXPECT_EQ(g.titulo, "Aviso");
        EXPECT_EQ(g.icone, Icone::Pergunta);
        perguntas << g.texto;
    }
    EXPECT_EQ(perguntas, c.perguntas);
}

void nada(TFrmGeraArquivos &) {}
void abertura(TFrmGeraArquivos &j) { j.CkAbertura->click(); }
void encerramento(TFrmGeraArquivos &j) { j.CkEncerramento->click(); }
void reenvio(TFrmGeraArquivos &j) { j.CbTipo->setCurrentIndex(1); }
// Picks resubmission, then goes back to normal sending.
void reenvioDesfeito(TFrmGeraArquivos &j)
{
    j.CbTipo->setCurrentIndex(1);
    j.CbTipo->setCurrentIndex(0);
}

// Layouts only the executive gets; the chamber's monthly package has 47 fewer, 228 - 47 = 181.
const QStringList executivo{"Acao", "CadastroSecretario", "RenunciaReceitaLDO", "EstornoContrapartidaExecAntConvenioSIT"};
// Layouts ticked in the monthly package of both entities.
const QStringList comuns{"PessoaAM", "Orgao", "PlanoContabil", "SituacaoLicitacao", "DiarioArrecadacao"};

// Opening ticks 10 layouts, sets January (index 0) and locks month and type; closing ticks 2 and
// jumps to December (index 11); resubmission ticks 18 and shows the procurement button; a refused
// question keeps the monthly package.
INSTANTIATE_TEST_SUITE_P(
    Casos, PacotesDaTela,
    ::testing::Values(
        CasoPacote{"MensalDoExecutivo", 0, nada, {}, 228, comuns + executivo, {}, "CkMensal", maio, true, true, false, {}},
        CasoPacote{"CamaraRecusaAAberturaEFicaNaMensalSemOsLayoutsDoExecutivo", 1, abertura, {false}, 228 - 47, comuns,
                   executivo, "CkMensal", maio, true, true, false, {perguntaAbertura}},
        CasoPacote{"AberturaAceitaPeloExecutivo", 0, abertura, {true}, 10,
                   {"PlanoContabil", "SaldoAnteriorDivida", "SaldoExercicioAnteriorContrapExecAntecipada"},
                   {"PessoaAM", "Acao"}, "CkAbertura", 0, false, false, false, {perguntaAbertura}},
        CasoPacote{"AberturaAceitaPelaCamara", 1, abertura, {true}, 10, {"InscricaoRAP", "SaldoAnteriorCaixa"}, {"Orgao"},
                   "CkAbertura", 0, false, false, false, {perguntaAbertura}},
        CasoPacote{"EncerramentoAceito", 0, encerramento, {true}, 2, {"MovimentoContabilMensal", "DiarioContabilidade"},
                   {"PlanoContabil"}, "CkEncerramento", 11, false, false, false, {perguntaEncerramento}},
        CasoPacote{"EncerramentoRecusado", 0, encerramento, {false}, 228, comuns, {}, "CkMensal", maio, true, true, false,
                   {perguntaEncerramento}},
        CasoPacote{"ReenvioDeLicitacao", 0, reenvio, {}, 18,
                   {"SituacaoLicitacao", "CancelamentoVencedorLicitacao", "Certidao", "LicitacaoXConvenioSIT"},
                   {"PessoaAM", "PlanoContabil"}, "", maio, true, true, true, {}},
        CasoPacote{"ReenvioDesfeitoDesmarcaTudoAteEscolherOPacote", 0, reenvioDesfeito, {}, 0, {}, {"SituacaoLicitacao"},
                   "", maio, true, true, false, {}},
        CasoPacote{"ReenvioDesfeitoEMensalEscolhida", 1,
                   [](TFrmGeraArquivos &j) {
                       // After undoing the resubmission, clicking the monthly button ticks the
                       // chamber's package again.
                       reenvioDesfeito(j);
                       j.CkMensal->click();
                   },
                   {}, 228 - 47, comuns, executivo, "CkMensal", maio, true, true, false, {}}),
    [](const auto &info) { return std::string(info.param.nome); });

// Group nodes follow their layouts; a group ticks and unticks all of them; "Limpar Selec."
// unticks everything.
TEST_F(TelaGerador, ArvoreComGruposTriEstadoELimpar)
{
    const auto janela = abrir();
    QTreeWidget *arvore = janela->CkXML;
    // Group nodes are found by their title text.
    QTreeWidgetItem *planejamento = noDoGrupo(arvore, "MÓDULO PLANEJAMENTO E ORÇAMENTO");
    QTreeWidgetItem *tributario = noDoGrupo(arvore, "MÓDULO TRIBUTÁRIO");
    ASSERT_NE(planejamento, nullptr);
    ASSERT_NE(tributario, nullptr);

    // Unticking one layout leaves its group partly checked; 228 - 1 = 227.
    noDoLayout(arvore, "Orgao")->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(planejamento->checkState(0), Qt::PartiallyChecked);
    EXPECT_FALSE(marcacaoDaArvore(arvore).marcado("Orgao"));
    EXPECT_EQ(marcacaoDaArvore(arvore).quantidade(), 227);

    // The tax group unticks its own layouts; re-ticking planning brings Orgao back, and 227 + 1 -
    // 226 shows the tax group held 2 ticked layouts.
    tributario->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(marcacaoDaArvore(arvore).marcado("DiarioArrecadacao"));
    EXPECT_FALSE(marcacaoDaArvore(arvore).marcado("EstornoDiarioArrecadacao"));
    planejamento->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(marcacaoDaArvore(arvore).marcado("Orgao"));
    EXPECT_EQ(marcacaoDaArvore(arvore).quantidade(), 226);

    // Clears every layout and every group node.
    janela->BtnLimpar->click();
    EXPECT_EQ(marcacaoDaArvore(arvore).quantidade(), 0);
    for (int g = 0; g < arvore->topLevelItemCount(); ++g)
        EXPECT_EQ(arvore->topLevelItem(g)->checkState(0), Qt::Unchecked);
}

// Every layout node shows its name and a description of its own, in capitals.
TEST_F(TelaGerador, CadaLayoutMostraSuaDescricao)
{
    const auto janela = abrir();
    QSet<QString> descricoes;
    for (const GrupoLayouts &g : gruposLayouts()) {
        for (const QString &nome : g.layouts) {
            const QTreeWidgetItem *no = noDoLayout(janela->CkXML, nome);
            ASSERT_NE(no, nullptr) << nome.toStdString();
            EXPECT_EQ(no->parent()->text(0), g.titulo);
            // Node text is "name | DESCRIPTION"; section takes what follows the first separator.
            const QString descricao = no->text(0).section(" | ", 1);
            EXPECT_EQ(no->text(0), nome + " | " + descricao);
            // Descriptions are in capitals and must differ from the name in capitals.
            EXPECT_EQ(descricao, descricao.toUpper()) << nome.toStdString();
            EXPECT_NE(descricao, nome.toUpper()) << nome.toStdString() << ": no description";
            descricoes.insert(descricao);
        }
    }
    EXPECT_EQ(descricoes.size(), 228);  // no description copied onto another layout
    const std::pair<const char *, const char *> fixas[] = {
        {"PessoaAM", "CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE"},
        {"Orgao", "ORGÃOS"},
        {"DiarioContabilidade", "DIÁRIO DE CONTABILIDADE"},
        {"RenunciaReceitaLDO", "DEMONSTRATIVO VII – ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DE RECEITA"},
        {"EstornoEmpenho", "ESTORNO DE EMPENHO"},
    };
    // descricaoLayout gives the same fixed text without the tree.
    for (const auto &[nome, descricao] : fixas)
        EXPECT_EQ(descricaoLayout(nome), QString::fromUtf8(descricao));
}

// ------------------------------------------------------------------ Ctrl+F10

TEST_F(TelaGerador, CtrlF10MostraEEscondeAsAbasComAPrimeiraPaginaAtiva)
{
    const auto janela = abrir();
    QTabWidget *paginas = janela->PageControl;

    // Shows the tab bar and the SQL tab while staying on the first page.
    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(paginas->tabBar()->isVisible());
    EXPECT_TRUE(paginas->isTabVisible(1));
    EXPECT_EQ(paginas->currentIndex(), 0);

    // Hiding again returns to page 0 even when page 1 was active.
    paginas->setCurrentIndex(1);
    QTest::keyClick(janela.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(paginas->tabBar()->isVisible());
    EXPECT_FALSE(paginas->isTabVisible(1));
    EXPECT_EQ(paginas->currentIndex(), 0);

    QTest::keyClick(janela.get(), Qt::Key_F10);  // without Ctrl: nothing
    EXPECT_FALSE(paginas->tabBar()->isVisible());
}

// ------------------------------------------------------------------ output folder

TEST_F(TelaGerador, PastaAutomaticaSegueEntidadeEMes)
{
    const auto janela = abrir();

    janela->cbent->setCurrentIndex(1);
    EXPECT_EQ(janela->EdPasta->text(), pastaDoMes("002", "01"));
    EXPECT_TRUE(QFileInfo(pastaDoMes("002", "01")).isDir());
    janela->CbMes->setCurrentIndex(2);
    EXPECT_EQ(janela->EdPasta->text(), pastaDoMes("002", "03"));

    janela->CkPastas->click();  // a folder of the user's: stays as it is
    janela->EdPasta->setText("/outra/pasta/");
    janela->CbMes->setCurrentIndex(3);
    EXPECT_EQ(janela->EdPasta->text(), "/outra/pasta/");
    // Nothing is created for the new month while the folder is the user's.
    EXPECT_FALSE(QFileInfo::exists(pastaDoMes("002", "04")));

    // Ticking again recomputes the folder for the current month, 04, and creates it.
    janela->CkPastas->click();
    EXPECT_EQ(janela->EdPasta->text(), pastaDoMes("002", "04"));
    EXPECT_TRUE(QFileInfo(pastaDoMes("002", "04")).isDir());

    // The one queued answer accepts the closing question.
    gravada.respostas = {true};
    janela->CkEncerramento->click();  // the closing sets December: its folder follows
    EXPECT_EQ(janela->EdPasta->text(), pastaDoMes("002", "12"));
}

TEST_F(TelaGerador, PastaDoUsuarioLidaDoVornIni)
{
    // Both keys are read from the VARQUEL2013 section; N turns the automatic folder off.
    base.definirIni("PASTAAUTOMATICA", "N", "VARQUEL2013");
    base.definirIni("PASTACAMINHO", "/dados/simam/", "VARQUEL2013");

    const auto janela = abrir();

    EXPECT_FALSE(janela->CkPastas->isChecked());
    EXPECT_EQ(janela->EdPasta->text(), "/dados/simam/");
    EXPECT_TRUE(QFileInfo(base.pasta() + "VARQUEL2014/001").isDir());  // the entity's folder is made all the same
    // The month folder is not created while the user's folder is used.
    EXPECT_FALSE(QFileInfo::exists(pastaDoMes("001", "01")));
}

struct CasoFechamento {
    const char *nome;
    bool automatica;
    std::function<void(TFrmGeraArquivos &)> fechar;
    // Values expected in the ini after closing, named after their keys.
    QString PASTAAUTOMATICA;
    QString PASTACAMINHO;
};

class FechamentoDaTela : public TelaGerador, public ::testing::WithParamInterface<CasoFechamento> {};

TEST_P(FechamentoDaTela, GravaAsOpcoesDaPasta)
{
    const CasoFechamento &c = GetParam();
    // A previous path shows what the automatic case keeps: there only PASTAAUTOMATICA is written
    // as S and the path stays /anterior/, while the user's folder saves N and the chosen path.
    base.definirIni("PASTACAMINHO", "/anterior/", "VARQUEL2013");
    const auto janela = abrir();
    // The box starts checked, so one click turns the automatic folder off.
    if (!c.automatica)
        janela->CkPastas->click();
    janela->EdPasta->setText("/dados/escolhida/");

    c.fechar(*janela);

    // Each way of closing hides the window, Cancel included when no run is in progress.
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(lerVornIni("VARQUEL2013", "PASTAAUTOMATICA"), c.PASTAAUTOMATICA);
    EXPECT_EQ(lerVornIni("VARQUEL2013", "PASTACAMINHO"), c.PASTACAMINHO);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FechamentoDaTela,
    ::testing::Values(
        CasoFechamento{"AutomaticaAoFechar", true, [](TFrmGeraArquivos &j) { j.close(); }, "S", "/anterior/"},
        CasoFechamento{"DoUsuarioAoFechar", false, [](TFrmGeraArquivos &j) { j.close(); }, "N", "/dados/escolhida/"},
        CasoFechamento{"CancelarSemExecucaoFecha", false, [](TFrmGeraArquivos &j) { j.BtnCancel->click(); }, "N",
                       "/dados/escolhida/"}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaGerador, BotaoDaPastaGuardaAPastaEscolhidaComSeparador)
{
    const auto janela = abrir();
    QString escolhida = "/dados/saida";
    // escolherPasta replaces the folder dialog; the lambda captures escolhida by reference so the
    // test can change the answer later.
    janela->escolherPasta = [&escolhida](QWidget *) { return escolhida; };

    janela->RzBitBtn1->click();
    // A trailing separator is added to the chosen folder.
    EXPECT_EQ(janela->EdPasta->text(), QDir::toNativeSeparators("/dados/saida/"));

    escolhida.clear();  // the dialog cancelled
    janela->RzBitBtn1->click();
    // The field keeps the previous folder.
    EXPECT_EQ(janela->EdPasta->text(), QDir::toNativeSeparators("/dados/saida/"));
}

TEST_F(TelaGerador, BotaoDeLicitacoesAbreAJanelaDeEnvioQuandoExiste)
{
    const auto janela = abrir();
    // Switches to resubmission, which shows the button.
    janela->CbTipo->setCurrentIndex(1);

    // With no abrirEnvioLicitacoes set, the button only shows the not-available message.
    janela->btnLicitacao->click();
    EXPECT_EQ(gravada.textos(), QStringList({"Módulo ainda não disponível nesta versão do programa."}));

    QWidget *aberta = nullptr;
    // Once set, the hook receives the window as parent and no further box appears, so the count
    // stays 1.
    janela->abrirEnvioLicitacoes = [&aberta](QWidget *pai) { aberta = pai; };
    janela->btnLicitacao->click();
    EXPECT_EQ(aberta, janela.get());
    EXPECT_EQ(gravada.gravadas.size(), 1);
}

// ------------------------------------------------------------------ runs

TEST_F(TelaGerador, ExecucaoComAsRotinasDoProgramaTerminaOciosa)
{
    const auto janela = abrir();
    // Index 2 is March: files go to 001/201403/ and valores().mes becomes the SQL literal '03'.
    janela->CbMes->setCurrentIndex(2);

    janela->BtnOk->click();

    // The click returns after the run, so the window is idle and its panels enabled again.
    EXPECT_FALSE(janela->execucao().emExecucao());
    EXPECT_TRUE(janela->PnSelecao->isEnabled());
    EXPECT_TRUE(janela->BtnOk->isEnabled());
    ASSERT_FALSE(gravada.gravadas.isEmpty());
    EXPECT_TRUE(gravada.gravadas.last().texto == sucesso || gravada.gravadas.last().texto == comErros)
        << gravada.gravadas.last().texto.toStdString();
    const ListaArquivos &lista = janela->execucao().gerador().lstArqs;
    EXPECT_GT(lista.quantidade(), 0);
    // The view shows one row per list entry.
    EXPECT_EQ(janela->lstArqs->model()->rowCount(), lista.quantidade());
    for (int i = 0; i < lista.quantidade(); ++i) {
        const LinhaListaArquivos &linha = lista.linha(i);
        // A listed file exists on disk exactly when its row is not marked NaoGerado.
        EXPECT_EQ(QFileInfo::exists(pastaDoMes("001", "03") + linha.arquivo), linha.figura != FiguraArquivo::NaoGerado)
            << linha.arquivo.toStdString();
    }
    // The overall progress bar mirrors the list's part counters.
    EXPECT_EQ(janela->p1->maximum(), lista.partesGerais());
    EXPECT_EQ(janela->p1->value(), lista.feitasGerais());
    // The page shows the queries with its own line breaks.
    EXPECT_EQ(janela->Memo->toPlainText(), QString(janela->execucao().gerador().Memo).replace("\r\n", "\n"));
    EXPECT_EQ(janela->execucao().valores().mes, "'03'");
}

struct CasoRecusa {
    const char *nome;
    std::function<void(TFrmGeraArquivos &)> preparar;
    QString mensagem;
};

class RecusasDaTela : public TelaGerador, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasDaTela, NaoComecamEDeixamAJanelaComoEstava)
{
    const auto janela = abrir();
    // The preset text shows that a refused run leaves the SQL page untouched.
    janela->Memo->setPlainText("consultas da execução anterior");
    GetParam().preparar(*janela);

    janela->BtnOk->click();

    // Exactly one box, the refusal, and no rows listed.
    EXPECT_EQ(gravada.textos(), QStringList({GetParam().mensagem}));
    EXPECT_EQ(janela->lstArqs->model()->rowCount(), 0);
    EXPECT_TRUE(janela->PnSelecao->isEnabled());
    EXPECT_EQ(janela->Memo->toPlainText(), "consultas da execução anterior");
}

// No entity selected (index -1), or resubmission in a month with no procurement set up, each
// refused with its own message.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasDaTela,
    ::testing::Values(
        CasoRecusa{"SemEntidade", [](TFrmGeraArquivos &j) { j.cbent->setCurrentIndex(-1); }, "Selecione uma Entidade."},
        CasoRecusa{"ReenvioSemLicitacaoNoMes", [](TFrmGeraArquivos &j) { j.CbTipo->setCurrentIndex(1); },
                   "Não existe licitação configurada para o Tipo de Pacote \"REENVIO DE LICITAÇÃO\" neste mês."}),
    [](const auto &info) { return std::string(info.param.nome); });

// A test routine whose first writer looks at the window while the run goes on and then does
// what the case asks (press "Cancela&r", close the window); the second writer, Unidade, must
// not run.
TFrmGeraArquivos *janelaEmExecucao = nullptr;
// The writer routines receive only the generator, so the window, the group bar and the action
// reach them through these globals, set before BtnOk is clicked.
QWidget *barraEmExecucao = nullptr;
std::function<void(TFrmGeraArquivos &)> acaoDuranteAExecucao;
// Enabled states seen from inside the run: selection panel, OK, group bar, Cancel, file list.
QList<bool> estadosDuranteAExecucao;

void OrgaoObservado(GeradorArquivos &g)
{
    TFrmGeraArquivos &j = *janelaEmExecucao;
    // Taken while the run is in progress; the test expects the first three disabled and Cancel and
    // the list enabled.
    estadosDuranteAExecucao = {j.PnSelecao->isEnabled(), j.BtnOk->isEnabled(), barraEmExecucao->isEnabled(),
                               j.BtnCancel->isEnabled(), j.lstArqs->isEnabled()};
    escreverLayout(g, {.nome = "Orgao", .assunto = "Planejamento", .sql = "SELECT 'X' AS A FROM RDB$DATABASE",
                       .campos = {campoComoLido("A")}});
    // Runs after Orgao is written, so Orgao.txt is listed even though the run is stopped.
    acaoDuranteAExecucao(j);
}

void UnidadeSimples(GeradorArquivos &g)
{
    escreverLayout(g, {.nome = "Unidade", .assunto = "Planejamento", .sql = "SELECT 'X' AS A FROM RDB$DATABASE",
                       .campos = {campoComoLido("A")}});
}

// Two writers in order; Unidade missing from the list shows the run stopped between them.
const RotinaAssunto rotinaObservada{"GERA_PLANEJAMENTO", "PLA", "Planejamento",
                                    {escritor("Orgao", OrgaoObservado), escritor("Unidade", UnidadeSimples)}};

struct CasoInterrupcao {
    const char *nome;
    std::function<void(TFrmGeraArquivos &)> acao;
};

class InterrupcaoNoQuadro : public TelaGerador, public ::testing::WithParamInterface<CasoInterrupcao> {
protected:
    // A module registry with passosDeBaseAoExibir set to false, for a main window used only as the
    // frame.
    RegistroModulos semBase()
    {
        RegistroModulos r;
        r.passosDeBaseAoExibir = false;
        return r;
    }
};

TEST_P(InterrupcaoNoQuadro, CancelaAExecucaoEDevolveOsPaineis)
{
    TFrmPrincipalVarquel principal(semBase());
    principal.resize(1300, 800);
    principal.show();
    // Built with no parent; abrirFilho puts it into the main window, which the test then expects
    // as the active child.
    auto *janela = new TFrmGeraArquivos(nullptr, {&rotinaObservada});
    principal.abrirFilho(janela);
    janelaEmExecucao = janela;
    // The main window's group bar, whose enabled state is read during the run.
    barraEmExecucao = principal.findChild<BarraGrupos *>();
    ASSERT_NE(barraEmExecucao, nullptr);
    acaoDuranteAExecucao = GetParam().acao;

    // The click returns after the run has stopped; both actions lead to the same end state.
    janela->BtnOk->click();

    EXPECT_EQ(estadosDuranteAExecucao, QList<bool>({false, false, false, true, true}));
    EXPECT_EQ(principal.filhoAtivo(), janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->PnSelecao->isEnabled());
    EXPECT_TRUE(janela->BtnOk->isEnabled());
    EXPECT_TRUE(barraEmExecucao->isEnabled());
    EXPECT_FALSE(janela->execucao().emExecucao());
    // Cancelling shows "Progresso Cancelado", then the run ends with the error summary.
    EXPECT_EQ(gravada.textos(), QStringList({"Progresso Cancelado", comErros}));
    ASSERT_EQ(janela->execucao().gerador().lstArqs.quantidade(), 1);
    EXPECT_EQ(janela->execucao().gerador().lstArqs.linha(0).arquivo, "Orgao.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InterrupcaoNoQuadro,
    ::testing::Values(CasoInterrupcao{"BotaoCancelar", [](TFrmGeraArquivos &j) { j.BtnCancel->click(); }},
                      CasoInterrupcao{"FecharAJanela", [](TFrmGeraArquivos &j) { j.close(); }}),
    [](const auto &info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------ opening a listed file

const RotinaAssunto rotinaDaUnidade{"GERA_PLANEJAMENTO", "PLA", "Planejamento", {escritor("Unidade", UnidadeSimples)}};

struct CasoVisualizador {
    const char *nome;
    // Whether the program file named by BLOCO_NOTAS exists.
    bool programaExiste;
    bool arquivoExiste;
    // Whether abrirModulo throws.
    bool visualizadorFalha;
    // Whether the viewer is expected to be called.
    bool abre;
};

class VisualizadorDaLista : public TelaGerador, public ::testing::WithParamInterface<CasoVisualizador> {};

TEST_P(VisualizadorDaLista, DuploCliqueAbreOArquivoNoVisualizador)
{
    const CasoVisualizador &c = GetParam();
    const QString programa = base.pasta() + "visualizador";
    // An empty file is enough to count as the viewer program.
    if (c.programaExiste) {
        QFile f(programa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    base.definirIni("BLOCO_NOTAS", programa, "VARQUEL2013");
    const auto janela = abrir({&rotinaDaUnidade});
    janela->CbMes->setCurrentIndex(2);
    janela->BtnOk->click();
    // The absolute path, so it matches the argument passed to the viewer.
    const QString arquivo = QFileInfo(pastaDoMes("001", "03") + "Unidade.txt").absoluteFilePath();
    ASSERT_TRUE(QFileInfo::exists(arquivo));
    if (!c.arquivoExiste)
        QFile::remove(arquivo);
    janela->CbMes->setCurrentIndex(4);  // the file is looked for where its run wrote it
    QStringList chamadas;
    // Replaces the launch: records program and arguments and may throw, so a viewer error is shown
    // to be swallowed without a box.
    janela->abrirModulo = [&](const QString &p, const QStringList &args) -> bool {
        chamadas << p + " " + args.join(" ");
        if (c.visualizadorFalha)
            throw Erro("falhou");
        return true;
    };
    // Drops the run's boxes so only those of the double click are checked.
    gravada.gravadas.clear();

    // Waits until the window is exposed so the row's visualRect maps to real viewport coordinates;
    // the single click selects the row before the double click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    const QModelIndex linha = janela->lstArqs->model()->index(0, 0);
    const QPoint ponto = janela->lstArqs->visualRect(linha).center();
    QTest::mouseClick(janela->lstArqs->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(janela->lstArqs->viewport(), Qt::LeftButton, {}, ponto);

    // The viewer is called once, with program and absolute file path, only when both files exist;
    // a throwing viewer is still called.
    EXPECT_EQ(chamadas, c.abre ? QStringList({programa + " " + arquivo}) : QStringList());
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, VisualizadorDaLista,
                         ::testing::Values(CasoVisualizador{"ProgramaEArquivoExistem", true, true, false, true},
                                           CasoVisualizador{"SemPrograma", false, true, false, false},
                                           CasoVisualizador{"SemArquivo", true, false, false, false},
                                           CasoVisualizador{"ErroDoVisualizadorIgnorado", true, true, true, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------ the main window's button

TEST_F(TelaGerador, BotaoGeradorMensalAbreAJanelaComoFilha)
{
    // The program's own module registry, with passosDeBaseAoExibir turned off.
    RegistroModulos r = modulosDoPrograma();
    r.passosDeBaseAoExibir = false;
    TFrmPrincipalVarquel principal(r);
    principal.resize(1300, 800);
    principal.show();

    // The main window's monthly generator button; its window must become the active child, listing
    // the two entities with no box.
    principal.botao("SmGeraTXT")->click();

    auto *janela = qobject_cast<TFrmGeraArquivos *>(principal.filhoAtivo());
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->cbent->count(), 2);
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}

} // namespace
