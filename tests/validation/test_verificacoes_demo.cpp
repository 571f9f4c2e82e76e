// The demo municipality's first quarter against the whole-month checks: every cross-check
// with the journal agrees, for the executive and for the chamber, in January, February and
// March, except the one failure the demo keeps on purpose (rule 5181 in March).
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"
#include "validation/LogErros.h"
#include "validation/checks/VerificacoesCadastro.h"
#include "validation/checks/VerificacoesContabeis.h"
#include "validation/checks/VerificacoesLicitacoes.h"
#include "validation/checks/VerificacoesObras.h"
#include "validation/checks/VerificacoesOrcamento.h"
#include "validation/checks/VerificacoesPPA.h"
#include "validation/checks/VerificacoesPatrimonio.h"
#include "validation/checks/VerificacoesTesouraria.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace TMSG;

// Fixture that loads the demo database for each test and starts an empty validation log, so a test
// sees only what its own checks write.
class DadosDeDemonstracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is started after the load, so nothing done while loading reaches the
        // comparisons.
        base.carregarDemonstracao();
        iniciarPacoteLog();
    }
    // The DM is closed after each test, so the next test starts from a fresh demo load.
    void TearDown() override { encerrarDM(); }

    // The descriptions logged since the last call.
    static std::vector<std::string> registradas()
    {
        // Reads CdsLogErros from first to last, so the entries come in the order they were logged.
        std::vector<std::string> r;
        ClientDataSet &log = DM().CdsLogErros;
        for (log.primeiro(); !log.eof(); log.proximo())
            r.push_back(log.campo("DESCRICAO").comoTexto().toStdString());
        // Restarting the log here makes each call return only the entries written since the
        // previous call, which lets one test compare several batches in turn.
        iniciarPacoteLog();
        return r;
    }

    BaseDeTeste base;
    InteracaoGravada interacao;
};

TEST_F(DadosDeDemonstracao, TotaisDoTrimestreConferemComODiario)
{
    // Months go in with apostrophes, "'01'", for these checks, while the year-level checks further
    // down take a bare "01".
    for (const char *entidade : {"1001", "1002"}) {
        for (const char *mes : {"'01'", "'02'", "'03'"}) {
            // Tags any failure with the entity and month, for example "1002 '02'".
            SCOPED_TRACE(std::string(entidade) + " " + mes);
            Empenho_MSG(entidade, mes, "2014");
            Liquidacao_MSG(entidade, mes, "2014");
            EstornoLiquidacao_MSG(entidade, mes, "2014");
            Pagamento_MSG(entidade, mes, "2014");
            AlteracaoOrcamentaria_MSG(entidade, mes, "2014");
            ProgramacaoFinanceira_MSG(entidade, mes);
            Convenio_INCONS(entidade, mes, "2014");
            ResponsabilidadeTecnica_MSG(entidade, mes, "2014");
            VencedorLicitacao_INCON(entidade, mes, "2014");
            // Only the executive in March expects an entry: the invoices add up to 19.500,00
            // against a settlement of 20.000,00. Every other entity and month pair expects an
            // empty log.
            const bool falhaProposital = QString(entidade) == "1001" && QString(mes) == "'03'";
            const std::vector<std::string> esperadas =
                falhaProposital ? std::vector<std::string>{"REGRA 5181: A soma dos documentos fiscais da Liquidação com o "
                                                           "valor 19.500,00 é diferente da liquidação com o valor 20.000,00."}
                                : std::vector<std::string>{};
            // Because registradas() clears the log, each month's comparison holds only that
            // month's entries.
            EXPECT_EQ(registradas(), esperadas);
        }
        // This trace covers the year-level checks, which run once per entity after its three
        // months.
        SCOPED_TRACE(entidade);
        ConsolidacaoLOA_MSG(entidade);
        PrevisaoInicialReceita_MSG(entidade);
        PrevisaoAtualizadaReceita_MSG(entidade);
        PrevisaoInicialDespesa_MSG(entidade);
        MovimentoContabilMensal_INCONS(entidade, "01", "2014");
        SaldoAnteriorBem_INCONS(entidade, "01");
        EXPECT_EQ(registradas(), std::vector<std::string>{});
    }
}

// Checks the plan, acts and registries for the executive (1001) only.
TEST_F(DadosDeDemonstracao, PlanoAtosECadastrosDoExecutivo)
{
    for (const char *mes : {"'01'", "'02'", "'03'"}) {
        SCOPED_TRACE(mes);
        MovimentoPrograma_MSG("1001", mes, "2014");
        MovimentoIndicador_INCONS("1001", mes, "2014");
        MovimentoAcao_MSG("1001", mes, "2014");
        EXPECT_EQ(registradas(), std::vector<std::string>{});
    }
    MovimentoAcaoAno_INCONS("1001", "01", "2014");
    MedidaEsperadaObjetivoMilenio_MSG5025();
    ProgramaXIndicador_MSG_FECHAMENTO("1001", "01", "2014");
    LeiAto_MSG("2014");
    CadastroSecretario_MSG();
    Bem_MSGDETALHE();
    ContaBancaria_MSG();
    // This check's result is a string, compared as it stands; it is checked together with the
    // empty log below.
    EXPECT_EQ(ProgramacaoFinanceira_MSG271("2014"), "4003");
    EXPECT_EQ(registradas(), std::vector<std::string>{});
}

} // namespace
