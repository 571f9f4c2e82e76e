// The asset layouts on a fixture database: the registry with its court codes and the grouping
// check, the layouts that exist from fiscal year 2015 only, the opening balances, the movements
// and their operation codes, the commitments of the assets, the vehicles of January, and the
// other asset layouts of a 2015 month. Whole lines, byte for byte.
#include "data/dataset/ClientDataSet.h"
#include "test_licitacoes_fixture.h"

#include <QFileInfo>

namespace {

// Adds three asset kinds with court codes 309, 684 and 900, two departments, three sectors of
// entities 1 and 2 of which only sector 1 has a CPF, four movement kinds and one write-off reason
// with court code '5'.
class LayoutsPatrimonio : public LayoutsLicitacao {
protected:
    void SetUp() override
    {
        LayoutsLicitacao::SetUp();
        base.executar(QStringLiteral(R"(
INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (1, 'VEÍCULOS E MÁQUINAS', 309);
INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (2, 'EDIFÍCIOS', 684);
INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (3, 'PROGRAMAS', 900);
INSERT INTO PT_CADPATD (CODIGO_DES, ORGAO_DES, UNIDADE_DES, EMPRESA_DES) VALUES (1, '02', '001', 1);
INSERT INTO PT_CADPATD (CODIGO_DES, ORGAO_DES, UNIDADE_DES, EMPRESA_DES) VALUES (2, '01', '001', 2);
INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, CPF_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 'TESOURARIA', '111.444.777-35', 1, 1);
INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, CPF_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (2, 'PÁTIO', NULL, 1, 1);
INSERT INTO PT_CADPATS (CODIGO_SET, NOSET_SET, CPF_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (3, 'PLENÁRIO', NULL, 2, 2);
INSERT INTO PT_TIPOMOV (CODIGO_TMV, DESCRICAO_TMV) VALUES ('A', 'INCORPORAÇÃO');
INSERT INTO PT_TIPOMOV (CODIGO_TMV, DESCRICAO_TMV) VALUES ('T', 'TRANSFERÊNCIA');
INSERT INTO PT_TIPOMOV (CODIGO_TMV, DESCRICAO_TMV) VALUES ('R', 'REAVALIAÇÃO');
INSERT INTO PT_TIPOMOV (CODIGO_TMV, DESCRICAO_TMV) VALUES ('B', 'BAIXA');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 'INSERVÍVEL - LEILÃO', '5');
)"));
    }

    // An asset of the executive, in sector 1 unless said otherwise.
    void bem(int codigo, const char *seqTce, const char *datae, const char *conta, int tipo, const char *descricao,
             const char *origem = "C", int empresa = 1)
    {
        // Every asset goes to sector 1 with ENVIATCE_PAT 'S'; a null seqTce is written NULL, any
        // other quoted. The three-string arg fills %3 to %5 and the two-string one %7 and %8.
        base.executar(QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, DISCR_PAT, DATAE_PAT, CODIGO_CPL_PAT, "
                                     "CODIGO_TIP_PAT, ORIG_PAT, SEQ_TCE, CODIGO_SET_ATU_PAT, ENVIATCE_PAT) "
                                     "VALUES (%1, %2, '%3', '%4', '%5', %6, '%7', %8, 1, 'S')")
                          .arg(codigo)
                          .arg(empresa)
                          .arg(QString::fromUtf8(descricao), QString::fromLatin1(datae), QString::fromLatin1(conta))
                          .arg(tipo)
                          .arg(QString::fromLatin1(origem),
                               seqTce ? QStringLiteral("'%1'").arg(QString::fromLatin1(seqTce)) : QStringLiteral("NULL")));
    }

