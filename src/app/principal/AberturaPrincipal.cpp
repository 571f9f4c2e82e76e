/*
 * Runs checks and repairs on the database through DM()'s datasets and its qrAtualiza command. It
 * reads the client's name and MEXER, and warns when application codes have no TCE source. It
 * reruns the compensation of payment orders when discounted, compensated orders left revenues
 * without a credit order. It also maps licitation send flags 'N' and 'S' to '' and '00'.
 */
#include "app/principal/AberturaPrincipal.h"

#include "core/Interacao.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/TDM.h"

#include <QStringList>

namespace {

// COALESCE makes a NULL code and an empty one both count as missing.
const QString SQL_APLICACOES_SEM_FONTE =
    QStringLiteral("SELECT A.* FROM VINCODIGO A WHERE COALESCE(A.VINCODIGO_TCE2,'') = '' ");

// The commitment and subitem are compared as concatenated text. For example, PKEMP 12 with numsub
// 3 becomes '12-3' and must match a subitem of an order with a discount and COMP = 'S'.
const QString SQL_RECEITAS_SEM_ORDEM_CREDITO = QStringLiteral(
    "SELECT * FROM RECEIT A WHERE A.PKEMP IS NOT NULL AND A.ordcre IS NULL AND A.PKEMP||'-'||A.numsub IN     "
    "(SELECT X.PKEMP||'-'||X.numsub FROM ordpag Z INNER JOIN SUBORD X ON X.ordpg = Z.ordpg WHERE Z.desco <> 0 AND "
    "Z.comp = 'S') ");

const QString SQL_EXISTE_COLUNA_TEMPORARIA =
    QStringLiteral("SELECT COUNT(1) AS QTDE FROM RDB$RELATION_FIELDS A WHERE RDB$FIELD_NAME = 'DTPAG_TEMP' ");
const QString SQL_CRIA_COLUNA_TEMPORARIA = QStringLiteral("ALTER TABLE ORDPAG ADD DTPAG_TEMP TIMESTAMP");
const QString SQL_REMOVE_COLUNA_TEMPORARIA = QStringLiteral("ALTER TABLE ORDPAG DROP DTPAG_TEMP");

// Save the payment date, compensation off, date back, compensation on.
const QStringList SQL_RECOMPENSACAO{
    QStringLiteral("UPDATE ORDPAG SET DTPAG_TEMP = DTPAG WHERE ORDPAG.desco <> 0 AND ORDPAG.anula = 0 AND COMP = 'S' "),
    QStringLiteral("UPDATE ORDPAG SET COMP = 'N' WHERE ORDPAG.desco <> 0 AND ORDPAG.anula = 0 AND DTPAG_TEMP IS NOT "
                   "NULL AND COMP = 'S' "),
    QStringLiteral("UPDATE ORDPAG SET DTPAG = DTPAG_TEMP WHERE ORDPAG.desco <> 0 AND ORDPAG.anula = 0 AND DTPAG_TEMP "
                   "IS NOT NULL AND COMP = 'N' "),
    QStringLiteral("UPDATE ORDPAG SET COMP = 'S' WHERE ORDPAG.desco <> 0 AND ORDPAG.anula = 0 AND DTPAG_TEMP IS NOT "
                   "NULL AND COMP = 'N' "),
};

const QStringList SQL_NORMALIZA_ENVIO_LICITACAO{
    QStringLiteral("UPDATE CADLIC A SET A.ENVIOTCE = '' WHERE A.ENVIOTCE = 'N' "),
    QStringLiteral("UPDATE CADLIC A SET A.ENVIOTCE = '00' WHERE A.ENVIOTCE = 'S' "),
};

// DDL commits on its own: the column must exist before the transaction that uses it begins.
void garantirColunaTemporaria()
{
    DM().cdsAUXILIAR.abrir(SQL_EXISTE_COLUNA_TEMPORARIA);
    // The column is created unless exactly one field named DTPAG_TEMP is found.
    if (DM().cdsAUXILIAR.campo(QStringLiteral("QTDE")).comoInteiro() != 1)
        DM().qrAtualiza.executar(SQL_CRIA_COLUNA_TEMPORARIA);
}

// The four statements in one transaction: a failure between "compensation off" and "on again"
// would otherwise leave payment orders uncompensated with their dates changed.
void recompensarOrdens(Aguarde &aguarde)
{
    Transacao transacao(DM().Conexao);
    for (const QString &sql : SQL_RECOMPENSACAO) {
        DM().qrAtualiza.executar(sql);
        aguarde.avancar();
    }
    transacao.confirmar();
}

} // namespace

DadosDoCliente abrirCadastroCliente()
{
    TDM &dm = DM();
    // The dataset is reopened so that the values read are the current ones, not those from an
    // earlier opening.
    dm.CdsCliente.reabrir();
    return {dm.CdsCliente.campo(QStringLiteral("CLNT1")).comoTexto(),
            dm.CdsCliente.campo(QStringLiteral("MEXER")).comoTexto()};
}

void avisarAplicacoesSemFonte()
{
    DM().CdsAux3.abrir(SQL_APLICACOES_SEM_FONTE);
    if (!DM().CdsAux3.vazio())
        interacao().mensagem(QStringLiteral("Código de Aplicação X Fonte TCE"),
                             QStringLiteral("Existe(m) código(s) de aplicação não relacionado com a fonte do TCE"),
                             Icone::Aviso);
}

void repararOrdensCreditoReceita()
{
    DM().cdsAUXILIAR.abrir(SQL_RECEITAS_SEM_ORDEM_CREDITO);
    // With nothing to repair, no wait dialog is shown and no column is created.
    if (DM().cdsAUXILIAR.vazio())
        return;
    Aguarde aguarde(QStringLiteral("Aguarde: Atualizando sequência de dados. Essa atualização pode demorar alguns "
                                   "minutos."),
                    QStringLiteral("Ordem de Crédito de Receita de Desconto de Ordem de Pagamento."), 6);
    garantirColunaTemporaria();
    recompensarOrdens(aguarde);
    // The drop is DDL and runs after the transaction is confirmed, outside it.
    DM().qrAtualiza.executar(SQL_REMOVE_COLUNA_TEMPORARIA);
    aguarde.avancar();
}

void normalizarEnvioLicitacoes()
{
    // Each statement touches only its own old value, and neither new value matches the other's
    // filter. The order therefore does not matter, and a rerun changes nothing.
    for (const QString &sql : SQL_NORMALIZA_ENVIO_LICITACAO)
        DM().qrAtualiza.executar(sql);
}

// Non-numeric text converts to 0 and gives false. For example, " 2015 " gives true and "2014"
// gives false.
bool mostraGrupoFolha(const QString &MEXER) { return MEXER.trimmed().toInt() >= 2015; }
