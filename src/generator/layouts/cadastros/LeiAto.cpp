// Laws and acts: every act of the registry (PR_LEIATO) not excluded and not yet sent, each
// marked as sent with its line. The marks belong to the run: they commit when the whole run
// completes, and a cancelled or failed run leaves its acts for the next run.
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/cadastros/ComumCadastros.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace cadastros;

namespace {

// The act's number is cut to the seven characters of its field in the query itself: a plain
// cast of a longer number would stop the whole run with a truncation error.
const QString sqlLeiAto = QStringLiteral(
    "SELECT DISTINCT CAST(A.CODIGO AS INTEGER) AS COD,"
    " CAST(SUBSTRING(A.VORN_LEIATO FROM 1 FOR 7) AS VARCHAR(7)) AS LEI,"
    " A.TIPO_COD AS TIPO, A.ESCOPO_COD AS ESCOPO, A.ANOLEI AS ANO_LEI, CAST(A.DTLEI AS DATE) AS DTLEI,"
    " A.ANOINICIAL AS ANO_APLIC"
    " FROM PR_LEIATO A"
    " WHERE COALESCE(A.EXCLUIDO_SIMAM,'N') = 'N' AND COALESCE(A.ENVIADO_TCE,'N') <> 'S'");

const MarcaEnvio marcaLeiAto{.tabela = QStringLiteral("PR_LEIATO"), .chave = {QStringLiteral("CODIGO")},
                             .colunas = {QStringLiteral("COD")}};

// Acts of the types 104 to 109 (public works documents) and 304 (administrative acts) have
// their number in a field of their own, without year or date.
bool numeroEmCampoProprio(const QString &tipo)
{
    const int t = tipo.toInt();
    return t == 304 || (t >= 104 && t <= 109);
}

// A field that holds `coluna` for the acts of one kind (`campoProprio`) and stays empty for the
// others.
CampoLayout campoDoTipo(const QString &coluna, QAnyStringView tipoRetCodigo, int tamanho, bool campoProprio)
{
    const TipoRet tipo = tipoRet(tipoRetCodigo);
    return calculadoComoLido({QStringLiteral("TIPO"), coluna}, [=](const EntradasCampo &e) {
        return numeroEmCampoProprio(e[0]) == campoProprio ? Ret(tipo, e[1], tamanho) : QString();
    });
}

} // namespace

void LeiAto(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("LeiAto"), .assunto = assunto,
        .sql = sqlLeiAto,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("COD", "S", 7),
            valorFixo(v.IDPESSOA_EXECUTORA, "S", 7),
            campo("TIPO", "S", 3),
            campo("ESCOPO", "S", 4),
            campoDoTipo("LEI", "S", 7, false),
            campoDoTipo("ANO_LEI", "N", 4, false),
            campoDoTipo("DTLEI", "DTRACO", 10, false),
            campoDoTipo("LEI", "S", 7, true),
            campo("ANO_APLIC", "N", 4),
        },
        .verificacaoRegistro = [tipoEntidade = v.TIPO_IDPESSOA](ClientDataSet &cds) {
            return TMSG::LeiAto_MSG(cds, tipoEntidade);
        },
        .marcaEnvio = marcaLeiAto,
    });
}