    // A movement of the asset, with the number the chronological update gave it.
    void movimento(int codigo, int bem, const char *tipo, const char *data, const char *valor, int seq,
                   const char *extra = "", int empresa = 1)
    {
        // SEQ_ORDCRO takes `seq`, the number that MovimentacaoBem and the commitment layouts show.
        base.executar(QStringLiteral("INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, EMPRESA_MOV, TIPO_MOV, DATA_MOV, "
                                     "VALOR_MOV, SEQ_ORDCRO) VALUES (%1, %2, %3, '%4', '%5', %6, %7)")
                          .arg(codigo)
                          .arg(bem)
                          .arg(empresa)
                          .arg(QString::fromLatin1(tipo), QString::fromLatin1(data), QString::fromLatin1(valor))
                          .arg(seq));
        // Only a non-empty extra, tested by its first character, runs a second statement setting
        // the given columns on the movement just inserted.
        if (*extra)
            base.executar(QStringLiteral("UPDATE PT_MOVBEM SET %1 WHERE CODIGO_MOV = %2").arg(QString::fromLatin1(extra)).arg(codigo));
    }

    // Mexer takes the fiscal year and mes a quoted month such as "'03'".
    void anoFiscal(const char *ano, const char *mes = "'03'")
    {
        gerador.valores.Mexer = QString::fromLatin1(ano);
        gerador.valores.mes = QString::fromLatin1(mes);
    }

    // Path of the layout's file in the generator's folder.
    QString arquivo(const QString &layout) const { return gerador.pasta + layout + QStringLiteral(".txt"); }
};

// ---------------------------------------------------------------- Bem

// The court's grouping table in the TABDEF folder, with the combinations given.
void gravarAgrupamentos(const QString &pasta, std::initializer_list<Valores> combinacoes)
{
    // Builds a data set of four integer columns, one row per combination in the order natureza,
    // categoria, detalhamento, utilização, and saves it as XML at TABDEF/PR_TipoAgrupamentoBem.XML
    // under the given folder.
    ClientDataSet tabela;
    std::vector<DefinicaoCampo> campos;
    for (const char *nome : {"idTipoNaturezaBem", "idTipoCategoriaBem", "idTipoDetalhamentoBem", "idTipoUtilizacaoBem"})
        campos.push_back({QString::fromLatin1(nome), TipoCampo::Inteiro});
    tabela.criar(campos);
    for (const Valores &c : combinacoes)
        tabela.acrescentarLinha(c);
    tabela.salvarXml(pasta + QStringLiteral("TABDEF/PR_TipoAgrupamentoBem.XML"));
}

TEST_F(LayoutsPatrimonio, BemComCodigosDoTribunalEAgrupamento)
{
    // Each line of Bem carries the origin (C as 1, O as 2), then natureza, categoria, the kind's
    // court code as detalhamento (309, 684, 900) and utilização.
    bem(1, "8-2210", "2014-03-20", "1231101030000000000", 1, "CAMINHONETE");
    bem(2, "20-0001", "2014-03-02", "1232101030000000000", 2, "PRÉDIO DA ESCOLA", "O");
    // With no court sequence, the code is built from group 30 and tag '77' as "30-77".
    bem(3, nullptr, "2014-03-25", "1241100000000000000", 3, "SISTEMA DE GESTÃO");  // code given by the run
    bem(4, "1-0004", "2013-11-10", "1231101020000000000", 1, "MESA");                // earlier year
    bem(5, "9-0005", "2014-03-11", "1231101030000000000", 1, "CADEIRA", "C", 2);     // the chamber's
    base.executar(QStringLiteral("UPDATE PT_CADPAT SET CODIGO_GRU_PAT = 30, CHAPA_PAT = '77' WHERE CODIGO_PAT = 3"));
    // Asset 3's combination 3, 42, 900, 1 is none of these three, which gives the message below.
    gravarAgrupamentos(base.pasta(), {{2, 40, 684, 3}, {1, 4, 309, 1}, {1, 3, 309, 1}});

    // Lines follow the code as text: "20-0001", "30-77", "8-2210"; asset 4 of 2013 and asset 5 of
    // entity 2 are absent.
    EXPECT_EQ(gerar("Bem"), linhas({
                                "1001|20-0001|PRÉDIO DA ESCOLA|2|2|40|684|3|2014-03-02|",
                                "1001|30-77|SISTEMA DE GESTÃO|1|3|42|900|1|2014-03-25|",
                                "1001|8-2210|CAMINHONETE|1|1|4|309|1|2014-03-20|",
                            }));
    EXPECT_EQ(registradas(), std::vector<std::string>{
                                 "A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, idTipoDetalhamentoBem e "
                                 "idTipoUtilizacaoBem) \rdeclarada na linha 2 da tabela (Bem) não pode ser diferente das "
                                 "possibilidades existentes na tabela (TipoAgrupamentoBem).\rNatureza: 3 Categoria: 42 "
                                 "Detalhamento: 900 Utilização: 1 Conta PCASP: 1241100000000000000"});

    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    // In the opening package only asset 4, acquired in 2013, is sent; its combination 1, 3, 309, 1
    // is one of the three written above.
    EXPECT_EQ(gerar("Bem"), linhas({"1001|1-0004|MESA|1|1|3|309|1|2013-11-10|"}));
}

