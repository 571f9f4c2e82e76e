// The four searches of the program, as descriptions run by DescricaoBusca.cpp.
#include "maintenance/busca/DescricaoBusca.h"

#include "data/format/Funcoes.h"

namespace {

// A criterion under one of these masks that still holds no digit adds no condition (soMascara in
// DescricaoBusca.cpp).
const QString mascaraFuncional = QStringLiteral("99.999.9999.9999.9999");
const QString mascaraCategoria = QStringLiteral("9.9.99.99.99");

// These tables are shared with the totals statement, so the count and the sums cover the same rows
// as the list. The spaces at both ends keep the text apart from the FROM before it and from the
// criterion joins or WHERE appended after it.
const QString tabelasEmpenho = QStringLiteral(
    " DESPES INNER JOIN DESFOR ON DESFOR.CODIF=DESPES.CODIF INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
    "LEFT JOIN DESPESAD ON DESPES.PKEMP=DESPESAD.PKEMP LEFT JOIN CONTRATOS ON CONTRATOS.CODIGO=DESPES.CONTRATO ");

// The history is the first 255 characters of the commitment text, upper-cased.
const QString colunasEmpenho = QStringLiteral(
    "DESPES.LICIT, DESPES.NEMPG, DESPES.TPEM, DESPES.PROC, DESPES.FICHA, "
    "COALESCE(DESPES.FRI, DESDIS.FONINDUSO) AS FONINDUSO, COALESCE(DESPES.FRG, DESDIS.FONGRUPO) AS FONGRUPO, "
    "COALESCE(DESPES.FRC, DESDIS.FONCODIGO) AS FONCODIGO, DESPES.DATAE, DESFOR.NOME, DESFOR.CODIF, DESPES.VADEM, "
    "DESPES.SUBEMPENHADO AS VALIQ, DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG, DESDIS.CODLO, DESDIS.CFPRO, "
    "DESPES.CATEC, DESPES.ORDCRE, DESPES.DESCO, DESPES.PKEMP, DESDIS.BALCO, DESDIS.EXTRA, DESPES.SUBEM, "
    "DESPES.NUMPED, DESPES.REFORCO, DESPES.ELEMENTO, DESPESAD.PKEMP AS PRESTOU_CONTA, DESDIS.EMPRESA, "
    "DESPES.VINGRUPO, DESPES.VINCODIGO, "
    "CAST(SUBSTRING(UPPER(DESPES.PRODU) FROM 1 FOR 255) AS VARCHAR(255)) AS HISTORICO, "
    "DESPES.CONVENIO, DESPES.CONTRATO");

// Describes the commitment search: its statement, its totals, its criteria, its grid columns and
// two lookup buttons that fill criteria.
DescricaoBusca criarEmpenho()
{
    DescricaoBusca b;
    b.classe = QStringLiteral("TfrmlocalizaEmpenho");
    b.legendaJanela = QStringLiteral("Localizar...");
    b.titulo = QStringLiteral("   PESQUISA EMPENHO");
    // montarConsulta builds the statement as this selection, then the joins of the criteria in
    // use, then " WHERE c1 AND c2", then the ORDER BY.
    b.selecao = QStringLiteral("SELECT ") + colunasEmpenho + QStringLiteral(" FROM ") + tabelasEmpenho;
    b.ordem = QStringLiteral(" ORDER BY DESPES.NEMPG");
    // The totals are built over tabelasTotais with the same criteria. So QUANT and the three sums
    // match the rows listed for the same values.
    b.totais = QStringLiteral("COUNT(NEMPG) AS QUANT,SUM(DESPES.VADEM) AS VADEM,SUM(DESPES.SUBEMPENHADO) AS VALIQ,"
                              "SUM(DESPES.VAPAG) AS VAPAG");
    b.tabelasTotais = tabelasEmpenho;
    // NOME_FORNECEDOR and INSMF_FORNECEDOR only show what the supplier lookup copies; the supplier
    // filters through CODIF. CODLO removes the blanks of the typed text, so "01 02" is searched as
    // LIKE '0102%'. DATAE is typed DD/MM/YYYY and compared as MM/DD/YYYY.
    b.filtros = {
        {"NEMPG", "Empenho", TipoFiltro::Numero, "DESPES.NEMPG", Brancos::Manter, {}, {}, {}, {}, "0-9-"},
        {"FICHA", "Ficha", TipoFiltro::Numero, "DESPES.FICHA", Brancos::Manter, {}, {}, {}, {}, "0-9"},
        {"CODIF", "Fornecedor", TipoFiltro::Pesquisa, "DESFOR.CODIF", Brancos::Manter, {}, {}, {}, {}, "0-9"},
        {"NOME_FORNECEDOR", "Nome do Fornecedor", TipoFiltro::Exibicao},
        {"INSMF_FORNECEDOR", "CNPJ/CPF do Fornecedor", TipoFiltro::Exibicao},
        {"VINGRUPO", "Vínculo Grupo", TipoFiltro::Prefixo, "DESPES.VINGRUPO", Brancos::Manter, {}, {}, {}, {}, "0-9"},
        {"VINCODIGO", "Vínculo Código", TipoFiltro::Prefixo, "DESPES.VINCODIGO", Brancos::Manter, {}, {}, {}, {}, "0-9"},
        {"CODLO", "Local", TipoFiltro::Prefixo, "DESDIS.CODLO", Brancos::Remover},
        {"CFPRO", "Funcional", TipoFiltro::Prefixo, "DESDIS.CFPRO", Brancos::Sublinhado, mascaraFuncional},
        {"CATEC", "Categ. Econômica", TipoFiltro::Prefixo, "DESPES.CATEC", Brancos::Sublinhado, mascaraCategoria},
        {"DATAE", "Data", TipoFiltro::Data, "DESPES.DATAE", Brancos::Manter, QStringLiteral("99/99/9999")},
    };
    // These are the grid's columns in order. Each field must be a name or an alias that
    // colunasEmpenho selects, such as VALIQ or HISTORICO.
    b.colunas = {
        {"NEMPG", "Empenho"}, {"TPEM", "Tipo"}, {"EMPRESA", "Entidade"}, {"PROC", "Processo"},
        {"NUMPED", "Pedido"}, {"FICHA", "Ficha"}, {"DATAE", "Data"}, {"NOME", "Nome"}, {"VADEM", "Valor"},
        {"VAPAG", "Pago"}, {"ANULA", "Anulado"}, {"VALIQ", "Liquidado"}, {"DTPAG", "Data Pagto"},
        {"DESCO", "Desconto"}, {"CODLO", "Local"}, {"CFPRO", "Funcional"}, {"CATEC", "Categ. Econômica"},
        {"ORDCRE", "Ordem de Crédito"}, {"PKEMP", "PKEMP"}, {"BALCO", "Plano"}, {"CODIF", "Fornecedor"},
        {"VINGRUPO", "Vinculo Grupo"}, {"VINCODIGO", "Vinculo Codigo"}, {"FONINDUSO", "Fonte Iduso"},
        {"FONGRUPO", "Fonte Grupo"}, {"FONCODIGO", "Fonte Código"}, {"CONVENIO", "CONVENIO"},
        {"CONTRATO", "CONTRATO"}, {"HISTORICO", "Histórico"},
    };
    // The caller reads both fields of the chosen row.
    b.retorno = {"PKEMP", "NEMPG"};
    // The search runs on opening only when the caller has filled the commitment number or the
    // supplier code. Otherwise it waits for the user.
    b.pesquisarAoAbrirSe = {"NEMPG", "CODIF"};
    b.navegacao = true;
    b.filtroColuna = true;
    // The supplier lookup copies its CODIF, NOME and INSMF into CODIF and the two display-only
    // criteria; the link lookup copies group and code. Each lookup is reached through its accessor
    // function, so the other description is read only when the button is used.
    b.consultas = {
        {"Consulta de Fornecedores", &buscaFornecedor,
         {{"CODIF", "CODIF"}, {"NOME", "NOME_FORNECEDOR"}, {"INSMF", "INSMF_FORNECEDOR"}}},
        {"Consulta tabela de Vinculos", &buscaVinculo, {{"VINGRUPO", "VINGRUPO"}, {"VINCODIGO", "VINCODIGO"}}},
    };
    // estiloEmpenho reads TPEM, EXTRA, BALCO, PRESTOU_CONTA and REFORCO. Each must stay in
    // colunasEmpenho, or the rule would see "" for it and never apply.
    b.estilo = estiloEmpenho;
    return b;
}

// Describes the supplier search: supplier data with criteria on name, document, code, trade name
// and activity, and a choice that limits the list to suppliers with a contract or with an
// agreement.
DescricaoBusca criarFornecedor()
{
    DescricaoBusca b;
    b.classe = QStringLiteral("TFrmLocalizaFornec");
    b.legendaJanela = QStringLiteral("Pesquisa Fornecedor");
    b.titulo = QStringLiteral("   PESQUISA FORNECEDOR");
    // DISTINCT merges the repeated rows that the ATIVIDADE criterion's joins would give a supplier
    // with several activities. The trailing space keeps those joins apart from the FROM.
    b.selecao = QStringLiteral("SELECT DISTINCT D.CODIF, D.NOME, D.INSMF, D.ENDER, D.COMPL, D.CEPCI, D.UF, D.CEP, "
                               "D.NOM_FANT, D.EMAIL FROM DESFOR D ");
    b.filtros = {
        {"NOME", "NOME - Digite o nome e pressione <ENTER>", TipoFiltro::Pesquisa, "D.NOME"},
        {"INSMF", "CNPJ/CPF e pressione <ENTER>", TipoFiltro::Documento, "D.INSMF"},
        {"CODIF", "CÓDIGO", TipoFiltro::Numero, "D.CODIF"},
        {"NOM_FANT", "NOME FANTASIA", TipoFiltro::Pesquisa, "D.NOM_FANT"},
        {"ATIVIDADE", "DESCRIÇÃO DA ATIVIDADE ", TipoFiltro::Pesquisa, "UPPER(DA.DESCRICAO)", Brancos::Manter, {}, {}, {},
         QStringLiteral("LEFT JOIN DESFOR_ATIVIDADES DAS ON DAS.CODIF = D.CODIF "
                        "LEFT JOIN DESFOR_ATIV DA ON DA.CODATIV = DAS.CODATIV ")},
        {"ESCOLHA", "", TipoFiltro::Escolha, {}, Brancos::Manter, {},
         {"Todos", "Apenas com Contrato", "Apenas com Convênio"},
         {{}, "D.CODIF IN (SELECT CODIF FROM CONTRATOS)",
          "(D.CODIF IN (SELECT CODIF FROM CADCONV) OR D.CODIF IN (SELECT CODIF_CONC FROM CADCONV))"}},
    };
    b.colunas = {{"CODIF", "Código"}, {"NOME", "Nome Fornecedor"}, {"NOM_FANT", "Nome Fantasia"},
                 {"INSMF", "CNPJ/CPF"}, {"CEPCI", "Cidade"}, {"ENDER", "Endereço"}};
    b.retorno = {"CODIF", "NOME", "INSMF"};
    // The criteria are typed in upper case, and ATIVIDADE compares against UPPER(DA.DESCRICAO) so
    // the two cases match.
    b.maiusculas = true;
    // The rule styles only the INSMF column, which is both listed and returned.
    b.estilo = estiloFornecedor;
    return b;
}

// Describes the application-code search, shown as a tree of groups and codes.
DescricaoBusca criarVinculo()
{
    DescricaoBusca b;
    b.classe = QStringLiteral("TFrmPesquisaVinculo");
    // The window caption carries the build information in parentheses.
    b.legendaJanela = QStringLiteral("Contas (") + GetBuildInfo() + QLatin1Char(')');
    b.titulo = QStringLiteral("   PESQUISA CÓDIGO DE APLICAÇÃO (VÍNCULO)");
    b.selecao = QStringLiteral("SELECT VINCODIGO.*,VINGRUPO.VINGRUPONOME FROM VINCODIGO LEFT JOIN VINGRUPO "
                               "ON VINGRUPO.VINGRUPO=VINCODIGO.VINGRUPO");
    // In the tree view, arvoreVinculos re-sorts the result by the group and code numbers, so the
    // tree does not keep this name order.
    b.ordem = QStringLiteral(" ORDER BY VINGRUPO.VINGRUPONOME,VINCODIGO.VINCODIGONOME");
    b.filtros = {{"VINCODIGONOME", "Pesquisar", TipoFiltro::Pesquisa, "VINCODIGO.VINCODIGONOME"}};
    b.colunas = {{"VINGRUPO", "Grupo"}, {"VINGRUPONOME", "Nome do Grupo"}, {"VINCODIGO", "Código"},
                 {"VINCODIGONOME", "Nome"}};
    b.retorno = {"VINGRUPO", "VINCODIGO"};
    // The search runs on opening with no criterion, so it lists every code.
    b.pesquisarAoAbrir = true;
    b.emArvore = true;
    return b;
}

// Describes the expenditure-allocation search, filtered by prefixes of location, programme,
// category and link.
DescricaoBusca criarDespesa()
{
    DescricaoBusca b;
    b.classe = QStringLiteral("TFrmLocalizaDespesa");
    b.legendaJanela = QStringLiteral("Localizar...");
    b.titulo = QStringLiteral("   PESQUISA FICHA DE DESPESA");
    // There is no ORDER BY, so the rows come in the order the database returns them.
    b.selecao = QStringLiteral("SELECT empresa, ficha,  poder, UNIDADE, ORGAO,  cfpro, vingrupo, VINCODIGO,  catec, "
                               "DOTAC FROM DESDIS");
    // The allocations of entities that exist, as the window lists them when it opens.
    b.condicaoFixa = QStringLiteral("EXTRA = 'N' AND DOTAC <> 0 AND EMPRESA IN (SELECT EMPRESA FROM TABEMPRESA)");
    // Every criterion is a prefix whose unfilled mask places are turned by DEVOLVECOMTRACO before
    // the LIKE.
    b.filtros = {
        {"CODLO", "Local", TipoFiltro::Prefixo, "CODLO", Brancos::Sublinhado, QStringLiteral("9999999")},
        {"CFPRO", "Funcional Programática", TipoFiltro::Prefixo, "CFPRO", Brancos::Sublinhado, mascaraFuncional},
        {"CATEC", "Categoria Econômica", TipoFiltro::Prefixo, "CATEC", Brancos::Sublinhado, mascaraCategoria},
        {"VINGRUPO", "Vínculo Gr.", TipoFiltro::Prefixo, "VINGRUPO", Brancos::Sublinhado},
        {"VINCODIGO", "Vínculo Cód.", TipoFiltro::Prefixo, "VINCODIGO", Brancos::Sublinhado},
    };
    b.colunas = {{"EMPRESA", "Empresa"}, {"FICHA", "Ficha"}, {"PODER", "Poder"}, {"ORGAO", "Órgão"},
                 {"UNIDADE", "Unidade"}, {"CFPRO", "Funcional Programática"}, {"CATEC", "Categoria Econômica"},
                 {"VINGRUPO", "Vínculo Gr."}, {"VINCODIGO", "Vínculo Cód."}, {"DOTAC", "Dotação"}};
    // Only the allocation number goes back to the caller.
    b.retorno = {"FICHA"};
    b.pesquisarAoAbrir = true;
    // These replace the CoresBusca defaults, in the order odd row, even row, selected cell.
    b.cores = {0xDADAC5, 0xF9F9F7, 0xFFB66C};  // RGB 218,218,197 / 249,249,247 / 255,182,108
    return b;
}

} // namespace

// Each description is built once, on the first call, and the same object is returned afterwards.
// The language makes that first initialisation of the local static thread-safe.
const DescricaoBusca &buscaEmpenho()
{
    static const DescricaoBusca b = criarEmpenho();
    return b;
}

const DescricaoBusca &buscaFornecedor()
{
    static const DescricaoBusca b = criarFornecedor();
    return b;
}

const DescricaoBusca &buscaVinculo()
{
    static const DescricaoBusca b = criarVinculo();
    return b;
}

const DescricaoBusca &buscaDespesa()
{
    static const DescricaoBusca b = criarDespesa();
    return b;
}
