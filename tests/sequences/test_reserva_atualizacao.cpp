// Two runs of the update of the same entity and year never number at the same time: while one
// holds its reservation, another (here a second attachment, as another workstation would
// hold it) is refused at once with a message naming the month and the entity, and nothing is
// numbered; other entities and the next run after the first ends are not held back.
#include "BaseSequencias.h"

#include "sequences/ReservaAtualizacao.h"

#include <memory>

namespace {

class ReservaDaAtualizacao : public BaseSequencias {
protected:
    // Another workstation's run in progress on entity `idpessoa`: its reservation, held open.
    void reservarComoOutraEstacao(const QString &idpessoa)
    {
        outra = std::make_unique<ConexaoFirebird>(BaseDeTeste::parametros(base.caminho()));
        execucaoDaOutra = std::make_unique<ExecucaoSequencias>(*outra);
        execucaoDaOutra->IDPESSOA = idpessoa;
        execucaoDaOutra->MEXER = QStringLiteral("2014");
        execucaoDaOutra->MES1 = QStringLiteral("02");
        emAndamento = std::make_unique<ReservaAtualizacao>(*execucaoDaOutra, QStringLiteral("001"));
    }
    void terminarOutraEstacao() { emAndamento.reset(); }

    void TearDown() override
    {
        emAndamento.reset();
        execucaoDaOutra.reset();
        outra.reset();
        BaseSequencias::TearDown();
    }

    std::unique_ptr<ConexaoFirebird> outra;
    std::unique_ptr<ExecucaoSequencias> execucaoDaOutra;
    std::unique_ptr<ReservaAtualizacao> emAndamento;
};

const QString recusaDeMarco = QStringLiteral(
    "A atualização de sequências de 03/2014 da entidade 001 não foi iniciada: Outra estação está atualizando as "
    "sequências desta entidade em 2014. Aguarde o término e execute a atualização novamente.");

TEST_F(ReservaDaAtualizacao, OutraAtualizacaoDaEntidadeEmAndamentoRecusaSemNumerar)
{
    liquidacao(1, 1, "2014-03-10");
    reservarComoOutraEstacao(QStringLiteral("1001"));

    const ResultadoAtualizacao r = atualizar("03 - Março", {liquidacaoMembro});

    EXPECT_EQ(r.fim, ResultadoAtualizacao::Fim::OutraEstacao);
    EXPECT_FALSE(r.sucesso());
    EXPECT_EQ(gravada.gravadas, QList<MensagemGravada>({{MensagemGravada::Mensagem, "Aviso", recusaDeMarco, Icone::Aviso}}));
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1="}));
    EXPECT_EQ(guardados("LIQUIDACAO"), QStringList());
}

TEST_F(ReservaDaAtualizacao, AOutraEntidadeEODepoisDoTerminoNaoSaoRecusados)
{
    liquidacao(1, 1, "2014-03-10");
    reservarComoOutraEstacao(QStringLiteral("1002"));  // the chamber's run does not hold the executive's

    EXPECT_TRUE(atualizar("03", {liquidacaoMembro}).sucesso());
    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1"}));

    terminarOutraEstacao();
    reservarComoOutraEstacao(QStringLiteral("1001"));
    EXPECT_EQ(atualizar("03", {liquidacaoMembro}).fim, ResultadoAtualizacao::Fim::OutraEstacao);
    terminarOutraEstacao();
    EXPECT_TRUE(atualizar("03", {liquidacaoMembro}).sucesso());
}

TEST_F(ReservaDaAtualizacao, BaseSemATabelaDeReservasGanhaATabelaNaPrimeiraAtualizacao)
{
    base.executar("DROP TABLE PR_RESERVA");
    liquidacao(1, 1, "2014-01-10");

    EXPECT_TRUE(atualizar("01", {liquidacaoMembro}).sucesso());

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1"}));
    EXPECT_EQ(valores("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_RESERVA'"),
              QStringList({"1"}));
}

} // namespace
