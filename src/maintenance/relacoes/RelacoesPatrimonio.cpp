// The asset relations: the court's detail code of each asset type, and each asset's type with
// whether the detail code it gives fits the asset's account.
#include "maintenance/relacoes/Grades.h"

#include "core/config/CaminhoDB.h"
#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"

#include <QFileInfo>

namespace {

// Both court files are found by joining their names to the folder that CaminhoDB gives for "TD"
// with plain concatenation, which adds no separator of its own.
const QString arquivoDetalhamento = QStringLiteral("PR_TipoDetalhamentoBem.XML");
const QString arquivoAgrupamento = QStringLiteral("PR_TipoAgrupamentoBem.XML");

// This one map of the court's detail types, keyed by code, is shared by the whole file.
// carregarTabelasBens clears and refills it, and the look-up list, the type grid's alert and
// detail, the asset detail panel and tiposDetalhamentoBem all read it. The function-local static
// is built on the first call.
QMap<int, QString> &detalhamentos()
{
    static QMap<int, QString> tabela;
    return tabela;
}

// A code counts as known only when it is not null and its integer value is a key of the map. So an
// empty field and a code missing from the court file both raise the type grid's alert. Before
// carregarTabelasBens has run, or when the detail file was missing, every row counts as unknown.
bool detalhamentoConhecido(const Campo &codigo)
{
    return !codigo.nulo() && detalhamentos().contains(static_cast<int>(codigo.comoInteiro()));
}

QString descricaoDetalhamento(const Campo &codigo)
{
    // A null code and a code absent from the map both give an empty text, because QMap::value
    // returns a default QString for a missing key.
    return codigo.nulo() ? QString() : detalhamentos().value(static_cast<int>(codigo.comoInteiro()));
}

// The list of the court's detail types a look-up offers.
void lerDetalhamentos(ConexaoFirebird &, ClientDataSet &destino)
{
    // The look-up's rows are built in memory from the map, not read from the database, so the
    // connection goes unused. They come in ascending code order because QMap iterates by key.
    destino.criar({{QStringLiteral("CODIGO"), TipoCampo::Inteiro}, {QStringLiteral("DESCR"), TipoCampo::Texto, 250}});
    for (auto i = detalhamentos().cbegin(); i != detalhamentos().cend(); ++i)
        destino.acrescentarLinha({i.key(), i.value()});
    destino.confirmarAlteracoes();
}

// This look-up writes the chosen row's CODIGO into CODIGO_TCE_TIP of the type grid. It is only as
// current as the map, so it offers nothing until carregarTabelasBens has loaded the detail file.
ConsultaGrade consultaDetalhamentos()
{
    ConsultaGrade c;
    c.campoDestino = QStringLiteral("CODIGO_TCE_TIP");
    c.campoCodigo = QStringLiteral("CODIGO");
    c.titulo = QStringLiteral("Tipos de Bens");
    c.ler = lerDetalhamentos;
    c.colunas = {{"CODIGO", " Código"}, {"DESCR", " Descrição"}};
    c.filtros = {{"DESCR", "Descrição", "DESCR", ModoFiltro::Contem, true},
                 {"CODIGO", "Código", "CODIGO", ModoFiltro::Igual}};
    return c;
}

// The asset grid uses this look-up to pick a PT_CADTIP type for CODIGO_TIP_PAT. It lists every
// type, and its starting range narrows the list to the detail codes that fit the asset.
ConsultaGrade consultaTiposBem()
{
    ConsultaGrade c;
    c.campoDestino = QStringLiteral("CODIGO_TIP_PAT");
    c.campoCodigo = QStringLiteral("CODIGO_TIP");
    c.titulo = QStringLiteral("RELAÇÃO DE TIPO DE BEM DO VORN COM DETALHAMENTO DO TCE");
    c.ler = [](ConexaoFirebird &conexao, ClientDataSet &destino) {
        destino.abrir(conexao, QStringLiteral("SELECT CODIGO_TCE_TIP, CODIGO_TIP, DESCRICAO_TIP FROM PT_CADTIP "
                                              "ORDER BY CODIGO_TIP"));
    };
    c.colunas = {{"CODIGO_TCE_TIP", "CODIGO_TCE_TIP"}, {"CODIGO_TIP", "CODIGO_TIP"}, {"DESCRICAO_TIP", "DESCRICAO_TIP"}};
    // Sharing gradeTiposBem's filters brings in its range filters named DE and ATE, which
    // filtroInicial below fills. Those names must stay the same in both places.
    c.filtros = gradeTiposBem().filtros;
    c.textoConfirmar = QStringLiteral("&Transferir Tipo");
    // The list starts at the detail codes the court allows for the asset's nature and category.
    c.filtroInicial = [](const ClientDataSet &linha) {
        // Example: an asset row with TIPO_NATUR "2" and CATEGORIA "5" sets DE and ATE to the
        // lowest and highest detail codes the grouping file lists for that pair. When the pair has
        // no rows, or the file is not loaded, both are empty texts.
        const auto [menor, maior] = faixaDetalhamento(linha.campo(QStringLiteral("TIPO_NATUR")).comoTexto(),
                                                      linha.campo(QStringLiteral("CATEGORIA")).comoTexto());
        return ValoresFiltro{{QStringLiteral("DE"), menor}, {QStringLiteral("ATE"), maior}};
    };
    return c;
}

// Whether the asset's four-part combination is one the court accepts.
bool combinacaoValida(const ClientDataSet &linha)
{
    // The grouping set lives in the shared data module, so carregarTabelasBens, faixaDetalhamento
    // and this check all see the same loaded file. When that file was missing the set is closed,
    // and every asset row is flagged.
    ClientDataSet &agrupamentos = DM().CdsAgrupamentoBem_XML;
    if (!agrupamentos.ativo())
        return false;
    const Campo detalhe = linha.campo(QStringLiteral("CODIGO_TCE_TIP"));
    // An empty detail code or an empty computed category fails before any search.
    if (detalhe.nulo() || linha.campo(QStringLiteral("CATEGORIA")).comoTexto().isEmpty())
        return false;
    // The key values must follow the index order set in carregarTabelasBens: nature, category,
    // detail, use. The search moves the shared set's cursor. faixaDetalhamento does its own
    // search, so it does not depend on where this one leaves the cursor.
    return agrupamentos.buscarChave({linha.campo(QStringLiteral("TIPO_NATUR")).comoInteiro(),
                                     linha.campo(QStringLiteral("CATEGORIA")).comoInteiro(), detalhe.comoInteiro(),
                                     linha.campo(QStringLiteral("TIPO_UTIL")).comoInteiro()});
}

// With no category, the warning names the missing account relation. Otherwise it states the
// allowed range: for example "... deve ser de 10 até 14" when faixaDetalhamento returns ("10",
// "14"), or "de  até " with both ends empty when no range is known.
QString avisoDoBem(const ClientDataSet &linha)
{
    if (linha.campo(QStringLiteral("CATEGORIA")).comoTexto().isEmpty())
        return QStringLiteral("AVISO: A Conta Contábil do Bem não existe no quadro ContaContabilXTipoCategoriaBem "
                              "de relacionamento do TCE.");
    const auto [menor, maior] = faixaDetalhamento(linha.campo(QStringLiteral("TIPO_NATUR")).comoTexto(),
                                                  linha.campo(QStringLiteral("CATEGORIA")).comoTexto());
    return QStringLiteral("AVISO: O Tipo de Detalhamento relacionado ao Tipo de Bem VORN deve ser de ") + menor
           + QStringLiteral(" até ") + maior;
}

// The detail panel shows one line per field, then a blank line, then the warning, all joined with
// '\n'. Every value comes from the row, except the detail's description, which comes from the
// in-memory map. The connection goes unused.
QString detalheDoBem(ConexaoFirebird &, const ClientDataSet &linha)
{
    auto texto = [&](const char *campo) { return linha.campo(QString::fromLatin1(campo)).comoTexto(); };
    const Campo detalhe = linha.campo(QStringLiteral("CODIGO_TCE_TIP"));
    return QStringList{QStringLiteral("Conta PCASP: ") + texto("CONTA_PCASP") + QStringLiteral(" - ") + texto("TITCO"),
                       QStringLiteral("Natureza: ") + texto("TIPO_NATUR"),
                       QStringLiteral("Utilização: ") + texto("TIPO_UTIL"),
                       QStringLiteral("Categoria: ") + texto("CATEGORIA"),
                       QStringLiteral("Detalhamento: ") + detalhe.comoTexto() + QStringLiteral(" - ")
                           + descricaoDetalhamento(detalhe),
                       QString(), avisoDoBem(linha)}
        .join(QLatin1Char('\n'));
}

// A type typed for an asset must be one of PT_CADTIP.
std::optional<Recusa> tipoDeBemExiste(ConexaoFirebird &conexao, const ClientDataSet &, const QString &novo)
{
    bool numero = false;
    // The typed text is trimmed and must parse as an integer. Text that is not a number skips the
    // query and is refused.
    const int codigo = novo.trimmed().toInt(&numero);
    // A number is accepted only when PT_CADTIP returns a row with that CODIGO_TIP.
    if (numero && !ClientDataSet::consultar(conexao, QStringLiteral("SELECT T.CODIGO_TIP FROM PT_CADTIP T WHERE T.CODIGO_TIP = ?"),
                                            {codigo})
                       .vazio())
        return std::nullopt;
    return Recusa{QStringLiteral("Erro"), QStringLiteral("Tipo de Bem não existe."), Icone::Erro};
}

}  // namespace

