// Per-record checks of the planning and budget layouts, and the tests the whole-month checks
// of the plan movements apply to each movement row.
#include "data/dataset/Campo.h"
#include "data/firebird/Decimal.h"
#include "data/modulo/TDM.h"
#include "validation/checks/registro/BuscaCadastro.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/TabelasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

namespace TMSG {

namespace {

// A movement other than an inclusion (type 1) must carry the law's justification.
Condicao semJustificativa(const char *tipoMovimento, const char *justificativa)
{
    // Built from two conditions. A row of type "2" with an empty justification is flagged, while a
    // type "1" row never is, whatever its justification.
    return !igual(tipoMovimento, "1") && vazio(justificativa);
}

// The indicator's type and nature, joined ("1" and "E" give "1E").
Condicao tipoNaturezaForaDaTabela()
{
    return Condicao([](const Registro &r) {
        // For example, TIPOINDIC "1" and NATURINDIC "E" join to "1E", and that joined value is
        // what is looked up in TIPO_NATUREZA_INDICADOR_TCE.
        const QString par = r.aparado(QStringLiteral("TIPOINDIC")) + r.aparado(QStringLiteral("NATURINDIC"));
        return !pertence(TIPO_NATUREZA_INDICADOR_TCE, par);
    });
}

// These remedies are shared by the PPA rules below. Each names the screen and the row's key
// columns.
const char *const remedioIndicador = "MÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA (INDICADOR Nº {CODMETA} LEI Nº {CODLEI})";
const char *const remedioPrograma = "MÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA (PROGRAMA Nº {PROGRAMA} LEI Nº {CODLEI})";
const char *const remedioAcao = "MÓDULO PPA - CADASTRO DE AÇÕES DO PPA (AÇÃO Nº {CODACAO} LEI Nº {CODLEI})";
const char *const remedioObjetivo = "MÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA (OBJETIVO DO MILÊNIO Nº {OBJET_MILENIO})";

// The rules of a budget change, with the court's numbers of the layout (resource type not in
// the table, credit type 3 to 5 with another resource, credit type not in the table).
std::vector<Regra> regrasCreditoAdicional(const char *erroRecurso, const char *erroCombinacao, const char *erroCredito)
{
    // Appended to each of the three messages so that all of them name the court's table.
    const QString tabela = QStringLiteral("\rTabela padrão TCE TipoRecursoCreditoAdicional");
    // One remedy for all three rules, keyed by decree.
    const Texto remedio("MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO (DECRETO Nº {DECRETO})");
    // The court numbers arrive as text and prefix each message. With "ERRO 249", the first message
    // reads "ERRO 249: Tipo do Recurso de Crédito Adicional não existe." followed by the table
    // line. The combination rule flags credit types 3, 4 and 5 with any resource other than "1".
    return {
        {foraDaTabela("TIPORECURSO", TIPO_RECURSO_CREDITO_TCE),
         QString::fromUtf8(erroRecurso) + QStringLiteral(": Tipo do Recurso de Crédito Adicional não existe.") + tabela,
         remedio},
        {umDe("TIPOCREDITO", {"3", "4", "5"}) && !igual("TIPORECURSO", "1"),
         QString::fromUtf8(erroCombinacao)
             + QStringLiteral(": O Tipo de Crédito Adicional é 3,4 ou 5, portanto, o Tipo do Recurso do Crédito "
                              "Adicional não pode ser <> 1")
             + tabela,
         remedio},
        {foraDaTabela("TIPOCREDITO", TIPO_CREDITO_ADICIONAL_TCE),
         QString::fromUtf8(erroCredito) + QStringLiteral(": Tipo de Crédito Adicional não existe na tabela padrão do TCE")
             + tabela,
         remedio},
    };
}

// The decree's act in the laws and acts registry: its scope and initial year.
std::optional<QStringList> atoDoDecreto(const Registro &r)
{
    // Matches the decree code together with TB "CADDECRETO" and EXCLUIDO_SIMAM "N". It returns
    // ESCOPO_COD and then ANOINICIAL, so at(0) is the scope and at(1) the initial year. No match
    // gives an empty optional.
    return buscarNoCadastro(DM().CdsLeiAto, QStringLiteral("VORN_CODIGO;TB;EXCLUIDO_SIMAM"),
                            {r.aparado(QStringLiteral("DECRETO")), QStringLiteral("CADDECRETO"), QStringLiteral("N")},
                            {QStringLiteral("ESCOPO_COD"), QStringLiteral("ANOINICIAL")});
}

Condicao creditoForaDoEscopoDoAto()
{
    return Condicao([](const Registro &r) {
        const std::optional<QStringList> ato = atoDoDecreto(r);
        // Without an act the rule stays silent. Otherwise the credit type and the act's scope must
        // form a pair in CREDITO_ESCOPO_TCE.
        return ato && !pertence(CREDITO_ESCOPO_TCE, r.texto(QStringLiteral("TIPOCREDITO")), ato->at(0));
    });
}

// Only a consortium may tie the exclusion to an act that is neither the LDO nor the LOA of
// the fiscal year.
Condicao atoForaDoExercicio()
{
    return Condicao([](const Registro &r) {
        // Each of the two act conditions does its own lookup, so a row of ExclusaoCreditoAdicional
        // searches CdsLeiAto twice.
        const std::optional<QStringList> ato = atoDoDecreto(r);
        if (!ato)
            return false;
        const QString escopo = ato->at(0).trimmed();
        // A scope of "2" or "3" always passes. Any other scope is flagged only when its initial
        // year differs from exercicioDoBanco().
        return escopo != QLatin1String("2") && escopo != QLatin1String("3") && ato->at(1).trimmed() != exercicioDoBanco();
    });
}

QString remedioConsolidacao(const Registro &r)
{
    const QString oper = r.aparado(QStringLiteral("OPER"));
    // OPER "1" selects the revenue screen, "2" the expense screen, and anything else, empty
    // included, the transfer schedule. For example, OPER "2" gives "MÓDULO CONTAS - MANUTENÇÃO DE
    // FICHA DA DESPESA (ENTIDADE …)" with CODAUDESP filled in.
    const QString tela = oper == QLatin1String("1")   ? QStringLiteral(" MANUTENÇÃO DE FICHA DA RECEITA ")
                         : oper == QLatin1String("2") ? QStringLiteral(" MANUTENÇÃO DE FICHA DA DESPESA ")
                                                      : QStringLiteral(" CRONOGRAMA DE TRANSFERÊNCIA ");
    return QStringLiteral("MÓDULO CONTAS -") + tela + preencherModelo(QStringLiteral("(ENTIDADE {CODAUDESP})"), r);
}

} // namespace

bool MovimentoIndicador_INCONS(ClientDataSet &cds)
{
    // The public-target check is split in two. An empty TCE_PUBLICO gets only the "not informed"
    // ERRO 17, because the preenchido guard keeps it out of the table test. A filled but unknown
    // value gets only the table message.
    static const VerificacaoRegistro v{QStringLiteral("MovimentoIndicador"), {
        {tipoNaturezaForaDaTabela(),
         "ERRO 16: A combinação entre Tipo de Indicador e Natureza do Indicador não existe na tabela padrão do TCE. "
         "\rTabela padrão TCE TipoXNaturezaIndicador",
         remedioIndicador},
        {vazio("TCE_PUBLICO"), "ERRO 17: O tipo do público alvo não foi informado no cadastro.", remedioIndicador},
        {preenchido("TCE_PUBLICO") && foraDaTabela("TCE_PUBLICO", PUBLICO_ALVO_TCE),
         "ERRO 17: O tipo do público alvo não existe na tabela padrão do TCE.\rTabela padrão TCE TipoPublicoAlvo",
         remedioIndicador},
        {semJustificativa("IDTipoMovimento", "JUSTIFICA"),
         "ERRO 19: Não foi informado a justificativa na lei ligada ao indicador e programa. ", remedioIndicador},
        {foraDaTabela("MEDIDA", MEDIDA_TCE),
         "ERRO 1457: Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE. ", remedioIndicador},
    }};
    return aplicar(v, cds);
}

bool MovimentoPrograma_MSG(ClientDataSet &cds)
{
    // Because umDe is negated, a FINALISTICO other than "S" or "N" is flagged, an empty one
    // included.
    static const VerificacaoRegistro v{QStringLiteral("MovimentoPrograma"), {
        {semJustificativa("IDTipoMovimento", "NOTA"), "ERRO 5: Não foi informado a justificativa na lei do programa. ",
         remedioPrograma},
        {!umDe("FINALISTICO", {"S", "N"}), "ERRO 10: Valor inválido para o programa finalístico.", remedioPrograma},
    }};
    return aplicar(v, cds);
}

bool MovimentoAcao_MSG(ClientDataSet &cds)
{
    // NATUREZAACAO is split the same way as TCE_PUBLICO, so an empty and an unknown value give
    // different ERRO 36 messages, never both. The unit, execution type and action type are tested
    // against their own tables.
    static const VerificacaoRegistro v{QStringLiteral("MovimentoAcao"), {
        {foraDaTabela("MEDIDA", MEDIDA_TCE),
         "Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE. ", remedioAcao},
        {vazio("NATUREZAACAO"), "ERRO 36: O código da Natureza da Ação não existe na tabela padrão do TCE. ", remedioAcao},
        {preenchido("NATUREZAACAO") && foraDaTabela("NATUREZAACAO", NATUREZA_ACAO_TCE),
         "ERRO 36: O código da Natureza da Ação não existe na tabela padrão do TCE.\rTabela padrão TCE NaturezaAcao",
         remedioAcao},
        {foraDaTabela("TIPOEXEC", TIPO_EXECUCAO_ACAO_TCE),
         "ERRO 37: O código do Tipo de Execução da Ação não existe na tabela padrão do TCE.\rTabela padrão TCE "
         "TipoExecucaoAcao",
         remedioAcao},
        {foraDaTabela("TIPOACAO", TIPO_ACAO_TCE),
         "ERRO 38: O código do Tipo da Ação não existe na tabela padrão do TCE.\rTabela padrão TCE TipoAcao", remedioAcao},
        // The court files the missing justification of the action's law under the program.
        {semJustificativa("IDTIPOMOVIMENTO", "JUSTIFICA"), "ERRO 41: Não foi informado a justificativa na lei do programa. ",
         remedioAcao, QStringLiteral("MovimentoPrograma")},
    }};
    return aplicar(v, cds);
}

bool IndicadorXObjetivoMilenio_MSG(ClientDataSet &cds)
{
    // The milestone code must be in OBJET_MILENIO_TCE; the remedy names the indicator.
    static const VerificacaoRegistro v{QStringLiteral("IndicadorXObjetivoMilenio"), {
        {foraDaTabela("OBJET_MILENIO", OBJET_MILENIO_TCE),
         "ERRO 47: O código do Objetivo do Milênio não existe na Tabela padrão TCE ObjetivoMilenio", remedioIndicador},
    }};
    return aplicar(v, cds);
}

bool MedidaEsperadaObjetivoMilenio_MSG(ClientDataSet &cds)
{
    // The two tests are independent and share the milestone remedy.
    static const VerificacaoRegistro v{QStringLiteral("MedidaEsperadaObjetivoMilenio"), {
        {foraDaTabela("OBJET_MILENIO", OBJET_MILENIO_TCE),
         "ERRO 49: O código do Objetivo do Milênio não existe na Tabela padrão TCE ObjetivoMilenio", remedioObjetivo},
        {foraDaTabela("MEDIDA", MEDIDA_TCE),
         "ERRO 50: Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE UnidadeMedida. ",
         remedioObjetivo},
    }};
    return aplicar(v, cds);
}

bool MovimentoAcaoAno_MSG(ClientDataSet &cds)
{
    // Meta and resource are tested on their own. The resource remedy prints the value through
    // {RECURSO:valor}.
    static const VerificacaoRegistro v{QStringLiteral("MovimentoAcaoAno"), {
        {negativo("META"), "ERRO 68: A Meta Física apresenta valor negativo ", remedioAcao},
        {negativo("RECURSO"), "ERRO 69: O Recurso Financeiro da ação apresenta valor negativo ",
         "MÓDULO PPA - CADASTRO DE AÇÕES DO PPA (LEI Nº {CODLEI} AÇÃO Nº {CODACAO} COM VALOR DE RECURSO "
         "{RECURSO:valor})"},
        {semJustificativa("IDTipoMovimento", "JUSTIFICA"), "ERRO 71: Não foi informado a justificativa na lei do programa. ",
         remedioAcao},
    }};
    return aplicar(v, cds);
}

bool RiscosFiscaisLDO_MSG(ClientDataSet &cds)
{
    static const char *const remedio = "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA RISCOS FISCAIS (TIPO {TIPO})";
    // The type must be in RISCO_FISCAL_TCE. VANO1 and VANO2 are each tested for a negative value
    // on their own.
    static const VerificacaoRegistro v{QStringLiteral("RiscosFiscaisLDO"), {
        {foraDaTabela("TIPO", RISCO_FISCAL_TCE),
         "ERRO 141: O Tipo de Risco Fiscal não foi informado ou não existe na tabela padrão do TCE RiscoFiscal. ", remedio},
        {negativo("VANO1"), "ERRO 143: O valor estimado do Risco Fiscal apresenta valor negativo ", remedio},
        {negativo("VANO2"), "ERRO 144: O valor estimado da Previdência apresenta valor negativo ", remedio},
    }};
    return aplicar(v, cds);
}

bool RenunciaReceitaLDO_MSG(ClientDataSet &cds, const Decimal &valor)
{
    // The value is the pass's (VANO1, VANO2 or VANO3), not a column the rule could name.
    const bool negativo = valor.sinal() < 0;
    // Not static, because the condition captures this call's sign. A static verification would
    // keep the first call's value for every later pass.
    const VerificacaoRegistro v{QStringLiteral("RenunciaReceitaLDO"), {
        {Condicao([negativo](const Registro &) { return negativo; }),
         "ERRO 152: O valor da Renúncia apresenta valor negativo ",
         "MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA RENÚNCIA RECEITA (TIPO {COD})"},
    }};
    return aplicar(v, cds);
}

bool PrevisaoInicialDespesa_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA)
{
    // TIPO_IDPESSOA is passed to aplicar as its extra argument. The one rule reads only FONTE.
    static const VerificacaoRegistro v{QStringLiteral("PrevisaoInicialDespesa"), {
        {vazio("FONTE"), "CAMPO VINCODIGO (CÓDIGO FONTE DE RECURSO) NÃO PODE SER VAZIO",
         "MÓDULO Varquel - FONTES \r(ÓRGÃO {ORGAO} UNIDADE {UNIDADE} PROJETO/ATIVIDADE {PROJATIV} "
         "CÓDIGO DE APLICAÇÃO Nº {VINCODIGO})"},
    }};
    return aplicar(v, cds, TIPO_IDPESSOA);
}

