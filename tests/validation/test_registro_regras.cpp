// The per-record checks: records against the log entries they must produce, one table per
// family of rule (missing field, tax number, court table, date, registry look-up), and the
// engine's texts, lines and strictness.
#include "core/Erro.h"
#include "data/firebird/Decimal.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"
#include "test_verificacoes_fixture.h"

#include <QDate>
#include <functional>

namespace {

using namespace TMSG;

// One field of the record under test; its kind follows the value (texts unless said otherwise).
struct CampoCaso {
    // Field name, turned into a QString from UTF-8 when the data set is defined, so accented names
    // would survive.
    const char *nome;
    // The value's own type decides the field's kind through tipoDoValor; a null Valor() carries no
    // type of its own and falls to a text field.
    Valor valor;
};

// Maps a value to the kind of field that will hold it: dates, date-times, decimals and integers
// keep their kind, and anything else (texts and null values) becomes Texto. For example,
// Decimal(-1050, 2) gives a Decimal field and "" gives a Texto field.
TipoCampo tipoDoValor(const Valor &v)
{
    switch (v.tipo()) {
    case Valor::Tipo::Data: return TipoCampo::Data;
    case Valor::Tipo::DataHora: return TipoCampo::DataHora;
    case Valor::Tipo::Decimal: return TipoCampo::Decimal;
    case Valor::Tipo::Inteiro: return TipoCampo::Inteiro;
    default: return TipoCampo::Texto;
    }
}

// `cds` holds `linhas` copies of the record and stands on the last: the record's line is
// `linhas`.
void preparar(ClientDataSet &cds, const std::vector<CampoCaso> &campos, int linhas = 1)
{
    // Definitions and values are filled in the same loop, so the i-th value always lands in the
    // i-th field.
    std::vector<DefinicaoCampo> definicoes;
    Valores valores;
    for (const CampoCaso &c : campos) {
        const TipoCampo tipo = tipoDoValor(c.valor);
        // Text fields get size 250 and all others 18; a decimal's scale is copied from the value
        // itself, so Decimal(123450, 2) makes a field of scale 2 that shows as 1234,50.
        definicoes.push_back({QString::fromUtf8(c.nome), tipo, tipo == TipoCampo::Texto ? 250 : 18,
                              c.valor.tipo() == Valor::Tipo::Decimal ? c.valor.escala() : 0});
        valores.push_back(c.valor);
    }
    // The fields must exist before any row is appended.
    cds.criar(definicoes);
    // Each pass appends the very same values, so every row is an identical copy of the record.
    for (int i = 0; i < linhas; ++i)
        cds.acrescentarLinha(valores);
    cds.ultimo();
}

using Verificacao = std::function<bool(ClientDataSet &)>;

// One table row of conferir: a checker, the record it sees and what it must log.
struct Caso {
    // Streamed into every failed expectation so the failing row can be told apart.
    const char *descricao;
    // Any callable that takes the data set and answers whether it logged; checkers with extra
    // parameters are wrapped in lambdas that bind them.
    Verificacao verificar;
    // Fields of the one-line record, in definition order.
    std::vector<CampoCaso> campos;
    std::vector<std::string> esperadas;  // the descriptions logged, in order
};

// Read once when the program starts; the date cases build "today" and "tomorrow" from it.
const QDate hoje = QDate::currentDate();

// Accepted CPF; the refused cases below change its length or its last digit.
const char *const cpfValido = "52998224725";
// Accepted CNPJ; the refused case below changes its last digit.
const char *const cnpjValido = "11222333000181";

// A PessoaAM record with every other field filled, so only the document type and number can make
// the check log. TIPODOC "2" is checked as a CPF and "3" as a CNPJ.
std::vector<CampoCaso> pessoa(const char *tipodoc, const char *doc)
{
    return {{"TIPODOC", tipodoc}, {"DOC", doc},   {"NOME", "MARIA DA SILVA"}, {"ENDERECO", "RUA A, 1"},
            {"CEP", "85800000"},  {"UF", "PR"},   {"IBGE", "4104808"}};
}

// Cases run on the database fixture; its log is cleared with recomecar and read back through
// descricoes and entradas.
class RegrasRegistro : public VerificacaoNoBanco {
protected:
    // Runs every case on a fresh log: its answer and its entries, all on line 1.
    void conferir(const std::vector<Caso> &casos)
    {
        // Cases share one log, so each must start from an empty one or earlier entries would be
        // compared too.
        for (const Caso &c : casos) {
            recomecar();
            // A fresh data set per case, so fields from one case never leak into the next.
            ClientDataSet cds;
            preparar(cds, c.campos);
            // The checker returns whether it logged anything; its entries go to the fixture's log.
            const bool registrou = c.verificar(cds);
            // Count and order both matter: an extra, missing or reordered description fails the
            // case.
            EXPECT_EQ(descricoes(), c.esperadas) << c.descricao;
            // The answer must be true exactly when at least one entry is expected, and false for
            // the accepted records.
            EXPECT_EQ(registrou, !c.esperadas.empty()) << c.descricao;
            for (const EntradaVerificacao &e : entradas())
                EXPECT_EQ(e.linha, 1) << c.descricao;
        }
    }
};

// ---------------------------------------------------------------- missing fields

TEST_F(RegrasRegistro, CampoNaoInformado)
{
    // One row per missing-field rule. An empty document logs only the not-informed message, with
    // no CPF check; a blank of spaces and the empty date mask "/  /" both count as missing; a
    // six-digit IBGE is refused. The process numbers "0" and "000" count as missing, but "12A"
    // does not. Situation 3 needs a reason while situation 1 does not, and movement type 1 needs
    // no justification. Pagamento is expected to log nothing for any record.
    conferir({
        {"pessoa completa", PessoaAM_MSG, pessoa("2", cpfValido), {}},
        {"pessoa sem nada além do tipo: o documento vazio dispensa os testes do número", PessoaAM_MSG,
         {{"TIPODOC", "2"}, {"DOC", ""}, {"NOME", Valor()}, {"ENDERECO", "  "}, {"CEP", ""}, {"UF", ""}, {"IBGE", ""}},
         {"CPF/CNPJ não informado.", "Nome não informado.", "Endereço não informado.", "CEP não informado.",
          "UF não informado.", "IBGE não informado corretamente."}},
        {"pessoa sem tipo de documento", PessoaAM_MSG,
         {{"TIPODOC", ""}, {"DOC", cpfValido}, {"NOME", "A"}, {"ENDERECO", "B"}, {"CEP", "1"}, {"UF", "PR"}, {"IBGE", "4104808"}},
         {"Tipo de Documento não informado."}},
        {"IBGE de seis dígitos", PessoaAM_MSG,
         {{"TIPODOC", "2"}, {"DOC", cpfValido}, {"NOME", "A"}, {"ENDERECO", "B"}, {"CEP", "1"}, {"UF", "PR"}, {"IBGE", "410480"}},
         {"IBGE não informado corretamente."}},
        {"contador sem início de mandato nem CPF", ResponsavelModulo_MSG, {{"DTINI", Valor()}, {"CPF", ""}, {"EMPRESA", "1"}},
         {"Data de início de mandato do Contador não informada.", "CPF do Contador não informado."}},
        {"tesoureiro na baixa: fim, início e CPF", BaixaResponsavelContaBancaria_MSG, {{"DTFIM", ""}, {"DTINI", ""}, {"CPF", ""}},
         {"Data final do mandato do Tesoureiro não informada.", "Data de início de mandato do Tesoureiro não informada.",
          "CPF do Tesoureiro não informado."}},
        {"secretário sem início", CadastroSecretario_MSG, {{"DTINI", Valor()}, {"CPF", "1"}},
         {"A de Início de Vínculo não pode ser vazia."}},
        {"obra com a máscara de data vazia", Intervencao_MSG,
         {{"NOME", "PONTE"}, {"OBJETO", "PONTE"}, {"DIMENSAO", "10"}, {"UNID", "1"}, {"PRAZO", "0"}, {"VALOR", "0"},
          {"REGIME", "1"}, {"TIPOOBRA", "1"}, {"DATA", "/  /"}},
         {"Data base da obra não informado."}},
        {"contrato com barra no número e sem regime", Contrato_MSG, {{"CONTRATONUM", "12/2014"}, {"REGEXE", " "}},
         {"O Número Detalhado do Contrato possui caracter inválido.", "O campo Regime de Execução não foi informado."}},
        {"licitação de processo zero, sem regime", Licitacao_MSG,
         {{"NUM_PROCESSO", "0"}, {"CLASSIF_OBJETO", "2"}, {"REGIME_EXEC", ""}, {"MODALI", "6"}, {"NATUREZA", "3"},
          {"DTEDITAL", Valor()}, {"DTABERTURA", Valor()}},
         {"Número do Processo Administrativo não informado", "Tipo de execução da obra não informado",
          "A combinação idModalidadeLicitação = 6 e idNaturezaLicitacao = 3 \rnão existe na tabela "
          "ModalidadeXNaturezaLicitacao.\r A licitação não é de registro de preço e o campo \"Chamamento Público\" "
          "éstá marcado."}},
        {"número de processo com letras não é zero", Licitacao_MSG,
         {{"NUM_PROCESSO", "12A"}, {"CLASSIF_OBJETO", "2"}, {"REGIME_EXEC", "1"}, {"MODALI", "1"}, {"NATUREZA", "1"},
          {"DTEDITAL", Valor()}, {"DTABERTURA", Valor()}},
         {}},
        {"número de processo só de zeros", Licitacao_MSG,
         {{"NUM_PROCESSO", "000"}, {"CLASSIF_OBJETO", "-1"}, {"REGIME_EXEC", "1"}, {"MODALI", "1"}, {"NATUREZA", "1"},
          {"DTEDITAL", Valor()}, {"DTABERTURA", Valor()}},
         {"Número do Processo Administrativo não informado", "Tipo de execução da obra não informado"}},
        {"situação cancelada sem motivo", SituacaoLicitacao_MSG,
         {{"DTREAL", QDate(2014, 3, 1)}, {"TIPODOC_PARECER", "2"}, {"DOC_PARECER", ""}, {"SITUACAO", "3"}, {"MOTIVO", ""}},
         {"Campo Documento do Responsável (Parecer da Licitação) não foi informado.",
          "Situação da Licitação é 2,3,4 ou 5, portanto, o motivo não pode ser vazio."}},
        {"situação em andamento sem motivo é aceita", SituacaoLicitacao_MSG,
         {{"DTREAL", QDate(2014, 3, 1)}, {"TIPODOC_PARECER", "2"}, {"DOC_PARECER", cpfValido}, {"SITUACAO", "1"}, {"MOTIVO", ""}},
         {}},
        {"veículo sem FIPE, Renavam nem bem", VeiculoEquipamento_MSG,
         {{"fipe_codmodelo", ""}, {"RENAVAM", ""}, {"codigo_bem_par", ""}},
         {"Código FIPE do veículo não foi informado.", "Número do Renavam do veículo não foi informado.",
          "Veículo não possui código de Bem Patrimonial informado."}},
        {"medição de tipo não informado", Medicao_MSG, {{"TIPOACOMP", "NINF"}}, {"Tipo de medição não informado."}},
        {"movimento de programa sem justificativa e finalístico inválido", MovimentoPrograma_MSG,
         {{"IDTipoMovimento", "2"}, {"NOTA", ""}, {"FINALISTICO", "X"}},
         {"ERRO 5: Não foi informado a justificativa na lei do programa. ",
          "ERRO 10: Valor inválido para o programa finalístico."}},
        {"inclusão de programa dispensa justificativa", MovimentoPrograma_MSG,
         {{"IDTipoMovimento", "1"}, {"NOTA", ""}, {"FINALISTICO", "S"}}, {}},
        {"valores negativos da ação no ano", MovimentoAcaoAno_MSG,
         {{"META", Decimal(-1, 0)}, {"RECURSO", Decimal(-1050, 2)}, {"IDTipoMovimento", "1"}, {"JUSTIFICA", ""}},
         {"ERRO 68: A Meta Física apresenta valor negativo ", "ERRO 69: O Recurso Financeiro da ação apresenta valor negativo "}},
        {"consolidação negativa", ConsolidacaoLOA_MSG, {{"TOTAL", Decimal(-1, 2)}, {"OPER", "2"}},
         {"ERRO 161: Valor da operação não pode ser negativo"}},
        {"registros que os leiautes aceitam sempre", Pagamento_MSG, {{"QUALQUER", ""}}, {}},
    });
}

// ---------------------------------------------------------------- tax numbers

TEST_F(RegrasRegistro, CpfECnpjInvalidos)
{
    // The document type picks the check: "2" means CPF, "3" means CNPJ, and any other type ("4"
    // here) is checked as a CPF, so a valid CNPJ under type 4 is refused. Both a digit too few and
    // a digit too many are refused, as is a wrong check digit.
    conferir({
        {"CPF válido", PessoaAM_MSG, pessoa("2", cpfValido), {}},
        {"CNPJ válido", PessoaAM_MSG, pessoa("3", cnpjValido), {}},
        {"CPF de dez dígitos", PessoaAM_MSG, pessoa("2", "5299822472"), {"CPF Inválido."}},
        // The first eleven digits make a valid CPF: only the length can refuse it.
        {"CPF de doze dígitos", PessoaAM_MSG, pessoa("2", "529982247250"), {"CPF Inválido."}},
        {"CPF com dígito errado", PessoaAM_MSG, pessoa("2", "52998224726"), {"CPF Inválido."}},
        {"CPF válido como CNPJ", PessoaAM_MSG, pessoa("3", cpfValido), {"CNPJ Inválido."}},
        {"CNPJ com dígito errado", PessoaAM_MSG, pessoa("3", "11222333000182"), {"CNPJ Inválido."}},
        {"CNPJ em pessoa de outro tipo é testado como CPF", PessoaAM_MSG, pessoa("4", cnpjValido), {"CPF Inválido."}},
    });
}

// ---------------------------------------------------------------- court tables

TEST_F(RegrasRegistro, CodigoForaDaTabelaDoTribunal)
{
    // A liquidation item in which only the category, object and unit vary; the commitment and
    // sub-numbers stay fixed.
    const auto item = [](const char *categoria, const char *objeto, const char *medida) {
        return std::vector<CampoCaso>{{"CATEG_DESP", categoria}, {"OBJETO_DESP", objeto}, {"UNIDMED", medida},
                                      {"NEMPG", "45"},           {"NUMSUB", "2"}};
    };
    // Logged when category or object is empty; it comes together with the not-in-table message,
    // because an empty pair is also looked up and not found.
    const std::string parVazio =
        "Relacionamento de Categoria da Despesa do TCE e Objeto da Despesa TCE não informada no item da liquidação.";
    const std::string parInexistente = "Relacionamento de Categoria da Despesa do TCE e Objeto da Despesa TCE não existe "
                                       "na tabela padrão TipoCategoriaXObjetoDespesa do TCE.";
    // One message covers both an empty unit and a unit not in the table.
    const std::string medida = "Tipo de unidade de medida não informado ou não existe na tabela padrão do TCE.";
    // A fiscal document with varying series type and series; a series of "NINF" under type 99
    // counts as not informed.
    const auto documento = [](const char *tiposerie, const char *serie) {
        return std::vector<CampoCaso>{{"TIPOSERIE", tiposerie}, {"SERIE", serie}, {"TABELA", "NOTA"}};
    };
    // A bank movement with varying document type and operation; operation 5 demands document type
    // 13.
    const auto movimento = [](const char *tipo, const char *operacao) {
        return std::vector<CampoCaso>{{"TIPODOCFINAN", tipo}, {"CHEQN", "123"}, {"TIPO_OPER", operacao}};
    };
    // An indicator with varying type, nature and audience, where movement type 1 and an empty
    // justification stay fixed.
    const auto indicador = [](const char *tipo, const char *natureza, const char *publico) {
        return std::vector<CampoCaso>{{"TIPOINDIC", tipo},       {"NATURINDIC", natureza}, {"TCE_PUBLICO", publico},
                                      {"IDTipoMovimento", "1"}, {"JUSTIFICA", ""},        {"MEDIDA", "1"}};
    };
    // Binds the checker's second argument to "1" so it fits the one-argument Verificacao.
    const auto regularizacao = [](ClientDataSet &cds) {
        return RegularizacaoMovimentoDiarioContaBancaria_MSG(cds, QStringLiteral("1"));
    };
    // A budget change whose resource type and credit type vary.
    const auto credito = [](const char *recurso, const char *tipoCredito) {
        return std::vector<CampoCaso>{{"TIPORECURSO", recurso}, {"TIPOCREDITO", tipoCredito}};
    };
    // A unit of "01" is refused while "13" passes, so a leading zero is not matched against the
    // table. An empty financial document type logs both not-informed and not-existing. The
    // reversal reads the series from DESCR_TIPOSERIE rather than SERIE. Credit type 4 with
    // resource 2 logs 1469, and resource 0 with credit 9 logs 244 before 243.
    conferir({
        {"item sem categoria, objeto e unidade", LiquidacaoQuantitativaEmpenho_MSG, item("", "", ""),
         {parVazio, parInexistente, medida}},
        {"par que não está na tabela", LiquidacaoQuantitativaEmpenho_MSG, item("4", "24", "999"), {parInexistente}},
        {"unidade com zero à esquerda", LiquidacaoQuantitativaEmpenho_MSG, item("1", "1", "01"), {medida}},
        {"item correto", LiquidacaoQuantitativaEmpenho_MSG, item("999", "99999", "13"), {}},
        {"série de tipo vazio", DocumentoFiscalLiquidacao_MSG, documento("", "A"),
         {"Tipo da Série não existe na tabela padrão TipoSerieFiscal do TCE."}},
        {"série 99 não informada", DocumentoFiscalLiquidacao_MSG, documento("99", "NINF"),
         {"Tipo da Série é 99, portanto, a série da nota deve ser informada."}},
        {"série 99 informada", DocumentoFiscalLiquidacao_MSG, documento("99", "A1"), {}},
        {"estorno: série no texto do tipo", EstornoDocumentoFiscalLiquidacao_MSG,
         {{"TIPOSERIE", "99"}, {"DESCR_TIPOSERIE", "NINF"}},
         {"Tipo da Série é 99, portanto, a série da nota deve ser informada."}},
        {"documento financeiro fora da tabela", regularizacao, movimento("4", "1"),
         {"Tipo de Documento Financeiro inexistente na tabela padrão do TCE."}},
        {"documento financeiro vazio", regularizacao, movimento("", "1"),
         {"Tipo de Documento Financeiro não informado.", "Tipo de Documento Financeiro inexistente na tabela padrão do TCE."}},
        {"transferência recebida sem o tipo 13", regularizacao, movimento("2", "5"),
         {"Tipo de Documento Financeiro deve ser 13 - Crédito/Depósito Recebido."}},
        {"transferência recebida com o tipo 13", regularizacao, movimento("13", "5"), {}},
        {"indicador de combinação válida", MovimentoIndicador_INCONS, indicador("999", "O", "1"), {}},
        {"indicador de combinação inválida e público vazio", MovimentoIndicador_INCONS, indicador("1", "S", ""),
         {"ERRO 16: A combinação entre Tipo de Indicador e Natureza do Indicador não existe na tabela padrão do TCE. "
          "\rTabela padrão TCE TipoXNaturezaIndicador",
          "ERRO 17: O tipo do público alvo não foi informado no cadastro."}},
        {"objetivo do milênio 9", IndicadorXObjetivoMilenio_MSG, {{"OBJET_MILENIO", "9"}},
         {"ERRO 47: O código do Objetivo do Milênio não existe na Tabela padrão TCE ObjetivoMilenio"}},
        {"crédito 4 com recurso 2", AtoAlteracaoOrcamentaria_MSG, credito("2", "4"),
         {"ERRO 1469: O Tipo de Crédito Adicional é 3,4 ou 5, portanto, o Tipo do Recurso do Crédito Adicional não "
          "pode ser <> 1\rTabela padrão TCE TipoRecursoCreditoAdicional"}},
        {"lei de crédito com recurso e crédito inexistentes", LeiCreditoAdicional_MSG, credito("0", "9"),
         {"ERRO 244: Tipo do Recurso de Crédito Adicional não existe.\rTabela padrão TCE TipoRecursoCreditoAdicional",
          "ERRO 243: Tipo de Crédito Adicional não existe na tabela padrão do TCE\rTabela padrão TCE "
          "TipoRecursoCreditoAdicional"}},
        {"esfera do convênio", Convenio_MSG, {{"TIPOESFERA", "Z"}, {"CONVENIO", "7"}},
         {"ERRO 575: Tipo de Esfera não informado ou não existe na tabela padrão TipoEsferaGoverno do TCE. "}},
        {"tipo de atualização 5", PrevisaoAtualizadaReceita_MSG, {{"TIPO_TCE", "5"}},
         {"Erro 197: O código do Tipo de Atualização deve ser 1,2,3 ou 4 da tabela padrão do TCE "
          "TipoAtualizacaoOrcamentaria."}},
    });
}

// ---------------------------------------------------------------- dates

TEST_F(RegrasRegistro, DataForaDoPeriodo)
{
    // Acts of 2011 lead to the fiscal year 2014 of the fixture: the quadrennium rules stay quiet.
    const auto ato = [](Valor data, const char *escopo = "3", int anoAplic = 2011) {
        // COD and LEI stay fixed; escopo defaults to "3" and the year of application to 2011, and
        // the cases override them.
        return std::vector<CampoCaso>{{"COD", "15"}, {"LEI", "1234"}, {"ESCOPO", escopo}, {"DTLEI", data}, {"ANO_APLIC", anoAplic}};
    };
    // The checker's second argument is "1" here and "2" for camara; only camara adds the
    // prefeitura-only message for escopos 1, 2, 4 or 5.
    const auto executivo = [](ClientDataSet &cds) { return LeiAto_MSG(cds, QStringLiteral("1")); };
    const auto camara = [](ClientDataSet &cds) { return LeiAto_MSG(cds, QStringLiteral("2")); };
    // A travel allowance with fixed place and act, whose start and end dates vary as dates or
    // texts.
    const auto diaria = [](Valor inicio, Valor fim) {
        return std::vector<CampoCaso>{{"IBGE", "4104808"}, {"UF", "PR"}, {"ATOCONC", "9"}, {"DTINICIO", inicio}, {"DTFIM", fim}};
    };
    // Only a date later than today is refused: the case dated today logs nothing.
    const std::string depoisDeHoje = "ERRO 691: A data da lei é maior que a data atual.";
    const std::string quadrienioPPA =
        "ERRO 692: Ano inicial de aplicação diferente do primeiro ano do plano para o respectivo quadriênio ";
    const std::string quadrienio =
        "ERRO 694/695: Ano inicial de aplicação diferente do primeiro ano do plano para o respectivo quadriênio ";
    const std::string soPrefeitura = "ERRO 1487: O escopo da lei é 1,2,4 ou 5, portanto, aplica-se somente a prefeitura ";
    // A law dated tomorrow is refused whether the date is a QDate or a dd/MM/yyyy text. With year
    // 2014, escopo 3 passes but escopo 4 logs 694/695, and escopo 5 with 2011 passes. The
    // chamber's escopo 1 in 2014 logs 692 and then 1487. For the allowance, an end date equal to
    // the start or missing is accepted, the empty mask counts as missing, and texts are compared
    // as dates. A tender opening before its notice is refused.
    conferir({
        {"lei de amanhã", executivo, ato(hoje.addDays(1)), {depoisDeHoje}},
        {"lei de hoje", executivo, ato(hoje), {}},
        {"lei sem data", executivo, ato(Valor()), {"A data da lei não pode ser vazia."}},
        {"lei sem número", executivo,
         {{"COD", "15"}, {"LEI", ""}, {"ESCOPO", "3"}, {"DTLEI", hoje}, {"ANO_APLIC", 2011}},
         {"O número da Lei não pode ser vazio."}},
        {"orçamento aplicado no próprio exercício", executivo, ato(hoje, "3", 2014), {}},
        {"lei diversa fora do quadriênio", executivo, ato(hoje, "4", 2014), {quadrienio}},
        {"lei diversa no quadriênio", executivo, ato(hoje, "5", 2011), {}},
        {"PPA da câmara fora do quadriênio", camara, ato(hoje, "1", 2014), {quadrienioPPA, soPrefeitura}},
        {"lei diversa da câmara", camara, ato(hoje, "5"), {soPrefeitura}},
        {"diária que termina antes de começar", Diaria_MSG, diaria(QDate(2014, 3, 10), QDate(2014, 3, 9)),
         {"A data Fim da Diária não pode ser menor que a data Inicial."}},
        {"diária de um dia", Diaria_MSG, diaria(QDate(2014, 3, 10), QDate(2014, 3, 10)), {}},
        {"diária sem data de volta", Diaria_MSG, diaria(QDate(2014, 3, 10), Valor()), {}},
        {"datas em texto, uma na máscara vazia", Diaria_MSG, diaria("10/03/2014", "/  /"), {}},
        {"datas em texto invertidas", Diaria_MSG, diaria("10/03/2014", "09/03/2014"),
         {"A data Fim da Diária não pode ser menor que a data Inicial."}},
        {"lei de amanhã em texto", executivo, ato(hoje.addDays(1).toString("dd/MM/yyyy")), {depoisDeHoje}},
        {"abertura antes do edital", Licitacao_MSG,
         {{"NUM_PROCESSO", "12"}, {"CLASSIF_OBJETO", "2"}, {"REGIME_EXEC", "1"}, {"MODALI", "1"}, {"NATUREZA", "1"},
          {"DTEDITAL", QDate(2014, 3, 10)}, {"DTABERTURA", QDate(2014, 3, 1)}},
         {"Data de Abertura é menor que a Data do Edital da Licitação."}},
    });
}

// ---------------------------------------------------------------- registries of the data module

class RegistroComCadastros : public RegrasRegistro {
protected:
    // Runs the parent's SetUp first, so the database exists before the rows below are inserted.
    void SetUp() override
    {
        RegrasRegistro::SetUp();
        // Adds two people (the CPF as type 2, the CNPJ as type 3), one authorizer for power 1,
        // organ 02, unit 01, and two acts with VORN_CODIGO '77' (escopo 9) and '78' (escopo 3),
        // both starting in 2013. %1 and %2 become cpfValido and cnpjValido.
        base.executar(QStringLiteral(
            "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (2, '%1', 'MARIA');"
            "INSERT INTO PR_PESSOAAM (TIPODOC, DOC, NOME) VALUES (3, '%2', 'EMPRESA');"
            "INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, CPF) VALUES ('1', '02', '01', '%1');"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ESCOPO_COD, ANOINICIAL) "
            "VALUES (30, '77', 'CADDECRETO', 'N', 9, 2013);"
            "INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ESCOPO_COD, ANOINICIAL) "
            "VALUES (31, '78', 'CADDECRETO', 'N', 3, 2013);")
                          .arg(QString::fromLatin1(cpfValido), QString::fromLatin1(cnpjValido)));
    }
};

