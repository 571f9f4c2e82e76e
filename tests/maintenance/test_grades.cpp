// The maintenance-grid engine over every grid of the program, on a fixture database: the rows
// each grid reads and how its filters narrow them, edits that are saved (at once or on
// request), edits that a check refuses, and saves that the database refuses, which write
// nothing and name the row.
#include "BaseGrades.h"

#include "maintenance/grade/GradeManutencao.h"
#include "maintenance/relacoes/Grades.h"

#include <algorithm>

namespace {

using FabricaDescricao = const DescricaoGrade &(*)();

// Grid rows are counted from 1 up to linhas().
QStringList coluna(GradeManutencao &grade, const QString &campo)
{
    QStringList r;
    for (int linha = 1; linha <= grade.linhas(); ++linha)
        r << grade.texto(linha, campo);
    return r;
}

// The visible row whose `campo` reads `valor` (0 when none).
int linhaCom(GradeManutencao &grade, const QString &campo, const QString &valor)
{
    const QStringList valores = coluna(grade, campo);
    // indexOf gives -1 when the value is absent, so adding 1 yields 0 for "none", and otherwise
    // the 1-based row.
    return static_cast<int>(valores.indexOf(valor)) + 1;
}

class Grades : public BaseGrades {
protected:
    // The filter is set before the grid opens, so the first read already applies it.
    GradeManutencao abrir(FabricaDescricao descricao, const ValoresFiltro &filtro = {})
    {
        GradeManutencao grade(descricao(), DM().Conexao);
        grade.filtrar(filtro);
        grade.abrir();
        return grade;
    }
};

} // namespace

TEST(FiltroGrade, CondicaoSobreOTextoDigitado)
{
    struct Caso {
        ModoFiltro modo;
        bool semCaixa;
        const char *valor, *digitado;
        bool passa;
    };
    // Without casasZero, "1" does not equal "000001". A "%" typed by the user acts as a wildcard
    // inside the prefix: "12311%03" matches "1231101030…". For the minimum and maximum modes the
    // text is compared as a number.
    const Caso casos[] = {
        {ModoFiltro::Contem, false, "SAÚDE D'ÁGUA", "D'Á", true},
        {ModoFiltro::Contem, false, "SAÚDE", "saúde", false},       // as typed, case-sensitive
        {ModoFiltro::Contem, true, "SAÚDE", "saúde", true},
        {ModoFiltro::ComecaCom, false, "01", "0", true},
        {ModoFiltro::ComecaCom, false, "10", "0", false},
        {ModoFiltro::ComecaCom, false, "1231101030000000000", "12311%03", true},  // the user's own "%"
        {ModoFiltro::TerminaCom, false, "201", "01", true},
        {ModoFiltro::TerminaCom, false, "100", "01", false},
        {ModoFiltro::Igual, false, "000001", "1", false},
        {ModoFiltro::Igual, false, "2014", "2014", true},
        {ModoFiltro::NoMinimo, false, "309", "300", true},
        {ModoFiltro::NoMinimo, false, "", "300", false},              // an empty code is no number
        {ModoFiltro::NoMaximo, false, "900", "400", false},
        {ModoFiltro::NoMaximo, false, "900", "0", true},              // 0 adds no condition
        {ModoFiltro::Contem, false, "QUALQUER", "", true},            // nothing typed
        {ModoFiltro::Contem, false, "X' OR '1'='1", "' OR '", true},  // a quote is just a character
        {ModoFiltro::Contem, false, "ABC", "' OR '1'='1", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " / " + c.digitado);
        FiltroGrade f{"F", "F", "CAMPO", c.modo, c.semCaixa};
        EXPECT_EQ(passaFiltro(f, QString::fromUtf8(c.valor), QString::fromUtf8(c.digitado)), c.passa);
    }
}

