// Management of the stored last numbers: the rows of every kind created once for the client's
// entity, the zeros filled from the kinds' own tables (a filled value kept, months after the
// lock left out, earlier exercises deleted), and the edit rules (lock, numbers going back or
// repeating a later month's).
#include "BaseSequencias.h"

#include "sequences/GerenciaSequencias.h"
#include "support/ExecucaoCli.h"

namespace {

// Fixture whose SetUp gives entity '1001' rows in three kinds' tables and two stored last numbers,
// so that preparing the store has values to fill, one to keep and one old exercise to drop.
class GerenciaSequencias : public BaseSequencias {
protected:
    void SetUp() override
    {
        BaseSequencias::SetUp();
        // For '1001' in 2014 the bank rows make the highest code 5 in January (of 3 and 5), 9 in
        // February and 20 in April, while the '1002' row and the 2013 row must count for nothing.
        // February's stored PAGAMENTO is 77 although the payment table holds 12, and the 2013
        // stored row belongs to the earlier exercise.
        base.executar(
            "UPDATE TABEMPRESA SET CGC = '76123456000100' WHERE EMPRESA = 1;"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 3, 2014, '01');"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 5, 2014, '01');"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 9, 2014, '02');"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 20, 2014, '04');"
            // Another entity's and another year's numbers are not this one's.
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1002', 50, 2014, '01');"
            "INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES) VALUES ('1001', 60, 2013, '03');"
            // The month of a deposit reversal is the month of its date.
            "INSERT INTO PR_DEPOSRESTITU_EST (IDPESSOA, ANO, CODIGO, DTLAN) VALUES ('1001', 2014, 4, '2014-03-10');"
            "INSERT INTO PR_PAGAMENTOS (IDPESSOA, ANO, CODIGO, DTLAN, MES) VALUES ('1001', 2014, 12, '2014-02-10', '02');"
            "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) VALUES ('1001', 2014, '02', 'PAGAMENTO', 77);"
            "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, MES, TABELA, ULTSEQ) VALUES ('1001', 2013, '12', 'PAGAMENTO', 400)");
    }

    // Every stored row, ordered by entity, year, kind and month, so two snapshots can be compared
    // as whole lists.
    QStringList tabela()
    {
        return base.linhas("SELECT IDPESSOA, ANO, TABELA, MES, ULTSEQ FROM PR_SEQGERENCIA ORDER BY 1, 2, 3, 4");
    }
    // Only the nonzero stored values, as kind|month|value, ordered by kind and month.
    QStringList preenchidos()
    {
        return base.linhas("SELECT TABELA, MES, ULTSEQ FROM PR_SEQGERENCIA WHERE ULTSEQ <> 0 ORDER BY 1, 2");
    }
};

TEST_F(GerenciaSequencias, PreparacaoCriaTrezeMesesPorChaveUmaVezEPreencheOsZeros)
{
    prepararGerenciaSequencias();

    // A single group means the 2013 row is gone, and 338 rows = 26 kinds × 13 months, months 00
    // through 12.
    EXPECT_EQ(base.linhas("SELECT IDPESSOA, ANO, COUNT(*), COUNT(DISTINCT TABELA), MIN(MES), MAX(MES) "
                          "FROM PR_SEQGERENCIA GROUP BY 1, 2"),
              QStringList({"1001|2014|338|26|00|12"}));
    // Each filled value is the kind's highest code in that month for this entity and year. The
    // reversal has no month column, so its 4 lands in 03 from its date 2014-03-10.
    EXPECT_EQ(preenchidos(), QStringList({
                                 "ESTORNODEPOSITORESTITUIVELPASSIVO|03|4",
                                 "MOVIMENTODIARIOCONTABANCARIA|01|5",
                                 "MOVIMENTODIARIOCONTABANCARIA|02|9",
                                 "MOVIMENTODIARIOCONTABANCARIA|04|20",
                                 // A value already set stays, whatever the table holds.
                                 "PAGAMENTO|02|77",
                             }));
    // Preparation records no message.
    EXPECT_TRUE(gravada.textos().isEmpty()) << gravada.textos().join('\n').toStdString();

    // A second run must leave every row and value as the first left them: no duplicate rows and no
    // overwritten numbers.
    const QStringList primeira = tabela();
    prepararGerenciaSequencias();
    EXPECT_EQ(tabela(), primeira);
}