// ---------------------------------------------------------------- the 2015 rule

TEST_F(LayoutsPatrimonio, Antes2015SoBemEVeiculoTemArquivo)
{
    // Bem and VeiculoEquipamento have a file in both years; the other layouts only in 2015.
    const QStringList todoAno{QStringLiteral("Bem"), QStringLiteral("VeiculoEquipamento")};
    const QStringList vazios{QStringLiteral("BemCisaoFusao"),     QStringLiteral("CoordenadaGeografica"),
                             QStringLiteral("EstornoMovimentacaoBem"), QStringLiteral("InventarioBem"),
                             QStringLiteral("LocalizacaoImovel"), QStringLiteral("TerrenoXEdificacao")};
    for (const char *ano : {"2014", "2015"}) {
        SCOPED_TRACE(ano);
        // The folder is emptied first, so that any file found belongs to the year being run.
        QDir(gerador.pasta).removeRecursively();
        QDir().mkpath(gerador.pasta);
        anoFiscal(ano);
        const int linhasAntes = gerador.lstArqs.quantidade();
        // Each writer of the routine is called directly with the generator, and its file is looked
        // up right after.
        for (const EntradaRotina &e : GERA_PATRIMONIO().escritores) {
            ASSERT_NE(e.escritor, nullptr) << e.layout.toStdString();
            e.escritor(gerador);
            const QFileInfo f(arquivo(e.layout));
            EXPECT_EQ(f.exists(), QString::fromLatin1(ano) == "2015" || todoAno.contains(e.layout))
                << e.layout.toStdString();
            // These six layouts, even when their file exists, must leave it empty.
            if (f.exists() && vazios.contains(e.layout))
                EXPECT_EQ(f.size(), 0) << e.layout.toStdString();
        }
        const int esperadas = QString::fromLatin1(ano) == "2015" ? int(GERA_PATRIMONIO().escritores.size()) : 2;
        // Each file written adds one row to the list: 2 in 2014, one per writer in 2015.
        EXPECT_EQ(gerador.lstArqs.quantidade() - linhasAntes, esperadas);
    }
}

// ---------------------------------------------------------------- SaldoAnteriorBem

TEST_F(LayoutsPatrimonio, SaldoAnteriorSomaMovimentosAntesDoAnoEMesDoPacote)
{
    // Asset 10: 50000.00 incorporated in 2013 and −1501.25 revalued on 2014-12-31 add up to
    // 48498.75, and the 999.00 of January 2015 is left out; asset 11, acquired in 2015, has no
    // line, and asset 12, with no movement, has a zero balance.
    anoFiscal("2015");
    bem(10, "8-0031", "2013-05-10", "1231101030000000000", 1, "MOTONIVELADORA");
    bem(11, "8-0099", "2015-02-01", "1231101030000000000", 1, "TRATOR");  // acquired in the fiscal year
    bem(12, "12-0001", "2012-01-01", "1232101030000000000", 2, "PRÉDIO");  // no movement
    movimento(1, 10, "A", "2013-05-10", "50000.00", 1);
    movimento(2, 10, "R", "2014-12-31", "-1501.25", 2);
    movimento(3, 10, "R", "2015-01-10", "999.00", 3);  // in the fiscal year
    movimento(4, 11, "A", "2015-02-01", "80000.00", 4);

    // Lines follow the code as text, and the third field is 01 in the monthly package but 00 in
    // the opening one. Account 1231101030000000000 is written 1|2|3|1|1|01|03|00|00|00|00|00: five
    // single digits, then seven pairs.
    EXPECT_EQ(gerar("SaldoAnteriorBem"),
              linhas({
                  "1001|12-0001|01|2015|1|2|3|2|1|01|03|00|00|00|00|00|2015|0000000000000.00|",
                  "1001|8-0031|01|2015|1|2|3|1|1|01|03|00|00|00|00|00|2015|0000000048498.75|",
              }));
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    EXPECT_EQ(gerar("SaldoAnteriorBem"),
              linhas({
                  "1001|12-0001|00|2015|1|2|3|2|1|01|03|00|00|00|00|00|2015|0000000000000.00|",
                  "1001|8-0031|00|2015|1|2|3|1|1|01|03|00|00|00|00|00|2015|0000000048498.75|",
              }));
}

