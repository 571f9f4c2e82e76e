/*
 * Checks the month's works for technical responsibility in two passes whose queries share one FROM
 * block and one WHERE block, with the entity, month and year placeholders filled by preencher from
 * arguments built once per run. The first pass finds constructions with no linked inspector; the
 * second walks each work's inspectors and tests their CPF and CREA. The passes use different
 * auxiliary datasets, CdsAux3 and CdsAux4, and log under the same ARQUIVO.
 */
#include "validation/checks/VerificacoesObras.h"

#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/checks/VerificacaoAgregada.h"

namespace {

using namespace TMSG;

const QString arquivo = QStringLiteral("ResponsabilidadeTecnica");

// The works of the entity registered in the month (O = CADOBRA).
const QString obrasDoMes = QStringLiteral(
    "FROM CADOBRA O\r\n"
    "INNER JOIN TABEMPRESA T ON T.EMPRESA = O.EMPRESA\r\n");
// Kept apart from the FROM block because sqlFiscais puts its extra JOINs between the two, and the
// WHERE must come after every JOIN.
const QString condicaoObrasDoMes = QStringLiteral(
    "WHERE T.CODAUDESP = {ENTIDADE}\r\n"
    "AND EXTRACT(MONTH FROM O.DATA) = {MES} AND EXTRACT(YEAR FROM O.DATA) = {ANO}\r\n");

// Constructions: the first of the work's type codes ("1|...") is 1.
QString sqlConstrucoesSemFiscal()
{
    // Matches a type of exactly '1' or one starting '1|': '1|3' matches, while '13' and '2|1' do
    // not.
    return QStringLiteral("SELECT O.SEQUENCIAL\r\n") + obrasDoMes + condicaoObrasDoMes
           + QStringLiteral("AND (O.TIPO = '1' OR O.TIPO LIKE '1|%')\r\n"
                            "AND NOT EXISTS (SELECT 1 FROM CADOBRAFISCAL F WHERE F.NUMOBRA = O.SEQUENCIAL)\r\n"
                            "ORDER BY O.SEQUENCIAL");
}

QString sqlFiscais()
{
    // One row per work and inspector, ordered so that a work's entries come together.
    return QStringLiteral("SELECT O.SEQUENCIAL, C.NOME, C.CPF, C.CREA\r\n") + obrasDoMes
           + QStringLiteral("INNER JOIN CADOBRAFISCAL F ON F.NUMOBRA = O.SEQUENCIAL\r\n"
                            "INNER JOIN CADFISCAL C ON C.CODIGO = F.NUMFISCAL\r\n")
           + condicaoObrasDoMes + QStringLiteral("ORDER BY O.SEQUENCIAL, C.CODIGO");
}

// The inspector part is left out when fiscal is empty, as it is in the construction pass.
QString resolverObra(const ClientDataSet &cds, const QString &fiscal = QString())
{
    return QStringLiteral("MÓDULO CONTAS - CADASTRO DE OBRAS - FISCAIS \r (OBRA Nº ")
           + cds.campo(QStringLiteral("SEQUENCIAL")).comoTexto()
           + (fiscal.isEmpty() ? QString() : QStringLiteral(" FISCAL: ") + fiscal) + QStringLiteral(")");
}

bool vazio(const ClientDataSet &cds, const QString &campo)
{
    return cds.campo(campo).comoTexto().trimmed().isEmpty();
}

bool conferirConstrucoes(const ArgumentosVerificacao &args)
{
    bool registrou = false;
    percorrer(DM().CdsAux3, preencher(sqlConstrucoesSemFiscal(), args), [&](const ClientDataSet &cds, int linha) {
        Log(arquivo,
            QStringLiteral("REGRA 5388: Para as obras do Tipo de Intervenção = 1 (Construção)\r é obrigatório informar o "
                           "fiscal da obra."),
            resolverObra(cds), linha);
        registrou = true;
    });
    return registrou;
}

bool conferirFiscais(const ArgumentosVerificacao &args)
{
    bool registrou = false;
    percorrer(DM().CdsAux4, preencher(sqlFiscais(), args), [&](const ClientDataSet &cds, int linha) {
        const QString fiscal = cds.campo(QStringLiteral("NOME")).comoTexto().trimmed();
        // The two tests are independent: an inspector with neither CPF nor CREA gets two entries.
        if (vazio(cds, QStringLiteral("CPF"))) {
            Log(arquivo, QStringLiteral("CPF do Responsável não informado no cadastro de fiscais de Obra."),
                resolverObra(cds, fiscal), linha);
            registrou = true;
        }
        if (vazio(cds, QStringLiteral("CREA"))) {
            Log(arquivo, QStringLiteral("CREA do Responsável não informado no cadastro de fiscais de Obra."),
                resolverObra(cds, fiscal), linha);
            registrou = true;
        }
    });
    return registrou;
}

} // namespace

namespace TMSG {

bool ResponsabilidadeTecnica_MSG(const QString &entidade, const QString &mes, const QString &ano)
{
    AguardeVerificacao aguarde(arquivo);
    const ArgumentosVerificacao args = argumentosVerificacao(entidade, mes, ano);
    // The construction pass runs into a local first, and the inspector pass sits on the left of
    // ||, so both passes always run and log.
    const bool construcoes = conferirConstrucoes(args);
    return conferirFiscais(args) || construcoes;
}

} // namespace TMSG
