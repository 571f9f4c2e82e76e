// The whole-registry checks: acts the court expects, authorizers of budget units, court
// sources of application codes, bank accounts and agencies, asset types, inspectors of public
// works, procurement lots, and the goals of the plan.
#include "test_verificacoes_fixture.h"

#include "validation/checks/VerificacoesCadastro.h"
#include "validation/checks/VerificacoesLicitacoes.h"
#include "validation/checks/VerificacoesObras.h"
#include "validation/checks/VerificacoesOrcamento.h"
#include "validation/checks/VerificacoesPPA.h"
#include "validation/checks/VerificacoesPatrimonio.h"
#include "validation/checks/VerificacoesTesouraria.h"

namespace {

using namespace TMSG;

// Fixture for the registry checks, with a helper that writes acts straight into PR_LEIATO.
class Cadastros : public VerificacaoNoBanco {
protected:
    // Writes one act: codigo, TB, scope code, initial year and the 'S'/'N' excluded flag. Text
    // arguments go into quoted literals as given, so they must contain no quote.
    void inserirAto(int codigo, const char *tb, int escopo, int anoInicial, const char *excluido)
    {
        base.executar(QString("INSERT INTO PR_LEIATO (CODIGO, TB, ESCOPO_COD, ANOINICIAL, EXCLUIDO_SIMAM) "
                              "VALUES (%1, '%2', %3, %4, '%5')")
                          .arg(codigo)
                          .arg(tb)
                          .arg(escopo)
                          .arg(anoInicial)
                          .arg(excluido));
        // Closes the act dataset of DM() after each insert. The test reopens it itself where it
        // needs the dataset open.
        DM().CdsLeiAto.fechar();
    }
};

TEST_F(Cadastros, AtosQueOTribunalEspera)
{
    // The three messages the act check can log. For 2014 only the last two appear; the subsidies
    // rule shows up for 2013.
    const std::string semProgramacao = "REGRA 5113: O Ato que tratou da Programação Financeira e do Cronograma de "
                                   "Desembolso não foi cadastrada.";
    const std::string semComissao = "REGRA 5114: Ato do escopo \"Comissão de Recebimento de Bens\" não foi cadastrado.";
    const std::string semSubsidios = "REGRAS 5389 e 5390: Ato de FIXAÇÃO/REFIXAÇÃO DOS SUBSÍDIOS DOS AGENTES POLÍTICOS não "
                                 "foi cadastrado.";
    // LeiAto_MSG returns true when it logged entries and false when it logged none, as the later
    // calls show.
    EXPECT_TRUE(LeiAto_MSG("2014"));
    EXPECT_EQ(descricoes(), std::vector<std::string>({semProgramacao, semComissao}));
    // Every entry of this check names the file "LeiAto" and the same module to fix it in.
    for (const EntradaVerificacao &e : entradas()) {
        EXPECT_EQ(e.arquivo, "LeiAto");
        EXPECT_EQ(e.resolver, " MÓDULO Varquel/PPA - CADASTRO DE LEIS DIVERSAS.");
    }

    // Clears the 2014 entries so the 2013 run is read on its own.
    recomecar();
    EXPECT_TRUE(LeiAto_MSG("2013"));
    EXPECT_EQ(descricoes(), std::vector<std::string>({semSubsidios, semProgramacao, semComissao}));

    // Acts 1 and 2 have initial years 2014 and 2012, yet together they clear the programming and
    // commission messages for 2013. Act 3 would give the subsidies scope but is marked excluded.
    inserirAto(1, "CAD_LEISDIVERSAS", 7, 2014, "N");
    inserirAto(2, "CAD_LEISDIVERSAS", 16, 2012, "N");
    inserirAto(3, "CAD_LEISDIVERSAS", 59, 2013, "S");  // excluded from the court's registry
    // Reopens the dataset and sets an index of its own, to show that the check hands the caller's
    // index back.
    DM().CdsLeiAto.reabrir();
    DM().CdsLeiAto.definirIndice("VORN_CODIGO;TB");
    recomecar();
    EXPECT_TRUE(LeiAto_MSG("2013"));
    EXPECT_EQ(descricoes(), std::vector<std::string>({semSubsidios}));
    EXPECT_EQ(DM().CdsLeiAto.indice(), "VORN_CODIGO;TB");  // the caller's index comes back
    EXPECT_TRUE(interacao.aguardes.isEmpty());

    // A non-excluded scope-59 act for 2013 clears the subsidies message. After that, both years
    // log nothing and return false.
    inserirAto(4, "CAD_LEISDIVERSAS", 59, 2013, "N");
    recomecar();
    EXPECT_FALSE(LeiAto_MSG("2013"));
    EXPECT_FALSE(LeiAto_MSG("2014"));
    EXPECT_TRUE(entradas().isEmpty());
}

// Only an act with TB CAD_LEISDIVERSAS, scope 55, the call's year as initial year, and not
// excluded counts. Rows 11 to 13 each miss exactly one of these.
TEST_F(Cadastros, AtoDaProgramacaoFinanceira)
{
    inserirAto(11, "CAD_LEISDIVERSAS", 55, 2013, "N");   // another year
    inserirAto(12, "CAD_LEISDIVERSAS", 55, 2014, "S");   // excluded
    inserirAto(13, "PPA_CADASTRO", 55, 2014, "N");       // not an other law
    // With no such act, the check returns an empty string and logs ERRO 271.
    EXPECT_EQ(ProgramacaoFinanceira_MSG271("2014"), "");
    ASSERT_EQ(entradas().size(), 1);
    EXPECT_EQ(entradas()[0].arquivo, "ProgramacaoFinanceira");
    EXPECT_EQ(entradas()[0].descricao, "ERRO 271: Não foi criado a lei diversa de Instrumento de Programação Financeira.");
    EXPECT_EQ(entradas()[0].resolver, "MÓDULO PPA - CADASTRO DE LEIS DIVERSAS - CRIAR A LEI DIVERSA UTILIZANDO O "
                                      "ESCOPO = \"Instrumento de Programação Financeira\"");

    inserirAto(14, "CAD_LEISDIVERSAS", 55, 2014, "N");
    recomecar();
    // Once act 14 is present, the check returns that act's code as text and logs nothing.
    EXPECT_EQ(ProgramacaoFinanceira_MSG271("2014"), "14");
    EXPECT_TRUE(entradas().isEmpty());
    // Unlike LeiAto_MSG, this check opens the wait window, under the subject
    // ProgramacaoFinanceira.
    ASSERT_EQ(interacao.aguardes.size(), 1);
    EXPECT_EQ(interacao.aguardes[0].aviso, "ProgramacaoFinanceira");
}

// Units come from both DESDIS and PPA_ACOES and are looked up in TABAUTORIZADOR. 10/001/01 has an
// authorizer, 10/002/01 comes from fichas 102 and 103, and 10/003/02 comes only from action 2.
// Ficha 104 with 99/099/99 and ficha 105 with no unit are not reported.
TEST_F(Cadastros, UnidadesSemAutorizador)
{
    base.executar("INSERT INTO TABAUTORIZADOR (PODER, ORGAO, UNIDADE, NOME) VALUES ('10', '001', '01', 'JOÃO');"
                  "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (101, 1, '10', '001', '01');"
                  "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (102, 1, '10', '002', '01');"
                  "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (103, 1, '10', '002', '01');"
                  "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (104, 1, '99', '099', '99');"
                  "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (105, 1);"
                  "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (1, 1, '10', '001', '01');"
                  "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (2, 1, '10', '003', '02');");
    EXPECT_TRUE(CadastroSecretario_MSG());
    const QList<EntradaVerificacao> lidas = entradas();
    // Two entries result: the unit repeated in fichas 102 and 103 is logged once, and linha
    // numbers the entries from 1.
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[0].descricao, "REGRA 5117: O Poder: 10 Órgão: 002 Unidade: 01 não possui Autorizador de Despesa informado.");
    EXPECT_EQ(lidas[0].linha, 1);
    EXPECT_EQ(lidas[1].descricao, "REGRA 5117: O Poder: 10 Órgão: 003 Unidade: 02 não possui Autorizador de Despesa informado.");
    EXPECT_EQ(lidas[1].linha, 2);
    EXPECT_EQ(lidas[1].arquivo, "CadastroSecretario");
    EXPECT_EQ(lidas[1].resolver, " MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE.");
}

