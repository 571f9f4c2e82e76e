// The revenue collection diary of the month and its reversals (subject "Tributário"), as the
// chronological update numbered them.
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/tesouraria/ComumTesouraria.h"
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"

using namespace tesouraria;

namespace {

// Each reversal with the entry it reverses, of the year of that entry.
QString sqlEstornoArrecadacao(const ValoresExecucao &v)
{
    // ANOORIG is the reversed entry's year, which is not filtered and so can differ from the
    // reversal's own E.ANO. The join also matches IDPESSOA. The month goes in unquoted, while the
    // entity and the year pass through sqlTexto.
    return QStringLiteral("SELECT E.*, D.ANO AS ANOORIG\r\nFROM PR_ESTORNODIARIOARRECADACAO E\r\n"
                          "INNER JOIN PR_DIARIOARRECADACAO D ON D.CODIGO = E.CODORIG AND D.IDPESSOA = E.IDPESSOA\r\n"
                          "WHERE E.IDPESSOA = ")
        + sqlTexto(v.IDPESSOA) + QStringLiteral(" AND E.MES = ") + v.mes + QStringLiteral(" AND E.ANO = ")
        + sqlTexto(v.Mexer) + QStringLiteral("\r\nORDER BY E.CODIGO");
}

} // namespace

void DiarioArrecadacao(GeradorArquivos &g)
{
    // Rows come from movimentosDoMes with its default year column ANO. IDPESSOA comes from each
    // row, while the fiscal year after the revenue code is the run's, fixed. The single vazio
    // field fills both empty positions, and CODIGO is the index column.
    const ValoresExecucao &v = g.valores;
    const CampoLayout vazio = comoLido(valorFixo(QString(), "S", 0));
    escreverLayout(g, {
        .nome = "DiarioArrecadacao", .assunto = assuntoTributario,
        .sql = movimentosDoMes(v, QStringLiteral("PR_DIARIOARRECADACAO")),
        .campos = {
            campo("IDPESSOA", "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            camposCodigoReceita("RECEITA"),
            valorFixo(v.Mexer, "N", 4),
            campoComoLido("TIPOORIG"),
            // Two fields the court's table keeps and this diary always sends empty.
            vazio,
            vazio,
            campo("TIPODOC", "S", 2),
            campo("DOC", "S", 15),
            campoComoLido("TIPOARREC"),
            campo("DTLAN", "DTRACO", 10),
            campo("VALOR", "V", 16),
        },
        .indice = QStringLiteral("CODIGO"),
    });
}

void EstornoDiarioArrecadacao(GeradorArquivos &g)
{
    // Also runs without a year check; the reversal's number and year come before the number and
    // year of the entry it reverses.
    escreverLayout(g, {
        .nome = "EstornoDiarioArrecadacao", .assunto = assuntoTributario,
        .montarSql = sqlEstornoArrecadacao,
        .campos = {
            campo("IDPESSOA", "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            campo("CODORIG", "N", 9),
            campo("ANOORIG", "N", 4),
            campo("DTLAN", "DTRACO", 10),
            campo("VALOR", "V", 16),
            campo("MOTIVO", "S", 250),
        },
    });
}
