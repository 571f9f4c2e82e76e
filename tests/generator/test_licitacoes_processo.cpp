// The procurement process layouts on a fixture database: which processes a month sends (by
// notice month, by the resend list, the opening package), the modality and situation codes,
// the discarding act, the price map, the publications, the legal opinions, the commission and
// the agreements. Whole lines, byte for byte.
#include "test_licitacoes_fixture.h"

#include <QStringList>
#include <algorithm>

namespace {

// ---------------------------------------------------------------- which processes a month sends

class SelecaoDeLicitacoes : public LayoutsLicitacao {
protected:
    // Runs the base set-up first, so that the suppliers, the March 2014 run values and the resend
    // list holding process 9 all exist before the processes below are added.
    void SetUp() override
    {
        LayoutsLicitacao::SetUp();
        // One process of the month per modality keyword and situation code.
        processo(1, "2014-03-10", "PREGÃO PRESENCIAL", "0");
        // Each comp value becomes a situation code in the expected lines: 0 gives 1, 4 gives 2, 7
        // gives 3, 5 gives 4, 6 gives 5 and 3 gives 6, while 9, 2 and 1 all give 1. The modality
        // keywords give pregão 6, convite 1, tomada de preços 2, concorrência 3, concurso 4,
        // leilão 5, dispensa 7 and inexigibilidade 8.
        processo(2, "2014-03-11", "MAT / SERV - CONVITE", "4");
        processo(3, "2014-03-12", "OBRA TOMADA DE PREÇOS", "7");
        processo(4, "2014-03-13", "CONCORRÊNCIA PÚBLICA", "5");
        processo(5, "2014-03-14", "CONCURSO", "6");
        processo(6, "2014-03-15", "LEILÃO", "3");
        processo(7, "2014-03-16", "DISPENSA", "9");
        processo(8, "2014-03-17", "INEXIGIBILIDADE", "2");
        // Marked for March (the resend list), dated in January; no keyword in its modality.
        processo(9, "2014-01-20", "ADESÃO A ATA", "1", "03");
        // Processes 10 and 11 must never appear: one is of February and not listed, the other
        // belongs to entity 2, not the run's executive.
        processo(10, "2014-02-10", "DISPENSA", "3");                // another month
        processo(11, "2014-03-10", "DISPENSA", "3", QString(), 2);  // another entity
        // Processes 12 to 14 carry the opening mark "00" and show the opening package's filter.
        // Only 12 qualifies: it is of an earlier year and not concluded. Process 13 is concluded
        // (comp 4) and process 14 is of the run's own year.
        processo(12, "2013-03-10", "DISPENSA", "1", "00");          // March of another year, opening mark
        processo(13, "2013-06-06", "DISPENSA", "4", "00");          // opening mark, but concluded
        processo(14, "2014-01-10", "DISPENSA", "1", "00");          // opening mark, but of this year
        // The motive of process 3 becomes the last field of its line. The two opinions of process
        // 1 decide its document field: the expected line carries the session-1 opinion's document
        // with its dots and slash removed, not the session-2 one.
        base.executar(QStringLiteral(R"(
UPDATE CADLIC SET MOTIVO = 'ANULADA POR VÍCIO NO EDITAL' WHERE NUMLIC = 3;
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC) VALUES (1, 2, 1, '111.222.333-44');
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC) VALUES (1, 1, 2, '555.666.777/88');
)"));
    }
};

TEST_F(SelecaoDeLicitacoes, MesDoEditalOuListaComModalidadeESituacao)
{
    // Sorted because the query fixes no order. The nine expected lines are processes 1 to 9; 10 to
    // 14 give none in a normal run.
    EXPECT_EQ(ordenadas(gerar("SituacaoLicitacao")),
              ordenadas({
                  "1001|1/2014|2014|6|1|2|55566677788|2014-03-10||",
                  "1001|2/2014|2014|1|2|2||2014-03-11||",
                  "1001|3/2014|2014|2|3|2||2014-03-12|ANULADA POR VÍCIO NO EDITAL|",
                  "1001|4/2014|2014|3|4|2||2014-03-13||",
                  "1001|5/2014|2014|4|5|2||2014-03-14||",
                  "1001|6/2014|2014|5|6|2||2014-03-15||",
                  "1001|7/2014|2014|7|1|2||2014-03-16||",
                  "1001|8/2014|2014|8|1|2||2014-03-17||",
                  "1001|9/2014|2014||1|2||2014-01-20||",
              }));
}