TEST_F(Cadastros, CodigosDeAplicacaoEFontesDoTribunal)
{
    // Code 00103 maps to '103' and 00104 to '0103'; both pass against source 103, so leading zeros
    // do not matter. 00999 (NULL) and 00998 (empty) have no court code, and 00500 points at 500,
    // which PR_ASSOCIAFONTES lacks.
    base.executar("INSERT INTO PR_ASSOCIAFONTES (CODIGO, FONTE) VALUES (103, '00103');"
                  "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00103', '103');"
                  "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00104', '0103');"
                  "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00999', NULL);"
                  "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00998', '');"
                  "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE2) VALUES ('01', '00500', '500');");
    EXPECT_TRUE(FonteReceita_MSG());
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 3);
    // Codes without a court source come first, 00998 before 00999, and the code with an unknown
    // source comes last. \r separates the lines inside the texts.
    const std::string semFonte = "Existe(m) código(s) de aplicação não relacionado com a fonte do TCE.\rO arquivo não pode ser gerado...";
    EXPECT_EQ(lidas[0].descricao, semFonte);
    EXPECT_EQ(lidas[0].resolver, "MÓDULO Varquel - FONTES \r(CÓDIGO DE APLICAÇÃO Nº 00998)");
    EXPECT_EQ(lidas[1].descricao, semFonte);
    EXPECT_EQ(lidas[1].resolver, "MÓDULO Varquel - FONTES \r(CÓDIGO DE APLICAÇÃO Nº 00999)");
    EXPECT_EQ(lidas[2].descricao, "Existe(m) código(s) de aplicação com informação relacionada que não existe no "
                                  "cadastro de fonte do TCE.");
    EXPECT_EQ(lidas[2].resolver, "MÓDULO Varquel - FONTES \r(CÓDIGO DE APLICAÇÃO Nº 00500)");
    EXPECT_EQ(lidas[2].arquivo, "FonteReceita");
}