bool AtoAlteracaoOrcamentaria_MSG(ClientDataSet &cds)
{
    // Same three rules as LeiCreditoAdicional_MSG, with this layout's court numbers.
    static const VerificacaoRegistro v{QStringLiteral("AtoAlteracaoOrcamentaria"),
                                       regrasCreditoAdicional("ERRO 249", "ERRO 1469", "ERRO 248")};
    return aplicar(v, cds);
}

bool LeiCreditoAdicional_MSG(ClientDataSet &cds)
{
    // Same rules as the budget change act, numbered 244, 1468 and 243.
    static const VerificacaoRegistro v{QStringLiteral("LeiCreditoAdicional"),
                                       regrasCreditoAdicional("ERRO 244", "ERRO 1468", "ERRO 243")};
    return aplicar(v, cds);
}

bool PlanoDespOrcamentaria_MSG(ClientDataSet &cds)
{
    // Because umDe is negated, an empty TIPO_CAT is flagged as well as any value other than "A" or
    // "S".
    static const VerificacaoRegistro v{QStringLiteral("PlanoDespOrcamentaria"), {
        {!umDe("TIPO_CAT", {"A", "S"}), "ERRO 180: Categoria Econômica com tipo definido diferente de 'A' ou 'S'.",
         "MÓDULO CONTAS - CADASTRO DE CATEGORIA ECONÔMICA (CÓDIGO {CATECSUB})"},
    }};
    return aplicar(v, cds);
}