// ---------------------------------------------------------------- MovimentacaoBem

TEST_F(LayoutsPatrimonio, MovimentacaoComOperacaoDoTribunalENumeroDaSequencia)
{
    // Process 30 of 2015 is written as 30/2015 on the incorporation that names it, and as empty
    // fields on every other movement.
    anoFiscal("2015");
    processo(30, "2015-02-10", "PREGÃO PRESENCIAL");
    bem(20, "8-2210", "2015-03-02", "1231101030000000000", 1, "CAMINHONETE");
    bem(21, "9-0001", "2015-03-02", "1231101030000000000", 1, "NÃO ENVIADO");
    base.executar(QStringLiteral("UPDATE PT_CADPAT SET ENVIATCE_PAT = 'N' WHERE CODIGO_PAT = 21"));
    // Operation codes traced below: incorporation 2, transfer with INCORPORA_MOV 'S' 10 and 'N'
    // 11, negative revaluation 24, positive 23, write-off 5; values go without sign, e.g. −1234.56
    // as 0000000001234.56.
    movimento(1, 20, "A", "2015-03-02", "68000.00", 11, "NUMLIC_MOV = 30");
    movimento(2, 20, "T", "2015-03-05", "0", 12, "INCORPORA_MOV = 'S'");
    movimento(3, 20, "T", "2015-03-06", "0", 13, "INCORPORA_MOV = 'N'");
    movimento(4, 20, "R", "2015-03-10", "-1234.56", 14);
    movimento(5, 20, "R", "2015-03-11", "500.00", 15);
    movimento(6, 20, "B", "2015-03-31", "-67265.44", 16, "CODIGO_BAI_MOV = 1");
    movimento(7, 21, "A", "2015-03-02", "10.00", 17);   // asset not sent to the court
    movimento(8, 20, "R", "2015-02-28", "10.00", 10);   // another month

    // Each line ends with the asset's account in twelve fields and the fiscal year.
    QByteArray esperado;
    // The expected bytes are Latin-1 with each line ending in \r\n, the form gerar returns.
    for (const char *inicio : {
             "1001|11|2015|8-2210|2|2015-03-02|INCORPORAÇÃO|0000000068000.00|N|       |S|30/2015|6|2015|",
             "1001|12|2015|8-2210|10|2015-03-05|TRANSFERÊNCIA|0000000000000.00|N|       |N|||0000|",
             "1001|13|2015|8-2210|11|2015-03-06|TRANSFERÊNCIA|0000000000000.00|N|       |N|||0000|",
             "1001|14|2015|8-2210|24|2015-03-10|REAVALIAÇÃO|0000000001234.56|N|       |N|||0000|",
             "1001|15|2015|8-2210|23|2015-03-11|REAVALIAÇÃO|0000000000500.00|N|       |N|||0000|",
             "1001|16|2015|8-2210|5|2015-03-31|BAIXA|0000000067265.44|N|       |N|||0000|",
         })
        esperado += QString::fromUtf8(inicio).toLatin1() + "1|2|3|1|1|01|03|00|00|00|00|00|2015|\r\n";
    EXPECT_EQ(gerar("MovimentacaoBem"), esperado);
}