// Lookups against the rows inserted by SetUp.
TEST_F(RegistroComCadastros, BuscaNosCadastrosDoModulo)
{
    // A contract party given by document type and number only.
    const auto parte = [](const char *tipo, const char *doc) {
        return std::vector<CampoCaso>{{"TIPODOC_RESP", tipo}, {"DOC_RESP", doc}};
    };
    // The creditor of a commitment; NEMPG fills the commitment number.
    const auto credor = [](const char *tipo, const char *doc) {
        return std::vector<CampoCaso>{{"TIPODOC", tipo}, {"CNPJCREDOR", doc}, {"NEMPG", "45"}};
    };
    // Power and unit stay fixed; organ "02" has the authorizer inserted by SetUp and "03" has
    // none.
    const auto unidade = [](const char *orgao) {
        return std::vector<CampoCaso>{{"PODER", "1"}, {"ORGAO", orgao}, {"UNIDADE", "01"}};
    };
    // The second argument "Empenho" is echoed into the message upper-cased, as "FICHA DO EMPENHO".
    const auto autorizador = [](ClientDataSet &cds) { return AutorizadorDespesa_MSG(cds, QStringLiteral("Empenho")); };
    // A credit exclusion whose decree code is matched against VORN_CODIGO of the inserted acts.
    const auto exclusao = [](const char *decreto, const char *tipoCredito) {
        return std::vector<CampoCaso>{{"TIPOCREDITO", tipoCredito}, {"TIPOEXCLU", "1"}, {"DECRETO", decreto}};
    };
    const std::string parteInexistente =
        "A combinação entre o Tipo e Número do Documento da Parte não existe na tabela de Pessoas";
    const std::string credorInexistente = "O Credor vinculado ao Empenho não existe no Cadastro de Pessoas.";
    const std::string semAutorizador =
        "NÃO EXISTE AUTORIZADOR PARA O PODER, ÓRGÃO E UNIDADE INFORMADOS \rNA FICHA DO EMPENHOINFORME O AUTORIZADOR "
        "PARA O PODER: 1, ÓRGÃO: 03 e UNIDADE: 01 DENTRO DO CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE";
    const std::string escopoDoCredito = "ERRO 231: A combinação entre o Escopo e o Crédito Adicional \rnão segue padrão "
                                        "definido na tabela TipoCreditoAdicionalXEscopo).";
    const std::string atoDeOutroAno = "ERRO 237: A entidade não é consórcio, portanto, a lei não pode \restar vinculado "
                                      "na tabela (LeiAto) com Escopo diferente de 2-LDO ou 3-LOA e Ano Inicial "
                                      "diferente do ano de trabalho. ";
    // The person lookup matches type and number together: the registered CPF under type 3 is not
    // found, and a type of "X" is simply not found, with nothing thrown. An empty creditor
    // document logs three messages, lookup first. Decree 77 (escopo 9) logs 231 and 237, decree 78
    // (escopo 3) passes, and the unregistered 79 with credit type 2 logs only 235.
    conferir({
        {"parte cadastrada", ParteContrato_MSG, parte("2", cpfValido), {}},
        {"parte cadastrada com outro tipo", ParteContrato_MSG, parte("3", cpfValido), {parteInexistente}},
        {"tipo de documento que não é número", ParteContrato_MSG, parte("X", cpfValido), {parteInexistente}},
        {"credor cadastrado", DetalheEmpenho_MSG, credor("3", cnpjValido), {}},
        {"credor sem documento", DetalheEmpenho_MSG, credor("2", ""),
         {credorInexistente, "O CPF do Credor do Empenho é Inválido.", "O CPF/CNPJ do Credor do Empenho não pode ser vazio."}},
        {"credor de CNPJ errado", DetalheEmpenho_MSG, credor("3", "11222333000182"),
         {credorInexistente, "O CNPJ do Credor do Empenho é Inválido."}},
        {"unidade com autorizador", autorizador, unidade("02"), {}},
        {"unidade sem autorizador", autorizador, unidade("03"), {semAutorizador}},
        {"exclusão por decreto de lei diversa de outro ano", ExclusaoCreditoAdicional_MSG, exclusao("77", "1"),
         {escopoDoCredito, atoDeOutroAno}},
        {"exclusão por decreto da LOA", ExclusaoCreditoAdicional_MSG, exclusao("78", "1"), {}},
        {"exclusão especial de decreto sem ato", ExclusaoCreditoAdicional_MSG, exclusao("79", "2"),
         {"ERRO 235: O Tipo de Crédito Adicional 2 (Especial) não é válido para esta tabela "}},
    });
}

