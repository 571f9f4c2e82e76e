// The wait window of the whole-month checks: every check shows "Aguarde: Verificando
// Inconsistências." with its subject while it runs, and closes it before it returns, except
// the five that only look at files or at the registry of acts and bank accounts.
#include "test_verificacoes_fixture.h"

#include "core/Erro.h"
#include "validation/checks/VerificacaoAgregada.h"

#include "validation/checks/VerificacoesCadastro.h"
#include "validation/checks/VerificacoesContabeis.h"
#include "validation/checks/VerificacoesLDO.h"
#include "validation/checks/VerificacoesLicitacoes.h"
#include "validation/checks/VerificacoesObras.h"
#include "validation/checks/VerificacoesOrcamento.h"
#include "validation/checks/VerificacoesPPA.h"
#include "validation/checks/VerificacoesPatrimonio.h"
#include "validation/checks/VerificacoesTesouraria.h"

#include <functional>

namespace {

using namespace TMSG;

// One check in the table: the name that SCOPED_TRACE shows when a case fails, a call with fixed
// arguments whose result is ignored here, and the subject that the recorded window must carry.
struct CasoJanela {
    const char *nome;
    std::function<void()> verificar;
    const char *assunto;  // nullptr: no wait window
};

// Arguments shared by the calls: entity code, month in quotes, and year. A few checks take the
// month unquoted as "01", which argumentosVerificacao reads the same way.
const QString e = "1001", m = "'03'", a = "2014";

// Thirty cases, with the five nullptr ones last. Both ProgramacaoFinanceira checks record the same
// subject, so a subject alone does not identify its check.
const CasoJanela casos[] = {
    {"Empenho_MSG", [] { Empenho_MSG(e, m, a); }, "Empenho"},
    {"Liquidacao_MSG", [] { Liquidacao_MSG(e, m, a); }, "Liquidacao"},
    {"EstornoLiquidacao_MSG", [] { EstornoLiquidacao_MSG(e, m, a); }, "EstornoLiquidacao"},
    {"Pagamento_MSG", [] { Pagamento_MSG(e, m, a); }, "Pagamento"},
    {"MovimentoContabilMensal_INCONS", [] { MovimentoContabilMensal_INCONS(e, "01", a); }, "MovimentoContabilMensal"},
    {"Convenio_INCONS", [] { Convenio_INCONS(e, m, a); }, "Convenio"},
    {"ConsolidacaoLOA_MSG", [] { ConsolidacaoLOA_MSG(e); }, "ConsolidacaoLOA"},
    {"PrevisaoInicialReceita_MSG", [] { PrevisaoInicialReceita_MSG(e); }, "PrevisaoInicialReceita"},
    {"PrevisaoAtualizadaReceita_MSG", [] { PrevisaoAtualizadaReceita_MSG(e); }, "PrevisaoAtualizadaReceita"},
    {"PrevisaoInicialDespesa_MSG", [] { PrevisaoInicialDespesa_MSG(e); }, "PrevisaoInicialDespesa"},
    {"AlteracaoOrcamentaria_MSG", [] { AlteracaoOrcamentaria_MSG(e, m, a); }, "AlteracaoOrcamentaria"},
    {"ProgramacaoFinanceira_MSG", [] { ProgramacaoFinanceira_MSG(e, m); }, "ProgramacaoFinanceira"},
    {"ProgramacaoFinanceira_MSG271", [] { ProgramacaoFinanceira_MSG271(a); }, "ProgramacaoFinanceira"},
    {"FonteReceita_MSG", [] { FonteReceita_MSG(); }, "FonteReceita"},
    {"MovimentoPrograma_MSG", [] { MovimentoPrograma_MSG(e, m, a); }, "MovimentoPrograma"},
    {"MovimentoIndicador_INCONS", [] { MovimentoIndicador_INCONS(e, m, a); }, "MovimentoIndicador"},
    {"MovimentoAcao_MSG", [] { MovimentoAcao_MSG(e, m, a); }, "MovimentoAcao"},
    {"MovimentoAcaoAno_INCONS", [] { MovimentoAcaoAno_INCONS(e, "01", a); }, "MovimentoAcaoAno"},
    {"MedidaEsperadaObjetivoMilenio_MSG5025", [] { MedidaEsperadaObjetivoMilenio_MSG5025(); },
     "MedidaEsperadaObjetivoMilenio"},
    {"ProgramaXIndicador_MSG_FECHAMENTO", [] { ProgramaXIndicador_MSG_FECHAMENTO(e, "01", a); }, "ProgramaXIndicador"},
    {"CadastroSecretario_MSG", [] { CadastroSecretario_MSG(); }, "CadastroSecretario"},
    {"SaldoAnteriorBem_INCONS", [] { SaldoAnteriorBem_INCONS(e, "01"); }, "SaldoAnteriorBem"},
    {"Bem_MSGDETALHE", [] { Bem_MSGDETALHE(); }, "Bem"},
    {"ResponsabilidadeTecnica_MSG", [] { ResponsabilidadeTecnica_MSG(e, m, a); }, "ResponsabilidadeTecnica"},
    {"VencedorLicitacao_INCON", [] { VencedorLicitacao_INCON(e, m, a); }, "VencedorLicitacao"},
    {"MetasAnuaisLDO_MSG", [] { MetasAnuaisLDO_MSG(); }, nullptr},
    {"RenunciaReceitaLDO_MSG", [] { RenunciaReceitaLDO_MSG(); }, nullptr},
    {"ExpansaoDespesaContinuada_MSG", [] { ExpansaoDespesaContinuada_MSG(); }, nullptr},
    {"LeiAto_MSG", [] { LeiAto_MSG(a); }, nullptr},
    {"ContaBancaria_MSG", [] { ContaBancaria_MSG(); }, nullptr},
};

using JanelaDasVerificacoes = VerificacaoNoBanco;

// Runs every case in turn on one fixture. A case without a subject must leave no window at all;
// each of the others must leave exactly one, and it must be closed.
TEST_F(JanelaDasVerificacoes, AbertaDuranteAVerificacaoEFechadaAoFim)
{
    for (const CasoJanela &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears what the previous case recorded, so the counts below see only this call's window.
        recomecar();
        c.verificar();
        if (!c.assunto) {
            EXPECT_TRUE(interacao.aguardes.isEmpty());
            continue;
        }
        // ASSERT rather than EXPECT, because indexing [0] below needs exactly one recorded window.
        ASSERT_EQ(interacao.aguardes.size(), 1);
        EXPECT_EQ(interacao.aguardes[0],
                  (AguardeGravado{"Aguarde: Verificando Inconsistências.", c.assunto, 1, 1, true}));
        // Besides the recorded window being marked closed, no window may still be open once the
        // call returns.
        EXPECT_EQ(interacao.aguardesAbertos(), 0);
    }
}

// An error of the database still closes the window; arguments the program never passes
// (a month 13, a year in words) are refused.
TEST_F(JanelaDasVerificacoes, FechadaTambemQuandoAVerificacaoFalha)
{
    // Dropping the journal table makes Empenho_MSG fail after its window is already open.
    base.executar("DROP TABLE CONDIA_TCE");
    EXPECT_ANY_THROW(Empenho_MSG(e, m, a));
    // The failing call still recorded exactly one window, and that window is marked closed.
    ASSERT_EQ(interacao.aguardes.size(), 1);
    EXPECT_TRUE(interacao.aguardes[0].fechado);
    // Month 13 and a year in words both throw Erro. These two calls get no further window check.
    EXPECT_THROW(Empenho_MSG(e, "'13'", a), Erro);
    EXPECT_THROW(Empenho_MSG(e, m, "dois mil"), Erro);
}

TEST_F(JanelaDasVerificacoes, ArgumentosDasVerificacoes)
{
    // The quotes around the month are stripped, so "'03'" becomes 3.
    const ArgumentosVerificacao comAspas = argumentosVerificacao("1001", "'03'", "2014");
    EXPECT_EQ(comAspas.mes, 3);
    EXPECT_EQ(comAspas.ano, 2014);
    EXPECT_EQ(argumentosVerificacao("1001", "01", "2014").mes, 1);
    const ArgumentosVerificacao soEntidade = argumentosVerificacao("1001");
    EXPECT_EQ(soEntidade.mes, 0);
    EXPECT_EQ(soEntidade.ano, 2014);  // the database's fiscal year
    // The entity is written as an SQL literal with its inner quote doubled. Month and year go in
    // as plain numbers, so "'12'" becomes 12.
    EXPECT_EQ(preencher("X = {ENTIDADE} AND M = {MES} AND A = {ANO}", argumentosVerificacao("10'01", "'12'", "2014")),
              "X = '10''01' AND M = 12 AND A = 2014");
}

} // namespace
