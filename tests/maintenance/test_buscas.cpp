// The four searches on a fixture database: each returns its rows for a criterion holding a
// quote (which stays text), masked criteria showing only their mask add nothing, a blank in a
// masked criterion matches one character (or is dropped, for the commitment's local), and the
// application codes form their tree.
#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"
#include "maintenance/busca/ArvoreVinculos.h"
#include "maintenance/busca/DescricaoBusca.h"
#include "support/BaseDeTeste.h"
#include "support/InteracaoGravada.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class Buscas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // encerrarDM runs here and again in TearDown, so each test starts and ends in the same
        // data-module state around its own inserts.
        encerrarDM();
        // The fixture's doubled quotes ('') store single apostrophes, as in D'AVILA and A'B, for
        // the quote criteria to find. Ficha 12 is extra-budgetary and ficha 13 belongs to entity
        // 9, which TABEMPRESA lacks. Commitment 20 is inserted before 10, so a result of 10 then
        // 20 comes from sorting and not from insertion order.
        base.executar(QStringLiteral(
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, NOM_FANT, AUDESP_NUMERO) VALUES "
            "(1, 'D''AVILA MATERIAIS LTDA', '11.222.333/0001-81', 'CASA D''AVILA', '11222333000181');"
            "INSERT INTO DESFOR (CODIF, NOME, INSMF, NOM_FANT) VALUES (2, 'PAPELARIA CENTRAL', '529.982.247-25', 'CENTRAL');"
            "INSERT INTO DESFOR (CODIF, NOME) VALUES (3, 'CONVENIADA');"
            "INSERT INTO CONTRATOS (CODIGO, CODIF) VALUES (1, 1);"
            "INSERT INTO CADCONV (CONVENIO, CODIF_CONC) VALUES (1, 3);"
            "INSERT INTO DESFOR_ATIV (CODATIV, DESCRICAO) VALUES (1, 'MATERIAL D''ESCRITORIO');"
            "INSERT INTO DESFOR_ATIVIDADES (CODIF, CODATIV) VALUES (1, 1);"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CODLO, CFPRO, CATEC, VINGRUPO, VINCODIGO) VALUES "
            "(10, 1, 'N', 1000, '1204001', '04.122.0001.2001.0000', '3.3.90.30.00', 'A''B', '001');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC, CODLO, CFPRO, CATEC, VINGRUPO, VINCODIGO) VALUES "
            "(11, 1, 'N', 500, '1304002', '10.301.0002.2002.0000', '3.1.90.11.00', '002', '100');"
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC) VALUES (12, 1, 'S', 500);"   // extra-budgetary
            "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, DOTAC) VALUES (13, 9, 'N', 500);"   // no such entity
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEMPENHADO, VAPAG, TPEM, VINGRUPO, VINCODIGO, PRODU) "
            "VALUES (2, 20, 11, 2, '2014-03-05', 300, 100, 50, 'OR', '002', '100', 'papel a4');"
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM, SUBEMPENHADO, VAPAG, TPEM, VINGRUPO, VINCODIGO) "
            "VALUES (1, 10, 10, 1, '2014-03-04', 1000, 200, 0, 'OR', 'A''B', '001');"
            "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS PRÓPRIOS');"
            "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'SAÚDE');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('100', '001', 'LIVRE');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('300', '002', 'FUNDO D''AGUA');"
            "INSERT INTO VINCODIGO (VINCODIGO, VINGRUPO, VINCODIGONOME) VALUES ('200', '001', 'EDUCAÇÃO')"));
    }
    void TearDown() override { encerrarDM(); }

    // Runs the search on DM().Conexao and walks the dataset from first to eof, collecting one
    // field as text in the order the search returns the rows.
    QStringList coluna(const DescricaoBusca &busca, const ValoresBusca &valores, const QString &campo)
    {
        ClientDataSet cds = executarBusca(DM().Conexao, busca, valores);
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo(campo).comoTexto();
        return r;
    }

    BaseDeTeste base;
    InteracaoGravada gravada;
};