// This reference stays valid for the whole run, but its content changes each time
// carregarTabelasBens runs.
const QMap<int, QString> &tiposDetalhamentoBem() { return detalhamentos(); }

void carregarTabelasBens()
{
    // Clearing first means a missing file leaves the map empty, instead of keeping the types from
    // an earlier load.
    detalhamentos().clear();
    const QString pasta = CaminhoDB(QStringLiteral("TD"));
    if (QFileInfo::exists(pasta + arquivoDetalhamento)) {
        ClientDataSet xml;
        xml.carregarXml(pasta + arquivoDetalhamento);
        // The file's fields are read as Codigo and Descr. If a code appears twice, QMap::insert
        // keeps the description read last.
        for (xml.primeiro(); !xml.eof(); xml.proximo())
            detalhamentos().insert(static_cast<int>(xml.campo(QStringLiteral("Codigo")).comoInteiro()),
                                   xml.campo(QStringLiteral("Descr")).comoTexto());
    } else {
        // Only the detail file's absence is reported to the user. A missing grouping file just
        // returns below, leaving that set closed.
        interacao().mensagem(QStringLiteral("ATENÇÃO"),
                             QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares "
                                            "(Tabdef)\r\rInstale a Atualização "),
                             Icone::Informacao);
    }
    ClientDataSet &agrupamentos = DM().CdsAgrupamentoBem_XML;
    // The set is closed before the existence check so that a missing file leaves it inactive.
    // combinacaoValida and faixaDetalhamento then return false and an empty range.
    agrupamentos.fechar();
    if (!QFileInfo::exists(pasta + arquivoAgrupamento))
        return;
    agrupamentos.carregarXml(pasta + arquivoAgrupamento);
    // combinacaoValida searches on all four index fields, but faixaDetalhamento searches on only
    // the first two, so it relies on nature and category leading this order.
    agrupamentos.definirIndice(
        QStringLiteral("idTipoNaturezaBem;idTipoCategoriaBem;idTipoDetalhamentoBem;idTipoUtilizacaoBem"));
}