TEST_F(Cadastros, ContasBancariasEAgencias)
{
    // Account '12.345-6' passes with its dot and hyphen, while '12A45' is reported for its letter.
    // 'CAIXA', with no bank and on another account code, is not reported. Agency 20 has a blank
    // IBGE code and a NULL UF, and each is logged separately.
    base.executar("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES (10, 'CENTRO', '4118204', 'PR');"
                  "INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES (20, 'VILA NOVA', ' ', NULL);"
                  "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, EMPRESA) VALUES ('12.345-6', '001', 10, '1111106', 1);"
                  "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, EMPRESA) VALUES ('12A45', '104', 20, '1111106', 1);"
                  "INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, EMPRESA) VALUES ('CAIXA', NULL, NULL, '3111101', 1);");
    EXPECT_TRUE(ContaBancaria_MSG());
    const QList<EntradaVerificacao> lidas = entradas();
    ASSERT_EQ(lidas.size(), 3);
    EXPECT_EQ(lidas[0].descricao, "Código Reduzido da Conta Bancária possui valor diferente de número.");
    EXPECT_EQ(lidas[0].resolver, "MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE \r (BANCO Nº: 104 AGÊNCIA Nº: 20 CONTA Nº: 12A45)");
    EXPECT_EQ(lidas[1].descricao, "Código do IBGE não informado no cadastro de Agência.");
    // The agency's first entry carries linha 2.
    EXPECT_EQ(lidas[1].linha, 2);
    EXPECT_EQ(lidas[1].resolver,
              "MÓDULO CONTAS - CADASTRO DE CONTA CORRENTE - CADASTRO DE AGÊNCIA \r (AGÊNCIA Nº: 20 VILA NOVA)");
    EXPECT_EQ(lidas[2].descricao, "UF não informado no cadastro de Agência.");
    EXPECT_EQ(lidas[2].arquivo, "ContaBancaria");
    // This check opens no wait window.
    EXPECT_TRUE(interacao.aguardes.isEmpty());
}

TEST_F(Cadastros, TiposDeBemSemDetalhamento)
{
    // Type 1 has a court code. Type 2 has none and is used by asset 2. Type 3 has none, but no
    // asset uses it. Type 4 has code 0 and is used by asset 3 of company 2.
    base.executar("INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (1, 'VEÍCULOS', 512);"
                  "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (2, 'MÓVEIS', NULL);"
                  "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (3, 'SEM USO', NULL);"
                  "INSERT INTO PT_CADTIP (CODIGO_TIP, DESCRICAO_TIP, CODIGO_TCE_TIP) VALUES (4, 'IMÓVEIS', 0);"
                  "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_TIP_PAT) VALUES (1, 1, 1);"
                  "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_TIP_PAT) VALUES (2, 1, 2);"
                  "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_TIP_PAT) VALUES (3, 2, 4);");
    EXPECT_TRUE(Bem_MSGDETALHE());
    const QList<EntradaVerificacao> lidas = entradas();
    // Types 2 and 4 are logged: a zero code counts as missing, and the asset's company does not
    // filter the types. The unused type 3 is skipped.
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[0].arquivo, "Bem");
    EXPECT_EQ(lidas[0].descricao, "Tipo de Detalhamento do Bem não preenchido no cadastro de Tipo de Bem. \rEsse tipo "
                                  "está vinculado ao menos a um Bem.");
    EXPECT_EQ(lidas[0].resolver, "MÓDULO Varquel - RELACIONAMENTO DE TIPO DE BEM. \r(TIPO CÓDIGO: 2 - MÓVEIS)");
    EXPECT_EQ(lidas[1].resolver, "MÓDULO Varquel - RELACIONAMENTO DE TIPO DE BEM. \r(TIPO CÓDIGO: 4 - IMÓVEIS)");
}