// ---------------------------------------------------------------- commitments of the assets

TEST_F(LayoutsPatrimonio, EmpenhosEEstornosDosBens)
{
    anoFiscal("2015");
    bem(20, "8-2210", "2015-03-02", "1231101030000000000", 1, "CAMINHONETE");
    bem(22, "7-0001", "2015-03-02", "1231101030000000000", 1, "MATERIAL");      // commitment of element 30
    bem(23, "7-0002", "2014-12-20", "1231101030000000000", 1, "IMPRESSORA");    // link without year
    bem(24, "7-0003", "2015-03-04", "1231101030000000000", 1, "MICROFONE", "C", 2);  // the chamber's
    // Asset 22's link to commitment 103, of element 30, makes no line; asset 23's link has no
    // year, and its line shows 2014, the year of commitment 7's date; commitment 102 annuls part
    // of 100 through PKEMPA.
    base.executar(QStringLiteral(R"(
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, ELEMENTO) VALUES (100, NULL, 45, '2015-03-01', 68000.00, '52');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, ELEMENTO) VALUES (101, NULL, 7, '2014-12-15', 900.00, '61');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, ELEMENTO) VALUES (103, NULL, 50, '2015-03-01', 80.00, '30');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, ELEMENTO) VALUES (104, NULL, 8, '2015-03-03', 700.00, '52');
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, ELEMENTO, PRODU) VALUES (102, 100, 46, '2015-03-20', -2000.00, '52', 'ANULAÇÃO PARCIAL');
INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE, ANOEMP_PTE, SEQ_EMPENHOEST) VALUES (1, 20, 100, 45, 2015, 3);
INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (2, 22, 103, 50, 2015);
INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (3, 23, 101, 7, NULL);
INSERT INTO PT_CADPAT_EMPEN (CODIGO_PTE, CODIGO_PAT_PTE, PKEMP_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (4, 24, 104, 8, 2015);
)"));
    // The first number of each line is the SEQ_ORDCRO of the asset's movement, padded to fifteen
    // digits: 1, 9 and 10.
    movimento(1, 20, "A", "2015-03-02", "68000.00", 1);
    movimento(2, 22, "A", "2015-03-02", "80.00", 2);
    movimento(3, 23, "A", "2015-03-03", "900.00", 9);
    movimento(4, 24, "A", "2015-03-04", "700.00", 10, "", 2);

    // Every entity's assets, each with its own entity's code.
    EXPECT_EQ(gerar("EmpenhoBemPatrimonial"), linhas({
                                                  "1001|000000000000001|2015|000000045|2015|0001001|",
                                                  "1001|000000000000009|2015|000000007|2014|0001001|",
                                                  "1001|000000000000010|2015|000000008|2015|0001002|",
                                              }));
    // The reversal carries the link's SEQ_EMPENHOEST 3, movement 1 and commitment 45 of the
    // annulled commitment 100, then its date, its value without sign and PRODU.
    EXPECT_EQ(gerar("EstornoEmpenhoBemPatrimonial"),
              linhas({"1001|000000000000003|2015|000000000000001|2015|000000045|2015|0001001|2015-03-20|"
                      "0000000002000.00|ANULAÇÃO PARCIAL|"}));
}

// ---------------------------------------------------------------- VeiculoEquipamento

