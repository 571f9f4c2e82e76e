// Secretaries: the expense authorizers of the budget units (TABAUTORIZADOR), appointed and
// dismissed, each with the court code of its appointing act (the ordinance PORT, registered in
// the laws and acts registry under the table TABAUTORIZADOR).
#include "data/Sql.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/cadastros/ComumCadastros.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace cadastros;

namespace {

const QString tabelaDoAto = QStringLiteral("TABAUTORIZADOR");

// January sends every appointment; the other months those starting in the month.
QString sqlNomeacoes(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT A.SEQ, A.ORGAO, A.PORT, %1 AS CPF, A.DTINI FROM TABAUTORIZADOR A"
                          " WHERE (%2 = '01') OR (EXTRACT(MONTH FROM A.DTINI) = %2 AND EXTRACT(YEAR FROM A.DTINI) = %3)")
        .arg(semPontuacao(QStringLiteral("A.CPF")), v.mes, sqlTexto(v.Mexer));
}

QString sqlBaixas(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT A.SEQ, A.PORT, A.DTFIM, 'BAIXA DE SECRETÁRIO' AS MOTIVO FROM TABAUTORIZADOR A"
                          " WHERE EXTRACT(MONTH FROM A.DTFIM) = %1 AND EXTRACT(YEAR FROM A.DTFIM) = %2")
        .arg(v.mes, sqlTexto(v.Mexer));
}

} // namespace

void CadastroSecretario(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("CadastroSecretario"), .assunto = assunto,
        .montarSql = sqlNomeacoes,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 7),
            campo("ORGAO", "N", 2),
            comoLido(valorFixo(v.Mexer, "S", 0)),
            campo("CPF", "S", 15),
            campo("DTINI", "DTRACO", 10),
            campoCodigoLeiAto("PORT", tabelaDoAto, v.Mexer, "N", 7),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::CadastroSecretario_MSG(cds); },
    });
}

// The secretary check reads the start and the CPF of an appointment, which a dismissal does not
// carry: a dismissal is not checked.
void BaixaSecretario(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = QStringLiteral("BaixaSecretario"), .assunto = assunto,
        .montarSql = sqlBaixas,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("SEQ", "N", 7),
            campo("DTFIM", "DTRACO", 10),
            campoCodigoLeiAto("PORT", tabelaDoAto, v.Mexer, "N", 7),
            campo("MOTIVO", "S", 250),
        },
    });
}