TEST_F(SelecaoDeLicitacoes, ReenvioSoListaEAberturaSoMarcadosDeAnosAnteriores)
{
    // With REENVIO set, the month's own processes drop out and only the resend list (process 9) is
    // written.
    gerador.valores.REENVIO = true;
    EXPECT_EQ(gerar("SituacaoLicitacao"), linhas({"1001|9/2014|2014||1|2||2014-01-20||"}));

    // REENVIO is reset first, because the opening package is checked on its own. The only line is
    // process 12 of 2013, with dispensa modality 7 and comp 1 giving situation 1.
    gerador.valores.REENVIO = false;
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    EXPECT_EQ(gerar("SituacaoLicitacao"), linhas({"1001|12/2013|2013|7|1|2||2013-03-10||"}));
}

TEST_F(SelecaoDeLicitacoes, ListaVaziaNaoAbreOutrosProcessos)
{
    // A list holding only "0" names no existing process, so a resend must produce an empty file,
    // not one with the month's processes.
    gerador.valores.LICITACAO_SEL = QStringLiteral("0");
    gerador.valores.REENVIO = true;
    EXPECT_EQ(gerar("SituacaoLicitacao"), QByteArray());
    // The empty result is still written and logged, with the file list marking it as having no
    // records.
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);
}

// ---------------------------------------------------------------- DescarteLicitacao

TEST_F(LayoutsLicitacao, DescarteSoDoMesComAtoDoEscopo57)
{
    // Only comp "-1" marks a discard: 20 is a March discard, 9 is a discard in the list but of
    // February, and 22 is of March but not discarded.
    processo(20, "2014-03-05", "DISPENSA", "-1");
    processo(9, "2014-02-05", "DISPENSA", "-1", "03");  // listed, but discards go by their month only
    processo(22, "2014-03-06", "DISPENSA", "3");
    // A 260-character motive checks truncation: the expected line keeps its first 250 characters.
    const QString motivo = QString(260, QLatin1Char('M'));
    // Of the three scope-57 acts, only 70 ends up in the line; 71 starts in 2013 and 72 belongs to
    // another table.
    base.executar(QStringLiteral(R"(
UPDATE CADLIC SET MOTIVO = '%1' WHERE NUMLIC = 20;
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (70, '9', 'CAD_LEISDIVERSAS', 57, 'N', 2014);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (71, '8', 'CAD_LEISDIVERSAS', 57, 'N', 2013);
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, ESCOPO_COD, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (72, '7', 'PPA_CADASTRO', 57, 'N', 2014);
)")
                      .arg(motivo));
    // The cached act dataset is reopened after the SQL so the writer sees the new rows, and it is
    // given a CODIGO index whose survival is checked after the writer runs.
    DM().CdsLeiAto.reabrir();
    DM().CdsLeiAto.definirIndice(QStringLiteral("CODIGO"));

    EXPECT_EQ(gerar("DescarteLicitacao"),
              QByteArray("1001|20/2014|2014|7|70|") + QByteArray(250, 'M') + "|\r\n");
    // The writer must leave the dataset's index as it found it.
    EXPECT_EQ(DM().CdsLeiAto.indice(), QStringLiteral("CODIGO"));

    // An act marked as excluded is no longer looked up. The discard line is still written, with an
    // empty act field.
    base.executar(QStringLiteral("UPDATE PR_LEIATO SET EXCLUIDO_SIMAM = 'S' WHERE CODIGO = 70"));
    DM().CdsLeiAto.reabrir();
    EXPECT_EQ(gerar("DescarteLicitacao"), QByteArray("1001|20/2014|2014|7||") + QByteArray(250, 'M') + "|\r\n");
}

// ---------------------------------------------------------------- items

