// The bidder and result layouts of procurement on a fixture database: the bidders of the last
// session, the invited suppliers, the situation of each participant (pregão apart), the
// partners, the proposals, the winners with the lot check, and the certificates. Whole lines,
// byte for byte.
#include "test_licitacoes_fixture.h"

#include <algorithm>

namespace {

// An invitation of March with two sessions: in the last one supplier 1 is admitted, 2
// disqualified, 3 not taking part and 4 (no known person type) admitted; supplier 1 alone was in
// the first. Process 9, a works tender of February, is in the resend list.
class Licitantes : public LayoutsLicitacao {
protected:
    void SetUp() override
    {
        LayoutsLicitacao::SetUp();
        processo(100, "2014-03-10", "MAT / SERV - CONVITE");
        processo(9, "2014-02-12", "OBRA TOMADA DE PREÇOS", "3", "03");
        processo(101, "2014-02-13", "MAT / SERV - CONVITE");
        base.executar(QStringLiteral(R"(
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (100, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (100, 2);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (9, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (101, 1);
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (100, 1, 1, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (100, 1, 2, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (100, 2, 2, 'I');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (100, 3, 2, 'N');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (100, 4, 2, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (9, 1, 1, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (9, 3, 1, 'N');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (101, 1, 1, 'A');
)"));
    }
};

TEST_F(Licitantes, ParticipantesDaUltimaSessaoQueParticipam)
{
    // The list clause repeats the status condition: the listed process sends supplier 1 only.
    EXPECT_EQ(ordenadas(gerar("ParticipanteLicitacao")),
              ordenadas({
                  "1001|100/2014|2014|1|3|12345678000195|",
                  "1001|100/2014|2014|1|2|32165498791|",
                  "1001|100/2014|2014|1||45678912000155|",
                  "1001|9/2014|2014|2|3|12345678000195|",
              }));
}

TEST_F(Licitantes, ConvidadosSoDeConvites)
{
    EXPECT_EQ(ordenadas(gerar("ConvidadoLicitacao")),
              ordenadas({
                  "1001|100/2014|2014|1|3|12345678000195|2014-03-10|",
                  "1001|100/2014|2014|1|2|32165498791|2014-03-10|",
                  "1001|100/2014|2014|1|3|34567891000184|2014-03-10|",
                  "1001|100/2014|2014|1||45678912000155|2014-03-10|",
              }));
}

TEST_F(Licitantes, SociosDistintosDaPropriaEmpresaPorNome)
{
    base.executar(QStringLiteral(R"(
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (5, 'ANTÔNIO SÓCIO', '456.123.789-55', 2);
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, CARGOSOCIO, TIPOREGISTRO, DT_JUNTACOMER, NUMREGISTRO) VALUES (1, 3, 5, 2, '2011-02-03', '4120');
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, CARGOSOCIO, TIPOREGISTRO, DT_JUNTACOMER, NUMREGISTRO) VALUES (1, 1, 1, 1, '2010-05-12', '41200123456');
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, CARGOSOCIO, TIPOREGISTRO, DT_JUNTACOMER, NUMREGISTRO) VALUES (1, 5, 1, 1, '2010-05-12', '41200123456');
INSERT INTO DESFOR_SOCIOS (CODIF, CODIF_SOCIO, CARGOSOCIO, TIPOREGISTRO, DT_JUNTACOMER, NUMREGISTRO) VALUES (3, 5, 1, 1, NULL, NULL);
)"));
    // The company listed among its own partners is left out of the month's processes, and the
    // partners of supplier 3 too, which does not take part. The list clause repeats the status
    // condition only: the listed process keeps the company among its own partners.
    EXPECT_EQ(ordenadas(gerar("QuadroSocietario")),
              ordenadas({
                  "1001|100/2014|2014|1|3|12345678000195|2|45612378955|01|1|2010-05-12|000041200123456|",
                  "1001|100/2014|2014|1|3|12345678000195|3|34567891000184|05|2|2011-02-03|000000000004120|",
                  "1001|9/2014|2014|2|3|12345678000195|2|45612378955|01|1|2010-05-12|000041200123456|",
                  "1001|9/2014|2014|2|3|12345678000195|3|34567891000184|05|2|2011-02-03|000000000004120|",
                  "1001|9/2014|2014|2|3|12345678000195|3|12345678000195|01|1|2010-05-12|000041200123456|",
              }));
}

TEST_F(Licitantes, PropostasDosAdmitidosComQuantidade)
{
    base.executar(QStringLiteral(R"(
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (100, 1, '2');
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (100, 2, NULL);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 1, 1, 1, 10.5, NULL);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 1, 2, 1, 3, 0);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 2, 1, 0, 9, 5);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 4, 1, 2, 11.25, 3.25);
)"));
    EXPECT_EQ(ordenadas(gerar("PropostaLicitacao")),
              ordenadas({
                  "1001|100/2014|2014|1|000000002|000000001|3|12345678000195|1|0000000000010.50|2014-03-10|2014-03-10|",
                  "1001|100/2014|2014|1|000000001|000000002|3|12345678000195|1|0000000000003.00|2014-03-10|2014-03-10|",
                  "1001|100/2014|2014|1|000000002|000000001||45678912000155|3.250|0000000000011.25|2014-03-10|"
                  "2014-03-10|",
              }));
}

TEST_F(Licitantes, VencedoresEmTodaClassificacaoOuNenhumComLoteInvalido)
{
    base.executar(QStringLiteral(R"(
INSERT INTO CADEST (CADPRO, DISC1) VALUES ('P1', 'PAPEL');
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC, CADPRO) VALUES (100, 1, '2', 'P1');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 1, 1, 1, 10.5, 4);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 4, 1, 2, 11, NULL);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 2, 1, 3, 12, 4);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, QUAN1) VALUES (100, 3, 1, 0, 13, 4);
)"));
    EXPECT_EQ(ordenadas(gerar("VencedorLicitacao")),
              ordenadas({
                  "1001|100/2014|2014|1|000000002|000000001|3|12345678000195|4.000|0000000000010.50|1|2014-03-10|",
                  "1001|100/2014|2014|1|000000002|000000001||45678912000155|1|0000000000011.00|2|2014-03-10|",
                  "1001|100/2014|2014|1|000000002|000000001|2|32165498791|4.000|0000000000012.00|3|2014-03-10|",
              }));
    EXPECT_TRUE(registradas().empty());

    // A lot that is not a number: the month's winners go with no line at all.
    base.executar(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = '2A' WHERE NUMLIC = 100"));
    EXPECT_EQ(gerar("VencedorLicitacao"), QByteArray());
    EXPECT_EQ(registradas(), std::vector<std::string>{"CAMPO \"NÚMERO DO LOTE\" NÃO PODE SER DIFERENTE DE NÚMERO"});
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);
    EXPECT_TRUE(gerador.ExisteErro);
}