TEST_F(Buscas, FornecedorComAspasNosCriterios)
{
    const auto codigos = [&](const ValoresBusca &v) { return coluna(buscaFornecedor(), v, "CODIF"); };
    EXPECT_EQ(codigos({{"ESCOLHA", "Todos"}}).size(), 3);
    // Lower-case "d'av" still finds D'AVILA, so the name search ignores case and keeps the quote
    // as a character.
    EXPECT_EQ(codigos({{"NOME", "d'av"}}), QStringList{"1"});
    // A criterion beginning with ";" still finds supplier 1, whose name has 'AVILA inside it and
    // not at its start.
    EXPECT_EQ(codigos({{"NOME", ";'AVILA"}}), QStringList{"1"});
    EXPECT_EQ(codigos({{"NOM_FANT", "CASA D'"}}), QStringList{"1"});
    EXPECT_EQ(codigos({{"ATIVIDADE", "MATERIAL D'E"}}), QStringList{"1"});
    EXPECT_EQ(codigos({{"INSMF", "529.982.247-25"}}), QStringList{"2"});
    // INSMF holds the punctuated "11.222.333/0001-81", so the bare digits cannot be a prefix of
    // it.
    EXPECT_EQ(codigos({{"INSMF", "11222333"}}), QStringList{"1"});  // the court number begins with the digits
    // Text shaped like SQL returns no rows and raises no error.
    EXPECT_EQ(codigos({{"INSMF", "1' OR '1'='1"}}), QStringList());
    // The contract filter goes through CONTRATOS, where only supplier 1 appears. The agreement
    // filter goes through CADCONV.CODIF_CONC, which names supplier 3.
    EXPECT_EQ(codigos({{"ESCOLHA", "Apenas com Contrato"}}), QStringList{"1"});
    EXPECT_EQ(codigos({{"ESCOLHA", "Apenas com Convênio"}}), QStringList{"3"});
}

TEST_F(Buscas, EmpenhoComAspasMascarasETotais)
{
    const auto numeros = [&](const ValoresBusca &v) { return coluna(buscaEmpenho(), v, "NEMPG"); };
    EXPECT_EQ(numeros({}), QStringList({"10", "20"}));  // all, by number
    EXPECT_EQ(numeros({{"VINGRUPO", "A'"}}), QStringList{"10"});
    // A quote in the supplier code yields no rows. A quote in the commitment number instead throws
    // Erro.
    EXPECT_EQ(numeros({{"CODIF", "1'"}}), QStringList());
    // Both criteria hold only their masks, so they add no condition and both commitments return.
    EXPECT_EQ(numeros({{"CFPRO", "  .   .    .    .    "}, {"DATAE", "  /  /    "}}), QStringList({"10", "20"}));
    // The partly filled mask keeps "10.301." as a prefix. Only ficha 11's program
    // 10.301.0002.2002.0000 matches, and that ficha carries commitment 20.
    EXPECT_EQ(numeros({{"CFPRO", "10.301.    .    .    "}}), QStringList{"20"});
    // If the blank were kept as a one-character wildcard, "13_04" would not match '1304002',
    // because the third character is 0 but "04" would then be compared with "40".
    EXPECT_EQ(numeros({{"CODLO", "13 04"}}), QStringList{"20"});  // the local's blanks are dropped
    // The date is typed day/month/year: 04/03/2014 matches DATAE 2014-03-04, which is commitment
    // 10.
    EXPECT_EQ(numeros({{"DATAE", "04/03/2014"}}), QStringList{"10"});
    EXPECT_EQ(coluna(buscaEmpenho(), {{"NEMPG", "20"}}, "HISTORICO"), QStringList{"PAPEL A4"});
    EXPECT_THROW(numeros({{"NEMPG", "1'"}}), Erro);

    // With no criteria, the totals are the count of commitments (2) and their VADEM amounts added
    // together: 1000 + 300 = 1300.
    const ClientDataSet totais = ClientDataSet::consultar(DM().Conexao, montarTotais(buscaEmpenho(), {}));
    EXPECT_EQ(totais.textoEm(1, 0), "2");
    EXPECT_EQ(totais.textoEm(1, 1), "1300");
}

