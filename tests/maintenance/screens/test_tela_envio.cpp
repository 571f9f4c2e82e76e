// The sent-data control window: each tab reads its table, its filters narrow the rows (the
// expense tab's masked category with blanks that match any character), marks changed stay in
// the grid until "&Confirmar" saves them all at once, "Cancela&r" and a change of tab drop them,
// and a confirmation the database refuses saves none.
#include "../BaseGrades.h"

#include "maintenance/screens/ModulosManutencao.h"
#include "maintenance/screens/TFrmGrade.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// CADCLI's MEXER '2014' is the year against which current accounts are judged. Account 11, closed
// on 2014-01-01, stays, while account 12, closed on 2013-12-31, is left out, as are CAIXA and CX2.
// Rows with VALIDO 'N' are not shown on their tabs. ENVIADO_TCE mixes 'S', 'N' and null, so marks
// can be checked going each way.
const char *const linhasDoEnvio =
    "INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('Município de Teste', '2014');"
    "INSERT INTO CONPLA_TCE (BALCO, TITCO, ENVIADO_TCE) VALUES ('111110100', 'CAIXA', 'S');"
    "INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('111110200', 'BANCOS CONTA MOVIMENTO');"
    "INSERT INTO CONPLA_TCE (BALCO, TITCO, ENVIADO_TCE) VALUES ('211110100', 'PESSOAL A PAGAR', 'N');"
    "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO, ENVIADO_TCE) VALUES ('1.1.1.2.02.00', 'IPTU', 'A', 'S', 'S');"
    "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO) VALUES ('1.7.2.1.01.02', 'COTA-PARTE DO FPM', 'A', 'S');"
    "INSERT INTO RECTAB (CODRE, NOMRE, TIPO, VALIDO) VALUES ('1.9.9.9.99.99', 'RECEITA ANTIGA', 'A', 'N');"
    "INSERT INTO TABPROJATIV (PROJATIV, NOME, ENVIADO_TCE) VALUES ('2001', 'MANUTENÇÃO DA SECRETARIA', 'S');"
    "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1001', 'CONSTRUÇÃO DE POSTO');"
    "INSERT INTO TABCATEC_SUB (CATECSUB, NOME, TIPO_CAT, VALIDO, ENVIADO_TCE) VALUES ('3.3.90.30.00', 'MATERIAL DE CONSUMO', 'A', 'S', 'S');"
    "INSERT INTO TABCATEC_SUB (CATECSUB, NOME, TIPO_CAT, VALIDO, ENVIADO_TCE) VALUES ('3.3.91.30.00', 'MATERIAL INTRA', 'A', 'S', 'S');"
    "INSERT INTO TABCATEC_SUB (CATECSUB, NOME, TIPO_CAT, VALIDO) VALUES ('3.3.90.47.00', 'OBRIGAÇÕES TRIBUTÁRIAS', 'A', 'S');"
    "INSERT INTO TABCATEC_SUB (CATECSUB, NOME, TIPO_CAT, VALIDO) VALUES ('4.4.90.51.00', 'OBRAS', 'A', 'S');"
    "INSERT INTO TABCATEC_SUB (CATECSUB, NOME, TIPO_CAT, VALIDO) VALUES ('4.4.90.52.00', 'FORA DE USO', 'A', 'N');"
    "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, UF, CODCIDADE) VALUES (1, 'PAPELARIA CENTRAL', '11222333000181', 1, 'PR', '4106902');"
    "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, UF, CODCIDADE) VALUES (2, 'ANA PAULA', '39053344705', 2, 'PR', '4106902');"
    "INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO, ENVIADO_TCE) VALUES (1, '001', '3101', '1234', 1, 'S');"
    "INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO) VALUES (2, '104', '0001', '99', 2);"
    "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, ENVIADO_TCE) VALUES ('10', '12345', '1111106010100', 1, 'S');"
    "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, DATA_ENCERRA) VALUES ('11', '54321', '1111106010200', 1, '2014-01-01');"
    "INSERT INTO DESCON (CONTA, CONTAC, BALCO, EMPRESA, DATA_ENCERRA) VALUES ('12', '777', '1111106010300', 1, '2013-12-31');"
    "INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('CAIXA', '31110101', 1);"
    "INSERT INTO DESCON (CONTA, BALCO, EMPRESA) VALUES ('CX2', '31140101', 1)";

// Tab positions, passed as they are to setCurrentIndex and to pagina(), so they must follow the
// order of the window's pages.
enum Aba { PlanoContabil, PlanoReceitas, ProjetoAtividade, PlanoDespesa, ContaFornecedores, ContaCorrente };

class TelaEnvio : public BaseGrades {
protected:
    void SetUp() override
    {
        // CONPLA_TCE is emptied after the base setup, so the chart tab holds exactly the three
        // accounts inserted here.
        BaseGrades::SetUp();
        base.executar("DELETE FROM CONPLA_TCE");
        base.executar(QString::fromUtf8(linhasDoEnvio));
        // The unique_ptr takes the window from novaJanelaEnvio and deletes it after each test.
        janela.reset(novaJanelaEnvio(nullptr));
        janela->show();
        QApplication::processEvents();
    }

