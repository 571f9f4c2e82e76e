// Payments of the month and their reversals, as the chronological numbering stored them
// (PR_PAGAMENTOS, PR_PAGAMENTOS_EST).
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace contabilidade;

namespace {

QString sqlPagamento(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT A.* FROM PR_PAGAMENTOS A") + linhasDoMes(v, QStringLiteral("A"), v.mes);
}

// The reversals of payments of the entity dated in the month and year.
QString sqlEstornoPagamento(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT A.CODIGO, A.CODPAG, A.IDRATEIO_PAG, A.ANO, A.TIPOOPER, A.DTLAN, A.VALOR\r\n"
                          "FROM PR_PAGAMENTOS_EST A\r\n"
                          "WHERE A.IDPESSOA = ")
        + sqlTexto(v.IDPESSOA) + QStringLiteral(" AND A.MES = ") + v.mes
        + QStringLiteral(" AND EXTRACT(YEAR FROM A.DTLAN) = ") + sqlTexto(v.Mexer);
}

// The cash or bank movement of a payment (`coluna` of width `tamanho`) is sent only for cash
// (TIPOOPER 1) and bank (2) payments; a retention to a deposit account (3) leaves it empty.
CampoLayout movimentoCaixaBanco(const QString &coluna, int tamanho)
{
    return calculadoComoLido({QStringLiteral("TIPOOPER"), coluna}, [tamanho](const EntradasCampo &e) {
        const QString tipo = e[0].trimmed();
        if (tipo != QLatin1String("1") && tipo != QLatin1String("2"))
            return QString();
        return Ret(TipoRet::N, e[1], tamanho);
    });
}

} // namespace

void Pagamento(GeradorArquivos &g)
{
    escreverLayout(g, {
        .nome = "Pagamento", .assunto = assunto,
        .montarSql = sqlPagamento,
        .campos = {
            campo("IDPESSOA", "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            campoComoLido("TIPOOPER"),
            campo("SEQLIQ", "N", 9),
            campo("ANOLIQ", "N", 4),
            campo("IDPESSOALIQ", "S", 7),
            campo("DTLAN", "DTRACO", 10),
            campo("VALOR", "V", 16),
            movimentoCaixaBanco(QStringLiteral("SEQ_CAIXABANCO"), 10),
            movimentoCaixaBanco(QStringLiteral("ANO_CAIXABANCO"), 4),
            campoComoLido("TIPODOCRESP"),
            campo("DOCRESP", "S", 15),
        },
        // In payment order: the apportionments of a payment keep the order they were read in.
        .indice = QStringLiteral("CODIGO"),
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::Pagamento_MSG(cds); },
    });
}

void EstornoPagamento(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "EstornoPagamento", .assunto = assunto,
        .montarSql = sqlEstornoPagamento,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            campoComoLido("TIPOOPER"),
            campo("CODPAG", "N", 9),
            campo("ANO", "N", 4),
            campo("DTLAN", "DTRACO", 10),
            campo("VALOR", "V", 16),
        },
    });
}