TEST_F(LayoutsLicitacao, FuncionalProgramaticaDosItensSemRegistroDePrecoSalvoObras)
{
    // Process 40 is a works tender with an item lacking a sheet, so its line gets zero-padded
    // organ and unit and empty function fields. Process 41 is a price registration without works
    // execution and gives no line. Process 43 is a price registration with works execution '2' and
    // is kept.
    processo(40, "2014-03-02", "OBRA TOMADA DE PREÇOS");
    processo(41, "2014-03-03", "PREGÃO - REGISTRO DE PREÇOS");
    processo(42, "2014-03-04", "MAT / SERV - CONVITE");
    processo(43, "2014-03-05", "PREGÃO - REGISTRO DE PREÇOS");
    // The organ is sent as two digits and the unit as three ("01" becomes "001"). The year of the
    // process fills the sheet-year fields.
    base.executar(QStringLiteral(R"(
UPDATE CADLIC SET REGISTROPRECO = 'S', EXECUCAO_OBRA = '' WHERE NUMLIC = 41;
UPDATE CADLIC SET REGISTROPRECO = 'S', EXECUCAO_OBRA = '2' WHERE NUMLIC = 43;
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO)
VALUES (501, 1, '02', '01', '04', '122', '0001', '2001', '3', '3', '90', '30');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO)
VALUES (502, 1, '03', '02', '15', '451', '0010', '1001', '4', '4', '90', '51');
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (40, 1, NULL);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (41, 1, 501);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (42, 1, 501);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (42, 2, 501);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (43, 1, 502);
)"));
    // Ordered by year, modality and number; two items of one sheet give one line.
    EXPECT_EQ(gerar("LicitacaoXFuncionalProgramatica"), linhas({
                  "1001|42/2014|2014|1|02|001|04|122|0001|2001|2014|3|3|90|30|00|00|2014|",
                  "1001|40/2014|2014|2|00|000|||||2014|||||00|00|2014|",
                  "1001|43/2014|2014|6|03|002|15|451|0010|1001|2014|4|4|90|51|00|00|2014|",
              }));
}

// The expected lines are exact, so their order and padding are part of the check: prices get 13
// integer digits and 2 decimals.
TEST_F(LayoutsLicitacao, MapaDePrecosDasPropostasClassificadasDaUltimaSessao)
{
    processo(30, "2014-03-20", "PREGÃO ELETRÔNICO");
    // Several fields come from defaults in the expected lines. Bidder 2's NULL status in PROLICS
    // still counts as admitted. A NULL lot is sent as 000000001 and a NULL quantity as 1. The unit
    // code comes from CADUNIMEDIDA, so 'KG', which has no row there, stays empty. PRAZOEX 30 is
    // padded to 030.
    base.executar(QStringLiteral(R"(
UPDATE CADLIC SET DISCR9 = 'PAGAMENTO À VISTA', PRAZOEX = 30 WHERE NUMLIC = 30;
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (5, 'ÉPSILON LTDA', '29.376.832/0001-99', 1);
INSERT INTO CADUNIMEDIDA (SIGLA, TCEMT_COD) VALUES ('UN', '1');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P1', 'CANETA AZUL', 'UN');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P2', 'AÇÚCAR CRISTAL', 'KG');
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC, CADPRO, QUAN1) VALUES (30, 1, NULL, 'P1', NULL);
INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC, CADPRO, QUAN1) VALUES (30, 2, '3', 'P2', 2.5);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (30, 1);
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (30, 2);
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (30, 4, 1, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (30, 1, 2, 'A');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (30, 2, 2, NULL);
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (30, 3, 2, 'I');
INSERT INTO PROLICS (NUMLIC, CODIF, SESSAO, STATUS) VALUES (30, 5, 2, 'A');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 1, 1, 1, 10, 10, 'C');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 2, 1, 2, 12.5, 12.5, NULL);
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 3, 1, 3, 15, 15, 'C');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 4, 1, 4, 18, 18, 'C');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 1, 2, 2, 7, 17.5, 'C');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 2, 2, 3, 0, 0, 'C');
INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM, VAUN1, VATO1, STATUS) VALUES (30, 5, 2, 1, 6, 15, 'D');
)"));
    // Item 1: lowest of classification 1, highest of the highest classification among the
    // admitted bidders of session 2 (bidder 3 was disqualified, bidder 4 bid in session 1 only).
    // Item 2: no classified line of classification 1 (bidder 5's was not classified), and the
    // highest classification has no price, so the one before it counts.
    EXPECT_EQ(gerar("MapaEditalLicitacao"),
              linhas({
                  "1001|30/2014|2014|6|000000001|000000001|1|1|0000000000010.00|0000000000010.00|0000000000012.50|"
                  "0000000000012.50|999|99999|CANETA AZUL|PAGAMENTO À VISTA|030|2|",
                  "1001|30/2014|2014|6|000000003|000000002|2.500||0000000000000.00|0000000000000.00|0000000000007.00|"
                  "0000000000017.50|999|99999|AÇÚCAR CRISTAL|PAGAMENTO À VISTA|030|2|",
              }));
}