TEST_F(LayoutsPatrimonio, VeiculosDoMesEJaneiroComOsDeAnosAnteriores)
{
    // Asset 1 is acquired in March 2014, asset 4 in 2011 and asset 6 in January 2014.
    bem(1, "8-2210", "2014-03-20", "1231101030000000000", 1, "CAMINHONETE");
    bem(4, "8-0031", "2011-05-10", "1231101030000000000", 1, "MOTONIVELADORA");
    bem(6, "8-0100", "2014-01-15", "1231101030000000000", 1, "ROLO COMPACTADOR");
    base.executar(QStringLiteral(R"(
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, ANO, RENAVAM, MODELO, FIPE_CODMODELO, COMBUSTIVEL) VALUES ('AVQ-2014', 1, 2014, '01012345678', 'STRADA', '001234-5', 'G');
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, ANO, RENAVAM, MODELO, FIPE_CODMODELO, COMBUSTIVEL) VALUES ('AJK-1140', 4, 2011, '00398765432', '140', '512003-1', 'D');
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, ANO, RENAVAM, MODELO, FIPE_CODMODELO, COMBUSTIVEL) VALUES ('ROL-0001', 6, 2014, '00011122233', 'CA25', NULL, 'X');
)"));
    // The default run sends only asset 1's vehicle, with fuel G written as 1.
    EXPECT_EQ(gerar("VeiculoEquipamento"), linhas({"1001|8-2210|2014|1|1|001234-5|AVQ-2014|01012345678|"}));
    EXPECT_EQ(registradas(), std::vector<std::string>{});

    // In January the vehicles of earlier years' assets and of January's come as well: fuel D as 3,
    // X as 99999, and the null FIPE code as an empty field with one message.
    anoFiscal("2014", "'01'");
    EXPECT_EQ(gerar("VeiculoEquipamento"), linhas({
                                               "1001|8-0031|2011|1|3|512003-1|AJK-1140|00398765432|",
                                               "1001|8-0100|2014|1|99999||ROL-0001|00011122233|",
                                           }));
    EXPECT_EQ(registradas(), std::vector<std::string>{"Código FIPE do veículo não foi informado."});
}

// ---------------------------------------------------------------- the other layouts of a 2015 month