// The creditor lookup must leave the person query on the index it found.
TEST_F(RegistroComCadastros, BuscaDevolveOIndiceAnteriorDoCadastro)
{
    // The data module's person query, shared with the checks.
    ConsultaDM &pessoas = DM().CdsPessoa;
    // Reopened after SetUp's inserts, before the index is set.
    pessoas.reabrir();
    // The index in force before the lookup; it must be the one in force afterwards.
    pessoas.definirIndice(QStringLiteral("NOME"));
    ClientDataSet cds;
    // The CPF is registered under type 2, so the creditor is found and nothing is logged.
    preparar(cds, {{"TIPODOC", "2"}, {"CNPJCREDOR", cpfValido}});
    EXPECT_FALSE(DetalheEmpenho_MSG(cds));
    EXPECT_EQ(pessoas.indice(), QStringLiteral("NOME"));
}

// Debts are matched to contracts by number; the contract table is created here when the database
// lacks it.
TEST_F(RegistroComCadastros, DividaProcuraOContratoPeloNumero)
{
    // The contracts table belongs to the accounting product; the fixture gets a minimal one.
    base.executar(QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS BEGIN\n"
        "  IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONTRATOS')) THEN\n"
        "    EXECUTE STATEMENT 'CREATE TABLE CONTRATOS (CODIGO VARCHAR(20))';\n"
        "END^\n"
        "SET TERM ; ^\n"));
    // The only contract; every other number is expected to be missing.
    base.executar(QStringLiteral("INSERT INTO CONTRATOS (CODIGO) VALUES ('15/2013')"));
    // A debt whose contract number varies; the signing date is present, so only the contract
    // lookup can log.
    const auto divida = [](const char *contrato) {
        return std::vector<CampoCaso>{{"idDivida", "3"},    {"nrContrato", contrato}, {"TIPO_ORIGEM", "1"},
                                      {"TIPO_NATUR", "1"},  {"TIPO_GRUPO", "1"},      {"TIPO_DIVIDA", "1"},
                                      {"DTASSI", QDate(2013, 5, 2)}};
    };
    // An empty contract number and date log four messages; the last shows the empty number as two
    // spaces. A quote in the number stays part of the searched value: the lookup finds nothing and
    // the message repeats the whole text, where an ended literal would let the OR match the row.
    conferir({
        {"contrato existente", Divida_MSG, divida("15/2013"), {}},
        {"dívida sem consolidação e sem data de assinatura", Divida_MSG,
         {{"nrContrato", ""}, {"TIPO_ORIGEM", "1"}, {"TIPO_NATUR", ""}, {"TIPO_GRUPO", "1"}, {"TIPO_DIVIDA", "1"}, {"DTASSI", Valor()}},
         {"Número de Contrato da Dívida não informado.", "Dados de Consolidação da Dívida não informado.",
          "Data de Assinatura do Contrato não informado ou \ro Contrato informado na Divida não existe na tabela de "
          "Contratos.",
          "Número de Contrato  não existe na tabela de Contratos."}},
        {"contrato inexistente", Divida_MSG, divida("16/2013"), {"Número de Contrato 16/2013 não existe na tabela de Contratos."}},
        {"número com aspa não sai do literal", Divida_MSG, divida("15/2013' OR '1'='1"),
         {"Número de Contrato 15/2013' OR '1'='1 não existe na tabela de Contratos."}},
    });
}

