// The send month of a process typed in the procurement send-month grid is what the next resend
// package of that month reads: a process moved into the month goes, one taken out does not.
#include "BaseDiaria.h"

#include "maintenance/grade/GradeManutencao.h"
#include "maintenance/relacoes/Grades.h"

namespace {

class EnvioMesLicitacao : public BaseDiaria {
protected:
    void SetUp() override
    {
        BaseDiaria::SetUp();
        processo(1, "2014-03-02", "PREGÃO PRESENCIAL");
        processo(3, "2014-02-10", "DISPENSA", "3", "03");               // marked for March
        processo(7, "2014-02-15", "INEXIGIBILIDADE", "-1", "03");       // discarded: not in the grid
        processo(8, "2014-04-02", "DISPENSA", "3", "04");               // marked for April
        pedido.layouts = {QStringLiteral("NumeroLicitacao")};
        pedido.REENVIO = true;
    }

    // Types `mes` into the "Enviar Mês" cell of process `numlic`.
    bool digitar(GradeManutencao &grade, int numlic, const char *mes)
    {
        for (int linha = 1; linha <= grade.linhas(); ++linha)
            if (grade.texto(linha, QStringLiteral("NUMLIC")) == QString::number(numlic))
                return grade.definir(linha, QStringLiteral("ENVIOTCE"), QString::fromLatin1(mes));
        ADD_FAILURE() << "processo " << numlic << " fora da grade";
        return false;
    }
};

TEST_F(EnvioMesLicitacao, MesDigitadoNaGradeDecideOReenvio)
{
    {
        GradeManutencao grade(gradeLicitacaoEnvioMes(), DM().Conexao);
        grade.abrir();
        EXPECT_EQ(grade.linhas(), 3);
        struct Caso {
            int numlic;
            const char *digitado;
            bool aceito;
        };
        const Caso casos[] = {{8, "3", true}, {3, "", true}, {1, "13", false}, {1, "x", false}};
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.digitado);
            EXPECT_EQ(digitar(grade, c.numlic, c.digitado), c.aceito);
        }
        EXPECT_FALSE(grade.temAlteracoes());  // each accepted month was saved at once
    }
    EXPECT_EQ(gravada.textos(), (QStringList{"O Mês deve ser entre 1 e 12", "O Mês deve ser entre 1 e 12"}));
    EXPECT_EQ(base.linhas("SELECT NUMLIC, COALESCE(ENVIOTCE, '') FROM CADLIC ORDER BY NUMLIC"),
              (QStringList{"1|", "3|", "7|03", "8|03"}));

    ASSERT_EQ(executar(), ResultadoExecucao::Sucesso) << gravada.textos().join('\n').toStdString();
    EXPECT_EQ(ordenadas(conteudo("NumeroLicitacao.txt")),
              ordenadas({"1001|7/2014|2014|8|1|", "1001|8/2014|2014|7|1|"}));
}

TEST_F(EnvioMesLicitacao, ZeroEnviaNaAberturaEMesCompletaComZero)
{
    GradeManutencao grade(gradeLicitacaoEnvioMes(), DM().Conexao);
    grade.abrir();
    EXPECT_TRUE(digitar(grade, 1, "0"));
    EXPECT_TRUE(digitar(grade, 3, "7"));
    EXPECT_EQ(base.linhas("SELECT NUMLIC, COALESCE(ENVIOTCE, '') FROM CADLIC WHERE NUMLIC IN (1, 3) ORDER BY NUMLIC"),
              (QStringList{"1|00", "3|07"}));
}

} // namespace
