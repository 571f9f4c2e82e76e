// The public works layouts on a fixture database: the intervention and its derived codes, the
// works of earlier years renumbered in the opening package, the follow-up of measurements (fields
// written as read), the technical responsibility and budget sheets, the commitments and actions
// of a work, and the layouts always sent empty. Whole lines, byte for byte.
#include "test_licitacoes_fixture.h"

#include <QFileInfo>

namespace {

// Adds two inspectors to the bidding data, one without CPF, and four law acts that the layouts
// below find by table name, code and starting year.
class LayoutsObras : public LayoutsLicitacao {
protected:
    void SetUp() override
    {
        LayoutsLicitacao::SetUp();
        // Acts 901 and 903 share the code '23' under CAD_LEISDIVERSAS and differ only in their
        // starting year, 2014 against 2013.
        base.executar(QStringLiteral(R"(
INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (1, 'ANA PAULA RIBEIRO', '714.602.380-01', 'PR-98765/D');
INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (2, 'CARLOS SEM CPF', NULL, 'PR-12345/D');
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (900, '1', 'CADOBRAMEDICAO', 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (901, '23', 'CAD_LEISDIVERSAS', 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (902, '2', 'PPA_CADASTRO', 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (903, '23', 'CAD_LEISDIVERSAS', 'N', 2013);
)"));
        // CdsLeiAto is reopened after the inserts and before any layout runs.
        DM().CdsLeiAto.reabrir();
    }

    // A work of the entity `empresa`, registered on `data` under the court's sequence code `seq`.
    void obra(int sequencial, const char *data, const char *dataini, int seq, const char *descricao, int empresa = 1)
    {
        // The year is the first four characters of `data`, e.g. "2014-03-10" gives 2014; a null
        // `dataini` is written as NULL, any other value quoted. The three-string arg fills %3, %4
        // and %5 in one pass.
        base.executar(QStringLiteral("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DESCRICAO, DATA, DATAINI, SEQ_ORDCRO, ANO) "
                                     "VALUES (%1, %2, '%3', '%4', %5, %6, %7)")
                          .arg(sequencial)
                          .arg(empresa)
                          .arg(QString::fromUtf8(descricao), QString::fromLatin1(data),
                               dataini ? QStringLiteral("'%1'").arg(QString::fromLatin1(dataini)) : QStringLiteral("NULL"))
                          .arg(seq)
                          .arg(QString::fromLatin1(data).left(4)));
    }

    // The extension registered in March (a construction, with its inspector) and the reform
    // registered in March with nothing filled in but its name.
    void obrasDeMarco()
    {
        obra(1, "2014-03-10", "2014-03-17", 3, "AMPLIAÇÃO DA UBS");
        obra(2, "2014-03-20", nullptr, 4, "REFORMA");
        // Registered in February, this work falls outside the March run and shows in no line
        // below.
        obra(3, "2014-02-10", "2014-02-17", 2, "FEVEREIRO");
        // This work of entity 2 shows in no line of these tests, not even through its measurement.
        obra(4, "2014-03-11", "2014-03-12", 1, "DA CÂMARA", 2);
        // Work 2 keeps no quantity, unit, value, term or start date, which the intervention line
        // writes as 00000.00, 0, zeros, 0000 and an empty field.
        base.executar(QStringLiteral(R"(
UPDATE CADOBRA SET QUANT = 180.5, UNIDADE = 'M2 - METRO QUADRADO', VALOR = 148500, PRAZO = 150, CATEGORIA = '4 - AMPLIAÇÃO',
  TIPO = '1| 02', REG_EXEC = '01 - EMPREITADA', CODBEM = 2, CODLEI_DIVERSAS = 23 WHERE SEQUENCIAL = 1;
UPDATE CADOBRA SET CATEGORIA = '1 - CONSTRUÇÃO', TIPO = '2| 05', REG_EXEC = 'EMPREITADA' WHERE SEQUENCIAL = 2;
INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, ART) VALUES (1, 1, 'PR-2014.003.118-7');
INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL, ART) VALUES (2, 2, NULL);
)"));
    }

    // True when the run wrote the layout's file, named after the layout with ".txt", in the
    // generator's folder.
    bool existe(const QString &layout) const
    {
        return QFileInfo::exists(gerador.pasta + layout + QStringLiteral(".txt"));
    }
};

// ---------------------------------------------------------------- the works of the month

TEST_F(LayoutsObras, IntervencaoComCodigosDerivadosEBem)
{
    // Works 1 and 2 carry SEQ_ORDCRO codes 3 and 4, which every line writes padded to four digits,
    // 0003 and 0004.
    obrasDeMarco();
    // TIPOOBRA keeps one character of the two; CLASSOBRA starts after the separator and its blank.
    EXPECT_EQ(gerar("Intervencao"),
              linhas({
                  "1001|0003|2014|1|3|AMPLIAÇÃO DA UBS|1|02|AMPLIAÇÃO DA UBS|00180.50|M2|0000000148500.00|2014-03-10|0150|"
                  "2014-03-17|1|",
                  "1001|0004|2014|1|2|REFORMA|2|05|REFORMA|00000.00|0|0000000000000.00|2014-03-20|0000||2|",
              }));
    // CODBEM 2 is padded to ten digits; work 2, without one, gets ten zeros.
    EXPECT_EQ(gerar("IntervencaoXBem"), linhas({"1001|0003|2014|0000000002|", "1001|0004|2014|0000000000|"}));
}

TEST_F(LayoutsObras, ResponsabilidadeEPlanilhas)
{
    obrasDeMarco();
    // Three contracts: one of 2013 and entity 2, one of the fiscal year, and one of 2012 whose
    // code has no "/"; the commitments tie work 1 twice to the 2013 contract and work 2 once to
    // each of the others.
    base.executar(QStringLiteral(R"(
INSERT INTO CONTRATOS (CODIGO, ANO, CONTRATONUM, ATAREGPRECO, EMPRESA) VALUES ('15/2013', 2013, '000015', 'S', 2);
INSERT INTO CONTRATOS (CODIGO, ANO, CONTRATONUM, ATAREGPRECO, EMPRESA) VALUES ('7/2014', 2014, '7', 'N', 1);
INSERT INTO CONTRATOS (CODIGO, ANO, CONTRATONUM, ATAREGPRECO, EMPRESA) VALUES ('SEMBARRA', 2012, '3', 'N', 1);
INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, ELEMENTO, CODOBRA, CONTRATO) VALUES (200, 1, '2014-03-11', 10, '51', 1, '15/2013');
INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, ELEMENTO, CODOBRA, CONTRATO) VALUES (201, 2, '2014-03-12', 10, '51', 1, '15/2013');
INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, ELEMENTO, CODOBRA, CONTRATO) VALUES (202, 3, '2014-03-13', 10, '51', 2, '7/2014');
INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, ELEMENTO, CODOBRA, CONTRATO) VALUES (203, 4, '2014-03-13', 10, '51', 2, 'SEMBARRA');
)"));
    // Punctuation is dropped from CPF and ART, e.g. '714.602.380-01' becomes 71460238001 and
    // 'PR-2014.003.118-7' becomes PR20140031187; work 2's inspector has neither, so both fields
    // stay empty.
    EXPECT_EQ(gerar("ResponsabilidadeTecnica"),
              linhas({"1001|0003|2014|2|71460238001|1|PR20140031187|5|", "1001|0004|2014|2||1||5|"}));
    // The whole-month check runs first: the inspector of the reform has no CPF.
    EXPECT_EQ(registradas(), std::vector<std::string>{"CPF do Responsável não informado no cadastro de fiscais de Obra."});
    // A registered message marks the row ComErros although the file was written.
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);