TEST_F(Cadastros, FiscaisDasObrasDoMes)
{
    // Works 1, 2, 3 and 5 are from March; work 4 is from February. TIPO holds intervention kinds
    // separated by '|'. Work 3 has two inspectors, and BRUNO has no CPF and a blank CREA.
    base.executar("INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, TIPO) VALUES (1, 1, '2014-03-05', '1|2');"
                  "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, TIPO) VALUES (2, 1, '2014-03-06', '2|1');"
                  "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, TIPO) VALUES (3, 1, '2014-03-07', '1');"
                  "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, TIPO) VALUES (4, 1, '2014-02-07', '1');"
                  "INSERT INTO CADOBRA (SEQUENCIAL, EMPRESA, DATA, TIPO) VALUES (5, 1, '2014-03-08', '11|1');"
                  "INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (1, 'ANA ENGENHEIRA', '123.456.789-09', 'PR-1234/D');"
                  "INSERT INTO CADFISCAL (CODIGO, NOME, CPF, CREA) VALUES (2, 'BRUNO FISCAL', NULL, ' ');"
                  "INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL) VALUES (3, 1);"
                  "INSERT INTO CADOBRAFISCAL (NUMOBRA, NUMFISCAL) VALUES (3, 2);");
    EXPECT_TRUE(ResponsabilidadeTecnica_MSG("1001", "'03'", "2014"));
    const QList<EntradaVerificacao> lidas = entradas();
    // Only work 1 ('1|2', no inspector) breaks rule 5388. Works 2 ('2|1') and 5 ('11|1') also lack
    // inspectors but are not logged. BRUNO's missing CPF and blank CREA then give one entry each.
    ASSERT_EQ(lidas.size(), 3);
    EXPECT_EQ(lidas[0].descricao, "REGRA 5388: Para as obras do Tipo de Intervenção = 1 (Construção)\r é obrigatório "
                                  "informar o fiscal da obra.");
    EXPECT_EQ(lidas[0].resolver, "MÓDULO CONTAS - CADASTRO DE OBRAS - FISCAIS \r (OBRA Nº 1)");
    EXPECT_EQ(lidas[1].descricao, "CPF do Responsável não informado no cadastro de fiscais de Obra.");
    EXPECT_EQ(lidas[1].resolver, "MÓDULO CONTAS - CADASTRO DE OBRAS - FISCAIS \r (OBRA Nº 3 FISCAL: BRUNO FISCAL)");
    // The inspector's first entry carries linha 2.
    EXPECT_EQ(lidas[1].linha, 2);
    EXPECT_EQ(lidas[2].descricao, "CREA do Responsável não informado no cadastro de fiscais de Obra.");
    EXPECT_EQ(lidas[2].arquivo, "ResponsabilidadeTecnica");
}