TEST_F(GerenciaSequencias, ComTravaEmMarcoOsMesesSeguintesNaoVemDasTabelas)
{
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-03-31'");
    // Only the bank key is prepared, and the lock at March 31 leaves April's 20 out, so only
    // January's 5 and February's 9 are filled.
    ASSERT_TRUE(atualizarDadosGerencia(base.conexao(), "1001", 2014, "MOVIMENTODIARIOCONTABANCARIA", false));
    EXPECT_EQ(preenchidos(), QStringList({"MOVIMENTODIARIOCONTABANCARIA|01|5", "MOVIMENTODIARIOCONTABANCARIA|02|9",
                                          "PAGAMENTO|02|77"}));
    // Only the chosen key was prepared; the rows of the earlier exercise are gone.
    EXPECT_EQ(base.linhas("SELECT TABELA, COUNT(*) FROM PR_SEQGERENCIA GROUP BY 1"),
              QStringList({"MOVIMENTODIARIOCONTABANCARIA|13", "PAGAMENTO|1"}));
}

// One edit case: the two-digit month, the proposed last number and whether the rule must accept
// it.
struct CasoEdicao {
    const char *mes;
    int novo;
    bool aceita;
};

// The stored values of a kind: January 10, March 25, the other months 0.
TEST(RegrasEdicaoGerencia, NumerosNaoVoltamNemRepetemOsDeOutroMes)
{
    QList<ValorGerencia> valores;
    // Months 00 to 12, formatted with two zero-padded digits.
    for (int mes = 0; mes <= 12; ++mes)
        valores.append({"1001", 2014, QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')), "PAGAMENTO",
                        mes == 1 ? 10 : mes == 3 ? 25 : 0});
    // A value equal to a neighbour's is allowed: February takes 10 or 25. February 9 is below
    // January's 10 and 26 is above March's 25, so both are refused. Zero months are skipped, so
    // May is checked against March: 25 passes and 24 fails. Month 00 may not exceed January's 10,
    // -1 is refused, and setting March to 0 is accepted.
    const CasoEdicao casos[] = {
        {"02", 15, true},  {"02", 10, true},  {"02", 25, true},   {"02", 9, false}, {"02", 26, false},
        {"03", 10, true},  {"03", 9, false},  {"01", 25, true},   {"01", 26, false}, {"05", 25, true},
        {"05", 24, false}, {"00", 10, true},  {"00", 11, false},  {"02", -1, false}, {"03", 0, true},
    };
    for (const CasoEdicao &c : casos) {
        // An empty reason means the edit is accepted; on a mismatch the reason is printed.
        const QString motivo = conferirEdicaoGerencia(valores, c.mes, c.novo);
        EXPECT_EQ(motivo.isEmpty(), c.aceita) << c.mes << " = " << c.novo << ": " << motivo.toStdString();
    }
    // The refusal names both months and both values and says the numbers would repeat.
    EXPECT_EQ(conferirEdicaoGerencia(valores, "02", 9),
              "O último número do mês 02 (9) não pode ser menor que o do mês 01 (10): "
              "os números do mês 02 repetiriam os do mês 01.");
}