class PatrimonioDeMarco2015 : public LayoutsPatrimonio {
protected:
    void SetUp() override
    {
        LayoutsPatrimonio::SetUp();
        anoFiscal("2015");
        // Assets 30 to 33 are of March 2015; asset 31 belongs to third parties (origin O, supplier
        // 1) and asset 32 is a building with area, unit M2, registry and registry date.
        bem(30, "5-1001", "2015-03-13", "1231101080000000000", 1, "ROÇADEIRA");
        bem(31, "40-0001", "2015-03-14", "1231101050000000000", 1, "COPIADORA EM COMODATO", "O");
        bem(32, "20-0001", "2015-03-02", "1232101030000000000", 2, "PRÉDIO DA ESCOLA");
        bem(33, "60-0002", "2015-03-20", "1232105990000000000", 3, "TERRENO");  // detail that is no real estate
        base.executar(QStringLiteral(R"(
UPDATE PT_CADPAT SET CODIGO_GRU_PAT = 5, CHAPA_PAT = '1001' WHERE CODIGO_PAT = 30;
UPDATE PT_CADPAT SET CODIGO_GRU_PAT = 40, CHAPA_PAT = '0001', CODIGO_FOR_PAT = 1 WHERE CODIGO_PAT = 31;
UPDATE PT_CADPAT SET CODIGO_GRU_PAT = 20, CHAPA_PAT = '0001', AREATOT_PAT = 1250.5, TPMED_PAT = 'M2',
  NREGIS_PAT = 'MAT-12345', DATAREG_PAT = '2015-03-01', CODIGO_CAR_PAT = 3 WHERE CODIGO_PAT = 32;
UPDATE PT_CADPAT SET CODIGO_GRU_PAT = 60, CHAPA_PAT = '0002' WHERE CODIGO_PAT = 33;
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('M2', 'METRO QUADRADO', '8');
)"));
        // Movement 1 places asset 30 in sector 1; movement 2 writes off asset 31 from sector 2
        // with reason 1.
        movimento(1, 30, "A", "2015-03-13", "900.00", 1, "CODIGO_SET_MOV = 1");
        movimento(2, 31, "B", "2015-03-31", "0", 2, "CODIGO_SET_MOV = 2, CODIGO_BAI_MOV = 1");
    }
};

// PropriedadeBemTerceiro pads asset 31 to ten digits; MedidaImovel sends unit M2 as its TCEMT_COD
// 8 and area 1250.5 as 001250.500; the two sector layouts take only entity 1's sectors, with
// department 1's organ 02 and unit 001.
TEST_F(PatrimonioDeMarco2015, CadaLayoutDoMes)
{
    // Each case pairs a layout with its expected lines already sorted, compared against the output
    // sorted the same way.
    const struct {
        const char *layout;
        QByteArrayList linhas;
    } casos[] = {
        // The group with zeros on the left up to three digits, then the tag; own assets only.
        {"TombamentoBem", ordenadas({"1001|20-0001|2015-03-02|0200001|", "1001|5-1001|2015-03-13|0051001|",
                                     "1001|60-0002|2015-03-20|0600002|"})},
        {"PropriedadeBemTerceiro", ordenadas({"1001|40-0001|0000000031|2015-03-14|99|4|3|12345678000195|"})},
        {"BaixaPropriedadeBemTerceiro", ordenadas({"1001|40-0001|2015-03-31|INSERVÍVEL - LEILÃO|"})},
        {"MedidaImovel", ordenadas({"1001|20-0001|2015-03-02|8|001250.500|"})},
        {"ImovelXMatricula", ordenadas({"1001|20-0001|MAT-12345|1|2015-03-01|3|34567891000184|"})},
        {"SetorBemPatrimonial", ordenadas({"1001|1|TESOURARIA|", "1001|2|PÁTIO|"})},
        {"VinculacaoSetor", ordenadas({"1001|1|2015|02|001|", "1001|2|2015|02|001|"})},
        {"LocalizacaoBemMovel", ordenadas({"1001|40-0001|2|2|2015-03-31||", "1001|5-1001|1|1|2015-03-13|11144477735|"})},
    };
    // LocalizacaoBemMovel writes sector 1's CPF without punctuation and leaves sector 2's field
    // empty.
    for (const auto &c : casos)
        EXPECT_EQ(ordenadas(gerar(QString::fromLatin1(c.layout))), c.linhas) << c.layout;
    // The sector of the write-off has no responsible.
    EXPECT_EQ(registradas(), std::vector<std::string>{"CPF do responsável não informado no cadastro de setor do bem."});
}

TEST_F(PatrimonioDeMarco2015, UnidadeDeMedidaSemCodigoUnicoEnviaDois)
{
    // HA has no row in CADUNIMEDIDA, and the unit code then sent is 2.
    base.executar(QStringLiteral("UPDATE PT_CADPAT SET TPMED_PAT = 'HA' WHERE CODIGO_PAT = 32"));
    EXPECT_EQ(gerar("MedidaImovel"), linhas({"1001|20-0001|2015-03-02|2|001250.500|"}));
}

// ---------------------------------------------------------------- the demo municipality

using PatrimonioDaDemonstracao = LayoutsDaDemonstracao;

// In the demo's default month only Bem and VeiculoEquipamento write files, each non-empty.
TEST_F(PatrimonioDaDemonstracao, MarcoDoExecutivoEnviaBensEVeiculos)
{
    for (const auto &[layout, tamanho] : tamanhos(GERA_PATRIMONIO())) {
        if (layout == QLatin1String("Bem") || layout == QLatin1String("VeiculoEquipamento"))
            EXPECT_GT(tamanho, 0) << layout.toStdString();
        else
            EXPECT_EQ(tamanho, -1) << layout.toStdString();  // from 2015 only
    }
    // Every asset's combination is in the court's grouping table the demo installs.
    EXPECT_EQ(registradas(), std::vector<std::string>{});
    // Both demo assets' combinations are found in the table, as the empty message list above
    // shows.
    EXPECT_EQ(gerar("Bem"), linhas({
                                "1001|5-1001|ROÇADEIRA A GASOLINA 52CC COM LÂMINA E FIO|1|1|16|523|1|2014-03-13|",
                                "1001|8-2210|CAMINHONETE CABINE DUPLA 1.4 FLEX|1|1|4|309|1|2014-03-20|",
                            }));
    EXPECT_EQ(gerar("VeiculoEquipamento"), linhas({"1001|8-2210|2014|1|26|001234-5|AVQ-2014|01012345678|"}));
}

} // namespace