// ---------------------------------------------------------------- publications and opinions

TEST_F(LayoutsLicitacao, PublicacoesNaImprensaENoMural)
{
    // Process 9 is listed and has only a notice-board publication. Process 51 is of February and
    // not listed, so its newspaper publication must not appear.
    processo(50, "2014-03-01", "PREGÃO PRESENCIAL");
    processo(9, "2014-02-05", "MAT / SERV - CONVITE", "3", "03");  // listed: notice board only
    processo(51, "2014-02-06", "PREGÃO PRESENCIAL");
    // The organ of supplier 1 is active and is sent as code 7 with flag N. The organ of supplier 3
    // has a DTBAIXA, so that supplier is sent by its document with flag S. The type of a
    // publication is matched regardless of case ('Jornal' and 'JORNAL').
    base.executar(QStringLiteral(R"(
INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, TIPOORGAO) VALUES (1001, 7, 1, 4);
INSERT INTO PR_ORGAOOFICIAL (IDPESSOA, CODIGO, CODIF, TIPOORGAO, DTBAIXA) VALUES (1001, 8, 3, 1, '2014-01-01');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (50, 1, '2014-03-02', 'DIÁRIO OFICIAL', 'DOM 12');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (50, 2, '2014-03-03', 'Jornal', 'FOLHA');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (50, 3, '2014-03-04', 'JORNAL', 'GAZETA');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (50, NULL, '2014-03-01', 'quadro de avisos', 'QUADRO DA PREFEITURA');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (9, NULL, '2014-02-05', 'QUADRO', 'MURAL DA SECRETARIA');
INSERT INTO PUBLICLIC (NUMLIC, CODIF, DTPUB, TIPOPUBL, NOMPUBL) VALUES (51, 2, '2014-02-07', 'JORNAL', 'FOLHA');
)"));
    // A registered, active organ is sent by its code; otherwise the publisher's document.
    EXPECT_EQ(ordenadas(gerar("PublicacaoEditalLicitacao")),
              ordenadas({
                  "1001|50/2014|2014|6|N|7|||2014-03-02|",
                  "1001|50/2014|2014|6|S||2|32165498791|2014-03-03|",
                  "1001|50/2014|2014|6|S||3|34567891000184|2014-03-04|",
              }));
    // Notice-board publications are matched regardless of case and wording ('quadro de avisos',
    // 'QUADRO'). They go to this layout only, and the listed process 9 appears here with convite
    // modality 1.
    EXPECT_EQ(ordenadas(gerar("PublicacaoEditalLicitacaoMural")),
              ordenadas({
                  "1001|50/2014|2014|6|2014-03-01|QUADRO DA PREFEITURA|",
                  "1001|9/2014|2014|1|2014-02-05|MURAL DA SECRETARIA|",
              }));
}