// Assets are checked against the module's grouping table; the first run happens before that table
// has any fields or rows.
TEST_F(RegrasRegistro, BemProcuraACombinacaoNaTabelaDeAgrupamento)
{
    // Reference to the module's data set, so the table built below is the one the checker reads.
    ClientDataSet &agrupamento = DM().CdsAgrupamentoBem_XML;
    // An asset whose nature and detail vary; utilisation 1 and the account stay fixed.
    const auto bem = [](const char *natureza, const char *detalhe) {
        return std::vector<CampoCaso>{{"SEQ_TCE", "8"}, {"TIPO_NATUR", natureza}, {"TIPO_DETALHE", detalhe},
                                      {"TIPO_UTIL", "1"}, {"CONTA_PCASP", "1231101010000000000"}};
    };
    // The category comes from the checker's argument, not from the record; the lambda keeps the
    // literal's pointer, which lives for the whole program.
    const auto categoria = [](const char *c) {
        return [c](ClientDataSet &cds) { return Bem_MSG(cds, QString::fromLatin1(c)); };
    };
    // Expected when detail 4 is asked for but only detail 3 is listed.
    const std::string semAgrupamento =
        "A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, idTipoDetalhamentoBem e idTipoUtilizacaoBem) "
        "\rdeclarada na linha 1 da tabela (Bem) não pode ser diferente das possibilidades existentes na tabela "
        "(TipoAgrupamentoBem).\rNatureza: 1 Categoria: 2 Detalhamento: 4 Utilização: 1 Conta PCASP: 1231101010000000000";
    // With no grouping table, even the combination that passes later (1, 2, 3, 1) is reported.
    conferir({{"sem a tabela carregada", categoria("2"), bem("1", "3"),
               {"A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, idTipoDetalhamentoBem e idTipoUtilizacaoBem) "
                "\rdeclarada na linha 1 da tabela (Bem) não pode ser diferente das possibilidades existentes na tabela "
                "(TipoAgrupamentoBem).\rNatureza: 1 Categoria: 2 Detalhamento: 3 Utilização: 1 Conta PCASP: "
                "1231101010000000000"}}});
    // One integer field for each part of the combination, in the order the row below fills them.
    std::vector<DefinicaoCampo> campos;
    for (const char *nome : {"idTipoNaturezaBem", "idTipoCategoriaBem", "idTipoDetalhamentoBem", "idTipoUtilizacaoBem"})
        campos.push_back({QString::fromLatin1(nome), TipoCampo::Inteiro});
    agrupamento.criar(campos);
    // The single allowed combination: nature 1, category 2, detail 3, utilisation 1.
    agrupamento.acrescentarLinha({1, 2, 3, 1});
    // An empty category does not match the row's category 2, and the message shows it as nothing
    // between "Categoria:" and "Detalhamento".
    conferir({
        {"combinação existente", categoria("2"), bem("1", "3"), {}},
        {"detalhe de outra combinação", categoria("2"), bem("1", "4"), {semAgrupamento}},
        {"categoria vazia (conta que não é de bem)", categoria(""), bem("1", "3"),
         {"A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, idTipoDetalhamentoBem e idTipoUtilizacaoBem) "
          "\rdeclarada na linha 1 da tabela (Bem) não pode ser diferente das possibilidades existentes na tabela "
          "(TipoAgrupamentoBem).\rNatureza: 1 Categoria:  Detalhamento: 3 Utilização: 1 Conta PCASP: 1231101010000000000"}},
    });
}