    // A regime that does not start with its number gives no kind of sheet.
    EXPECT_EQ(gerar("PlanilhaOrcamento"),
              linhas({
                  "1001|0003|2014|2|71460238001|901|0000000148500.00|2014-03-10|1|",
                  "1001|0004|2014|2|||0000000000000.00|2014-03-20||",
              }));
    // A contract of an earlier year goes by the number before "/" of its code (all of a code
    // without "/"); one of the fiscal year by its CONTRATONUM.
    EXPECT_EQ(ordenadas(gerar("PlanilhaExecucaoIndiretaContrato")),
              ordenadas({
                  "1001|0003|2014|2|71460238001|901|2|1|15|2013|1002|",
                  "1001|0004|2014|2|||1|1|7|2014|1001|",
                  "1001|0004|2014|2|||1|1|SEMBARRA|2012|1001|",
              }));
}

// Action 7 is of entity 1 and action 8 of entity 2, hence the codes 1001 and 1002; act 902 is the
// PPA_CADASTRO act of code '2', the law of both links; the link to work 3, registered in February,
// gives no line.
TEST_F(LayoutsObras, EmpenhosDeElemento51EAcoesDaObra)
{
    obrasDeMarco();
    // Of the six commitments of work 1, only those of element 51, of March, positive and on a
    // budget sheet or one of account 3211 make a line, namely 12 and 13; 14 (account 2188), 15
    // (element 52), 16 (negative) and 11 (February) do not.
    base.executar(QStringLiteral(R"(
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (301, 1, 'N', NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (302, 1, 'S', '32110101');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO) VALUES (303, 1, 'S', '21880101');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (300, 12, 301, '2014-03-05', 1000, '51', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (301, 13, 302, '2014-03-06', 500, '51', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (302, 14, 303, '2014-03-07', 500, '51', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (303, 15, 301, '2014-03-08', 500, '52', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (304, 16, 301, '2014-03-09', -100, '51', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, ELEMENTO, CODOBRA) VALUES (305, 11, 301, '2014-02-09', 100, '51', 1);
INSERT INTO PPA_ACOES (CODACAO, CODLEI, EMPRESA) VALUES (7, 2, 1);
INSERT INTO PPA_ACOES (CODACAO, CODLEI, EMPRESA) VALUES (8, 2, 2);
INSERT INTO PPA_ACOES (CODACAO, CODLEI, EMPRESA) VALUES (9, 3, 1);
INSERT INTO CADOBRA_ACOES (CODOBRA, CODACAO, CODLEI) VALUES (1, 7, 2);
INSERT INTO CADOBRA_ACOES (CODOBRA, CODACAO, CODLEI) VALUES (1, 8, 2);
INSERT INTO CADOBRA_ACOES (CODOBRA, CODACAO, CODLEI) VALUES (1, 9, 2);
INSERT INTO CADOBRA_ACOES (CODOBRA, CODACAO, CODLEI) VALUES (3, 7, 2);
)"));
    // A budget sheet, or an extra-budgetary one of account 3211.
    EXPECT_EQ(gerar("EmpenhoXIntervencao"),
              linhas({"1001|000000012|2014|1001|0003|2014|", "1001|000000013|2014|1001|0003|2014|"}));
    // Each action with its entity's code and the act of its PPA law (action 9 is of another law).
    EXPECT_EQ(gerar("AcaoXIntervencao"), linhas({"1001|1001|0007|902|0003|2014|", "1001|1002|0008|902|0003|2014|"}));
}

// ---------------------------------------------------------------- follow-up

TEST_F(LayoutsObras, MedicoesDoMesComCamposComoLidos)
{
    // Measurements 1 to 3 are of work 1 in March; 4 is of February and 5 of work 4, of entity 2,
    // and neither gives a line in any layout below.
    obrasDeMarco();
    // In the follow-up lines kind M gives 1 and P gives 2, and measurement 3, with no sequence, is
    // written 0000 and comes first; only measurement 1 has an inspector with a CPF.
    base.executar(QStringLiteral(R"(
INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED, SEQMEDOBRA, TIPOMED, PERCMED, OBS, NUMFISCAL1, TIPOPARALISACAO) VALUES (1, 1, '2014-03-05', 1, 'M', 35.5, 'PRIMEIRA', 1, NULL);
INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED, SEQMEDOBRA, TIPOMED, PERCMED, OBS, NUMFISCAL1, TIPOPARALISACAO) VALUES (2, 1, '2014-03-21', 2, 'P', NULL, NULL, 2, '2');
INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED, SEQMEDOBRA, TIPOMED, PERCMED, OBS, NUMFISCAL1, TIPOPARALISACAO) VALUES (3, 1, '2014-03-25', NULL, 'X', NULL, NULL, NULL, NULL);
INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED, SEQMEDOBRA, TIPOMED, PERCMED, OBS, NUMFISCAL1, TIPOPARALISACAO) VALUES (4, 1, '2014-02-25', 9, 'M', 10, NULL, 1, NULL);
INSERT INTO CADOBRAMEDICAO (NUMMED, NUMOBRA, DTMED, SEQMEDOBRA, TIPOMED, PERCMED, OBS, NUMFISCAL1, TIPOPARALISACAO) VALUES (5, 4, '2014-03-25', 1, 'M', 10, NULL, 1, NULL);
)"));
    // A kind that is none of M, P, C: 'NINF' cut to its first letter.
    EXPECT_EQ(gerar("Acompanhamento"), linhas({
                                           "1001|0003|2014|1|0000|2014-03-25|N|2|||",
                                           "1001|0003|2014|1|0001|2014-03-05|1|2|71460238001|PRIMEIRA|",
                                           "1001|0003|2014|1|0002|2014-03-21|2|2|||",
                                       }));
    // One message for measurement 2, whose inspector has no CPF, and one for measurement 3, which
    // has no inspector at all.
    EXPECT_EQ(registradas(), (std::vector<std::string>{"CPF do fiscal não informado.", "CPF do fiscal não informado."}));
    // Here an empty sequence stays an empty field and a null percentage is written 000.00, while
    // 35.5 becomes 035.50.
    EXPECT_EQ(gerar("Medicao"), linhas({
                                    "1001|0003|2014|1||3|000.00|",
                                    "1001|0003|2014|1|1|3|035.50|",
                                    "1001|0003|2014|1|2|3|000.00|",
                                }));
    // Only measurement 2 is of kind P, so only it makes a paralysis line, with its paralysis kind
    // '2'.
    EXPECT_EQ(gerar("Paralisacao"), linhas({"1001|0003|2014|1|2|2|"}));
    // Measurement 1 gets act 900, the CADOBRAMEDICAO act of code '1'; measurement 2 has no such
    // act and leaves the field empty, and measurement 3, without a sequence, makes no line.
    EXPECT_EQ(gerar("DocumentoAcompanhamento"), linhas({"1001|0003|2014|1|1|900|", "1001|0003|2014|1|2||"}));
}

// ---------------------------------------------------------------- works of earlier years

TEST_F(LayoutsObras, AberturaRenumeraObrasAnterioresPorAnoDeInicio)
{
    // Every work here but 30 starts with the placeholder code 99; work 30 is of the fiscal year
    // and work 40 of entity 2.
    obra(12, "2012-05-01", "2012-09-03", 99, "C");
    // The 2012 works end up numbered 1, 2, 3 for works 10, 11, 12, which is neither the order of
    // their start dates (10, 12, 11) nor of their registration dates (12, 10, 11).
    obra(10, "2012-06-01", "2012-02-01", 99, "A");
    obra(11, "2012-07-01", "2012-11-20", 99, "B");
    obra(21, "2013-01-10", "2013-08-01", 99, "E");
    obra(20, "2013-02-10", "2013-03-01", 99, "D");
    obra(30, "2014-01-10", "2014-01-15", 5, "DO ANO");
    obra(40, "2012-01-10", "2012-01-15", 99, "DA CÂMARA", 2);
    // Works 10, 11, 12 and 20 share court code 4101 and asset 2; work 21 alone has 4102, asset 4
    // and no earlier intervention number.
    base.executar(QStringLiteral(R"(
UPDATE CADOBRA SET COD_TCE = '4101', CODBEM = 2, INTERVENCAO_ANT = '017' WHERE SEQUENCIAL IN (10, 11, 12, 20);
UPDATE CADOBRA SET COD_TCE = '4102', CODBEM = 4 WHERE SEQUENCIAL = 21;
)"));
    // Reads SEQ_ORDCRO of every work in SEQUENCIAL order (10, 11, 12, 20, 21, 30, 40), joined by
    // spaces.
    const auto codigos = [&] {
        auto cds = ClientDataSet::consultar(base.conexao(), QStringLiteral("SELECT SEQ_ORDCRO FROM CADOBRA ORDER BY SEQUENCIAL"));
        QStringList r;
        for (cds.primeiro(); !cds.eof(); cds.proximo())
            r << cds.campo(0).comoTexto();
        return r.join(QLatin1Char(' '));
    };

    // Outside the opening package neither layout has a file, and nothing is renumbered.
    gerar("AssociacaoLocalidadeAnterior");
    gerar("AssociacaoIntervencaoAnterior");
    EXPECT_FALSE(existe(QStringLiteral("AssociacaoLocalidadeAnterior")));
    EXPECT_FALSE(existe(QStringLiteral("AssociacaoIntervencaoAnterior")));
    // Still the inserted codes: 99 everywhere but work 30's 5.
    EXPECT_EQ(codigos(), QStringLiteral("99 99 99 99 99 5 99"));

    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    // The four works with code 4101 and asset 2 give a single line.
    EXPECT_EQ(gerar("AssociacaoLocalidadeAnterior"), linhas({"1001|4101|0000000002|", "1001|4102|0000000004|"}));
    for (int vez = 0; vez < 2; ++vez) {  // the same codes again on a second run
        EXPECT_EQ(gerar("AssociacaoIntervencaoAnterior"), linhas({
                                                              "1001|4101|017|1|2012|",
                                                              "1001|4101|017|2|2012|",
                                                              "1001|4101|017|3|2012|",
                                                              "1001|4101|017|1|2013|",
                                                              "1001|4102||2|2013|",
                                                          }));
        // Works starting in 2012 get 1, 2, 3, those of 2013 start again at 1, and work 30 of the
        // fiscal year and work 40 of entity 2 keep 5 and 99.
        EXPECT_EQ(codigos(), QStringLiteral("1 2 3 1 2 5 99"));
    }
    // One message per run, each for work 21, which lacks INTERVENCAO_ANT and leaves that field
    // empty.
    EXPECT_EQ(registradas(), (std::vector<std::string>{"Número da intervenção da obra anterior a 2013 não informado.",
                                                       "Número da intervenção da obra anterior a 2013 não informado."}));
}

// ---------------------------------------------------------------- always empty

TEST_F(LayoutsObras, LayoutsSempreVazios)
{
    // Works are present, yet each of these layouts gives an empty byte array and a row marked
    // SemRegistros.
    obrasDeMarco();
    for (const char *layout : {"MatriculaINSS", "CancelamentoMatriculaINSS", "CNDObra", "PlanilhaExecucaoIndiretaAditivo",
                               "ExecucaoIndiretaContrato", "ExecucaoIndiretaAditivo"}) {
        EXPECT_EQ(gerar(QString::fromLatin1(layout)), QByteArray()) << layout;
        EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros) << layout;
    }
}

// ---------------------------------------------------------------- the demo municipality

using ObrasDaDemonstracao = LayoutsDaDemonstracao;

TEST_F(ObrasDaDemonstracao, MarcoJaneiroEAberturaEscrevemCadaLayout)
{
    const QStringList vazios{QStringLiteral("MatriculaINSS"), QStringLiteral("CancelamentoMatriculaINSS"),
                             QStringLiteral("CNDObra"), QStringLiteral("PlanilhaExecucaoIndiretaAditivo"),
                             QStringLiteral("ExecucaoIndiretaContrato"), QStringLiteral("ExecucaoIndiretaAditivo")};
    const QStringList deJaneiro{QStringLiteral("EmpenhoXIntervencao"), QStringLiteral("PlanilhaExecucaoIndiretaContrato")};
    const QStringList daAbertura{QStringLiteral("AssociacaoLocalidadeAnterior"),
                                 QStringLiteral("AssociacaoIntervencaoAnterior")};
    // tamanhos gives each layout's file size, -1 for a layout that wrote no file; the opening
    // layouts write none outside the opening package, and the two January layouts are empty in the
    // default month.
    for (const auto &[layout, tamanho] : tamanhos(GERA_OBRAS())) {
        if (daAbertura.contains(layout))
            EXPECT_EQ(tamanho, -1) << layout.toStdString();
        else if (vazios.contains(layout) || deJaneiro.contains(layout))
            EXPECT_EQ(tamanho, 0) << layout.toStdString();
        else
            EXPECT_GT(tamanho, 0) << layout.toStdString();
    }
    // The month is set as a quoted literal, as the other tests give it.
    gerador.valores.mes = QStringLiteral("'01'");
    for (const QString &layout : deJaneiro)
        EXPECT_GT(tamanhos(GERA_OBRAS())[layout], 0) << layout.toStdString();
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    for (const QString &layout : daAbertura)
        EXPECT_GT(tamanhos(GERA_OBRAS())[layout], 0) << layout.toStdString();
    // In the demo the renumbering gives 1 to a work of 2012 under 4102 and 1 to a work of 2013
    // under 4101.
    EXPECT_EQ(gerar("AssociacaoIntervencaoAnterior"), linhas({"1001|4102|017|1|2012|", "1001|4101|004|1|2013|"}));
}

} // namespace
