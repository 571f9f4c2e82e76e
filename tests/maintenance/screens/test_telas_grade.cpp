// Every maintenance-grid window as the main window opens it: it reads its rows when shown, a
// filter narrows them, an edit typed into the grid reaches the database (at once, or on
// "&Salvar"), and an edit that is refused leaves the database as it was.
#include "../BaseGrades.h"

#include "core/screens/RegistroModulos.h"
#include "maintenance/relacoes/Grades.h"
#include "maintenance/screens/ModulosManutencao.h"
#include "maintenance/screens/TFrmGrade.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One case of the table-driven grid test: which window and page to open, a filter with its
// expected row count, a refused edit and an accepted edit, and a query with the column's values
// before and after.
struct Tela {
    const char *nome;
    const char *botao;  // empty: the planning movements window
    int pagina;
    const char *filtro, *textoFiltro;  // a caption, for a drop-down filter
    int linhasFiltradas;
    // campoLinha finds the row by its value; campo is the column edited.
    const char *campoLinha, *campo;
    const char *linhaRecusa, *valorRecusado;  // empty: none refused by a check
    const char *linhaAceita, *valorAceito;
    // Reads the edited column straight from the database, so antes and depois are checked apart
    // from the grid.
    const char *consulta;
    QStringList antes, depois;
};

class TelasGrade : public BaseGrades {
protected:
    // Opens the window as the main window does: it wires the maintenance modules into a fresh
    // registry and calls the factory registered under the button name. An empty botao opens the
    // planning movements window instead. The unique_ptr deletes the window when the case ends.
    std::unique_ptr<TFrmGrade> abrir(const Tela &t)
    {
        RegistroModulos registro;
        ligarModulosManutencao(registro);
        QWidget *janela = *t.botao ? registro.fabrica(t.botao)(nullptr) : novaJanelaMovimentosPPA(nullptr);
        std::unique_ptr<TFrmGrade> r(qobject_cast<TFrmGrade *>(janela));
        r->show();
        QApplication::processEvents();
        return r;
    }

    // Model column of a field in the grid's column list, or -1 when no column matches.
    static int colunaDe(PaginaGrade &p, const QString &campo)
    {
        const QList<ColunaGrade> &colunas = p.grade().colunas();
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].campo == campo)
                return i;
        return -1;
    }

    // Turns the 1-based grid row into a 0-based model row, or -1, which gives the invalid index
    // that digitar's EXPECT reports.
    static int linhaDe(PaginaGrade &p, const QString &campo, const QString &valor)
    {
        for (int linha = 1; linha <= p.grade().linhas(); ++linha)
            if (p.grade().texto(linha, campo) == valor)
                return linha - 1;
        return -1;
    }

    // Types `valor` into the cell as the grid's editor would.
    static bool digitar(PaginaGrade &p, const Tela &t, const char *linha, const char *valor)
    {
        QAbstractItemModel *modelo = p.Grade->model();
        const QModelIndex celula = modelo->index(linhaDe(p, t.campoLinha, linha), colunaDe(p, t.campo));
        EXPECT_TRUE(celula.isValid());
        // setData returns false when the window's check refuses the value.
        const bool aceito = modelo->setData(celula, QString::fromUtf8(valor), Qt::EditRole);
        QApplication::processEvents();
        return aceito;
    }
};

} // namespace

