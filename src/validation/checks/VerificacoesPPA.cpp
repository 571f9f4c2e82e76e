/*
 * Checks of the multi-year plan. Three entry points share conferirMovimentos, which counts a plan
 * table's rows for the entity and month and logs one entry when the count is zero; rule 5031 goes
 * to conferirRegras. The millennium-goal check compares the court's table OBJET_MILENIO_TCE with
 * the distinct goals of PPA_METAS. The program check lists each finalistic program moved in the
 * month that has no goal. The queries shown here run on CdsAux3, one after another.
 */
#include "validation/checks/VerificacoesPPA.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/CruzamentoDiario.h"
#include "validation/checks/TabelasTCE.h"

#include <QSet>

namespace {

using namespace TMSG;

// The month's movements of a plan table: the sequence update marks each with the month it
// collected it in (SEQ_ORDCRO).
const QString sqlMovimentosDoMes =
    QStringLiteral("SELECT COUNT(*) AS QTD FROM {TABELA} WHERE IDPESSOA = {ENTIDADE} AND SEQ_ORDCRO = {MES}");

// Answers true only when it logged, so a positive count means the month's movements exist and the
// result is false.
bool conferirMovimentos(const QString &arquivo, const QString &tabela, const QString &assunto, const QString &entidade,
                        const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(arquivo);
    QString sql = preencher(sqlMovimentosDoMes, argumentosVerificacao(entidade, mes, ano));
    // {TABELA} is filled here from the caller's table name, separately from preencher.
    sql.replace(QStringLiteral("{TABELA}"), tabela);
    // Stays 0 if the query yields no row; COUNT(*) gives a single row, so the callback sets it at
    // most once. Example: a count of 0 gives one entry numbered 1 and a result of true.
    qint64 movimentos = 0;
    percorrer(DM().CdsAux3, sql, [&](const ClientDataSet &cds, int) {
        movimentos = cds.campo(QStringLiteral("QTD")).comoInteiro();
    });
    if (movimentos > 0)
        return false;
    Log(arquivo, QStringLiteral("Atualização de código sequencial para o arquivo não foi realizado."),
        QStringLiteral("Execute o procedimento de atualização de sequência de códigos.\rMÓDULO Varquel - ATU. SEQUÊNCIAS - ")
            + assunto,
        1);
    return true;
}

// Finalistic programs moved in the month without any goal in the plan.
const QString sqlProgramasSemMeta = QStringLiteral(
    "SELECT DISTINCT P.PROGRAMA\r\n"
    "FROM PR_MOVIMENTOPROGRAMA P\r\n"
    "WHERE P.IDPESSOA = {ENTIDADE}\r\n"
    "AND P.SEQ_ORDCRO = {MES}\r\n"
    "AND P.FINALISTICO = 'S'\r\n"
    "AND NOT EXISTS (SELECT 1 FROM PPA_METAS M INNER JOIN PPA_PROGRAMA G ON G.CODPROG = M.CODPROG\r\n"
    "                WHERE G.PROGRAMA = P.PROGRAMA)\r\n"
    "ORDER BY P.PROGRAMA");

// Membership below is an exact text match against what comoTexto gives for each stored goal.
QSet<QString> objetivosDoPlano()
{
    QSet<QString> objetivos;
    percorrer(DM().CdsAux3,
              QStringLiteral("SELECT DISTINCT OBJET_MILENIO FROM PPA_METAS WHERE OBJET_MILENIO IS NOT NULL"),
              [&](const ClientDataSet &cds, int) { objetivos.insert(cds.campo(QStringLiteral("OBJET_MILENIO")).comoTexto()); });
    return objetivos;
}

} // namespace

namespace TMSG {

bool MovimentoPrograma_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    return conferirMovimentos(QStringLiteral("MovimentoPrograma"), QStringLiteral("PR_MOVIMENTOPROGRAMA"),
                              QStringLiteral("MOVIMENTO PROGRAMA"), entidade, mes, ano);
}

bool MovimentoIndicador_INCONS(const QString &entidade, const QString &mes, const QString &ano)
{
    return conferirMovimentos(QStringLiteral("MovimentoIndicador"), QStringLiteral("PR_MOVIMENTOINDICADOR"),
                              QStringLiteral("MOVIMENTO INDICADOR"), entidade, mes, ano);
}

bool MovimentoAcao_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    return conferirMovimentos(QStringLiteral("MovimentoAcao"), QStringLiteral("PR_MOVIMENTOACAO"),
                              QStringLiteral("MOVIMENTO AÇÃO"), entidade, mes, ano);
}

bool MovimentoAcaoAno_INCONS(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("MovimentoAcaoAno"));
    return conferirRegras({5031}, argumentosVerificacao(entidade, mes, ano));
}

bool MedidaEsperadaObjetivoMilenio_MSG5025()
{
    AguardeVerificacao aguarde(QStringLiteral("MedidaEsperadaObjetivoMilenio"));
    const QSet<QString> noPlano = objetivosDoPlano();
    bool registrou = false;
    for (qsizetype i = 0; i < OBJET_MILENIO_TCE.size(); ++i) {
        const QString &objetivo = OBJET_MILENIO_TCE[i];
        if (noPlano.contains(objetivo))
            continue;
        Log(QStringLiteral("MedidaEsperadaObjetivoMilenio"),
            QStringLiteral("REGRA 5025: Objetivo do milênio Nº ") + objetivo
                + QStringLiteral(" não foi cadastrado na Meta/Indicador do PPA"),
            QStringLiteral("Informe o objetivo do milênio para o indicador do PPA.\rMÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA"),
            int(i + 1));
        registrou = true;
    }
    return registrou;
}

bool ProgramaXIndicador_MSG_FECHAMENTO(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(QStringLiteral("ProgramaXIndicador"));
    bool registrou = false;
    // Each returned program gives one entry, with its number in the remedy text.
    percorrer(DM().CdsAux3, preencher(sqlProgramasSemMeta, argumentosVerificacao(entidade, mes, ano)),
              [&](const ClientDataSet &cds, int linha) {
                  Log(QStringLiteral("ProgramaXIndicador"),
                      QStringLiteral("REGRA 5015: Programa da Lei do Plano Plurianual - PPA é Finalístico e não possui Meta informada. "),
                      QStringLiteral("Informe a meta para o programa.\rMÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA (PROGRAMA Nº ")
                          + cds.campo(QStringLiteral("PROGRAMA")).comoTexto() + QStringLiteral(")"),
                      linha);
                  registrou = true;
              });
    return registrou;
}

} // namespace TMSG