TEST_F(GerenciaSequencias, MesTravadoComNumeroNaoMudaUmZeroSempreMuda)
{
    prepararGerenciaSequencias();
    // Preparation ran before the lock, so April's 20 is already stored.
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-03-31'");
    const QString banco = QStringLiteral("MOVIMENTODIARIOCONTABANCARIA");

    // February holds 9 and lies inside the lock, so the edit is refused with the lock message.
    EXPECT_FALSE(editarValorGerencia(base.conexao(), "1001", 2014, "02", banco, 11));
    EXPECT_EQ(gravada.textos(), QStringList({"Mês já fechado ou enviado ao TCE!!!"}));
    // Clears the recorded messages so the next checks see only new ones.
    gravada.gravadas.clear();

    // March lies inside the lock too, but it holds 0, so it can be set. May lies after the lock
    // and 30 stays above April's 20.
    EXPECT_TRUE(editarValorGerencia(base.conexao(), "1001", 2014, "03", banco, 15));
    EXPECT_TRUE(editarValorGerencia(base.conexao(), "1001", 2014, "05", banco, 30));
    EXPECT_EQ(gravada.textos(), QStringList({"Salvo com sucesso!", "Salvo com sucesso!"}));
    gravada.gravadas.clear();

    // April holds 20: May cannot go below it.
    EXPECT_FALSE(editarValorGerencia(base.conexao(), "1001", 2014, "05", banco, 19));
    ASSERT_EQ(gravada.textos().size(), 1);
    EXPECT_TRUE(gravada.textos().first().contains("repetiriam")) << gravada.textos().first().toStdString();
    // The table shows that neither refused edit was written.
    EXPECT_EQ(base.linhas("SELECT MES, ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'MOVIMENTODIARIOCONTABANCARIA' "
                          "AND ULTSEQ <> 0 ORDER BY MES"),
              QStringList({"01|5", "02|9", "03|15", "04|20", "05|30"}));
}

TEST_F(GerenciaSequencias, LinhaDeComandoListaEAlteraComAsMesmasRegras)
{
    // The test depends on the command-line program being built and is skipped otherwise.
    if (!programaCliConstruido())
        GTEST_SKIP() << "varquel-cli não foi construído";
    const QStringList comando{"sequencias", "--entidade", "1"};

    // The key is given in lower case and is still recognised.
    const SaidaCli lista = rodarCli(base, comando + QStringList{"--listar", "--chave", "movimentodiariocontabancaria"});
    EXPECT_EQ(lista.situacao, 0) << lista.erro.toStdString();
    const QStringList linhas = lista.padrao.split('\n', Qt::SkipEmptyParts);
    // One header line plus the 13 months 00 to 12, so month 01 is the third line.
    ASSERT_EQ(linhas.size(), 14) << lista.padrao.toStdString();
    EXPECT_EQ(linhas[0], "IDPESSOA   ANO  MES TABELA                               ULTSEQ");
    EXPECT_EQ(linhas[2], "1001       2014 01  MOVIMENTODIARIOCONTABANCARIA         5");

    // With the lock at February 28, January, which holds 5, cannot change, and the program exits
    // with status 1 and the lock message on its error stream.
    base.executar("UPDATE CADCLI SET TRAVADIARIO = '2014-02-28'");
    const SaidaCli travado =
        rodarCli(base, comando + QStringList{"--chave", "MOVIMENTODIARIOCONTABANCARIA", "--definir", "01=7"});
    EXPECT_EQ(travado.situacao, 1);
    EXPECT_TRUE(travado.erro.contains("Mês já fechado ou enviado ao TCE!!!")) << travado.erro.toStdString();

    const SaidaCli alterado =
        rodarCli(base, comando + QStringList{"--chave", "MOVIMENTODIARIOCONTABANCARIA", "--definir", "3=12"});
    EXPECT_EQ(alterado.situacao, 0) << alterado.erro.toStdString();
    EXPECT_EQ(base.linhas("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'MOVIMENTODIARIOCONTABANCARIA' AND MES = '03'"),
              QStringList({"12"}));

    // A missing or unknown key is a usage error and gives exit status 2.
    const SaidaCli semChave = rodarCli(base, comando + QStringList{"--definir", "3=12"});
    EXPECT_EQ(semChave.situacao, 2);
    EXPECT_TRUE(semChave.erro.contains("Informe --chave")) << semChave.erro.toStdString();
    const SaidaCli chaveErrada = rodarCli(base, comando + QStringList{"--listar", "--chave", "NADA"});
    EXPECT_EQ(chaveErrada.situacao, 2);
    EXPECT_TRUE(chaveErrada.erro.contains("Chave desconhecida: NADA")) << chaveErrada.erro.toStdString();
}

} // namespace