TEST_F(TelasGrade, CarregaFiltraEditaEGravaOuRecusa)
{
    const QList<Tela> telas = {
        {"cheques", "SbOP", 0, "MES", "03 - Março ", 2, "ORDPG", "TIPODOCFINAN", "100", "12", "100", "13",
         "SELECT TIPODOCFINAN FROM CHEQORD WHERE CHEQORD = 1", {"1"}, {"13"}},
        {"transferências", "SbTransf", 0, "MES", "05 - Maio ", 1, "NTRANSF", "TIPODOCFINAN", "2", "4", "1", "6",
         "SELECT TIPODOCFINAN FROM TRANSFERENCIA ORDER BY NTRANSF", {"", "2"}, {"6", "2"}},
        {"descontos de OP", "SbRec", 0, "MES", "04 - Abril", 0, "NLANC", "TIPODOCFINAN", "501", "4", "501", "9",
         "SELECT TIPODOCFINAN FROM RECEIT WHERE NUMREC = 1", {"1"}, {"9"}},
        {"receitas manuais", "SbRec", 1, "MES", "03 - Março ", 1, "NLANC", "TIPODOCFINAN", "502", "12", "502", "1",
         "SELECT TIPODOCFINAN FROM RECEIT WHERE NUMREC = 2", {""}, {"1"}},
        {"fontes", "SbRelacFonte", 0, "VINGRUPO", "01", 2, "CODIGO", "VINCODIGO_TCE", "01 201", "05", "01 100", "07",
         "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINGRUPO = '01' ORDER BY VINCODIGO", {"", ""}, {"07", ""}},
        {"unidades", "SbUnidMedida", 0, "", "", 2, "SIGLA", "TCEMT_COD", "", "", "M2", "2",
         "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'", {""}, {"2"}},
        {"ações", "SbAcao", 0, "NOME", "posto", 1, "CODACAO", "ENVIOTCE", "10", "13", "10", "12",
         "SELECT ENVIOTCE FROM PPA_ACOES WHERE CODACAO = 10", {""}, {"12"}},
        {"tipos de bem", "SbTipoBem", 0, "DE", "300", 3, "CODIGO_TIP", "CODIGO_TCE_TIP", "", "", "2", "401",
         "SELECT CODIGO_TCE_TIP FROM PT_CADTIP WHERE CODIGO_TIP = 2", {""}, {"401"}},
        {"bens", "SbAlteraPat", 0, "ANOPAT", "2014", 2, "CODIGO_PAT", "CODIGO_TIP_PAT", "1", "99", "1", "3",
         "SELECT CODIGO_TIP_PAT FROM PT_CADPAT WHERE CODIGO_PAT = 1", {"1"}, {"3"}},
        {"movimentos de programa", "", 0, "", "", 1, "PROGRAMA", "SEQ_ORDCRO", "", "", "0001", "5",
         "SELECT SEQ_ORDCRO FROM PR_MOVIMENTOPROGRAMA", {"3"}, {"5"}},
    };
    for (const Tela &t : telas) {
        SCOPED_TRACE(t.nome);
        gravada.gravadas.clear();
        auto janela = abrir(t);
        PaginaGrade &p = *janela->pagina(t.pagina);
        // Taken before filtering and compared again once the filter has been reset.
        const int todas = p.Grade->model()->rowCount();
        EXPECT_GT(todas, 0);
        if (*t.filtro) {
            p.filtros()->definir(t.filtro, QString::fromUtf8(t.textoFiltro));
            EXPECT_EQ(p.Grade->model()->rowCount(), t.linhasFiltradas);
            const auto *lista = qobject_cast<QComboBox *>(p.filtros()->campo(t.filtro));
            // A drop-down filter is reset to its first item, and a text filter to empty.
            p.filtros()->definir(t.filtro, lista ? lista->itemText(0) : QString());  // "TODOS", "Todos" or empty
        }
        EXPECT_EQ(p.Grade->model()->rowCount(), todas);

        // A refused value, such as type 12 on cheque order 100, records one message and leaves no
        // pending change in the grid.
        if (*t.linhaRecusa) {
            EXPECT_FALSE(digitar(p, t, t.linhaRecusa, t.valorRecusado));
            EXPECT_EQ(gravada.gravadas.size(), 1);
            EXPECT_FALSE(p.grade().temAlteracoes());
        }
        EXPECT_EQ(base.linhas(t.consulta), t.antes);

        EXPECT_TRUE(digitar(p, t, t.linhaAceita, t.valorAceito));
        // Grids that save on "&Salvar" keep the database unchanged until then. The others write at
        // once, and depois is checked in both cases.
        if (p.grade().descricao().gravacao == Gravacao::AoSalvar) {
            EXPECT_EQ(base.linhas(t.consulta), t.antes);  // not before "&Salvar"
            p.Salvar();
            EXPECT_EQ(gravada.textos().last(), "Alteração Salva Com Sucesso!");
        }
        EXPECT_EQ(base.linhas(t.consulta), t.depois);
        // Adding 1 turns the model row back into the grid row that texto expects.
        EXPECT_EQ(p.grade().texto(linhaDe(p, t.campoLinha, t.linhaAceita) + 1, t.campo), t.valorAceito);
    }
}

