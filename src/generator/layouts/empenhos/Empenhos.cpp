// The commitments of the period: Empenho and DetalheEmpenho. Both read the commitments (DESPES
// A) of budget sheets (DESDIS B, not extra-budgetary) of the run's entity (TABEMPRESA C) with
// their creditor (DESFOR D), positive values only, dated in the run's period.
#include "data/Sql.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/empenhos/LayoutsEmpenhos.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "validation/checks/registro/BuscaCadastro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

namespace {

const QString assunto = QStringLiteral("Contábil");

QString deDespes(const ValoresExecucao &v, const QString &juncoes = {})
{
    return QStringLiteral("FROM DESPES A\r\n"
                          "INNER JOIN DESDIS B ON B.FICHA = A.FICHA\r\n"
                          "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA\r\n"
                          "INNER JOIN DESFOR D ON D.CODIF = A.CODIF\r\n")
        + juncoes + QStringLiteral("WHERE B.EXTRA = 'N' AND A.VADEM > 0") + dataNoMes(v, QStringLiteral("A.DATAE"))
        + QStringLiteral(" AND ") + entidadeDaExecucao(v, QStringLiteral("C")) + QStringLiteral("\r\n");
}

QString sqlEmpenho(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO, A.NEMPG,\r\n"
                          "CAST(SUM(A.VADEM) AS NUMERIC(18,2)) AS VADEM\r\n")
        + deDespes(v) + QStringLiteral("GROUP BY 1, 2\r\nORDER BY 1, 2");
}

// Every column but the two sums is a key of the group: a commitment yields one line per
// distinct combination (two rows of different days give two lines). A sheet without a
// previous balance (SATUA null) counts it as zero.
QString sqlDetalheEmpenho(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT A.FICHA, A.NEMPG, A.DATAE, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO,\r\n"
                          "CASE A.TPEM WHEN 'GL' THEN 2 WHEN 'ES' THEN 3 ELSE 1 END AS TIPOEMPENHO,\r\n")
        + licitacoes::TIPODOC(QStringLiteral("D")) + QStringLiteral(" AS TIPODOC, ")
        + licitacoes::CNPJCREDOR(QStringLiteral("D"))
        + QStringLiteral(" AS CNPJCREDOR, A.VINCODIGO AS FONTE,\r\n"
                         "CASE WHEN A.ELEMENTO IN ('71', '91') THEN 'S' ELSE 'N' END AS AFETOU_PAT,\r\n"
                         "SUBSTRING(A.PRODU FROM 1 FOR 255) AS HISTORICO,\r\n"
                         "EXTRACT(MONTH FROM A.DATAE) AS MESCOMPETENCIA, EXTRACT(YEAR FROM A.DATAE) AS ANOCOMPETENCIA,\r\n"
                         "A.SUBDESDOBRO AS DETALHE, B.PODER, B.ORGAO, B.UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA,\r\n"
                         "B.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO,\r\n"
                         "CAST(SUM(A.VADEM) AS NUMERIC(18,2)) AS VADEM,\r\n"
                         "CAST(SUM(A.VADEM) + COALESCE(SUM(A.SATUA), 0) AS NUMERIC(18,2)) AS SALDO_EMPENHADO_ANT\r\n")
        + deDespes(v, QStringLiteral("LEFT JOIN VINCODIGO V ON V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO\r\n"))
        + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, "
                         "24, 25\r\n"
                         "ORDER BY A.DATAE, A.NEMPG");
}

// The CPF of the expense authoriser of the sheet's power, organ and unit; empty when none is
// registered (the authoriser check then logs it).
CampoLayout cpfDoAutorizador()
{
    return calculado({QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")},
                     [](const EntradasCampo &e) {
                         const auto achado = TMSG::buscarNoCadastro(DM().CdsTabAutorizador,
                                                                    QStringLiteral("PODER;ORGAO;UNIDADE"),
                                                                    {e[0], e[1], e[2]}, {QStringLiteral("CPF")});
                         return achado ? achado->value(0) : QString();
                     },
                     "S", 15);
}

bool verificarDetalhe(ClientDataSet &cds)
{
    const bool semAutorizador = TMSG::AutorizadorDespesa_MSG(cds, QStringLiteral("DetalheEmpenho"));
    const bool comErros = TMSG::DetalheEmpenho_MSG(cds);
    return semAutorizador || comErros;
}

} // namespace

void Empenho(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "Empenho", .assunto = assunto,
        .montarSql = sqlEmpenho,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("VADEM", "V", 16),
        },
    });
}

void Empenho_Detalhe(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "DetalheEmpenho", .assunto = assunto,
        .montarSql = sqlDetalheEmpenho,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("NEMPG", "N", 9),
            campo("ANOEMPENHO", "N", 4),
            valorFixo(v.IDPESSOA, "S", 7),
            campo("DATAE", "DTRACO", 10),
            campo("TIPODOC", "S", 2),
            campo("CNPJCREDOR", "S", 15),
            campo("FONTE", "S", 5),
            comoLido(valorFixo("1", "S", 0)),
            campo("CATEGORIA", "N", 1),
            campo("GRUPO", "N", 1),
            campo("MODALIDADE", "N", 2),
            campo("ELEMENTO", "N", 2),
            campo("DESDOBRO", "N", 2),
            campo("DETALHE", "N", 2),
            valorFixo(v.Mexer, "N", 4),
            campo("ORGAO", "N", 2),
            valorFixo(v.Mexer, "N", 4),
            campo("UNIDADE", "N", 3),
            campo("FUNCAO", "N", 2),
            campo("SUBFUNCAO", "N", 3),
            campo("PROGRAMA", "N", 4),
            campo("PROJATIV", "N", 4),
            comoLido(valorFixo("2", "S", 0)),
            cpfDoAutorizador(),
            campo("HISTORICO", "S", 1000),
            campo("TIPOEMPENHO", "S", 1),
            comoLido(valorFixo("N", "S", 0)),
            campo("AFETOU_PAT", "S", 1),
            campo("SALDO_EMPENHADO_ANT", "V", 16),
            comoLido(valorFixo("N", "S", 0)),
            comoLido(valorFixo("N", "S", 0)),
            // Width 1: the month and the year as they are, without leading zeros.
            campo("MESCOMPETENCIA", "N", 1),
            campo("ANOCOMPETENCIA", "N", 1),
        },
        .verificacaoRegistro = verificarDetalhe,
    });
}
