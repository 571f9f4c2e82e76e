// The demo municipality's procurement in March: every procurement layout of the executive runs
// on the demo data, and all but the two that are always empty write lines.
#include "generator/execucao/RotinasAssunto.h"
#include "test_licitacoes_fixture.h"

#include <QFileInfo>

namespace {

// The demo's March run, with the invitation of February marked to be sent in March.
class LicitacoesDaDemonstracao : public LayoutsDaDemonstracao {
protected:
    void SetUp() override
    {
        LayoutsDaDemonstracao::SetUp();
        gerador.valores.LICITACAO_SEL = QStringLiteral(" '4' ");
    }
};

TEST_F(LicitacoesDaDemonstracao, MarcoDoExecutivoEscreveCadaLayout)
{
    const QStringList sempreVazios{QStringLiteral("LicitacaoXAcao"), QStringLiteral("CancelamentoVencedorLicitacao")};
    for (const EntradaRotina &e : GERA_LICITACOES().escritores) {
        ASSERT_NE(e.escritor, nullptr) << e.layout.toStdString();
        e.escritor(gerador);
        const qint64 tamanho = QFileInfo(gerador.pasta + e.layout + QStringLiteral(".txt")).size();
        if (sempreVazios.contains(e.layout))
            EXPECT_EQ(tamanho, 0) << e.layout.toStdString();
        else
            EXPECT_GT(tamanho, 0) << e.layout.toStdString();
    }
    // The pregão published by a newspaper that is no official organ, the paving by the regional
    // newspaper registered as one.
    EXPECT_EQ(gerar(QStringLiteral("PublicacaoEditalLicitacao")),
              linhas({"1001|0015/2014|2014|6|S||3|45678912000155|2014-03-11|", "1001|0021/2014|2014|2|N|3|||2014-03-19|"}));
    // The discarded process of March, with the act of discarding.
    EXPECT_EQ(gerar(QStringLiteral("DescarteLicitacao")),
              linhas({"1001|0031/2014|2014|7|8002|PROCESSO ABERTO EM DUPLICIDADE COM O DE Nº 0015/2014|"}));
}

} // namespace