// The search matches nature and category as integers, and the first matching row's detail code
// becomes the low end. The loop then walks forward while both fields still equal the input texts,
// keeping each detail code as the high end. Trace: rows (2,5,10), (2,5,12), (2,5,14), (2,6,…) with
// inputs "2" and "5" give ("10", "14").
QPair<QString, QString> faixaDetalhamento(const QString &natureza, const QString &categoria)
{
    ClientDataSet &agrupamentos = DM().CdsAgrupamentoBem_XML;
    if (!agrupamentos.ativo() || natureza.isEmpty() || categoria.isEmpty())
        return {};
    QString menor, maior;
    // The field object is taken once, before the search, and read again after each move, so it is
    // relied on to show the current record.
    const Campo detalhe = agrupamentos.campo(QStringLiteral("idTipoDetalhamentoBem"));
    if (agrupamentos.buscarChave({natureza.toInt(), categoria.toInt()})) {
        menor = detalhe.comoTexto();
        // The loop leaves the shared cursor just past the range, and nothing moves it back.
        for (; !agrupamentos.eof(); agrupamentos.proximo()) {
            if (agrupamentos.campo(QStringLiteral("idTipoNaturezaBem")).comoTexto() != natureza
                || agrupamentos.campo(QStringLiteral("idTipoCategoriaBem")).comoTexto() != categoria)
                break;
            maior = detalhe.comoTexto();
        }
    }
    return {menor, maior};
}