// ---------------------------------------------------------------- the engine

TEST_F(RegrasRegistro, EntradaNomeiaArquivoLinhaEOndeCorrigir)
{
    // Each entry carries the file, the line and a hint where to correct.
    ClientDataSet cds;
    // Three copies with an empty name and a three-digit document; the data set stands on the third
    // copy.
    preparar(cds, {{"NOME", ""}, {"DOC", "123"}, {"TIPODOC", "2"}, {"ENDERECO", "RUA"}, {"CEP", "1"}, {"UF", "PR"},
                   {"IBGE", "4104808"}},
             3);
    // Two entries are expected: the invalid CPF and one whose hint names CPF/CNPJ.
    EXPECT_TRUE(PessoaAM_MSG(cds));
    ASSERT_EQ(entradas().size(), 2);
    EXPECT_EQ(entradas()[0].arquivo, "PessoaAM");
    // The line is the row the data set stands on, not the first row.
    EXPECT_EQ(entradas()[0].linha, 3);
    EXPECT_EQ(entradas()[0].descricao, "CPF Inválido.");
    // The hint is filled from DOC and NOME; the empty name leaves nothing after "NOME: ".
    EXPECT_EQ(entradas()[0].resolver, "MÓDULO Varquel - CADASTRO PESSOAAM\r (CPF Nº: 123 NOME: )");
    EXPECT_EQ(entradas()[1].resolver, "MÓDULO Varquel - CADASTRO PESSOAAM\r (CPF/CNPJ Nº: 123)");
}

