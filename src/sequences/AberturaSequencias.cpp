/*
 * Holds the checks and texts the sequence update screen uses when it opens. One query lists each
 * entity and month with discount payment apportionments that have no revenue line and turns them
 * into a help page. The other gives the fixed page of the help button.
 */
#include "sequences/AberturaSequencias.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"

namespace {

// DISTINCT lists each entity/year/month once, ordered by entity, year and month. The year is
// selected but the message does not use it.
const QString sqlDescontosSemFicha = QStringLiteral(
    "SELECT DISTINCT A.EMPRESA, EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES "
    "FROM RATEIO_PAGAMENTO A WHERE A.CHEQN LIKE '%DESCON%' AND A.FICHAREC IS NULL ORDER BY 1, 2, 3");

} // namespace

std::optional<TextosAjuda> VERIFICA_RATEIO_PAGAMENTO_DESCONTO()
{
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlDescontosSemFicha);
    if (cds.vazio())
        return std::nullopt;
    // The page opens with six lines: two blanks, the solution and the menu path, then a blank
    // before the list.
    QStringList linhas{QString(), QString(), QStringLiteral("SOLUÇÃO: Acesse o módulo Contas"),
                       QStringLiteral("          Conta Corrente >> Ordem de Pagamento >> 8 - Efetuar rateio dos cheques p/ os empenhos"),
                       QStringLiteral("          e execute a rotina para o(s) seguinte(s) mes(es):"), QString()};
    // The fields are taken once and read on every row of the loop. Each row adds its line and a
    // blank line, so one row gives 8 lines.
    const Campo empresa = cds.campo(QStringLiteral("EMPRESA")), mes = cds.campo(QStringLiteral("MES"));
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        linhas << QStringLiteral("Empresa: ") + empresa.comoTexto() + QStringLiteral(" e Mês: ") + mes.comoTexto()
               << QString();
    // The lines are joined with carriage returns only.
    return TextosAjuda{QStringLiteral("ERRO: Desconto de rateio de pagamento sem vínculo com ficha de receita. (Módulo Contas)"),
                       linhas.join(QLatin1Char('\r')), QString()};
}

TextosAjuda ajudaAtualizaSequencias()
{
    return TextosAjuda{QStringLiteral("Atualizar Sequências por Ordem Cronológica (SIM-AM)"),
                       QStringLiteral("Esse formulário tem a finalidade de gerar um número sequencial em ordem cronológica "
                                      "e sem quebra para atender o layout do SIM AM"),
                       QString()};
}