TEST_F(TelasGrade, SalvarRecusadoPeloBancoNaoGravaNenhumaLinha)
{
    // Only the window and the row and column fields matter here; the rest stays empty.
    const Tela unidades{"unidades", "SbUnidMedida", 0, "", "", 0, "SIGLA", "TCEMT_COD", "", "", "", "", "", {}, {}};
    auto janela = abrir(unidades);
    PaginaGrade &p = *janela->pagina();
    // Two pending edits: UN from 7 to 8 and M2 to 2. Deleting M2 underneath makes the save fail,
    // and UN still reads 7 in the table.
    EXPECT_TRUE(digitar(p, unidades, "UN", "8"));
    EXPECT_TRUE(digitar(p, unidades, "M2", "2"));
    base.executar("DELETE FROM CADUNIMEDIDA WHERE SIGLA = 'M2'");
    p.Salvar();
    EXPECT_EQ(base.linhas("SELECT SIGLA, TCEMT_COD FROM CADUNIMEDIDA"), QStringList{"UN|7"});
    ASSERT_FALSE(gravada.gravadas.isEmpty());
    EXPECT_EQ(gravada.gravadas.first().titulo, "Erro");
    EXPECT_TRUE(gravada.gravadas.first().texto.contains("Sigla M2"));
    EXPECT_FALSE(gravada.textos().contains("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(p.grade().texto(linhaDe(p, "SIGLA", "UN") + 1, "TCEMT_COD"), "8");  // kept to save again

    p.Cancelar();  // drops them and shows the rows as they are
    EXPECT_FALSE(p.grade().temAlteracoes());
    EXPECT_EQ(p.grade().linhas(), 1);
    EXPECT_EQ(p.grade().texto(1, "TCEMT_COD"), "7");
}

TEST_F(TelasGrade, F2EscolheOTipoQueAindaPassaPelaVerificacao)
{
    const Tela cheques{"cheques", "SbOP", 0, "", "", 0, "ORDPG", "TIPODOCFINAN", "", "", "", "", "", {}, {}};
    auto janela = abrir(cheques);
    PaginaGrade &p = *janela->pagina();
    struct Escolha {
        const char *ordem;    // the cheque's payment order
        int linhaDaLista;     // 0: type 1; 1: type 4, not among the court's codes
        bool aceita;
    };
    // Order 100 picks list row 1 (type 4) and is refused; order 102 picks row 0 (type 1) and is
    // accepted.
    const Escolha escolhas[] = {{"100", 1, false}, {"102", 0, true}};
    for (const Escolha &e : escolhas) {
        SCOPED_TRACE(e.ordem);
        p.Grade->setCurrentIndex(p.Grade->model()->index(linhaDe(p, "ORDPG", e.ordem), 0));
        // Captured by reference: the callback runs inside AbrirConsulta's modal loop during the
        // same iteration, so e is still valid.
        QTimer::singleShot(0, [&] {
            auto *consulta = qobject_cast<TFrmConsultaGrade *>(QApplication::activeModalWidget());
            ASSERT_NE(consulta, nullptr);
            consulta->Grade->setCurrentIndex(consulta->Grade->model()->index(e.linhaDaLista, 0));
            consulta->accept();
        });
        // AbrirConsulta returns whether the chosen type passed the check and was taken.
        EXPECT_EQ(p.AbrirConsulta(), e.aceita);
    }
    EXPECT_EQ(base.linhas("SELECT TIPODOCFINAN FROM CHEQORD WHERE CHEQORD IN (1, 3) ORDER BY CHEQORD"),
              (QStringList{"1", "1"}));
    EXPECT_EQ(gravada.textos(), QStringList{"O tipo de documento financeiro não existe na tabela de tipos do VORN"});
}

// F2 on an asset's type opens the type list at the detail codes the court allows for the asset,
// with its "&Transferir Tipo" button.
TEST_F(TelasGrade, TipoDoBemAbreNaFaixaPermitida)
{
    const Tela bens{"bens", "SbAlteraPat", 0, "", "", 0, "CODIGO_PAT", "CODIGO_TIP_PAT", "", "", "", "", "", {}, {}};
    auto janela = abrir(bens);
    PaginaGrade &p = *janela->pagina();
    const int linha = linhaDe(p, "CODIGO_PAT", "1");
    p.Grade->setCurrentIndex(p.Grade->model()->index(linha, colunaDe(p, "CODIGO_TIP_PAT")));
    // The expected range is computed from the row's TIPO_NATUR and CATEGORIA and compared with the
    // list's DE and ATE filters.
    const auto [menor, maior] = faixaDetalhamento(p.grade().texto(linha + 1, "TIPO_NATUR"), p.grade().texto(linha + 1, "CATEGORIA"));
    ASSERT_FALSE(menor.isEmpty());
    ValoresFiltro filtro;
    QString botao;
    // The filter values and the button caption are copied while the list is still open, and then
    // it is rejected.
    QTimer::singleShot(0, [&] {
        auto *consulta = qobject_cast<TFrmConsultaGrade *>(QApplication::activeModalWidget());
        ASSERT_NE(consulta, nullptr);
        filtro = consulta->filtros()->valores();
        botao = consulta->Confirmar->text();
        consulta->reject();
    });
    // A rejected list transfers nothing, so AbrirConsulta returns false.
    EXPECT_FALSE(p.AbrirConsulta());
    EXPECT_EQ(filtro.value("DE"), menor);
    EXPECT_EQ(filtro.value("ATE"), maior);
    EXPECT_EQ(botao, "&Transferir Tipo");
}

// The sequence update's "Mov. PPA" reaches the planning movements through the module registry.
TEST_F(TelasGrade, MovimentosPPAAbertosPeloRegistro)
{
    RegistroModulos registro;
    // The registry is wired first, so the window can be opened by name through
    // abrirJanelaDoModulo.
    ligarModulosManutencao(registro);
    QString aberta;
    QTimer::singleShot(0, [&] {
        QWidget *janela = QApplication::activeModalWidget();
        ASSERT_NE(janela, nullptr);
        aberta = janela->objectName();
        qobject_cast<QDialog *>(janela)->reject();
    });
    abrirJanelaDoModulo("FrmMovimentosPPA", nullptr);
    // The name "FrmMovimentosPPA" opens a modal dialog whose objectName is TFrmMovimentosPPA, and
    // no message is recorded.
    EXPECT_EQ(aberta, "TFrmMovimentosPPA");
    EXPECT_TRUE(gravada.gravadas.isEmpty());
}