    // Events are processed after the switch, so the tab-change handling (which drops unconfirmed
    // marks) has run before the page is used.
    PaginaGrade &aba(Aba a)
    {
        janela->abas()->setCurrentIndex(a);
        QApplication::processEvents();
        return *janela->pagina(a);
    }

    // Grid rows are 1-based, so entry i of the list is grid row i+1.
    static QStringList coluna(PaginaGrade &p, const QString &campo)
    {
        QStringList r;
        for (int linha = 1; linha <= p.grade().linhas(); ++linha)
            r << p.grade().texto(linha, campo);
        return r;
    }

    // A click on the "Enviado?" cell of the row whose `campo` reads `valor`.
    static void clicarMarca(PaginaGrade &p, const QString &campo, const QString &valor)
    {
        // Because coluna's list is 0-based, its index is also the model row that setData needs.
        const int linha = static_cast<int>(coluna(p, campo).indexOf(valor));
        ASSERT_GE(linha, 0) << valor.toStdString();
        QAbstractItemModel *modelo = p.Grade->model();
        EXPECT_EQ(modelo->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Enviado?");
        // Setting the check state on column 0 stands in for the user's click on the checkbox.
        EXPECT_TRUE(modelo->setData(modelo->index(linha, 0), Qt::Checked, Qt::CheckStateRole));
        QApplication::processEvents();
    }

    std::unique_ptr<TFrmGrade> janela;
};

} // namespace

TEST_F(TelaEnvio, CadaAbaLeSuaTabelaEOsFiltrosAsRestringem)
{
    // An empty todas skips the unfiltered check for tabs an earlier case has already covered.
    struct Caso {
        Aba aba;
        const char *chave;
        QStringList todas;
        const char *filtro, *texto;
        QStringList filtradas;
    };
    // Filters match from the start of the field: PROJATIV "1" keeps 1001 but not 2001. In the mask
    // "3.3.9 .30" the blank is the sixth character, so 90 and 91 pass, while 3.3.90.47.00 fails at
    // ".30". A short mask such as "3.3.90" acts as a prefix. Fornecedores lists ANA PAULA (2)
    // before PAPELARIA CENTRAL (1).
    const Caso casos[] = {
        {PlanoContabil, "BALCO", {"111110100", "111110200", "211110100"}, "BALCO", "1111", {"111110100", "111110200"}},
        {PlanoContabil, "BALCO", {"111110100", "111110200", "211110100"}, "TITCO", "PAGAR", {"211110100"}},
        {PlanoReceitas, "CODRE", {"1.1.1.2.02.00", "1.7.2.1.01.02"}, "NOMRE", "FPM", {"1.7.2.1.01.02"}},
        {ProjetoAtividade, "PROJATIV", {"2001", "1001"}, "PROJATIV", "1", {"1001"}},
        // The masked category: positions left blank match any character.
        {PlanoDespesa, "CATECSUB", {"3.3.90.30.00", "3.3.91.30.00", "3.3.90.47.00", "4.4.90.51.00"}, "CATECSUB",
         "3.3.9 .30", {"3.3.90.30.00", "3.3.91.30.00"}},
        {PlanoDespesa, "CATECSUB", {}, "CATECSUB", "3.3.90", {"3.3.90.30.00", "3.3.90.47.00"}},
        {PlanoDespesa, "CATECSUB", {}, "CATECSUB", "", {"3.3.90.30.00", "3.3.91.30.00", "3.3.90.47.00", "4.4.90.51.00"}},
        {ContaFornecedores, "CODIF", {"2", "1"}, "CODIF", "1", {"1"}},  // ordered by name
        // Open in the fiscal year, cash accounts left out.
        {ContaCorrente, "CONTA", {"10", "11"}, "CONTAC", "543", {"11"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.filtro) + " " + c.texto);
        PaginaGrade &p = aba(c.aba);
        if (!c.todas.isEmpty())
            EXPECT_EQ(coluna(p, c.chave), c.todas);
        p.filtros()->definir(c.filtro, QString::fromUtf8(c.texto));
        EXPECT_EQ(coluna(p, c.chave), c.filtradas);
        // Clearing the filter after each case keeps the cases from stacking on one another.
        p.filtros()->definir(c.filtro, QString());
    }
    PaginaGrade &fornecedores = aba(ContaFornecedores);
    // Row 1, supplier 2 with eleven digits, reads CPF; row 2, with fourteen, reads CNPJ. Both IBGE
    // cells show the last five digits of CODCIDADE 4106902.
    EXPECT_EQ(coluna(fornecedores, "TIPODOC"), (QStringList{"CPF", "CNPJ"}));
    EXPECT_EQ(coluna(fornecedores, "IBGE"), (QStringList{"06902", "06902"}));
}