// The opinion code is padded to four digits, a NULL date gives an empty field, and the responsible
// person's document loses its punctuation.
TEST_F(LayoutsLicitacao, PareceresComTipoDoTribunal)
{
    // The opinion letters become tribunal types in the expected lines: T 1, E 2, J 3, D 4, I 5 and
    // C 0. O and any unknown letter such as X become 99.
    processo(60, "2014-03-05", "CONCORRÊNCIA");
    base.executar(QStringLiteral(R"(
INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (60, 1);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 1, '111.222.333-44', 'T', '2014-03-06');
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 2, '12345678000195', 'E', '2014-03-07');
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 3, '1', 'J', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 4, '1', 'D', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 5, '1', 'I', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 6, '1', 'O', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 7, '1', 'C', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 1, 8, '1', 'X', NULL);
INSERT INTO PARECERLIC (NUMLIC, SESSAO, CODPARECER, PARECERRESPDOC, PARECER, PARECERDT) VALUES (60, 2, 9, '1', 'T', NULL);
)"));
    // The opinion of a session the process does not have is not sent.
    EXPECT_EQ(gerar("ParecerLicitacao"), linhas({
                  "1001|60/2014|2014|3|0001|2|11122233344|1|2014-03-06|",
                  "1001|60/2014|2014|3|0002|2|12345678000195|2|2014-03-07|",
                  "1001|60/2014|2014|3|0003|2|1|3||",
                  "1001|60/2014|2014|3|0004|2|1|4||",
                  "1001|60/2014|2014|3|0005|2|1|5||",
                  "1001|60/2014|2014|3|0006|2|1|99||",
                  "1001|60/2014|2014|3|0007|2|1|0||",
                  "1001|60/2014|2014|3|0008|2|1|99||",
              }));
}

// ---------------------------------------------------------------- commission and agreements

