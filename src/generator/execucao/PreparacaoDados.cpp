/*
 * Implements the two preparations on the data module's shared datasets: CdsAux holds the rows to
 * change and CdsAux_Ant holds last year's assets, so a caller must not be using either while these
 * run. The creditor numbering reads the highest sequence first, then reopens CdsAux on the
 * accounts without one and updates each through a single parameterized command. The asset fill
 * edits rows in the dataset and sends them together through aplicarAlteracoes, keyed on
 * CODIGO_PAT, then closes both datasets.
 */
#include "generator/execucao/PreparacaoDados.h"

#include "core/Interacao.h"
#include "data/firebird/Comando.h"
#include "data/modulo/TDM.h"

namespace {

const QString tituloAguarde = QStringLiteral("Aguarde: Atualizando sequência de dados.");

const QString sqlMaiorSequenciaCredor = QStringLiteral(
    "SELECT distinct MAX(CAST(COALESCE(A.SEQ_ORDCRO,0) AS INTEGER)) AS \"SEQ\" FROM DESFOR_BANCO A INNER JOIN desfor B "
    "ON B.codif = A.codif ");
const QString sqlContasSemSequencia = QStringLiteral(
    "SELECT DISTINCT A.CODIF, A.BANCO, A.AGENCIA, A.CONTA FROM DESFOR_BANCO A INNER JOIN desfor B ON B.codif = A.codif "
    "WHERE  A.SEQ_ORDCRO IS NULL  ORDER BY 1,2,3,4");
// The account's values go as parameters: a quote in an account number must not end its literal.
const QString sqlNumerarConta = QStringLiteral(
    "UPDATE DESFOR_BANCO Z SET Z.SEQ_ORDCRO = ? WHERE  Z.CODIF = ? AND Z.BANCO = ?  AND Z.AGENCIA = ?  AND Z.CONTA = ? ");

const QString sqlBensAnoAnterior = QStringLiteral("SELECT CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT FROM PT_CADPAT");
const QString sqlBensSemCodigo = QStringLiteral(
    "SELECT CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, SEQ_TCE FROM PT_CADPAT WHERE COALESCE(SEQ_TCE,'') = '' ");

// Answers zero when the query returns no row, so numbering then starts at 1.
qint64 maiorSequenciaCredor()
{
    ConsultaDM &cds = DM().CdsAux;
    cds.abrir(sqlMaiorSequenciaCredor);
    return cds.vazio() ? 0 : cds.campo(0).comoInteiro();
}

// Last year's code of the asset of that group and plate, or group + "-" + plate.
QString codigoDoBem(ConsultaDM &anoAnterior, const Campo &codigoAnterior, const Campo &grupo, const Campo &chapa)
{
    if (anoAnterior.buscarChave({grupo.comoInteiro(), chapa.valor()}))
        return codigoAnterior.comoTexto();
    return grupo.comoTexto() + QStringLiteral("-") + chapa.comoTexto();
}

} // namespace

void PREENCHE_SEQCONTACREDOR()
{
    // For example, a highest sequence of 7 and three accounts without one gives them 8, 9 and 10,
    // in the query's creditor, bank, agency, account order.
    qint64 n = maiorSequenciaCredor();
    ConsultaDM &contas = DM().CdsAux;
    // Reopening CdsAux replaces the maximum query it held; that value has already been copied into
    // n.
    contas.abrir(sqlContasSemSequencia);
    Aguarde aguarde(tituloAguarde, QStringLiteral("ContaBancariaCredor"), contas.quantidadeRegistros());
    Comando numerar(DM().Conexao, sqlNumerarConta);
    for (contas.primeiro(); !contas.eof(); contas.proximo()) {
        numerar.executar({++n, contas.campo(0).valor(), contas.campo(1).valor(), contas.campo(2).valor(),
                          contas.campo(3).valor()});
        aguarde.avancar();
    }
}

void ATUALIZA_PT_CADPAT()
{
    Aguarde aguarde(tituloAguarde, QStringLiteral("Bem"));
    ConsultaDM &anoAnterior = DM().CdsAux_Ant;
    // The index is cleared before the open and the two-field index is set afterwards, once the
    // rows are loaded; buscarChave in codigoDoBem searches that group-and-plate key.
    anoAnterior.definirIndice(QString());
    anoAnterior.abrir(sqlBensAnoAnterior);
    anoAnterior.definirIndice(QStringLiteral("CODIGO_GRU_PAT;CHAPA_PAT"));
    ConsultaDM &bens = DM().CdsAux;
    bens.abrir(sqlBensSemCodigo);
    // The field handles are taken once, before the loop, and read at each row the cursor moves to.
    const Campo codigoAnterior = anoAnterior.campo(QStringLiteral("CODIGO_PAT"));
    const Campo grupo = bens.campo(QStringLiteral("CODIGO_GRU_PAT")), chapa = bens.campo(QStringLiteral("CHAPA_PAT")),
                seqTce = bens.campo(QStringLiteral("SEQ_TCE"));
    for (bens.primeiro(); !bens.eof(); bens.proximo()) {
        const QString codigo = codigoDoBem(anoAnterior, codigoAnterior, grupo, chapa);
        bens.editar();
        seqTce.definir(codigo);
        bens.gravar();
    }
    // Skipped when no asset lacked a code, so no empty batch is sent to PT_CADPAT.
    if (bens.quantidadeAlteracoes() > 0)
        bens.aplicarAlteracoes(DM().Conexao, {.tabela = QStringLiteral("PT_CADPAT"),
                                              .camposChave = QStringLiteral("CODIGO_PAT")});
    bens.fechar();
    // The index is cleared before closing so the next user of CdsAux_Ant starts without it.
    anoAnterior.definirIndice(QString());
    anoAnterior.fechar();
}