const DescricaoGrade &gradeTiposBem()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmRelacionarTipoBens");
        r.titulo = QStringLiteral("RELAÇÃO DE TIPO DE BEM DO VORN COM DETALHAMENTO DO TCE");
        r.sql = QStringLiteral("SELECT CODIGO_TCE_TIP, CODIGO_TIP, DESCRICAO_TIP FROM PT_CADTIP ORDER BY CODIGO_TIP");
        r.tabela = QStringLiteral("PT_CADTIP");
        r.chave = QStringLiteral("CODIGO_TIP");
        r.colunas = {{"CODIGO_TCE_TIP", "CODIGO_TCE_TIP", true}, {"CODIGO_TIP", "CODIGO_TIP"},
                     {"DESCRICAO_TIP", "DESCRICAO_TIP"}};
        FiltroGrade de{"DE", "Código TCE De", "CODIGO_TCE_TIP", ModoFiltro::NoMinimo};
        FiltroGrade ate{"ATE", "Até", "CODIGO_TCE_TIP", ModoFiltro::NoMaximo};
        // Only digits may be typed into the two range boundaries.
        de.soDigitos = ate.soDigitos = true;
        r.filtros = {{"DESCRICAO_TIP", "Descrição Tipo VORN", "DESCRICAO_TIP", ModoFiltro::Contem, true}, de, ate,
                     {"CODIGO_TIP", "Código VORN", "CODIGO_TIP", ModoFiltro::Igual}};
        r.consultas = {consultaDetalhamentos()};
        // Opening the grid reloads both court files, so the alert and the detail reflect TABDEF as
        // it is at that moment.
        r.aoAbrir = carregarTabelasBens;
        r.alerta = [](const ClientDataSet &linha) { return !detalhamentoConhecido(linha.campo(QStringLiteral("CODIGO_TCE_TIP"))); };
        r.legendaAlerta = QStringLiteral("Detalhamento vazio ou inexistente na tabela do TCE");
        r.detalhe = [](ConexaoFirebird &, const ClientDataSet &linha) {
            return descricaoDetalhamento(linha.campo(QStringLiteral("CODIGO_TCE_TIP")));
        };
        r.tituloDetalhe = QStringLiteral("Detalhamento do TCE");
        return r;
    }();
    return d;
}

