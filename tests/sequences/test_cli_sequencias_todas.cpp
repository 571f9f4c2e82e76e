// varquel-cli sequencias --entidade todas: the update of every entity with a court code, each
// under its heading, one summary line per entity, and the worst exit status of them; an
// entity that stops does not keep the others from running.
#include "BaseSequencias.h"

#include "support/ExecucaoCli.h"

namespace {

class SequenciasTodasCli : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
        // A third entity without a court code: not one of "todas".
        base.executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (3, 'FUNDO SEM CÓDIGO', '3', NULL)");
    }
    SaidaCli rodar(const char *mes)
    {
        return rodarCli(base, {"sequencias", "--entidade", "todas", "--mes", mes, "--membros", "ATUALIZA_VIEWLIQ_ORDCRON"});
    }
    QStringList guardadosDe(const char *idpessoa)
    {
        return valores(QStringLiteral("SELECT MES || '=' || ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = '%1' "
                                      "AND TABELA = 'LIQUIDACAO' ORDER BY MES")
                           .arg(QLatin1String(idpessoa)));
    }
};

TEST_F(SequenciasTodasCli, NumeraCadaEntidadeComCodigoEResumeUmaLinhaPorEntidade)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(2, 1, "2014-01-12", "100", 2);  // the chamber's

    const SaidaCli s = rodar("01");

    EXPECT_EQ(s.situacao, 0) << s.erro.toStdString();
    EXPECT_EQ(s.padrao, "== Entidade 001 - PREFEITURA MUNICIPAL\n"
                        "ATUALIZA_VIEWLIQ_ORDCRON: 1 registro(s), números 1 a 1\n"
                        "Atualização de Códigos Realizada com Sucesso\n"
                        "== Entidade 002 - CÂMARA MUNICIPAL\n"
                        "ATUALIZA_VIEWLIQ_ORDCRON: 1 registro(s), números 1 a 1\n"
                        "Atualização de Códigos Realizada com Sucesso\n"
                        "== Resumo\n"
                        "001 - PREFEITURA MUNICIPAL: concluída sem erros\n"
                        "002 - CÂMARA MUNICIPAL: concluída sem erros\n");
    EXPECT_EQ(guardadosDe("1001"), QStringList({"01=1"}));
    EXPECT_EQ(guardadosDe("1002"), QStringList({"01=1"}));
}

TEST_F(SequenciasTodasCli, EntidadeQueParaNaoImpedeAsOutrasESituacaoEAPior)
{
    liquidacao(1, 1, "2014-01-10");
    liquidacao(1, 2, "2014-03-10");
    liquidacao(2, 1, "2014-02-12", "100", 2);  // the chamber's February has no number: a gap
    ASSERT_EQ(rodarCli(base, {"sequencias", "--entidade", "1", "--mes", "01", "--membros", "ATUALIZA_VIEWLIQ_ORDCRON"})
                  .situacao,
              0);

    const SaidaCli s = rodar("03");

    EXPECT_EQ(s.situacao, 2);
    EXPECT_TRUE(s.padrao.endsWith("== Resumo\n"
                                  "001 - PREFEITURA MUNICIPAL: concluída sem erros\n"
                                  "002 - CÂMARA MUNICIPAL: não concluída (veja as mensagens acima)\n"))
        << s.padrao.toStdString();
    EXPECT_TRUE(s.erro.contains("Liquidação com código sequencial nulo para o mês 2")) << s.erro.toStdString();
    EXPECT_EQ(guardadosDe("1001"), QStringList({"01=1", "03=2"}));
    EXPECT_EQ(guardadosDe("1002"), QStringList());
}

} // namespace