// ---------------------------------------------------------------- SituacaoParticipanteLicitacao

TEST_F(LayoutsLicitacao, SituacaoDosParticipantesForaEDentroDoPregao)
{
    processo(110, "2014-03-14", "CONCORRÊNCIA");
    processo(111, "2014-03-15", "PREGÃO PRESENCIAL");
    processo(9, "2014-02-16", "PREGÃO PRESENCIAL", "3", "03");  // listed pregão of February
    base.executar(QStringLiteral(R"(
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (110, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (111, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (9, 1);
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (110, 1, 1, 'A', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (110, 2, 1, 'I', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (110, 3, 1, 'N', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (111, 1, 1, 'A', 'N');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (111, 2, 1, 'A', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (111, 3, 1, 'A', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (111, 4, 1, 'N', 'S');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS, HABILITADO) VALUES (9, 1, 1, 'I', 'N');
INSERT INTO CADPRO_PROPOSTA (NUMLIC, CODIF, SESSAO, ITEM, STATUS) VALUES (111, 2, 1, 1, 'D');
INSERT INTO CADPRO_PROPOSTA (NUMLIC, CODIF, SESSAO, ITEM, STATUS) VALUES (111, 2, 1, 2, 'C');
INSERT INTO CADPRO_PROPOSTA (NUMLIC, CODIF, SESSAO, ITEM, STATUS) VALUES (111, 3, 1, 1, 'D');
)"));
    // Outside the pregão the status decides; in the month's pregão, the qualification and a
    // classified bid. The listed pregão of February comes through the first half.
    EXPECT_EQ(ordenadas(gerar("SituacaoParticipanteLicitacao")),
              ordenadas({
                  "1001|110/2014|2014|3|3|12345678000195|3|2014-03-14|",
                  "1001|110/2014|2014|3|2|32165498791|4|2014-03-14|",
                  "1001|111/2014|2014|6|3|12345678000195|4|2014-03-15|",
                  "1001|111/2014|2014|6|2|32165498791|3|2014-03-15|",
                  "1001|111/2014|2014|6|3|34567891000184|2|2014-03-15|",
                  "1001|9/2014|2014|6|3|12345678000195|4|2014-02-16|",
              }));
}

// ---------------------------------------------------------------- Certidao

TEST_F(LayoutsLicitacao, CertidoesDoMesDeTodoFornecedorMenosNoReenvio)
{
    base.executar(QStringLiteral(R"(
INSERT INTO DESFORCRC (CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (1, '1', 'CND-1', '2014-03-03', '2014-09-01');
INSERT INTO DESFORCRC (CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (2, NULL, 'CND-2', '2014-03-04', '2014-09-02');
INSERT INTO DESFORCRC (CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (3, '2', 'CND-3', '2014-02-05', '2014-09-03');
INSERT INTO DESFORCRC (CODIF, TIPOCERT_TCE, DOCNUMCRC, DATAEMICRC, DATAFIM) VALUES (2, '4', 'CRF-9', '2014-03-20', NULL);
)"));
    EXPECT_EQ(ordenadas(gerar("Certidao")), ordenadas({
                  "1001|1|3|12345678000195|CND-1|2014-03-03|2014-09-01|",
                  "1001|4|3|32165498791|CRF-9|2014-03-20||",
              }));

    QFile::remove(gerador.pasta + QStringLiteral("Certidao.txt"));
    const int linhasAntes = gerador.lstArqs.quantidade();
    gerador.valores.REENVIO = true;
    EXPECT_EQ(gerar("Certidao"), QByteArray("<ausente>"));
    EXPECT_EQ(gerador.lstArqs.quantidade(), linhasAntes);
}

} // namespace