// Each record triggers exactly one entry whose file name and hint are filled from its fields.
TEST_F(RegrasRegistro, ModelosPreenchidosComOsCamposDoRegistro)
{
    // Like Caso, but each case is checked for file and hint instead of descriptions.
    struct CasoModelo {
        Verificacao verificar;
        std::vector<CampoCaso> campos;
        std::string arquivo;
        std::string resolver;
    };
    // Decimals appear with a comma and two places (123450 at scale 2 gives 1234,50, and -25 at
    // scale 1 gives -2,50), and dates as dd/MM/yyyy. The quotes around TABELA do not reach the
    // hint. Escopo 62 and escopo 13 lead to different module texts. MovimentoAcao_MSG logs under
    // the file name MovimentoPrograma.
    const CasoModelo casos[] = {
        {Conciliacao_MSG,
         {{"TIPODOCFINAN", ""}, {"CHEQN", "991"}, {"DESCRICAO", "TARIFA"}, {"CONTA", "1234-5"},
          {"VALOR", Decimal(123450, 2)}, {"DATAOPERACAO", QDate(2014, 3, 5)}},
         "Conciliacao",
         "MÓDULO CONTAS - CADASTRO DE CONCILIAÇÃO \r (DOCUMENTO Nº: 991 NOME: TARIFA CONTA: 1234-5 VALOR: 1234,50 "
         "DATA: 05/03/2014)"},
        {DocumentoFiscalLiquidacao_MSG,
         {{"TIPOSERIE", "0"}, {"SERIE", "A"}, {"TABELA", "'NOTAS DA LIQUIDAÇÃO'"}, {"NumDoc", "77"}, {"NEMPG", "45"},
          {"NUMSUB", "2"}},
         "DocumentoFiscalLiquidacao",
         "MÓDULO CONTAS/Varquel - CADASTRO DE NOTAS DA LIQUIDAÇÃO\r (DOCUMENTO: 77 EMPENHO Nº 45 LIQUIDAÇÃO Nº 2)"},
        {[](ClientDataSet &cds) { return LeiAto_MSG(cds, QStringLiteral("1")); },
         {{"COD", "15"}, {"LEI", ""}, {"ESCOPO", "62"}, {"DTLEI", hoje}, {"ANO_APLIC", 2011}},
         "LeiAto",
         " MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA  (CÓDIGO Nº 15)"},
        {[](ClientDataSet &cds) { return LeiAto_MSG(cds, QStringLiteral("1")); },
         {{"COD", "16"}, {"LEI", ""}, {"ESCOPO", "13"}, {"DTLEI", hoje}, {"ANO_APLIC", 2011}},
         "LeiAto",
         " MÓDULO COMPRAS - CADASTRO DE COMISSÃO  (CÓDIGO Nº 16)"},
        {[](ClientDataSet &cds) { return RegularizacaoMovimentoDiarioContaBancaria_MSG(cds, QStringLiteral("1")); },
         {{"TIPODOCFINAN", "1"}, {"CHEQN", ""}, {"TIPO_OPER", "7"}, {"LANC", "500"}},
         "RegularizacaoMovimentoDiarioContaBancaria",
         " MÓDULO CONTAS - CADASTRO DE  LANÇAMENTO DE RECEITAS \r (LANÇAMENTO Nº: 500)"},
        {MovimentoAcao_MSG,
         {{"MEDIDA", "1"}, {"NATUREZAACAO", "1"}, {"TIPOEXEC", "1"}, {"TIPOACAO", "1"}, {"IDTIPOMOVIMENTO", "3"},
          {"JUSTIFICA", ""}, {"CODACAO", "2001"}, {"CODLEI", "9"}},
         "MovimentoPrograma",
         "MÓDULO PPA - CADASTRO DE AÇÕES DO PPA (AÇÃO Nº 2001 LEI Nº 9)"},
        {MovimentoAcaoAno_MSG,
         {{"META", Decimal(0, 0)}, {"RECURSO", Decimal(-25, 1)}, {"IDTipoMovimento", "1"}, {"JUSTIFICA", ""},
          {"CODACAO", "2001"}, {"CODLEI", "9"}},
         "MovimentoAcaoAno",
         "MÓDULO PPA - CADASTRO DE AÇÕES DO PPA (LEI Nº 9 AÇÃO Nº 2001 COM VALOR DE RECURSO -2,50)"},
    };
    // The log is cleared per case, so each case's single entry is entries()[0].
    for (const CasoModelo &c : casos) {
        recomecar();
        ClientDataSet cds;
        preparar(cds, c.campos);
        EXPECT_TRUE(c.verificar(cds)) << c.arquivo;
        // ASSERT ends the test on a wrong count, before entries()[0] is read.
        ASSERT_EQ(entradas().size(), 1) << c.arquivo;
        EXPECT_EQ(entradas()[0].arquivo, c.arquivo);
        EXPECT_EQ(entradas()[0].resolver, c.resolver) << c.arquivo;
    }
}