TEST_F(Cadastros, LotesDosVencedoresDoMes)
{
    // Procurement 1 is from March and procurement 2 from February. Lot '1' is valid, while 'A1'
    // and '1 2' are not numbers. Item 4's 'X' has only a CADPRO row with SUBEM 0.
    base.executar("INSERT INTO CADLIC (NUMLIC, NUMPRO, ANO, DATAE, EMPRESA) VALUES (1, '0015/2014', 2014, '2014-03-10', 1);"
                  "INSERT INTO CADLIC (NUMLIC, NUMPRO, ANO, DATAE, EMPRESA) VALUES (2, '0009/2014', 2014, '2014-02-10', 1);"
                  "INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 1, '1');"
                  "INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 2, 'A1');"
                  "INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 3, '1 2');"
                  "INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (1, 4, 'X');"
                  "INSERT INTO CADPROLIC (NUMLIC, ITEM, LOTELIC) VALUES (2, 1, 'B');"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (1, 1, 1, 1);"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (1, 1, 2, 1);"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (1, 2, 2, 2);"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (1, 1, 3, 1);"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (1, 1, 4, 0);"
                  "INSERT INTO CADPRO (NUMLIC, CODIF, ITEMORCPED, SUBEM) VALUES (2, 1, 1, 1);");
    EXPECT_TRUE(VencedorLicitacao_INCON("1001", "'03'", "2014"));
    const QList<EntradaVerificacao> lidas = entradas();
    // Two entries, '1 2' before 'A1'. Item 4 has no winner and procurement 2 falls outside the
    // month, so neither is logged.
    ASSERT_EQ(lidas.size(), 2);
    EXPECT_EQ(lidas[0].descricao, "CAMPO \"NÚMERO DO LOTE\" NÃO PODE SER DIFERENTE DE NÚMERO");
    EXPECT_EQ(lidas[0].resolver, "MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº 0015/2014 LOTE: 1 2)");
    EXPECT_EQ(lidas[1].resolver, "MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES \r(LICITAÇÃO Nº 0015/2014 LOTE: A1)");
    EXPECT_EQ(lidas[1].arquivo, "VencedorLicitacao");
    // The second entry has linha 3, so linha is not the entry's position in this list.
    EXPECT_EQ(lidas[1].linha, 3);
}

TEST_F(Cadastros, ObjetivosDoMilenioSemMetaNoPlano)
{
    // Goals 1 to 7 are stored as '1' to '7'. The '08' on meta 20 does not count as goal 8, so the
    // goal text is matched as written.
    for (int objetivo = 1; objetivo <= 7; ++objetivo)
        base.executar(QString("INSERT INTO PPA_METAS (CODMETA, OBJET_MILENIO) VALUES (%1, '%1')").arg(objetivo));
    base.executar("INSERT INTO PPA_METAS (CODMETA, OBJET_MILENIO) VALUES (20, '08')");  // not the court's "8"
    EXPECT_TRUE(MedidaEsperadaObjetivoMilenio_MSG5025());
    ASSERT_EQ(entradas().size(), 1);
    EXPECT_EQ(entradas()[0].descricao, "REGRA 5025: Objetivo do milênio Nº 8 não foi cadastrado na Meta/Indicador do PPA");
    EXPECT_EQ(entradas()[0].resolver,
              "Informe o objetivo do milênio para o indicador do PPA.\rMÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA");
    // linha holds the number of the missing goal, 8.
    EXPECT_EQ(entradas()[0].linha, 8);

    base.executar("INSERT INTO PPA_METAS (CODMETA, OBJET_MILENIO) VALUES (8, '8')");
    recomecar();
    // With goal 8 present, no entry is logged and the check returns false.
    EXPECT_FALSE(MedidaEsperadaObjetivoMilenio_MSG5025());
}

TEST_F(Cadastros, ProgramasFinalisticosSemMeta)
{
    // Program 0010 is finalistic and has a meta through CODPROG 1. 0020 is finalistic without one,
    // 0030 is not finalistic, and 0040 belongs to entity 1002. Only 0020 is logged, and its
    // description ends with a space.
    base.executar(
        "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI) VALUES (1, '0010', 1);"
        "INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, CODLEI) VALUES (2, '0020', 1);"
        "INSERT INTO PPA_METAS (CODMETA, CODPROG) VALUES (1, 1);"
        "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, FINALISTICO) VALUES ('1001', '0010', 1, 1, 'S');"
        "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, FINALISTICO) VALUES ('1001', '0020', 1, 1, 'S');"
        "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, FINALISTICO) VALUES ('1001', '0030', 1, 1, 'N');"
        "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, SEQ_ORDCRO, FINALISTICO) VALUES ('1002', '0040', 1, 1, 'S');");
    EXPECT_TRUE(ProgramaXIndicador_MSG_FECHAMENTO("1001", "01", "2014"));
    ASSERT_EQ(entradas().size(), 1);
    EXPECT_EQ(entradas()[0].arquivo, "ProgramaXIndicador");
    EXPECT_EQ(entradas()[0].descricao,
              "REGRA 5015: Programa da Lei do Plano Plurianual - PPA é Finalístico e não possui Meta informada. ");
    EXPECT_EQ(entradas()[0].resolver,
              "Informe a meta para o programa.\rMÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA (PROGRAMA Nº 0020)");
}

} // namespace
