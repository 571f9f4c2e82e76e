// Two runs of the update of the same entity and year never number at the same time: while one
// holds its reservation, another (here a second attachment, as another workstation would
// hold it) is refused at once with a message naming the month and the entity, and nothing is
// numbered; other entities and the next run after the first ends are not held back.
#include "BaseSequencias.h"

#include "data/firebird/Transacao.h"

#include <memory>
#include <optional>

namespace {

class ReservaDaAtualizacao : public BaseSequencias {
protected:
    // Another workstation's run in progress on entity `idpessoa`: its reservation, held open.
    void reservarComoOutraEstacao(const QString &idpessoa)
    {
        outra = std::make_unique<ConexaoFirebird>(BaseDeTeste::parametros(base.caminho()));
        emAndamento.emplace(*outra, EsperaBloqueio::NaoEsperar);
        outra->executar(QStringLiteral("INSERT INTO PR_SEQEXECUCAO (IDPESSOA, ANO) VALUES (?, 2014)"), {idpessoa});
    }
    void terminarOutraEstacao() { emAndamento.reset(); }

    void TearDown() override
    {
        emAndamento.reset();
        outra.reset();
        BaseSequencias::TearDown();
    }

    std::unique_ptr<ConexaoFirebird> outra;
    std::optional<Transacao> emAndamento;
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
    // The reservation leaves nothing behind: the table is empty after every run.
    EXPECT_EQ(valores("SELECT COUNT(*) FROM PR_SEQEXECUCAO"), QStringList({"0"}));
}

TEST_F(ReservaDaAtualizacao, BaseSemATabelaDeReservasGanhaATabelaNaPrimeiraAtualizacao)
{
    base.executar("DROP TABLE PR_SEQEXECUCAO");
    liquidacao(1, 1, "2014-01-10");

    EXPECT_TRUE(atualizar("01", {liquidacaoMembro}).sucesso());

    EXPECT_EQ(numerosLiquidacao(), QStringList({"1/1=1"}));
    EXPECT_EQ(valores("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PR_SEQEXECUCAO'"),
              QStringList({"1"}));
}

} // namespace