TEST(FiltroGrade, CodigosCompletadosComZeros)
{
    FiltroGrade fonte{"FONTE", "Fonte", "FONTE", ModoFiltro::Igual};
    // Pads the code with zeros on the left up to casasZero digits. A value already that long, or
    // empty, is returned unchanged, and 0 turns padding off.
    fonte.casasZero = 3;
    EXPECT_EQ(completarZeros(fonte, "5"), "005");
    EXPECT_EQ(completarZeros(fonte, "05"), "005");
    EXPECT_EQ(completarZeros(fonte, "150"), "150");
    EXPECT_EQ(completarZeros(fonte, ""), "");
    fonte.casasZero = 0;
    EXPECT_EQ(completarZeros(fonte, "5"), "5");
}

TEST_F(Grades, CadaGradeLeSuasLinhasEOsFiltrosAsRestringem)
{
    struct Caso {
        const char *nome;
        FabricaDescricao descricao;
        ValoresFiltro filtro;
        const char *campo;
        QStringList esperado;  // in any order
    };
    // A group filter works by prefix: "1" finds group 10 but not 01. A code filter works by
    // suffix: "01" finds 201 and 101. The asset description is case-sensitive, so "caminhão" finds
    // nothing.
    const QList<Caso> casos = {
        {"cheques sem os DESCON", gradeChequesOrdemPagamento, {}, "ORDPG", {"100", "102", "103"}},
        {"cheques de março de qualquer ano", gradeChequesOrdemPagamento, {{"MES", "03"}}, "ORDPG", {"100", "102"}},
        {"todas as transferências", gradeTransferencias, {}, "NTRANSF", {"1", "2"}},
        {"transferências de maio", gradeTransferencias, {{"MES", "05"}}, "NTRANSF", {"2"}},
        {"descontos de OP", gradeReceitasDesconto, {}, "NLANC", {"501"}},
        {"receitas manuais", gradeReceitasManuais, {}, "NLANC", {"502"}},
        {"empenho do desconto", gradeReceitasDesconto, {}, "NEMPG", {"70"}},
        {"grupo começa com 01", gradeFontes, {{"VINGRUPO", "01"}}, "CODIGO", {"01 100", "01 201"}},
        {"grupo começa com 1", gradeFontes, {{"VINGRUPO", "1"}}, "CODIGO", {"10 300"}},
        {"código termina com 01", gradeFontes, {{"VINCODIGO", "01"}}, "CODIGO", {"01 201", "02 101"}},
        {"descrição sem diferenciar caixa", gradeFontes, {{"DESCRICAO", "livres"}}, "CODIGO", {"01 100"}},
        {"unidades", gradeUnidadesMedida, {}, "SIGLA", {"M2", "UN"}},
        {"ação pelo nome", gradeAcoes, {{"NOME", "posto"}}, "CODACAO", {"11"}},
        {"ação pelo programa", gradeAcoes, {{"PROGRAMA", "002"}}, "CODACAO", {"11"}},
        {"ação pela função", gradeAcoes, {{"FUNCAO", "04"}}, "CODACAO", {"10"}},
        {"tipos na faixa do TCE", gradeTiposBem, {{"DE", "300"}, {"ATE", "400"}}, "CODIGO_TIP", {"1", "4"}},
        {"tipos pela descrição", gradeTiposBem, {{"DESCRICAO_TIP", "móveis"}}, "CODIGO_TIP", {"2"}},
        {"bens com tipo e conta", gradeAlteraPatrimonio, {}, "CODIGO_PAT", {"1", "2", "3"}},
        {"bens de 2014", gradeAlteraPatrimonio, {{"ANOPAT", "2014"}}, "CODIGO_PAT", {"2", "3"}},
        {"bens da categoria 4", gradeAlteraPatrimonio, {{"CATEGORIA", "4"}}, "CODIGO_PAT", {"1", "2"}},
        {"descrição do bem como digitada", gradeAlteraPatrimonio, {{"DISCR_PAT", "caminhão"}}, "CODIGO_PAT", {}},
        {"conta com o % do usuário", gradeAlteraPatrimonio, {{"CONTA_PCASP", "1231%03"}}, "CODIGO_PAT", {"1", "2"}},
        {"movimentos de programa", gradeMovimentoPrograma, {}, "PROGRAMA", {"0001"}},
        {"movimentos de ação", gradeMovimentoAcao, {}, "CODACAO", {"10"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        GradeManutencao grade = abrir(c.descricao, c.filtro);
        QStringList lidos = coluna(grade, c.campo), esperado = c.esperado;
        // Both lists are sorted, so only which rows appear is checked, not their order.
        std::sort(lidos.begin(), lidos.end());
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(lidos, esperado);
    }
}

TEST_F(Grades, EdicoesAceitasChegamAoBanco)
{
    struct Caso {
        const char *nome;
        FabricaDescricao descricao;
        const char *campoLinha, *valorLinha;  // which row
        const char *campo, *valor;
        const char *consulta;                 // the stored value
        const char *antes, *depois;           // before and after "&Salvar" (the same when saved at once)
    };
    // Where the before and after values are equal, definir has already written the change. The
    // measurement-unit, source, asset-type and program-movement grids show the old value until
    // gravar. "1234567" is stored as the six-character "123456".
    const Caso casos[] = {
        {"tipo do cheque", gradeChequesOrdemPagamento, "ORDPG", "100", "TIPODOCFINAN", "2",
         "SELECT TIPODOCFINAN FROM CHEQORD WHERE CHEQORD = 1", "2", "2"},
        {"número do cheque com 6 caracteres", gradeChequesOrdemPagamento, "ORDPG", "102", "CHEQN", "1234567",
         "SELECT CHEQN FROM CHEQORD WHERE CHEQORD = 3", "123456", "123456"},
        {"tipo vazio da transferência", gradeTransferencias, "NTRANSF", "2", "TIPODOCFINAN", "",
         "SELECT TIPODOCFINAN FROM TRANSFERENCIA WHERE NTRANSF = 2", "", ""},
        {"documento da receita manual", gradeReceitasManuais, "NLANC", "502", "CHEQUE", "99",
         "SELECT CHEQUE FROM RECEIT WHERE NUMREC = 2", "99", "99"},
        {"tipo do desconto", gradeReceitasDesconto, "NLANC", "501", "TIPODOCFINAN", "5",
         "SELECT TIPODOCFINAN FROM RECEIT WHERE NUMREC = 1", "5", "5"},
        {"mês de envio da ação", gradeAcoes, "CODACAO", "10", "ENVIOTCE", "03",
         "SELECT ENVIOTCE FROM PPA_ACOES WHERE CODACAO = 10", "03", "03"},
        {"tipo do bem", gradeAlteraPatrimonio, "CODIGO_PAT", "2", "CODIGO_TIP_PAT", "4",
         "SELECT CODIGO_TIP_PAT FROM PT_CADPAT WHERE CODIGO_PAT = 2", "4", "4"},
        {"unidade do TCE", gradeUnidadesMedida, "SIGLA", "M2", "TCEMT_COD", "2",
         "SELECT TCEMT_COD FROM CADUNIMEDIDA WHERE SIGLA = 'M2'", "", "2"},
        {"ano do vínculo", gradeFontes, "CODIGO", "02 101", "TIPOREENVIO", "2013",
         "SELECT TIPOREENVIO FROM VINCODIGO WHERE VINGRUPO = '02'", "", "2013"},
        {"desdobro de fonte que permite", gradeFontes, "CODIGO", "01 100", "VINCODIGO_TCE", "01",
         "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINCODIGO = '100'", "", "01"},
        {"detalhamento do tipo", gradeTiposBem, "CODIGO_TIP", "2", "CODIGO_TCE_TIP", "401",
         "SELECT CODIGO_TCE_TIP FROM PT_CADTIP WHERE CODIGO_TIP = 2", "", "401"},
        {"mês do movimento de programa", gradeMovimentoPrograma, "PROGRAMA", "0001", "SEQ_ORDCRO", "4",
         "SELECT SEQ_ORDCRO FROM PR_MOVIMENTOPROGRAMA", "3", "4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        GradeManutencao grade = abrir(c.descricao);
        const int linha = linhaCom(grade, c.campoLinha, c.valorLinha);
        ASSERT_GT(linha, 0);
        EXPECT_TRUE(grade.definir(linha, c.campo, c.valor));
        // The database is read between definir and gravar, which tells a grid that saves at once
        // from one that saves on request.
        EXPECT_EQ(base.linhas(c.consulta), QStringList{c.antes});
        EXPECT_TRUE(grade.gravar().ok);
        EXPECT_EQ(base.linhas(c.consulta), QStringList{c.depois});
        // After a successful save no change is left pending.
        EXPECT_FALSE(grade.temAlteracoes());
    }
    // No accepted edit in any case produced a recorded message.
    EXPECT_EQ(gravada.textos(), QStringList());
}

TEST_F(Grades, NovoTipoDoBemTrazSeuDetalhamentoAoReler)
{
    GradeManutencao grade = abrir(gradeAlteraPatrimonio);
    const int linha = linhaCom(grade, "CODIGO_PAT", "2");
    EXPECT_TRUE(grade.alerta(linha));  // a type without detail code
    ASSERT_TRUE(grade.definir(linha, "CODIGO_TIP_PAT", "4"));
    // The row is looked up again after the edit rather than reusing linha.
    const int depois = linhaCom(grade, "CODIGO_PAT", "2");
    // Changing the type to 4 brings its detail code 310 and category 4 into the row, which clears
    // the alert.
    EXPECT_EQ(grade.texto(depois, "CODIGO_TCE_TIP"), "310");
    EXPECT_EQ(grade.texto(depois, "CATEGORIA"), "4");
    EXPECT_FALSE(grade.alerta(depois));
}

TEST_F(Grades, ValoresRecusadosDeixamALinhaComoEstava)
{
    struct Caso {
        const char *nome;
        FabricaDescricao descricao;
        const char *campoLinha, *valorLinha, *campo, *valor;
        QStringList mensagens;
        const char *consulta, *guardado;
    };
    // A column that cannot be edited is refused without any message.
    const QList<Caso> casos = {
        {"tipo fora da tabela do TCE", gradeChequesOrdemPagamento, "ORDPG", "100", "TIPODOCFINAN", "4",
         {"O tipo de documento financeiro não existe na tabela de tipos do VORN"},
         "SELECT TIPODOCFINAN FROM CHEQORD WHERE CHEQORD = 1", "1"},
        {"tipo de bem inexistente", gradeAlteraPatrimonio, "CODIGO_PAT", "1", "CODIGO_TIP_PAT", "99",
         {"Tipo de Bem não existe."}, "SELECT CODIGO_TIP_PAT FROM PT_CADPAT WHERE CODIGO_PAT = 1", "1"},
        {"desdobro de fonte que não permite", gradeFontes, "CODIGO", "01 201", "VINCODIGO_TCE", "05",
         {"Fonte padrão do TCE não premite desdobramento!"},
         "SELECT VINCODIGO_TCE FROM VINCODIGO WHERE VINCODIGO = '201'", ""},
        {"mês de envio 13", gradeAcoes, "CODACAO", "10", "ENVIOTCE", "13", {"O Mês deve ser entre 1 e 12"},
         "SELECT ENVIOTCE FROM PPA_ACOES WHERE CODACAO = 10", ""},
        {"texto numa coluna de números", gradeAcoes, "CODACAO", "10", "CODLEI_DIVERSAS", "abc",
         {"\"abc\" não é um valor válido para a coluna \"Cód. Lei Diversa (F2)\"."},
         "SELECT CODLEI_DIVERSAS FROM PPA_ACOES WHERE CODACAO = 10", ""},
        {"coluna que não se edita", gradeAcoes, "CODACAO", "10", "CODACAO", "99", {},
         "SELECT CODACAO FROM PPA_ACOES WHERE CODACAO = 10", "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorded messages are cleared so that each case compares only its own.
        gravada.gravadas.clear();
        GradeManutencao grade = abrir(c.descricao);
        const int linha = linhaCom(grade, c.campoLinha, c.valorLinha);
        ASSERT_GT(linha, 0);
        const QString antes = grade.texto(linha, c.campo);
        EXPECT_FALSE(grade.definir(linha, c.campo, c.valor));
        EXPECT_EQ(gravada.textos(), c.mensagens);
        // The refused value leaves the row's text, its pending changes and the stored value as
        // they were, and a later save still succeeds.
        EXPECT_EQ(grade.texto(linha, c.campo), antes);
        EXPECT_FALSE(grade.temAlteracoes());
        EXPECT_TRUE(grade.gravar().ok);
        EXPECT_EQ(base.linhas(c.consulta), QStringList{c.guardado});
    }
}

TEST_F(Grades, GravacaoRecusadaPeloBancoNaoGravaNadaENomeiaALinha)
{
    struct Caso {
        const char *nome;
        FabricaDescricao descricao;
        const char *campoLinha;
        QList<QPair<QString, QString>> edicoes;  // row value -> new value of `campo`
        const char *campo;
        const char *interferencia;  // what another user does meanwhile
        const char *consulta;
        QStringList guardado;
        const char *linhaRecusada;
    };
    // UN stays 7 although its edit to 8 came first: the deletion of M2 makes the whole save fail,
    // and the error names that row. In the second case the three remaining codes keep an empty
    // TIPOREENVIO, including 01 100, whose edit to 2014 is not written.
    const QList<Caso> casos = {
        {"unidade excluída por outro usuário", gradeUnidadesMedida, "SIGLA", {{"UN", "8"}, {"M2", "2"}}, "TCEMT_COD",
         "DELETE FROM CADUNIMEDIDA WHERE SIGLA = 'M2'", "SELECT SIGLA, TCEMT_COD FROM CADUNIMEDIDA", {"UN|7"},
         "Sigla M2"},
        {"vínculo excluído por outro usuário", gradeFontes, "CODIGO", {{"01 100", "2014"}, {"10 300", "2013"}},
         "TIPOREENVIO", "DELETE FROM VINCODIGO WHERE VINGRUPO = '10'",
         "SELECT TIPOREENVIO FROM VINCODIGO ORDER BY VINGRUPO, VINCODIGO", {"", "", ""}, "Vínculo VORN 10 300"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        gravada.gravadas.clear();
        GradeManutencao grade = abrir(c.descricao);
        for (const auto &[linha, valor] : c.edicoes)
            ASSERT_TRUE(grade.definir(linhaCom(grade, c.campoLinha, linha), c.campo, valor));
        base.executar(c.interferencia);
        const ResultadoGravacao r = grade.gravar();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linhaRecusada, c.linhaRecusada);
        EXPECT_EQ(base.linhas(c.consulta), c.guardado);
        // The failed save keeps every edit pending so it can be corrected or dropped, and
        // descartar then clears them.
        EXPECT_EQ(grade.dados().quantidadeAlteracoes(), c.edicoes.size());  // kept to correct or drop
        ASSERT_FALSE(gravada.gravadas.isEmpty());
        EXPECT_EQ(gravada.gravadas.first().titulo, "Erro");
        EXPECT_TRUE(gravada.gravadas.first().texto.contains("Nenhuma alteração foi gravada"));
        grade.descartar();
        EXPECT_FALSE(grade.temAlteracoes());
    }
}

TEST_F(Grades, LancamentoAlteradoPorOutroUsuarioNaoESobrescrito)
{
    GradeManutencao grade = abrir(gradeReceitasManuais);
    const int linha = linhaCom(grade, "NLANC", "502");
    base.executar("UPDATE RECEIT SET HISTO = 'CORRIGIDO NO VORN' WHERE NUMREC = 2");
    // The receipt changed by another user makes the immediate save fail. CHEQUE stays 12 and the
    // other user's HISTO is kept.
    EXPECT_FALSE(grade.definir(linha, "CHEQUE", "55"));  // saved at once: refused
    EXPECT_EQ(base.linhas("SELECT CHEQUE, HISTO FROM RECEIT WHERE NUMREC = 2"), QStringList{"12|CORRIGIDO NO VORN"});
    ASSERT_FALSE(gravada.gravadas.isEmpty());
    EXPECT_TRUE(gravada.gravadas.first().texto.contains("Nº Lançto 502"));
}

TEST_F(Grades, MarcaDeEnvioAlternaEMarcarTodasSoNasLinhasDoFiltro)
{
    GradeManutencao grade = abrir(gradeFontes);
    const int linha = linhaCom(grade, "CODIGO", "02 101");  // mark NULL: not sent
    // The mark cycles from NULL to S to N in the grid only. The database still holds NULL, because
    // this grid saves on request.
    EXPECT_TRUE(grade.alternarMarca(linha, "ENVIADO_TCE"));
    EXPECT_EQ(grade.texto(linha, "ENVIADO_TCE"), "S");
    EXPECT_TRUE(grade.alternarMarca(linha, "ENVIADO_TCE"));
    EXPECT_EQ(grade.texto(linha, "ENVIADO_TCE"), "N");
    EXPECT_EQ(base.linhas("SELECT ENVIADO_TCE FROM VINCODIGO WHERE VINGRUPO = '02'"), QStringList{""});

    // Discarding first drops the toggled row, so 02 101 stays NULL ('-') in the final read.
    grade.descartar();
    grade.filtrar({{"VINGRUPO", "01"}});
    // With the recorded answer false, marcarTodas marks nothing and leaves no change pending.
    gravada.respostas = {false};
    EXPECT_EQ(grade.marcarTodas("ENVIADO_TCE", true), 0);
    EXPECT_FALSE(grade.temAlteracoes());
    gravada.respostas = {true};
    // The filter limits the marking to group 01, where 01 201 is already S, so only 01 100
    // changes. Group 10 is outside the filter and keeps its N.
    EXPECT_EQ(grade.marcarTodas("ENVIADO_TCE", true), 1);  // '01 201' was already sent
    ASSERT_TRUE(grade.gravar().ok);
    EXPECT_EQ(base.linhas("SELECT VINGRUPO || VINCODIGO || '=' || COALESCE(ENVIADO_TCE, '-') FROM VINCODIGO "
                          "ORDER BY VINGRUPO, VINCODIGO"),
              (QStringList{"01100=S", "01201=S", "02101=-", "10300=N"}));
    // The save shows one waiting indicator of two parts, closed at the end.
    ASSERT_EQ(gravada.aguardes.size(), 1);
    EXPECT_EQ(gravada.aguardes.first().partes, 2);
    EXPECT_TRUE(gravada.aguardes.first().fechado);
}

TEST_F(Grades, DadosDoBemComFaixaDoTCE)
{
    GradeManutencao grade = abrir(gradeAlteraPatrimonio);
    // Category 4 of type 1 gives the detail range 309 to 310; an unknown category 99 gives an
    // empty pair.
    EXPECT_EQ(faixaDetalhamento("1", "4"), (QPair<QString, QString>{"309", "310"}));
    EXPECT_EQ(faixaDetalhamento("1", "99"), (QPair<QString, QString>{}));
    struct Caso {
        const char *bem;
        bool alerta;
        const char *aviso;
    };
    // Asset 2 warns about the range and asset 3 about a missing account entry. Asset 1 shows the
    // range text without an alert.
    const Caso casos[] = {
        {"1", false, "deve ser de 309 até 310"},
        {"2", true, "deve ser de 309 até 310"},
        {"3", true, "não existe no quadro ContaContabilXTipoCategoriaBem"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.bem);
        const int linha = linhaCom(grade, "CODIGO_PAT", c.bem);
        EXPECT_EQ(grade.alerta(linha), c.alerta);
        EXPECT_TRUE(grade.detalhe(linha).contains(QString::fromUtf8(c.aviso))) << grade.detalhe(linha).toStdString();
    }
    EXPECT_TRUE(grade.detalhe(linhaCom(grade, "CODIGO_PAT", "1")).contains("Detalhamento: 309 - VEÍCULOS DE PASSEIO"));
}

TEST_F(Grades, SemATabelaDeDetalhamentosAvisaEMarcaTodosOsTipos)
{
    // Without the detail-code table, opening the grid gives one ATENÇÃO message and alerts every
    // type row.
    QFile::remove(base.pasta() + "TABDEF/PR_TipoDetalhamentoBem.XML");
    GradeManutencao grade = abrir(gradeTiposBem);
    EXPECT_EQ(gravada.gravadas.size(), 1);
    EXPECT_EQ(gravada.gravadas.first().titulo, "ATENÇÃO");
    for (int linha = 1; linha <= grade.linhas(); ++linha)
        EXPECT_TRUE(grade.alerta(linha));
    // Reading the grid again does not repeat the message.
    grade.abrir();  // read again after a save: told once per window
    EXPECT_EQ(gravada.gravadas.size(), 1);
}

TEST_F(Grades, DetalheDaFonteDoTCE)
{
    GradeManutencao grade = abrir(gradeFontes);
    EXPECT_EQ(grade.detalhe(linhaCom(grade, "CODIGO", "01 100")),
              "Fonte: 001 - RECURSOS ORDINÁRIOS\nOrigem: 01 - TESOURO\nAplicação: 10 - \nDesdobramento: 00 - \n"
              "Detalhamento: 00 - \nPermite Desdobrar: S");
    // A code with no source data shows an empty detail.
    EXPECT_EQ(grade.detalhe(linhaCom(grade, "CODIGO", "02 101")), "");
}

TEST_F(Grades, ConsultasLeemSuasListas)
{
    struct Caso {
        const char *nome;
        ConsultaGrade consulta;
        ValoresFiltro filtro;
        QStringList codigos;
    };
    const QList<Caso> casos = {
        {"tipos de documento", gradeChequesOrdemPagamento().consultas.first(), {}, {"1", "4"}},
        {"tipos de movimento", gradeAcoes().consultas[0], {}, {"1", "2", "3", "4"}},
        {"leis PMS ou ECA", gradeAcoes().consultas[1], {}, {"5"}},
        {"fonte 5 completada", consultaFontesAssociadas(), {{"FONTE", "005"}}, {"3"}},
        {"fonte pelo nome", consultaFontesAssociadas(), {{"NOME_FONTE", "ordin"}}, {"1"}},
        {"detalhamentos pela descrição", gradeTiposBem().consultas.first(), {{"DESCR", "veículos"}}, {"309", "310"}},
    };
    // The asset tables are loaded once, before any query is read.
    carregarTabelasBens();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ClientDataSet dados;
        c.consulta.ler(DM().Conexao, dados);
        // The filters are applied to the dataset after it is read. The codes are compared in the
        // dataset's own order, not sorted.
        aplicarFiltros(dados, c.consulta.filtros, c.filtro);
        QStringList codigos;
        for (dados.primeiro(); !dados.eof(); dados.proximo())
            codigos << dados.campo(c.consulta.campoCodigo).comoTexto();
        EXPECT_EQ(codigos, c.codigos);
    }
}
