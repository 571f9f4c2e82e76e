// The accountant responsible for each of the eleven modules of the submission: named in
// January (start of the mandate) and relieved in December when the mandate ends in the fiscal
// year. One line per module, the modules numbered 1 to 11.
//
// The responsibility code of a module is the entity's number in two digits, the last two digits
// of the fiscal year and the module in two digits: entity 1 in 2014, module 3 gives 011403.
//
// The mandate's start and end are kept as years (TABEMPRESA.INIMANDATO_CONT, FIMMANDATO_CONT);
// the court wants dates: the first day of the starting year and the last day of the ending one.
#include "data/Sql.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/cadastros/ComumCadastros.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace cadastros;

namespace {

// The entity's row once per module (MODULO 1 to 11, in order), with its codes. %1: the columns
// of the layout, %2: the entity's court code, %3: the last two digits of the year, %4: the
// conditions of the layout.
const QString sqlPorModulo = QStringLiteral(
    "WITH RECURSIVE MODULOS (MODULO) AS (\r\n"
    "  SELECT 1 FROM RDB$DATABASE\r\n"
    "  UNION ALL SELECT CAST(MODULO + 1 AS INTEGER) FROM MODULOS WHERE MODULO < 11)\r\n"
    "SELECT A.EMPRESA, LPAD(CAST(A.EMPRESA AS VARCHAR(10)), 2, '0') || %3 AS CODIGO,\r\n"
    "  LPAD(CAST(A.EMPRESA AS VARCHAR(10)), 2, '0') || %3 || LPAD(CAST(M.MODULO AS VARCHAR(2)), 2, '0') AS RESPONSABILIDADE,\r\n"
    "  M.MODULO, %1\r\n"
    "FROM TABEMPRESA A CROSS JOIN MODULOS M\r\n"
    "WHERE A.CODAUDESP = %2 AND %4\r\n"
    "ORDER BY A.EMPRESA, M.MODULO");

QString sqlDaEntidadePorModulo(const ValoresExecucao &v, const QString &colunas, const QString &condicoes)
{
    // One pass over the text: what is pasted is never read again for placeholders.
    return sqlPorModulo.arg(colunas, sqlTexto(v.IDPESSOA), sqlTexto(v.Mexer.mid(2, 2)), condicoes);
}

QString sqlNomeacao(const ValoresExecucao &v)
{
    return sqlDaEntidadePorModulo(v,
                         QStringLiteral("'2' AS TIPODOC, A.INIMANDATO_CONT AS DTINI, %1 AS CPF,"
                                        " '3' AS TIPOPESSOA")
                             .arg(semPontuacao(QStringLiteral("A.CPF_CONT"))),
                         v.mes + QStringLiteral(" = '01'"));
}

QString sqlFimDoMandato(const ValoresExecucao &v)
{
    return sqlDaEntidadePorModulo(v, QStringLiteral("A.FIMMANDATO_CONT AS DTFIM"),
                         v.mes + QStringLiteral(" = '12' AND A.FIMMANDATO_CONT = ")
                             + sqlTexto(v.Mexer));
}

// A year column followed by a fixed day: "2013" and "-01-01" give "2013-01-01".
CampoLayout anoSeguidoDe(const QString &coluna, const QString &diaDoAno)
{
    return calculadoComoLido({coluna}, [diaDoAno](const EntradasCampo &e) { return e[0] + diaDoAno; });
}

// The entity is checked once, on the line of its first module.
bool verificarEntidade(ClientDataSet &cds)
{
    return cds.campo(QStringLiteral("MODULO")).comoInteiro() == 1 && TMSG::ResponsavelModulo_MSG(cds);
}

} // namespace

void ResponsavelModulo(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("ResponsavelModulo"), .assunto = assunto,
        .montarSql = sqlNomeacao,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("RESPONSABILIDADE", "S", 7),
            campo("TIPODOC", "S", 2),
            campo("CPF", "S", 15),
            campo("MODULO", "S", 2),
            anoSeguidoDe(QStringLiteral("DTINI"), QStringLiteral("-01-01")),
            campoComoLido("TIPOPESSOA"),
        },
        .verificacaoRegistro = verificarEntidade,
    });
}

void BaixaResponsavelModulo(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("BaixaResponsavelModulo"), .assunto = assunto,
        .montarSql = sqlFimDoMandato,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("RESPONSABILIDADE", "S", 7),
            anoSeguidoDe(QStringLiteral("DTFIM"), QStringLiteral("-12-31")),
            valorFixo(QStringLiteral("FIM DO MANDATO"), "S", 250),
        },
    });
}