bool PlanoRecOrcamentaria_MSG(ClientDataSet &cds)
{
    // Same test as the expense plan, applied to the revenue's TIPO column.
    static const VerificacaoRegistro v{QStringLiteral("PlanoRecOrcamentaria"), {
        {!umDe("TIPO", {"A", "S"}), "ERRO 174: Receita com tipo definido diferente de 'A' ou 'S'.",
         "MÓDULO CONTAS - CADASTRO DE RECEITAS (CÓDIGO {CODRE})"},
    }};
    return aplicar(v, cds);
}

bool ConsolidacaoLOA_MSG(ClientDataSet &cds)
{
    // The remedy is a Texto built for each row by remedioConsolidacao, so its screen follows the
    // row's OPER.
    static const VerificacaoRegistro v{QStringLiteral("ConsolidacaoLOA"), {
        {negativo("TOTAL"), "ERRO 161: Valor da operação não pode ser negativo", Texto(remedioConsolidacao)},
    }};
    return aplicar(v, cds);
}

bool PrevisaoAtualizadaReceita_MSG(ClientDataSet &cds)
{
    // The update type must be in TIPO_ATUALIZACAO_TCE; the remedy names the revenue and the
    // source.
    static const VerificacaoRegistro v{QStringLiteral("PrevisaoAtualizadaReceita"), {
        {foraDaTabela("TIPO_TCE", TIPO_ATUALIZACAO_TCE),
         "Erro 197: O código do Tipo de Atualização deve ser 1,2,3 ou 4 da tabela padrão do TCE "
         "TipoAtualizacaoOrcamentaria.",
         "MÓDULO CONTAS - ATUALIZAÇÃO DA PREVISÃO DA RECEITA (RECEITA {CODRE} FONTE {FONTE})"},
    }};
    return aplicar(v, cds);
}

