// Per-record checks of the treasury layouts: creditors' bank accounts, treasurers,
// reconciliation items and the documents of the daily bank movements.
#include "data/modulo/TDM.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

#include <QHash>

namespace TMSG {

namespace {

// The treasurer checks share this remedy; {EMPRESA} reads empty when the query has no such column.
const char *const remedioEntidade = "MÓDULO Varquel - CADASTRO DE ENTIDADES \r (ENTIDADE Nº {EMPRESA})";

// The screen of the accounting product where a movement of that kind is entered.
QString remedioMovimento(const Registro &r)
{
    // Built on the first call. A TIPO_OPER not in the table gives an empty name, and the rest of
    // the remedy stays.
    static const QHash<QString, QString> telas = {
        {QStringLiteral("1"), QStringLiteral(" ORDEM DE PAGAMENTO ")},
        {QStringLiteral("2"), QStringLiteral(" TRANSFERÊNCIA/REPASSE ")},
        {QStringLiteral("5"), QStringLiteral(" TRANSFERÊNCIA ENTRE CONTAS ")},
        {QStringLiteral("7"), QStringLiteral(" LANÇAMENTO DE RECEITAS ")},
    };
    // TIPO_OPER "5" with LANC 123 gives " MÓDULO CONTAS - CADASTRO DE  TRANSFERÊNCIA ENTRE CONTAS
    // \r (LANÇAMENTO Nº: 123)". TIPO_OPER is read through campo, so the query must have it.
    return QStringLiteral(" MÓDULO CONTAS - CADASTRO DE ") + telas.value(r.aparado(QStringLiteral("TIPO_OPER")))
           + preencherModelo(QStringLiteral("\r (LANÇAMENTO Nº: {LANC})"), r);
}

} // namespace

bool ContaBancariaCredor_MSG(ClientDataSet &cds)
{
    static const char *const remedio =
        "MÓDULO CONTAS - CADASTRO DE FORNECEDOR\\CONTA BANCÁRIA \r (FORNECEDOR Nº {CNPJCREDOR} CONTA: {CONTA})";
    // The rules are built once, on the first call, and reused for every record.
    static const VerificacaoRegistro v{QStringLiteral("ContaBancariaCredor"), {
        {vazio("IBGE"), "Código do IBGE não informado no cadastro de Conta Bancária do Fornecedor.", remedio},
        {vazio("UF"), "UF não informado no cadastro de Conta Bancária do Fornecedor.", remedio},
    }};
    // Both rules run on their own, so a record lacking IBGE and UF logs two entries.
    return aplicar(v, cds);
}

bool ResponsavelContaBancaria_MSG(ClientDataSet &cds)
{
    static const VerificacaoRegistro v{QStringLiteral("ResponsavelContaBancaria"), {
        {vazio("DTINI"), "Data de início de mandato do Tesoureiro não informada.", remedioEntidade},
        {vazio("CPF"), "CPF do Tesoureiro não informado.", remedioEntidade},
    }};
    return aplicar(v, cds);
}

bool BaixaResponsavelContaBancaria_MSG(ClientDataSet &cds)
{
    static const VerificacaoRegistro v{QStringLiteral("BaixaResponsavelContaBancaria"), {
        {vazio("DTFIM"), "Data final do mandato do Tesoureiro não informada.", remedioEntidade},
        {vazio("DTINI"), "Data de início de mandato do Tesoureiro não informada.", remedioEntidade},
        {vazio("CPF"), "CPF do Tesoureiro não informado.", remedioEntidade},
    }};
    return aplicar(v, cds);
}

bool Conciliacao_MSG(ClientDataSet &cds)
{
    // {VALOR:valor} shows the amount with a comma and two decimals, such as "1234,50".
    static const VerificacaoRegistro v{QStringLiteral("Conciliacao"), {
        {vazio("TIPODOCFINAN"), "Tipo de Documento Financeiro não informado.",
         "MÓDULO CONTAS - CADASTRO DE CONCILIAÇÃO \r (DOCUMENTO Nº: {CHEQN} NOME: {DESCRICAO} CONTA: {CONTA} "
         "VALOR: {VALOR:valor} DATA: {DATAOPERACAO})"},
    }};
    return aplicar(v, cds);
}

bool RegularizacaoMovimentoDiarioContaBancaria_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA)
{
    // Rules run independently. With TIPO_OPER "5" and a blank TIPODOCFINAN, both the first rule
    // and the last one log.
    static const VerificacaoRegistro v{QStringLiteral("RegularizacaoMovimentoDiarioContaBancaria"), {
        {vazio("TIPODOCFINAN"), "Tipo de Documento Financeiro não informado.", Texto(remedioMovimento)},
        {vazio("CHEQN"), "Número de Documento não informado.", Texto(remedioMovimento)},
        {foraDaTabela("TIPODOCFINAN", TIPODOCFINAN_TCE), "Tipo de Documento Financeiro inexistente na tabela padrão do TCE.",
         Texto(remedioMovimento)},
        {igual("TIPO_OPER", "5") && !igual("TIPODOCFINAN", "13"),
         "Tipo de Documento Financeiro deve ser 13 - Crédito/Depósito Recebido.",
         " MÓDULO CONTAS - TRANSFERÊNCIA/REPASSE \r (LANÇAMENTO Nº: {LANC})"},
    }};
    // TIPO_IDPESSOA becomes the record's argumento, and no rule of this check reads it.
    return aplicar(v, cds, TIPO_IDPESSOA);
}

} // namespace TMSG