TEST_F(TelaEnvio, MarcasFicamNaGradeAteConfirmar)
{
    PaginaGrade &p = aba(PlanoDespesa);
    clicarMarca(p, "CATECSUB", "3.3.90.30.00");  // 'S' -> 'N'
    clicarMarca(p, "CATECSUB", "3.3.90.47.00");  // null -> 'S'
    // The query reads the table directly. Until Salvar it still shows the stored values, so the
    // marks live only in the grid.
    const QString consulta = "SELECT CATECSUB, TRIM(COALESCE(ENVIADO_TCE, '')) FROM TABCATEC_SUB WHERE VALIDO = 'S' ORDER BY CATECSUB";
    const QStringList antes{"3.3.90.30.00|S", "3.3.90.47.00|", "3.3.91.30.00|S", "4.4.90.51.00|"};
    EXPECT_EQ(base.linhas(consulta), antes);

    // Salvar writes both marks together, shows one confirmation, and leaves the grid with no
    // pending changes.
    p.Salvar();
    EXPECT_EQ(base.linhas(consulta), (QStringList{"3.3.90.30.00|N", "3.3.90.47.00|S", "3.3.91.30.00|S", "4.4.90.51.00|"}));
    EXPECT_EQ(gravada.gravadas.last(), (MensagemGravada{MensagemGravada::Mensagem, "Aviso", "Alteração Salva Com Sucesso!", Icone::Informacao}));
    EXPECT_FALSE(p.grade().temAlteracoes());
}

TEST_F(TelaEnvio, MarcarTodosSoNasLinhasDoFiltroECancelarRestaura)
{
    PaginaGrade &p = aba(PlanoContabil);
    // The "1111" filter shows only 111110100 and 111110200, so MarcarTodos touches only those two.
    p.filtros()->definir("BALCO", "1111");
    // One queued answer: Yes, for the first confirmation question only.
    gravada.respostas = {true};
    p.MarcarTodos->click();  // ticked: both rows shown become 'S'
    ASSERT_EQ(gravada.textos().size(), 1);
    EXPECT_EQ(gravada.gravadas.first().titulo, "IMPORTANTE");
    EXPECT_EQ(coluna(p, "ENVIADO_TCE"), (QStringList{"S", "S"}));
    p.MarcarTodos->click();  // unticked, answered No: nothing changes
    EXPECT_EQ(coluna(p, "ENVIADO_TCE"), (QStringList{"S", "S"}));

    // Cancelling while filtered still drops every pending mark. With the filter cleared, all three
    // rows show the stored S, blank and N, and the table is equally untouched.
    p.Cancelar();
    p.filtros()->definir("BALCO", "");
    EXPECT_FALSE(p.grade().temAlteracoes());
    EXPECT_EQ(coluna(p, "ENVIADO_TCE"), (QStringList{"S", "", "N"}));
    EXPECT_EQ(base.linhas("SELECT TRIM(COALESCE(ENVIADO_TCE, '')) FROM CONPLA_TCE ORDER BY BALCO"), (QStringList{"S", "", "N"}));
}

TEST_F(TelaEnvio, TrocarDeAbaDescartaAsMarcasNaoConfirmadas)
{
    PaginaGrade &p = aba(ProjetoAtividade);
    clicarMarca(p, "PROJATIV", "1001");
    EXPECT_TRUE(p.grade().temAlteracoes());
    // Leaving the tab and coming back drops the mark on 1001, so its cell is blank again and 2001
    // keeps its stored S.
    aba(PlanoReceitas);
    aba(ProjetoAtividade);
    EXPECT_FALSE(p.grade().temAlteracoes());
    EXPECT_EQ(coluna(p, "ENVIADO_TCE"), (QStringList{"S", ""}));
}

TEST_F(TelaEnvio, ConfirmacaoRecusadaPeloBancoNaoGravaNenhumaMarca)
{
    PaginaGrade &p = aba(ContaFornecedores);
    // Supplier 1's mark goes from S to N and supplier 2's from null to S. The grid, ordered by
    // name, lists supplier 2 first.
    clicarMarca(p, "CODIF", "1");
    clicarMarca(p, "CODIF", "2");
    // Removing supplier 2's bank row makes its update fail during Salvar.
    base.executar("DELETE FROM DESFOR_BANCO WHERE CODIF = 2");  // another workstation removed it
    p.Salvar();
    // Supplier 1 still has S in the table, so its N was not written either: the save keeps all of
    // the marks or none.
    EXPECT_EQ(base.linhas("SELECT CODIF, TRIM(COALESCE(ENVIADO_TCE, '')) FROM DESFOR_BANCO"), QStringList{"1|S"});
    EXPECT_FALSE(gravada.textos().contains("Alteração Salva Com Sucesso!"));
    EXPECT_TRUE(p.grade().temAlteracoes());  // kept, to confirm again or cancel
    EXPECT_EQ(coluna(p, "ENVIADO_TCE"), (QStringList{"S", "N"}));
}