const DescricaoGrade &gradeAlteraPatrimonio()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmAlteraPat");
        r.titulo = QStringLiteral("  ALTERAÇÃO DE TIPO DO CADASTRO DE BENS");
        // TIPO_UTIL and TIPO_NATUR come from the prefix of the asset's PCASP account. For example,
        // an account starting with 1232101 gives TIPO_UTIL '3' and TIPO_NATUR '2'. An account
        // outside 124, 1231 and 1232 gets a null TIPO_NATUR. The inner joins drop assets whose
        // type or account has no row in PT_CADTIP or CONPLA_TCE.
        r.sql = QStringLiteral(
            "SELECT A.CODIGO_TIP_PAT, A.CODIGO_PAT, A.DATAE_PAT AS DT_AQUISICAO, D.TITCO, A.CODIGO_GRU_PAT, "
            "A.CHAPA_PAT, EXTRACT(YEAR FROM A.DATAE_PAT) AS ANOPAT, A.CODIGO_CPL_PAT AS CONTA_PCASP, "
            "C.CODIGO_TCE_TIP, A.DISCR_PAT, "
            "CASE WHEN A.CODIGO_CPL_PAT STARTING WITH '1232101' THEN '3' "
            "     WHEN A.CODIGO_CPL_PAT STARTING WITH '1232105' OR A.CODIGO_CPL_PAT STARTING WITH '1232104' THEN '2' "
            "     ELSE '1' END AS TIPO_UTIL, "
            "CASE WHEN A.CODIGO_CPL_PAT STARTING WITH '124' THEN '3' "
            "     WHEN A.CODIGO_CPL_PAT STARTING WITH '1231' THEN '1' "
            "     WHEN A.CODIGO_CPL_PAT STARTING WITH '1232' THEN '2' END AS TIPO_NATUR "
            "FROM PT_CADPAT A INNER JOIN PT_CADTIP C ON C.CODIGO_TIP = A.CODIGO_TIP_PAT "
            "INNER JOIN CONPLA_TCE D ON D.BALCO = A.CODIGO_CPL_PAT ORDER BY A.CODIGO_PAT");
        r.tabela = QStringLiteral("PT_CADPAT");
        r.chave = QStringLiteral("CODIGO_PAT");
        r.identificacao = QStringLiteral("CODIGO_PAT");
        // CATEGORIA is computed for each row from the trimmed account and the detail code. An
        // empty result fails combinacaoValida and selects the missing-account warning in
        // avisoDoBem.
        r.calculados = {{{QStringLiteral("CATEGORIA"), TipoCampo::Texto, 3}, [](const ClientDataSet &linha) {
                             return Valor(Retorna_TipoCategoriaBem(
                                 linha.campo(QStringLiteral("CONTA_PCASP")).comoTexto().trimmed(),
                                 static_cast<int>(linha.campo(QStringLiteral("CODIGO_TCE_TIP")).comoInteiro())));
                         }}};
        r.colunas = {{"CODIGO_TIP_PAT", "Tipo de Bem VORN (F2)", true},
                     {"CODIGO_TCE_TIP", "Detalhamento TCE"},
                     {"CONTA_PCASP", "Código PCASP "},
                     {"CODIGO_PAT", "Código do Bem"},
                     {"CODIGO_GRU_PAT", "Grupo"},
                     {"CHAPA_PAT", "Chapa"},
                     {"DT_AQUISICAO", "Data de Aquisição"},
                     {"DISCR_PAT", "Descrição", true, 250}};
        FiltroGrade ano{"ANOPAT", "Ano", "ANOPAT", ModoFiltro::Igual};
        ano.opcoes = {{QStringLiteral("Todos"), QString()}};
        ano.opcoesSql = QStringLiteral("SELECT DISTINCT EXTRACT(YEAR FROM Z.datae_pat) AS \"ANOPAT\" FROM PT_CADPAT Z "
                                       "WHERE Z.DATAE_PAT IS NOT NULL ORDER BY 1 DESC");
        r.filtros = {{"DISCR_PAT", "Descrição do Bem", "DISCR_PAT", ModoFiltro::Contem},
                     {"CONTA_PCASP", "Código PCASP (Ex: 1231%)", "CONTA_PCASP", ModoFiltro::ComecaCom},
                     ano,
                     {"CODIGO_GRU_PAT", "Grupo", "CODIGO_GRU_PAT", ModoFiltro::Igual},
                     {"CHAPA_PAT", "Chapa", "CHAPA_PAT", ModoFiltro::Igual},
                     {"CATEGORIA", "Categoria TCE", "CATEGORIA", ModoFiltro::Igual}};
        // A type typed straight into CODIGO_TIP_PAT, rather than chosen from the look-up, is
        // checked against PT_CADTIP.
        r.verificacoes.insert(QStringLiteral("CODIGO_TIP_PAT"), tipoDeBemExiste);
        r.consultas = {consultaTiposBem()};
        r.aoAbrir = carregarTabelasBens;
        // A row is flagged whenever its nature, category, detail and use are not a combination
        // listed in the grouping file. That includes every row while the file is not loaded.
        r.alerta = [](const ClientDataSet &linha) { return !combinacaoValida(linha); };
        r.legendaAlerta = QStringLiteral("Itens com Conta Contábil inexistente no quadro ContaContabilXTipoCategoriaBem "
                                         "do TCE, ou com Tipo de Bem VORN ou Detalhamento do TCE Errado");
        r.detalhe = detalheDoBem;
        r.tituloDetalhe = QStringLiteral("Dados Detalhados do Agrupamento");
        r.gravacao = Gravacao::ACadaLinha;
        return r;
    }();
    return d;
}