TEST_F(Buscas, DespesaComBrancoNaMascaraEAspas)
{
    // The list is sorted before comparing, so only the set of fichas is checked.
    const auto fichas = [&](const ValoresBusca &v) {
        QStringList r = coluna(buscaDespesa(), v, "FICHA");
        r.sort();
        return r;
    };
    // Ficha 12 (EXTRA 'S') and ficha 13 (entity 9, which is not registered) are both left out.
    EXPECT_EQ(fichas({}), QStringList({"10", "11"}));  // ordinary, of an existing entity
    // The criterion "1 04" becomes "1_04", which matches both '1204001' and '1304002'.
    EXPECT_EQ(fichas({{"CODLO", "1 04   "}}), QStringList({"10", "11"}));  // a blank is any one character
    // Only ficha 10's category 3.3.90.30.00 starts with "3.3."; ficha 11 has 3.1.90.11.00.
    EXPECT_EQ(fichas({{"CATEC", "3.3.  .  .  "}}), QStringList{"10"});
    EXPECT_EQ(fichas({{"VINGRUPO", "A'"}}), QStringList{"10"});
    EXPECT_EQ(fichas({{"VINCODIGO", "'"}}), QStringList());
}

TEST_F(Buscas, VinculoComAspasEArvore)
{
    EXPECT_EQ(coluna(buscaVinculo(), {{"VINCODIGONOME", "fundo d'"}}, "VINCODIGO"), QStringList{"300"});

    // The tree groups codes under their VINCODIGO.VINGRUPO. Group 001 holds codes 100 and 200,
    // with 100 first. Group lines read "code, three spaces, name"; code lines put the group and
    // the code before the three spaces.
    ClientDataSet todos = executarBusca(DM().Conexao, buscaVinculo(), {});
    const QList<NoVinculo> arvore = arvoreVinculos(todos);
    ASSERT_EQ(arvore.size(), 2);
    EXPECT_EQ(arvore[0].texto, "001   RECURSOS PRÓPRIOS");
    EXPECT_EQ(arvore[0].codigos.size(), 2);
    EXPECT_EQ(arvore[0].codigos[0].texto, "001 100   LIVRE");
    EXPECT_EQ(arvore[1].codigos[0].texto, "002 300   FUNDO D'AGUA");
}

TEST(FiltroBusca, CondicoesDosCriterios)
{
    const FiltroBusca funcional{"CFPRO", "", TipoFiltro::Prefixo, "CFPRO", Brancos::Sublinhado, "99.999.9999.9999.9999"};
    // A value that is only the mask gives an empty condition.
    EXPECT_EQ(condicaoDoFiltro(funcional, "  .   .    .    .    "), "");
    // Each blank becomes "_" and a trailing "%" is added, so the filter matches on prefix.
    EXPECT_EQ(condicaoDoFiltro(funcional, "04.1  .    .    .    "), "CFPRO LIKE '04.1__.____.____.____%'");
    const FiltroBusca nome{"NOME", "", TipoFiltro::Pesquisa, "D.NOME"};
    // The search value is upper-cased and its quote doubled inside the SQL literal, with the
    // column wrapped in Upper.
    EXPECT_EQ(condicaoDoFiltro(nome, "o'b"), "( (Upper(D.NOME) like 'O''B%'))");
    const FiltroBusca data{"DATAE", "", TipoFiltro::Data, "DESPES.DATAE", Brancos::Manter, "99/99/9999"};
    // A day/month/year value becomes a month/day/year literal; an impossible date such as 31/02
    // throws Erro.
    EXPECT_EQ(condicaoDoFiltro(data, "31/01/2014"), "DESPES.DATAE = '01/31/2014'");
    EXPECT_THROW(condicaoDoFiltro(data, "31/02/2014"), Erro);
}

} // namespace