// Some checks report the line of a module data set instead of the record's own row.
TEST_F(RegrasRegistro, LinhaDeOutroDatasetDoModulo)
{
    // ConvenioXFonte names the row of cdsAUXILIAR; QuadroSocietario that of CdsAux.
    DM().cdsAUXILIAR.abrir(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE"));
    DM().cdsAUXILIAR.ultimo();
    DM().CdsAux.abrir(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"));
    ClientDataSet fonte;
    // Origin 01 and detail 01 give the two fonte messages expected below.
    preparar(fonte, {{"ORIGEM", "01"}, {"ANO", 2013}, {"DETALHAMENTO", "01"}, {"CONVENIO", "7"}, {"FONTE", "101"}}, 5);
    EXPECT_TRUE(ConvenioXFonte_MSG(fonte));
    ClientDataSet fonteDe2012;  // the detail rule holds for agreements after 2012 only
    // Origin 09 in 2012 logs nothing, so the answer is false and the log still holds only the
    // first two entries.
    preparar(fonteDe2012, {{"ORIGEM", "09"}, {"ANO", 2012}, {"DETALHAMENTO", "01"}});
    EXPECT_FALSE(ConvenioXFonte_MSG(fonteDe2012));
    ClientDataSet socio;
    // Four copies with an empty partner role; only the role message is expected.
    preparar(socio, {{"CARGOSOCIO", ""}, {"TIPOREGISTRO", "1"}, {"DT_JUNTACOMER", "01/01/2000"}, {"NUMREGISTRO", "9"}}, 4);
    EXPECT_TRUE(QuadroSocietario_MSG(socio));
    // recomecar is not called between the three checks, so the log holds their entries in call
    // order.
    EXPECT_EQ(descricoes(),
              (std::vector<std::string>{
                  "Origem da Fonte de Recurso vinculado ao Código de Aplicação do Convênio é diferente de 03 ou 09.",
                  "Erro 603: Detalhamento da Fonte de Recurso vinculado ao Código de Aplicação do Convênio é diferente de 02.",
                  "CAMPO \"CARGO DO SÓCIO\" NÃO INFORMADO"}));
    ASSERT_EQ(entradas().size(), 3);
    EXPECT_EQ(entradas()[0].linha, 2);
    EXPECT_EQ(entradas()[1].linha, 2);
    EXPECT_EQ(entradas()[2].linha, 1);
    // The hint is filled from CONVENIO and FONTE of the record.
    EXPECT_EQ(entradas()[0].resolver, "MÓDULO Varquel - FONTES \r(CONVÊNIO Nº 7 CÓDIGO DE APLICAÇÃO Nº 101)");
}

// The record has DOC but lacks the other fields PessoaAM_MSG reads, such as TIPODOC; the checker
// must throw Erro instead of logging.
TEST_F(RegrasRegistro, CampoDaCondicaoAusenteDaConsultaEhErro)
{
    ClientDataSet cds;
    // Only DOC is defined.
    preparar(cds, {{"DOC", cpfValido}});
    EXPECT_THROW(PessoaAM_MSG(cds), Erro);
}

// The waiver value is passed as an argument; the record's COD is the only field.
TEST_F(RegrasRegistro, RenunciaNegativaDaPassagem)
{
    ClientDataSet cds;
    preparar(cds, {{"COD", "1"}});
    // Zero is not negative, so nothing is logged and the answer is false.
    EXPECT_FALSE(RenunciaReceitaLDO_MSG(cds, Decimal(0, 2)));
    // -0,01 is negative, so one entry is logged.
    EXPECT_TRUE(RenunciaReceitaLDO_MSG(cds, Decimal(-1, 2)));
    // The earlier call logged nothing, so without recomecar the log holds exactly this one
    // message.
    EXPECT_EQ(descricoes(), std::vector<std::string>{"ERRO 152: O valor da Renúncia apresenta valor negativo "});
}

} // namespace
