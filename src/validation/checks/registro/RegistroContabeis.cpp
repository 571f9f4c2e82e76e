// Per-record checks of the accounting layouts: opening balances, liquidations and their fiscal
// documents and items, funded debts, agreements, deposits, daily allowances, contracts of
// commitments.
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

namespace TMSG {

namespace {

// Holds the one rule both opening-balance layouts share, so a change here reaches both of them.
bool saldoInicialSemCredor(const QString &arquivo, ClientDataSet &cds)
{
    // Static, so the rule list is built on the first call and reused by both callers. A row is
    // reported when its creditor document column CNPJCREDOR is empty, and the remedy names the
    // row's account and source.
    static const std::vector<Regra> regras{
        {vazio("CNPJCREDOR"),
         "Fornecedor não informado no lançamento contábil ou não possui CPF/CNPJ em seu cadastro.",
         "MÓDULO DIÁRIO/RAZÃO - LANÇAMENTOS INICIAIS\r (CONTA CONTÁBIL: {BALCO} FONTE: {FONTE})"},
    };
    // The file name and the shared rules are joined here on every call, so the same static rules
    // report under whichever layout called.
    return aplicar({arquivo, regras}, cds);
}

// The two tests of a fiscal document of a liquidation or of its reversal; `serie` and
// `documento` are the columns that hold the series text and the document's number.
std::vector<Regra> regrasDocumentoFiscal(const char *serie, const QString &documento)
{
    // The document column is spliced between braces so that it becomes one more placeholder:
    // "NumDoc" gives "{NumDoc}" and "NRDOCUMENTO" gives "{NRDOCUMENTO}". Both rules reuse this one
    // remedy.
    const QString remedio = QStringLiteral("MÓDULO CONTAS/Varquel - CADASTRO DE {TABELA:semAspas}\r (DOCUMENTO: {")
                            + documento + QStringLiteral("} EMPENHO Nº {NEMPG} LIQUIDAÇÃO Nº {NUMSUB})");
    // The first rule needs TIPOSERIE "99" and the series column equal to "NINF" together. The
    // second flags any TIPOSERIE missing from TIPOSERIE_TCE, so both rules can report on one row.
    return {
        {igual("TIPOSERIE", "99") && igual(serie, "NINF"),
         "Tipo da Série é 99, portanto, a série da nota deve ser informada.", remedio},
        {foraDaTabela("TIPOSERIE", TIPOSERIE_TCE), "Tipo da Série não existe na tabela padrão TipoSerieFiscal do TCE.",
         remedio},
    };
}

// No row of CONTRATOS has the debt's contract number.
Condicao contratoInexistente()
{
    // Runs one query through the data module's connection for each row tested. FIRST 1 stops at
    // the first match, so the result holds at most one row.
    return Condicao([](const Registro &r) {
        // CODIGO is cast to text so it is compared as a string with the aparado value of
        // nrContrato. An empty number is still sent to the query, while Divida_MSG's own empty
        // test reports it separately.
        const ClientDataSet contratos = ClientDataSet::consultar(
            DM().Conexao,
            QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM CONTRATOS WHERE CAST(CODIGO AS VARCHAR(30)) = ?"),
            {r.aparado(QStringLiteral("nrContrato"))});
        // An empty result means no contract code matched, and that marks the row.
        return contratos.vazio();
    });
}

// Every rule of Diaria_MSG uses this remedy, which names the row's commitment and liquidation.
const char *const remedioDiaria = "MÓDULO CONTAS - LIQUIDAÇÃO - \r (EMPENHO Nº {NEMPG} LIQUIDAÇÃO Nº {NUMSUB})";

} // namespace

// The opening balances of deposit accounts share saldoInicialSemCredor; only the file name passed
// in marks them apart.
bool SaldoExercicioAnteriorContaDeposito_MSG(ClientDataSet &cds)
{
    return saldoInicialSemCredor(QStringLiteral("SaldoExercicioAnteriorContaDeposito"), cds);
}

// Same rule as the deposit balances, under the file name "SaldoExercicioAnteriorRealizavel".
bool SaldoExercicioAnteriorRealizavel_MSG(ClientDataSet &cds)
{
    return saldoInicialSemCredor(QStringLiteral("SaldoExercicioAnteriorRealizavel"), cds);
}

bool Liquidacao_MSG(ClientDataSet &cds)
{
    // The liquidator's document column LIQUIDANTE must be filled. The remedy points to the system
    // users registry and names the liquidator and the commitment.
    static const VerificacaoRegistro v{QStringLiteral("Liquidacao"), {
        {vazio("LIQUIDANTE"), "CPF/CNPJ não informado.",
         "MÓDULO VORN8 PRINCIPAL - CADASTRO DE USUÁRIOS DO SISTEMA\r (NOME LIQUIDANTE: {NOME} EMPENHO Nº {NEMPG})"},
    }};
    return aplicar(v, cds);
}

bool DocumentoFiscalLiquidacao_MSG(ClientDataSet &cds)
{
    // Uses the same two rules as the reversal file, but reads the series from SERIE and the number
    // from NumDoc.
    static const VerificacaoRegistro v{QStringLiteral("DocumentoFiscalLiquidacao"),
                                       regrasDocumentoFiscal("SERIE", QStringLiteral("NumDoc"))};
    return aplicar(v, cds);
}

bool EstornoDocumentoFiscalLiquidacao_MSG(ClientDataSet &cds)
{
    // The reversal rows keep the series text as DESCR_TIPOSERIE.
    static const VerificacaoRegistro v{QStringLiteral("EstornoDocumentoFiscalLiquidacao"),
                                       regrasDocumentoFiscal("DESCR_TIPOSERIE", QStringLiteral("NRDOCUMENTO"))};
    return aplicar(v, cds);
}

bool LiquidacaoQuantitativaEmpenho_MSG(ClientDataSet &cds)
{
    // Every item rule shares this remedy, keyed by commitment and liquidation.
    static const char *const remedio =
        "MÓDULO CONTAS - CADASTRO DE ITEM DE LIQUIDAÇÃO\r (EMPENHO Nº {NEMPG} LIQUIDAÇÃO Nº {NUMSUB})";
    // Independent tests: an empty pair is both missing and not in the table.
    static const VerificacaoRegistro v{QStringLiteral("LiquidacaoQuantitativaEmpenho"), {
        {vazio("CATEG_DESP") || vazio("OBJETO_DESP"),
         "Relacionamento de Categoria da Despesa do TCE e Objeto da Despesa TCE não informada no item da liquidação.",
         remedio},
        {parForaDaTabela("CATEG_DESP", "OBJETO_DESP", CATEG_OBJ_TCE),
         "Relacionamento de Categoria da Despesa do TCE e Objeto da Despesa TCE não existe na tabela padrão "
         "TipoCategoriaXObjetoDespesa do TCE.",
         remedio},
        {foraDaTabela("UNIDMED", MEDIDA_TCE), "Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE.",
         remedio},
    }};
    // Each of the three rules is tested on every item row, so one item can collect up to three
    // messages.
    return aplicar(v, cds);
}

bool Pagamento_MSG(ClientDataSet &)
{
    return false;  // every payment is accepted
}

bool Divida_MSG(ClientDataSet &cds)
{
    static const char *const remedio = "MÓDULO CONTAS - CADASTRO DE DÍVIDA FUNDADA (DÍVIDA CÓDIGO {idDivida})";
    // The four tests run independently. A debt with an empty contract number is flagged by the
    // first test and is also looked up in CONTRATOS by the last.
    static const VerificacaoRegistro v{QStringLiteral("Divida"), {
        {vazio("nrContrato"), "Número de Contrato da Dívida não informado.", remedio},
        {vazio("TIPO_ORIGEM") || vazio("TIPO_NATUR") || vazio("TIPO_GRUPO") || vazio("TIPO_DIVIDA"),
         "Dados de Consolidação da Dívida não informado.", remedio},
        {dataVazia("DTASSI"),
         "Data de Assinatura do Contrato não informado ou \ro Contrato informado na Divida não existe na tabela de "
         "Contratos.",
         remedio},
        {contratoInexistente(), "Número de Contrato {nrContrato} não existe na tabela de Contratos.", remedio},
    }};
    // The consolidation test flags the row if any one of the four TIPO_ columns is empty.
    return aplicar(v, cds);
}

bool Convenio_MSG(ClientDataSet &cds)
{
    // Because umDe is negated, any TIPOESFERA outside E, M, X and F is flagged, an empty one
    // included.
    static const VerificacaoRegistro v{QStringLiteral("Convenio"), {
        {!umDe("TIPOESFERA", {"E", "M", "X", "F"}),
         "ERRO 575: Tipo de Esfera não informado ou não existe na tabela padrão TipoEsferaGoverno do TCE. ",
         "MÓDULO CONTAS - CADASTRO DE CONVÊNIO (CONVÊNIO Nº {CONVENIO})"},
    }};
    return aplicar(v, cds);
}

bool ConvenioXFonte_MSG(ClientDataSet &cds)
{
    static const char *const remedio = "MÓDULO Varquel - FONTES \r(CONVÊNIO Nº {CONVENIO} CÓDIGO DE APLICAÇÃO Nº {FONTE})";
    // The origin must be "03" or "09". The detail must be "02" only when acimaDe accepts ANO
    // against 2012, so rows of other years skip the detail test.
    static const VerificacaoRegistro v{
        QStringLiteral("ConvenioXFonte"),
        {
            {!umDe("ORIGEM", {"03", "09"}),
             "Origem da Fonte de Recurso vinculado ao Código de Aplicação do Convênio é diferente de 03 ou 09.", remedio},
            {acimaDe("ANO", 2012) && !igual("DETALHAMENTO", "02"),
             "Erro 603: Detalhamento da Fonte de Recurso vinculado ao Código de Aplicação do Convênio é diferente de 02.",
             remedio},
        },
        // The line the court's validator reports for this file is that of the data module's
        // auxiliary dataset, whatever dataset the writer walks.
        [](const Registro &) { return DM().cdsAUXILIAR.numeroRegistro(); },
    };
    return aplicar(v, cds);
}

bool DepositoRestituivelPassivo_MSG(ClientDataSet &cds)
{
    // A row is flagged only when TIPO_DEPOSRESTITU is "1" and FONTE is anything but "094". Rows of
    // other movement types pass this rule.
    static const VerificacaoRegistro v{QStringLiteral("DepositoRestituivelPassivo"), {
        {igual("TIPO_DEPOSRESTITU", "1") && !igual("FONTE", "094"),
         "A fonte para movimentos 1, 2 ou 3 - INSCRIÇÃO DE CONSIGNAÇÕES não pode ser diferente de 094.",
         "MÓDULO CONTAS - MANUTENÇÃO DE FICHAS\r(FICHA Nº {FICHA})"},
    }};
    return aplicar(v, cds);
}

bool MovimentoRealizavel_MSG(ClientDataSet &)
{
    return false;  // every movement is accepted
}

bool Diaria_MSG(ClientDataSet &cds)
{
    // The four rules run independently. posterior("DTINICIO", "DTFIM") flags a row whose start
    // date comes after its end date.
    static const VerificacaoRegistro v{QStringLiteral("Diaria"), {
        {vazio("IBGE"), "Código do IBGE não informado na Diária.", remedioDiaria},
        {vazio("UF"), "UF (Estado de destino) não informada na Diária.", remedioDiaria},
        {posterior("DTINICIO", "DTFIM"), "A data Fim da Diária não pode ser menor que a data Inicial.", remedioDiaria},
        {vazio("ATOCONC"), "Ato de Concessão não informado como Documento Fiscal na liquidação.", remedioDiaria},
    }};
    return aplicar(v, cds);
}

bool EmpenhoXContrato_MSG(ClientDataSet &cds)
{
    static const char *const remedio = "MÓDULO CONTAS - CADASTRO DE CONTRATOS\r (EMPENHO Nº {NEMPG} CONTRATO Nº {CONTRATO})";
    // Reports under the file name "Contrato", the same one Contrato_MSG uses. A number such as
    // "12/3" fails the slash test, while an empty number fails only the empty test.
    static const VerificacaoRegistro v{QStringLiteral("Contrato"), {
        {contem("CONTRATONUM", "/"), "O Número Detalhado do Contrato possui caracter inválido.", remedio},
        {vazio("CONTRATONUM"), "O Número Detalhado do Contrato não pode ser vazio.", remedio},
    }};
    return aplicar(v, cds);
}

} // namespace TMSG
