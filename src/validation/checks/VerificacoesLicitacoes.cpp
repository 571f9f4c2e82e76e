/*
 * Walks the distinct lots of the month's classified proposal lines on DM().CdsAux3. It logs one
 * entry per lot whose LOTELIC text makes IsCarac answer true, and names the process number in the
 * remedy. The wait window stays up for the whole walk.
 */
#include "validation/checks/VerificacoesLicitacoes.h"

#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/VerificacaoAgregada.h"

namespace {

// The distinct lots of the classified proposal lines (SUBEM >= 1) of the month's processes.
const QString sqlLotesClassificados = QStringLiteral(
    "SELECT DISTINCT A.NUMPRO, A.ANO, D.LOTELIC\r\n"
    "FROM CADLIC A\r\n"
    "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
    "INNER JOIN CADPRO L ON L.NUMLIC = A.NUMLIC\r\n"
    "INNER JOIN CADPROLIC D ON D.NUMLIC = L.NUMLIC AND D.ITEM = L.ITEMORCPED\r\n"
    "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
    "AND EXTRACT(MONTH FROM A.DATAE) = {MES} AND EXTRACT(YEAR FROM A.DATAE) = {ANO}\r\n"
    "AND L.SUBEM >= 1\r\n"
    "ORDER BY A.NUMPRO, A.ANO, D.LOTELIC");

} // namespace

namespace TMSG {

bool VencedorLicitacao_INCON(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("VencedorLicitacao"));
    bool registrou = false;
    // The arguments are built inline only for the fill; an invalid month or year throws Erro
    // before the query opens.
    percorrer(DM().CdsAux3, preencher(sqlLotesClassificados, argumentosVerificacao(entidade, mes, ano)),
              [&](const ClientDataSet &cds, int linha) {
                  const QString lote = cds.campo(QStringLiteral("LOTELIC")).comoTexto();
                  // Rows for which IsCarac is false are skipped. DISTINCT runs over NUMPRO, ANO
                  // and LOTELIC, so the same lot in different processes gives separate rows and
                  // separate entries.
                  if (!IsCarac(lote))
                      return;
                  Log(QStringLiteral("VencedorLicitacao"),
                      QStringLiteral("CAMPO \"NÚMERO DO LOTE\" NÃO PODE SER DIFERENTE DE NÚMERO"),
                      QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº ")
                          + cds.campo(QStringLiteral("NUMPRO")).comoTexto() + QStringLiteral(" LOTE: ") + lote
                          + QStringLiteral(")"),
                      linha);
                  registrou = true;
              });
    return registrou;
}

} // namespace TMSG