bool ExclusaoCreditoAdicional_MSG(ClientDataSet &cds)
{
    static const char *const remedio = "MÓDULO CONTAS - CADASTRO DE DECRETOS (DECRETO Nº {DECRETO})";
    // Credit type "2" is rejected outright. The last two rules depend on the decree's act found in
    // CdsLeiAto, and both pass when no act is found.
    static const VerificacaoRegistro v{QStringLiteral("ExclusaoCreditoAdicional"), {
        {igual("TIPOCREDITO", "2"), "ERRO 235: O Tipo de Crédito Adicional 2 (Especial) não é válido para esta tabela ",
         remedio},
        {foraDaTabela("TIPOEXCLU", TIPOEXCLU_TCE), "ERRO 236: O Tipo de Exclusão não existe na tabela padrão do TCE.",
         remedio},
        {creditoForaDoEscopoDoAto(),
         "ERRO 231: A combinação entre o Escopo e o Crédito Adicional \rnão segue padrão definido na tabela "
         "TipoCreditoAdicionalXEscopo).",
         remedio},
        {atoForaDoExercicio(),
         "ERRO 237: A entidade não é consórcio, portanto, a lei não pode \restar vinculado na tabela (LeiAto) com "
         "Escopo diferente de 2-LDO ou 3-LOA e Ano Inicial diferente do ano de trabalho. ",
         remedio},
    }};
    return aplicar(v, cds);
}

bool ProgramacaoFinanceira_MSG(ClientDataSet &cds)
{
    // A row with an empty FONTE is reported; the remedy names the operation type and the month.
    static const VerificacaoRegistro v{QStringLiteral("ProgramacaoFinanceira"), {
        {vazio("FONTE"), "CAMPO FONTE DE RECURSO DO TCE NÃO RELACIONADO AO CÓDIGO DE APLICAÇÃO DO VORN.",
         "MÓDULO Varquel - FONTES \r(TIPO DE OPERAÇÃO {TIPOOPER} MÊS {MES})"},
    }};
    return aplicar(v, cds);
}

} // namespace TMSG
