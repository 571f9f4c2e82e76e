/*
 * Describes the PR_LEIATO grid once and hands out that single description. Fills the three filter
 * lists from the values already present in the registry. Turns the chosen filter values into a map
 * keyed by filter name. The names in the grid's filter list must match the keys that filtroLeiAto
 * writes, or a chosen value filters nothing.
 */
#include "registries/leis/CadastroLeiAto.h"

#include "data/dataset/ClientDataSet.h"

namespace {

DescricaoGrade criarGrade()
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmLeiAto");
    d.titulo = QStringLiteral("CADASTRO DE LEIS E ATOS");
    d.sql = QStringLiteral("SELECT * FROM PR_LEIATO");
    d.tabela = QStringLiteral("PR_LEIATO");
    d.chave = QStringLiteral("CODIGO");
    // Two columns identify a row to the user, the court code and the act's number.
    d.identificacao = QStringLiteral("CODIGO;VORN_LEIATO");
    d.colunas = {
        {"CODIGO", "Código"},
        {"VORN_CODIGO", "VORN Código"},
        {"VORN_LEIATO", "Lei/Ato"},
        {"TIPO_COD", "Cód. Tipo"},
        {"TIPO", "Tipo"},
        {"ESCOPO_COD", "Cód. Escopo"},
        {"ESCOPO", "Escopo"},
        {"DTLEI", "Data da Lei"},
        {"ANOLEI", "Ano da Lei"},
        {"ANOINICIAL", "Ano Inicial"},
        {"EXCLUIDO_SIMAM", "Excluído SIM-AM", true, 0, TipoColuna::Marca},
        {"ENVIADO_TCE", "Enviado TCE", true, 0, TipoColuna::Marca},
        {"VORN_CAD", "VORN Cadastro"},
        {"TB", "Tabela"},
    };
    // Each filter compares its column for equality. Its first field is the key that filtroLeiAto
    // uses.
    d.filtros = {
        {"TIPO", "Tipo", "TIPO_COD", ModoFiltro::Igual},
        {"ESCOPO", "Escopo", "ESCOPO_COD", ModoFiltro::Igual},
        {"TB", "VORN Cadastro", "TB", ModoFiltro::Igual},
        {"VORN_CODIGO", "VORN Código", "VORN_CODIGO", ModoFiltro::Igual},
    };
    return d;
}

// "Todos", then one choice per row of `sql` (code, name): its text "code - name" with the code
// padded to `casas` digits, its value the code.
QList<OpcaoFiltro> opcoesDeCodigo(ConexaoFirebird &conexao, const QString &sql, int casas)
{
    QList<OpcaoFiltro> r{{QStringLiteral("Todos"), QString()}};
    ClientDataSet linhas = ClientDataSet::consultar(conexao, sql);
    for (linhas.primeiro(); !linhas.eof(); linhas.proximo()) {
        const QString codigo = linhas.campo(0).comoTexto().trimmed();
        // With no padding the shown text is the name alone. The registry table choices show
        // VORN_CAD and filter by TB.
        if (casas == 0) {
            r.append({linhas.campo(1).comoTexto().trimmed(), codigo});
            continue;
        }
        // For example, code "6" with casas 3 gives "006 - Portaria". A code longer than casas is
        // not cut, because rightJustified only pads.
        r.append({codigo.rightJustified(casas, QLatin1Char('0')) + QStringLiteral(" - ") +
                      linhas.campo(1).comoTexto().trimmed(),
                  codigo});
    }
    return r;
}

} // namespace

const DescricaoGrade &gradeLeiAto()
{
    // Built on the first call and shared afterwards. C++ makes this initialization happen once,
    // even across threads.
    static const DescricaoGrade d = criarGrade();
    return d;
}

OpcoesFiltroLeiAto ATUALIZA_COMBOS(ConexaoFirebird &conexao)
{
    // MIN picks a single name per code when rows hold different names for the same code. Rows with
    // a null code are left out of the choices.
    return {
        opcoesDeCodigo(conexao,
                       QStringLiteral("SELECT TIPO_COD, MIN(TIPO) FROM PR_LEIATO WHERE TIPO_COD IS NOT NULL "
                                      "GROUP BY TIPO_COD ORDER BY TIPO_COD"),
                       3),
        opcoesDeCodigo(conexao,
                       QStringLiteral("SELECT ESCOPO_COD, MIN(ESCOPO) FROM PR_LEIATO WHERE ESCOPO_COD IS NOT NULL "
                                      "GROUP BY ESCOPO_COD ORDER BY ESCOPO_COD"),
                       2),
        opcoesDeCodigo(conexao,
                       QStringLiteral("SELECT TB, MIN(VORN_CAD) FROM PR_LEIATO WHERE TB IS NOT NULL "
                                      "GROUP BY TB ORDER BY TB"),
                       0),
    };
}

ValoresFiltro filtroLeiAto(const QString &tipo, const QString &escopo, const QString &cadastro,
                           const QString &vornCodigo)
{
    // Only the typed code is trimmed. The other three arrive as option values, which
    // opcoesDeCodigo already trimmed.
    return {{QStringLiteral("TIPO"), tipo},
            {QStringLiteral("ESCOPO"), escopo},
            {QStringLiteral("TB"), cadastro},
            {QStringLiteral("VORN_CODIGO"), vornCodigo.trimmed()}};
}