TEST_F(LayoutsLicitacao, ComissaoComAtoDeDesignacaoOuRegistroNoLog)
{
    // The designation act 55 points to COMISSAO code 1, so only the members of commission 1 get
    // it. The member with a NULL name gives no line.
    processo(70, "2014-03-08", "PREGÃO PRESENCIAL");
    base.executar(QStringLiteral(R"(
INSERT INTO COMISSAO (CODCOMISS) VALUES (1);
INSERT INTO COMISSAO (CODCOMISS) VALUES (2);
INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (70, 1);
INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (70, 2);
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (1, 'ZÉLIA', '111.222.333-44', 'Presidente', 'SERVIDOR EFETIVO');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (1, 'ANA', '555.666.777-88', 'MEMBRO SUPLENTE', 'Outra - cedida');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (1, NULL, '999.999.999-99', 'MEMBRO', 'SERVIDOR EFETIVO');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (2, 'BETO', '222.333.444-55', 'PREGOEIRO', 'AGENTE POLÍTICO');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (2, 'CAIO', '333.444.555-66', 'LEILOEIRO', 'EMPREGO TEMPORÁRIO');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (2, 'DORA', '444.555.666-77', 'SECRETÁRIA', 'CARGO COMISSIONADO');
INSERT INTO MEMBROS (CODCOMISS, NOME, CPF, CARGO, CARGOTP) VALUES (2, 'EVA', '555.666.777-00', 'DESIGNADA', 'ESTAGIÁRIA');
INSERT INTO PR_LEIATO (CODIGO, VORN_CODIGO, TB, EXCLUIDO_SIMAM, ANOINICIAL) VALUES (55, '1', 'COMISSAO', 'N', 2014);
)"));
    // The position and position type are matched regardless of case ('Presidente' gives 3). The
    // line whose position type is 99 also carries the position text in its last field. An unknown
    // position type ('ESTAGIÁRIA') leaves that field empty.
    EXPECT_EQ(gerar("ComponenteComissaoLicitacao"), linhas({
                  "1001|70/2014|2014|6|55|2|55566677788|2|99|MEMBRO SUPLENTE|",
                  "1001|70/2014|2014|6||2|22233344455|6|4||",
                  "1001|70/2014|2014|6||2|33344455566|1|2||",
                  "1001|70/2014|2014|6||2|44455566677|4|3||",
                  "1001|70/2014|2014|6||2|55566677700|5|||",
                  "1001|70/2014|2014|6|55|2|11122233344|3|1||",
              }));
    // Each member of the commission without a designation act: one entry naming the process.
    ClientDataSet &log = DM().CdsLogErros;
    // The four members of commission 2 (BETO, CAIO, DORA, EVA) have no act, so the log holds four
    // entries.
    ASSERT_EQ(log.quantidadeRegistros(), 4);
    log.primeiro();
    EXPECT_EQ(log.campo("ARQUIVO").comoTexto(), "ComponenteComissaoLicitacao");
    EXPECT_EQ(log.campo("DESCRICAO").comoTexto(),
              QString::fromUtf8("O código de controle do ato de designação da comissão de licitações não foi importado no cadastro de "
              "Leis e Atos do Varquel\r ou não foi informado no cadastro da licitação."));
    EXPECT_EQ(log.campo("RESOLVER").comoTexto(),
              QString::fromUtf8("MÓDULO Varquel - CADASTRO DE LEIS E ATOS \rMÓDULO COMPRAS - CADASTRO DE LICITAÇÕES (LICITAÇÃO Nº "
              "70/2014 MODALIDADE PREGÃO PRESENCIAL)"));
    EXPECT_EQ(log.campo("LINHA").comoInteiro(), 2);
    // The file is still written, but the list marks it as having errors.
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
}

TEST_F(LayoutsLicitacao, ConveniosDoCodigoVinculadoComESemSituacao)
{
    // The two items of process 80 share a sheet and give one line per agreement. Process 81 is of
    // February and not listed. The code of process 82 is linked ('S') only in group 02, while its
    // sheet uses group 01.
    processo(80, "2014-03-09", "CONCORRÊNCIA");
    processo(9, "2014-02-09", "MAT / SERV - CONVITE", "3", "03");  // listed: only without situation
    processo(81, "2014-02-10", "CONCORRÊNCIA");
    processo(82, "2014-03-11", "DISPENSA");  // its code is linked only in another group
    // Agreement 1 has a sequence and no situation, agreement 2 a situation only, agreement 3 an
    // unlinked code and agreement 4 another entity. Only agreements 1 and 2 reach a file.
    base.executar(QStringLiteral(R"(
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCULADO) VALUES ('01', 'V1', 'S');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCULADO) VALUES ('01', 'V2', 'N');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCULADO) VALUES ('02', 'V2', 'S');
INSERT INTO DESDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (801, 1, '01', 'V1');
INSERT INTO DESDIS (FICHA, EMPRESA, VINGRUPO, VINCODIGO) VALUES (802, 1, '01', 'V2');
INSERT INTO CADCONV (CONVENIO, EMPRESA, VINGRUPO, VINCODIGO, SEQ_ORDCRO, PR_CODSIT) VALUES (1, 1, '01', 'V1', 12, NULL);
INSERT INTO CADCONV (CONVENIO, EMPRESA, VINGRUPO, VINCODIGO, SEQ_ORDCRO, PR_CODSIT) VALUES (2, 1, '01', 'V1', NULL, '2013000045');
INSERT INTO CADCONV (CONVENIO, EMPRESA, VINGRUPO, VINCODIGO, SEQ_ORDCRO, PR_CODSIT) VALUES (3, 1, '01', 'V2', 13, NULL);
INSERT INTO CADCONV (CONVENIO, EMPRESA, VINGRUPO, VINCODIGO, SEQ_ORDCRO, PR_CODSIT) VALUES (4, 2, '01', 'V1', 14, NULL);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (80, 1, 801);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (80, 2, 801);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (9, 1, 801);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (81, 1, 801);
INSERT INTO CADPROLIC (NUMLIC, ITEM, FICHA) VALUES (82, 1, 802);
)"));
    EXPECT_EQ(ordenadas(gerar("LicitacaoXConvenio")),
              ordenadas({"1001|80/2014|2014|3|000000012|", "1001|9/2014|2014|1|000000012|"}));
    // The situation layout sends the first nine characters of PR_CODSIT ('2013000045' gives
    // 201300004). The listed process 9 is absent here.
    EXPECT_EQ(gerar("LicitacaoXConvenioSIT"), linhas({"1001|80/2014|2014|3|201300004|"}));
}

TEST_F(LayoutsLicitacao, LayoutsSempreVazios)
{
    // Both layouts always write an empty file. The file list records it as having no records,
    // under the procurement file type.
    for (const char *layout : {"LicitacaoXAcao", "CancelamentoVencedorLicitacao"}) {
        EXPECT_EQ(gerar(layout), QByteArray()) << layout;
        EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros) << layout;
        EXPECT_EQ(ultimaLinha().tipoArquivo, "Licitações") << layout;
    }
}

} // namespace
