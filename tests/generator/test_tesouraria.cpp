// The treasury and revenue collection layouts on a fixture database: the bank accounts sent once
// (the registry check first, cash and investment accounts left out), the creditors' accounts
// numbered and marked, the treasurers and their mandate years, the opening balances of the
// opening package, the daily movements with their empty counterparts, the monthly totals
// without sign, the compensation numbers, the reconciliation items and the documents of the
// bank movements, and the revenue diary with its empty fields. Whole lines, byte for byte.
#include "generator/layouts/tesouraria/LayoutsTesouraria.h"
#include "test_licitacoes_fixture.h"

namespace {

// Fixture for the treasury layouts, built on the bidding fixture. It sets the client's state to PR
// and gives entity 1 a treasurer with CPF 111.444.777-35 and a mandate from 2013 to 2016. It also
// adds agency 10 in city 4118204 and the link code '00000', then opens a mark session. The
// expected lines show these values back: the CPF as 11144477735, the city as its last five digits
// 18204, and the mandate years as 2013-01-01 and 2016-12-31.
class LayoutsTesouraria : public LayoutsLicitacao {
protected:
    void SetUp() override
    {
        // The base setup runs first because the updates below change CADCLI and TABEMPRESA rows
        // that this fixture does not insert.
        LayoutsLicitacao::SetUp();
        // CADCLI's state is the one an agency without UF falls back to, as
        // ContaBancariaEnviaSoContasDeMovimentoAbertasNoPacote checks after clearing AGENCIA.UF.
        base.executar(QStringLiteral(R"(
UPDATE CADCLI SET EST = 'PR';
UPDATE TABEMPRESA SET CPF_TESOU = '111.444.777-35', INIMANDATO_TESOU = 2013, FIMMANDATO_TESOU = 2016 WHERE EMPRESA = 1;
INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA, CODCIDADE, UF) VALUES (10, 'CENTRO', '4118204', 'PR');
INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '00000', 'LIVRES');
)"));
        // The filter accepts every key, so each layout's marks are collected, but they reach the
        // database only when confirmarMarcas runs; that is why ENVIADO_TCE is still NULL right
        // after a run.
        gerador.iniciarMarcas([](const QString &) { return true; });
    }

    // A bank account of the entity `empresa` (BALCO '3111...' cash, '3114...' investment).
    void conta(const char *conta, const char *contac, const char *balco, const char *dtlan, int empresa = 1,
               const char *encerra = nullptr, const char *enviado = nullptr)
    {
        // Quotes a given string for SQL and turns a null pointer into NULL, which leaves
        // DATA_ENCERRA and ENVIADO_TCE unset by default.
        const auto texto = [](const char *t) {
            return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("NULL");
        };
        // QString::arg fills the lowest placeholders first. The first call takes %1 to %3,
        // including both uses of %1, so NOME_COMPLETO becomes 'CONTA 22.222-2'. The int takes %4
        // and the last call takes %5 to %7. BALCO_TCE, agency 10 and bank '1' are fixed, and the
        // bank shows as 001 in the expected lines.
        base.executar(QStringLiteral("INSERT INTO DESCON (CONTA, CONTAC, BALCO, BALCO_TCE, EMPRESA, AGENCIA, BANCO, DTLAN, "
                                     "NOME_COMPLETO, VINCODIGO, DATA_ENCERRA, ENVIADO_TCE) VALUES (%1, %2, %3, '111110602', %4, "
                                     "10, '1', %5, 'CONTA ' || %1, '00000', %6, %7)")
                          .arg(texto(conta), texto(contac), texto(balco))
                          .arg(empresa)
                          .arg(texto(dtlan), texto(encerra), texto(enviado)));
    }

    // The checking account 11.111-1, its investment account 11.111-2 and the cash.
    void contasDaPrefeitura()
    {
        // Checking account opened in 2010. The expected lines give its code as the digits of
        // CONTA, so 11.111-1 becomes 111111.
        conta("11.111-1", "11111", "1111106010100", "2010-02-01");
        // Shares CONTAC 11111 with the checking account and has a 3114 BALCO, so several layouts
        // report it under 111111; only the end-of-responsibility file lists it as 111112.
        conta("11.111-2", "11111", "3114010100", "2012-05-02");
        // Cash has no CONTAC, and none of the expected lines gives it a bank account code.
        conta("CX", nullptr, "31110101", "2009-01-05");
    }

    // The month is kept as a quoted SQL literal, so mes("04") stores '04' and the balance query in
    // Memo reads A.MES <= '04'.
    void mes(const char *m) { gerador.valores.mes = QStringLiteral("'%1'").arg(QString::fromLatin1(m)); }

    // Rows come back with their columns joined by '|', e.g. "1|8|S", and a NULL column comes back
    // as an empty string.
    QStringList consulta(const QString &sql) { return base.linhas(sql); }
};

// ---------------------------------------------------------------- bank accounts

TEST_F(LayoutsTesouraria, ContaBancariaEnviaSoContasDeMovimentoAbertasNoPacote)
{
    // The three fixture accounts were opened before 2014, so this run leaves them out.
    contasDaPrefeitura();
    // Opened in the run's month with a movement BALCO, on entity 1, open and not yet sent: this
    // one gives a line.
    conta("22.222-2", "22222", "1111106010200", "2014-03-05");
    conta("33.333-3", "33333", "1111106010300", "2014-04-01");             // a later month goes too
    conta("44.444-4", "44444", "3114010200", "2014-03-06");                // investment
    conta("55.555-5", "55555", "31110102", "2014-03-06");                  // cash
    conta("66.666-6", "66666", "1111106010400", "2014-02-28");             // an earlier month
    conta("77.777-7", "77777", "1111106010500", "2014-03-07", 2);          // another entity
    conta("88.888-8", "88888", "1111106010600", "2014-03-08", 1, nullptr, "S");  // sent already
    conta("99.999-9", "99999", "1111106010700", "2014-03-09", 1, "2013-12-31");  // closed before the year
    // Of the nine accounts, only these two movement accounts of entity 1 pass every filter; both
    // carry agency 10's city and state from SetUp.
    EXPECT_EQ(gerar("ContaBancaria"), linhas({
                                          "1001|222222|001|10|22222|00000|18204|PR|CONTA 22.222-2|99|2014-03-05|",
                                          "1001|333333|001|10|33333|00000|18204|PR|CONTA 33.333-3|99|2014-04-01|",
                                      }));
    // Valid accounts register no messages, and the file closes as Sucesso.
    EXPECT_TRUE(registradas().empty());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::Sucesso);

    // The opening package sends the accounts opened before the fiscal year; an agency without
    // state takes the client's.
    base.executar(QStringLiteral("UPDATE AGENCIA SET UF = NULL"));
    // In the opening package with month 01, the accounts opened before 2014 are sent. Of the
    // fixture's three, only the checking account goes, since investment and cash stay out in both
    // runs.
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    mes("01");
    // AGENCIA.UF is now NULL for every agency, yet the line still shows PR, taken from CADCLI.
    EXPECT_EQ(gerar("ContaBancaria"), linhas({"1001|111111|001|10|11111|00000|18204|PR|CONTA 11.111-1|99|2010-02-01|"}));
}

TEST_F(LayoutsTesouraria, ContaBancariaVerificaOCadastroAntesMesmoSemContasAEnviar)
{
    // The code 12.AB-1 has letters, which gives the first message. The account was opened in 2010,
    // so a March run would not send it anyway.
    conta("12.AB-1", "12", "1111106010100", "2010-02-01");
    // Agency 11 has no account at all, yet its missing city and state are still reported: the
    // agency registry is checked as a whole, not only for the accounts being sent.
    base.executar(QStringLiteral("INSERT INTO AGENCIA (AGENCIA, NOMEAGENCIA) VALUES (11, 'SEM CIDADE')"));
    // The result is an empty array, not "<ausente>": the run still yields a file, and the list
    // records it as SemRegistros.
    EXPECT_EQ(gerar("ContaBancaria"), QByteArray());
    EXPECT_EQ(registradas(), (std::vector<std::string>{
                                 "Código Reduzido da Conta Bancária possui valor diferente de número.",
                                 "Código do IBGE não informado no cadastro de Agência.",
                                 "UF não informado no cadastro de Agência.",
                             }));
    EXPECT_TRUE(gerador.ExisteErro);  // closed as having errors, though without records
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);
}

TEST_F(LayoutsTesouraria, ContaBancariaEnviadaUmaVezSoQuandoAExecucaoTermina)
{
    conta("22.222-2", "22222", "1111106010200", "2014-03-05");
    // Reads the mark column of the one account this test creates.
    const QString enviado = QStringLiteral("SELECT ENVIADO_TCE FROM DESCON WHERE CONTA = '22.222-2'");
    EXPECT_EQ(gerar("ContaBancaria"), linhas({"1001|222222|001|10|22222|00000|18204|PR|CONTA 22.222-2|99|2014-03-05|"}));
    // Right after the run the column is still NULL, because the mark is only collected.
    EXPECT_EQ(consulta(enviado), QStringList{QString()});
    // Confirming writes the collected mark 'S'; from then on the account counts as sent.
    gerador.confirmarMarcas();
    EXPECT_EQ(consulta(enviado), QStringList{QStringLiteral("S")});

    // April's run does not send it again.
    mes("04");
    // A new mark session opens for the second run, as SetUp did for the first.
    gerador.iniciarMarcas([](const QString &) { return true; });
    EXPECT_EQ(gerar("ContaBancaria"), QByteArray());
}

TEST_F(LayoutsTesouraria, ContaBancariaCredorNumeraAsNovasEMarcaAsEnviadas)
{
    // Creditor 1 has no sequence, creditor 2 has sequence 7 and no UF, and creditor 3 was already
    // sent with sequence 3.
    base.executar(QStringLiteral(R"(
INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE, SEQ_ORDCRO) VALUES (1, '001', '3101-5', '7788-1', 'PR', '4118204', NULL);
INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE, SEQ_ORDCRO) VALUES (2, '104', '0455', '30012-4', NULL, '4104808', 7);
INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, UF, CODCIDADE, SEQ_ORDCRO, ENVIADO_TCE) VALUES (3, '237', '12', '9', 'PR', '4118204', 3, 'S');
)"));
    // Creditor 3 is left out. Creditor 1 gets 8, one past the highest stored sequence 7, and the
    // line of sequence 7 comes first. Agency 3101-5 loses its check digit and city 4104808 becomes
    // 04808. Creditor 2's missing UF leaves its last field empty and registers the message below.
    EXPECT_EQ(gerar("ContaBancariaCredor"), linhas({
                                                "1001|7|104|0455|30012-4|2|32165498791|04808||",
                                                "1001|8|001|3101|7788-1|3|12345678000195|18204|PR|",
                                            }));
    EXPECT_EQ(registradas(),
              std::vector<std::string>{"UF não informado no cadastro de Conta Bancária do Fornecedor."});
    // Confirming stores sequence 8 for creditor 1 and 'S' for both sent creditors; creditor 3's
    // row stays as it was.
    gerador.confirmarMarcas();
    EXPECT_EQ(consulta(QStringLiteral("SELECT CODIF, SEQ_ORDCRO, ENVIADO_TCE FROM DESFOR_BANCO ORDER BY CODIF")),
              (QStringList{QStringLiteral("1|8|S"), QStringLiteral("2|7|S"), QStringLiteral("3|3|S")}));
}

TEST_F(LayoutsTesouraria, DesativacaoEResponsaveisDasContas)
{
    contasDaPrefeitura();
    // Closed in March, the run's month, so it gives one deactivation line and still has a
    // responsible line.
    conta("22.222-2", "22222", "1111106010200", "2011-01-03", 1, "2014-03-15");
    // Closed in 2013, so it gives neither a deactivation line nor a responsible line.
    conta("33.333-3", "33333", "1111106010300", "2011-01-03", 1, "2013-06-30");
    EXPECT_EQ(gerar("DesativacaoContaBancaria"), linhas({"1001|222222|2014-03-15|"}));
    // The investment account answers through its checking account: one line for both.
    EXPECT_EQ(gerar("ResponsavelContaBancaria"), linhas({
                                                     "1001|111111|11144477735|2013-01-01|",
                                                     "1001|222222|11144477735|2013-01-01|",
                                                 }));
    // No reversal rows exist here, so the file closes as SemRegistros.
    EXPECT_EQ(gerar("ReversaoDesativacaoContaBancaria"), QByteArray());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);

    // The end of the responsibility goes in December only, the mandate years as days.
    EXPECT_EQ(gerar("BaixaResponsavelContaBancaria"), QByteArray());
    mes("12");
    // Unlike the responsible file, this one gives the investment account its own line, 111112. The
    // dates 2013-01-01 and 2016-12-31 come from the mandate years 2013 and 2016.
    EXPECT_EQ(gerar("BaixaResponsavelContaBancaria"), linhas({
                                                          "1001|111111|11144477735|2013-01-01|2016-12-31|01||",
                                                          "1001|111112|11144477735|2013-01-01|2016-12-31|01||",
                                                          "1001|222222|11144477735|2013-01-01|2016-12-31|01||",
                                                      }));
    EXPECT_TRUE(registradas().empty());
    // Without an end year, the message is registered and the file closes as ComErros.
    base.executar(QStringLiteral("UPDATE TABEMPRESA SET FIMMANDATO_TESOU = NULL WHERE EMPRESA = 1"));
    gerar("BaixaResponsavelContaBancaria");
    EXPECT_EQ(registradas().front(), "Data final do mandato do Tesoureiro não informada.");
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
}

// ---------------------------------------------------------------- balances

TEST_F(LayoutsTesouraria, SaldosDeAberturaSoNaRemessaDeAbertura)
{
    contasDaPrefeitura();
    // Debit 1000.004 and credit 250.5 on 2014-01-02 give 749.504, shown as 749.50; the 99 debit
    // dated 2014-01-05 with IE 3 stays out of the balance. Court account 1111106020000000000
    // appears split as 1|1|1|1|1|06|02|00|00|00|00|00, and the cash row's 500 carries its link
    // code 00000.
    base.executar(QStringLiteral(R"(
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES ('1111106020000000000', 'F', 'D');
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN, D_C) VALUES ('1111101010000000000', 'F', 'D');
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA) VALUES (1, '1111106020000000000', '2014-01-02', 0, 1000.004, 0, '11.111-1');
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA) VALUES (1, '1111106020000000000', '2014-01-02', 1, 0, 250.5, '11.111-1');
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA) VALUES (1, '1111106020000000000', '2014-01-05', 3, 99, 0, '11.111-1');
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, CONTA, VINGRUPO, VINCODIGO) VALUES (1, '1111101010000000000', '2014-01-02', 0, 500, 0, 'CX', '01', '00000');
)"));
    // Outside the opening package: no file and no row in the list.
    const int linhasAntes = gerador.lstArqs.quantidade();
    // Here gerar yields "<ausente>" rather than an empty array: no file at all, and the file list
    // keeps its count.
    EXPECT_EQ(gerar("SaldoAnteriorContaBancaria"), QByteArray("<ausente>"));
    EXPECT_EQ(gerar("SaldoAnteriorCaixa"), QByteArray("<ausente>"));
    EXPECT_EQ(gerador.lstArqs.quantidade(), linhasAntes);

    // In the opening package, both files appear.
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    EXPECT_EQ(gerar("SaldoAnteriorContaBancaria"),
              linhas({"1001|111111|1|1|1|1|1|06|02|00|00|00|00|00|2014|2014|D|0000000000749.50|"}));
    EXPECT_EQ(gerar("SaldoAnteriorCaixa"),
              linhas({"1001|1|1|1|1|1|01|01|00|00|00|00|00|2014|2014|00000|D|0000000000500.00|"}));
}

TEST_F(LayoutsTesouraria, SaldoMensalDoExtratoPorTipoDeConta)
{
    contasDaPrefeitura();
    // Five register rows over three accounts. They are the checking account's opening balance, a
    // movement reconciled in March and one reconciled only in April, plus one row each for the
    // investment account and cash.
    base.executar(QStringLiteral(R"(
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, NOME) VALUES (1, '11.111-1', '2014-01-02', 0, 1500, 'SALDO DE BALANCO');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (2, '11.111-1', '2014-03-10', '2014-03-11', 2000, 0, 'PAGAMENTO');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (3, '11.111-1', '2014-03-28', '2014-04-02', 100, 0, 'CHEQUE NÃO COMPENSADO');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (4, '11.111-2', '2014-02-10', '2014-02-10', 0, 300, 'APLICAÇÃO');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (5, 'CX', '2014-02-10', '2014-02-10', 0, 300, 'CAIXA');
)"));
    // The investment account reports under 111111 with type 02, beside the checking account's 01;
    // cash gives no line.
    EXPECT_EQ(gerar("SaldoMensalExtratoBancario"), linhas({
                                                       "1001|111111|01|03|2014|C|0000000000500.00|",
                                                       "1001|111111|02|03|2014|D|0000000000300.00|",
                                                   }));
}

// ---------------------------------------------------------------- daily movements

TEST_F(LayoutsTesouraria, MovimentoDiarioCaixaComESemContrapartida)
{
    // Code 2 has a counterpart: person 1003, court account 451120100 and creditor account 8. Code
    // 1 has person '0', no counterpart account and an empty creditor account. Code 9 is
    // February's.
    base.executar(QStringLiteral(R"(
INSERT INTO PR_MOVIMENTODIARIOCAIXA (IDPESSOA, CODIGO, ANO, MES, BALCO_TCE, ANOAPLIC, VINCODIGO, DTLAN, TIPOOPER, TIPODOCFINAN, NUMDOC, DTDOC, IDPESSOA_CONTRA, DEBIT, CREDI, BALCO_TCE_CONTRA, CONTACREDOR)
  VALUES ('1001', 2, 2014, '03', '111110101', 2014, '00000', '2014-03-20', '9', 1, '000123', '2014-03-19', '1003', 80, 0, '451120100', '8');
INSERT INTO PR_MOVIMENTODIARIOCAIXA (IDPESSOA, CODIGO, ANO, MES, BALCO_TCE, ANOAPLIC, VINCODIGO, DTLAN, TIPOOPER, TIPODOCFINAN, NUMDOC, DTDOC, IDPESSOA_CONTRA, DEBIT, CREDI, BALCO_TCE_CONTRA, CONTACREDOR)
  VALUES ('1001', 1, 2014, '03', '111110101', 2014, '00000', '2014-03-12', ' 5', 4, 'TED 0312', '2014-03-12', '0', 0, 400, NULL, '');
INSERT INTO PR_MOVIMENTODIARIOCAIXA (IDPESSOA, CODIGO, ANO, MES, BALCO_TCE, DTLAN) VALUES ('1001', 9, 2014, '02', '111110101', '2014-02-12');
)"));
    // February's row is left out, and lines follow the code, padded to nine digits. TIPOOPER ' 5'
    // becomes 05. The credit of 400 goes in the first amount column and the debit of 80 in the
    // second. Code 1's counterpart fields are all empty, while code 2's court account 451120100
    // appears as 4|5|1|1|2|01|00.
    EXPECT_EQ(gerar("MovimentoDiarioCaixa"),
              linhas({
                  "1001|000000001|2014|1|1|1|1|1|01|01||||||2014|00000|2014-03-12|05|04|TED 0312|2014-03-12||"
                  "0000000000400.00|0000000000000.00|||||||||||||||",
                  "1001|000000002|2014|1|1|1|1|1|01|01||||||2014|00000|2014-03-20|09|01|000123|2014-03-19|1003|"
                  "0000000000000.00|0000000000080.00|4|5|1|1|2|01|00||||||2014|8|",
              }));
}

TEST_F(LayoutsTesouraria, MovimentosDeBancoEmOrdemDeCodigoETotaisSemSinal)
{
    contasDaPrefeitura();
    // Code 5 is February's, and the reversal row code 3 takes it back with −300 in March. Codes 11
    // and 12 are March's, with code 12 on the investment account.
    base.executar(QStringLiteral(R"(
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, BALCO_TCE, DTLAN, TIPOOPER, DEBIT, CREDI, ORDCAIREG) VALUES ('1001', 5, 2014, '02', '11.111-1', '111110602', '2014-02-20', '1', 300, 0, 50);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, BALCO_TCE, DTLAN, TIPOOPER, DEBIT, CREDI, ORDCAIREG) VALUES ('1001', 12, 2014, '03', '11.111-2', '111110602', '2014-03-20', '7 ', 0, 2500, 52);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, BALCO_TCE, DTLAN, TIPOOPER, DEBIT, CREDI, ORDCAIREG) VALUES ('1001', 11, 2014, '03', '11.111-1', '111110602', '2014-03-05', '1', 100, 0, 51);
INSERT INTO PR_MOVIMENTODIARIOBANCOEST (IDPESSOA, CODIGO, ANO, MES, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MOTIVO, ORDCAIREG, ORDCAIREG_ORIG) VALUES ('1001', 3, 2014, '03', 5, 2014, '2014-03-21', -300, 0, 'CHEQUE DEVOLVIDO', 53, 50);
)"));
    // Lines come by code, so 11 comes before 12 although it was inserted later. The investment
    // account's movement shows as 111111, TIPOOPER '7 ' becomes 07, and February's code 5 is left
    // out.
    EXPECT_EQ(gerar("MovimentoDiarioContaBancaria"),
              linhas({
                  "1001|0000000011|2014|111111|1|1|1|1|1|06|02|00|00|00|00|00|2014|2014-03-05|01|0000000000000.00|"
                  "0000000000100.00|",
                  "1001|0000000012|2014|111111|1|1|1|1|1|06|02|00|00|00|00|00|2014|2014-03-20|07|0000000002500.00|"
                  "0000000000000.00|",
              }));
    // The run leaves the previous-balance query in Memo for the user.
    EXPECT_TRUE(gerador.Memo.contains(QStringLiteral("***** SALDO ANTERIOR DE CONTA CORRENTE ***** ")));
    // Both accounts are the same checking account for the court; the reversal of February's
    // cheque goes on the reversed movement's account, and the negative total loses its sign.
    EXPECT_EQ(gerar("MovimentoMensalContaBancaria"),
              linhas({
                  "1001|111111|1|1|1|1|1|06|02||||||2014|03|2014|0000000000000.00|000000000200.00|",
                  "1001|111111|1|1|1|1|1|06|02||||||2014|03|2014|0000000002500.00|0000000000000.00|",
              }));
    // The first monthly line sums 100 and the −300 reversal to −200, written as 000000000200.00,
    // one character shorter than the other amounts. The reversal itself keeps its sign here: −300
    // shows as -000000000300.00 in the second amount column.
    EXPECT_EQ(gerar("EstornoMovimentoDiarioContaBancaria"),
              linhas({"1001|3|2014|5|2014|2014-03-21|0000000000000.00|-000000000300.00|CHEQUE DEVOLVIDO|"}));

    // A month without bank movements still leaves the balance query for the user.
    mes("04");
    // Memo is cleared so the next checks see only April's text.
    gerador.Memo.clear();
    // No bank movements fall in April, so the output is empty.
    EXPECT_EQ(gerar("MovimentoDiarioContaBancaria"), QByteArray());
    EXPECT_TRUE(gerador.Memo.contains(QStringLiteral("***** SALDO ANTERIOR DE CONTA CORRENTE ***** ")));
    EXPECT_TRUE(gerador.Memo.contains(QStringLiteral("A.MES <= '04'")));
}

// ---------------------------------------------------------------- compensation and documents

class DocumentosTesouraria : public LayoutsTesouraria {
protected:
    // Builds a March with one bank movement for each kind of document. Each
    // PR_MOVIMENTODIARIOBANCO row points through ORDCAIREG to an ORDCAI register, which links to a
    // transfer (NTRANSF), a revenue order (ORDCRE) or a payment cheque (CHEQORD). Code 5 is the 45
    // discount on order 31, marked DESCONTO 'S'. Code 9 is February's 75 debit, reversed through
    // register 6.
    void SetUp() override
    {
        LayoutsTesouraria::SetUp();
        contasDaPrefeitura();
        conta("22.222-2", "22222", "1111106010200", "2011-01-03");
        // CX gets court account 111110101, which shows as 1|1|1|1|1|01|01 for the transfer to
        // cash.
        base.executar(QStringLiteral(R"(
UPDATE DESCON SET BALCO_TCE = '111110101' WHERE CONTA = 'CX';
INSERT INTO DESFOR_BANCO (CODIF, BANCO, AGENCIA, CONTA, SEQ_ORDCRO) VALUES (1, '001', '3101-5', '7788-1', 4);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO_TCE) VALUES (1, 1, 'N', '331900000');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO_TCE) VALUES (2, 1, 'S', '218810101');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) VALUES (1, 1, 1, 1, '2014-03-01', 700);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, VADEM) VALUES (2, 2, 2, 1, '2014-03-01', 40);
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG, VALOR) VALUES (31, 1, '2014-03-20', 700);
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG, VALOR) VALUES (32, 1, '2014-03-20', 40);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (31, 1, 1);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (32, 2, 1);
INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN, CODIF, TIPODOCFINAN, DESFOR_BANCO, DESFOR_AGENCIA, DESFOR_CONTA) VALUES (1, 31, '000101', 1, 1, '001', '3101-5', '7788-1');
INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN, CODIF, TIPODOCFINAN) VALUES (2, 31, 'DESCON', 1, NULL);
INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN, CODIF, TIPODOCFINAN) VALUES (3, 32, '000102', 1, 1);
INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR, CHEQN, TIPODOCFINAN) VALUES (1, '11.111-1', '22.222-2', '2014-03-04', 500, 'TED 1', 4);
INSERT INTO TRANSFERENCIA (NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR, CHEQN, TIPODOCFINAN) VALUES (2, '11.111-1', 'CX', '2014-03-04', 50, NULL, 2);
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (7, 1, '1.1.1.2.02.00.00.00.00', 'N', '621200000');
INSERT INTO ORDCRE (ORDCRE, EMPRESA, DTLAN) VALUES (1, 1, '2014-03-10');
INSERT INTO RECEIT (NUMREC, EMPRESA, ORDCRE, FICHA, NLANC, CHEQUE, TIPODOCFINAN, DATAE, VALOR) VALUES (1, 1, 1, 7, 44, NULL, 13, '2014-03-10', 900);
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME, NTRANSF) VALUES (1, '11.111-1', '2014-03-04', '2014-03-04', 500, 0, 'TRANSFERÊNCIA', 1);
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME, NTRANSF, CHEQN) VALUES (2, '11.111-1', '2014-03-04', NULL, 50, 0, 'SUPRIMENTO', 2, 'S/N');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME, ORDCRE) VALUES (3, '11.111-1', '2014-03-10', '2014-03-11', 0, 900, 'IPTU', 1);
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME, CHEQORD, CHEQN) VALUES (4, '11.111-1', '2014-03-20', '2014-03-22', 655, 0, 'PAPELARIA', 1, '000101');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME, CHEQORD, CHEQN) VALUES (5, '11.111-1', '2014-03-20', '2014-03-22', 45, 0, 'DESCONTOS', 2, 'DESCON');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (6, '11.111-1', '2014-02-14', '2014-03-03', 0, 75, 'ESTORNO DE FEVEREIRO');
INSERT INTO ORDCAI (REG, CONTA, DTLAN, DTCONCILIA, DEBIT, CREDI, NOME) VALUES (7, '11.111-1', '2014-01-02', '2014-03-03', 0, 9000, 'Saldo de Balanco');
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 1, 2014, '03', '11.111-1', '2014-03-04', '5', 500, 0, 'N', 1);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 2, 2014, '03', '11.111-1', '2014-03-04', '19', 50, 0, 'N', 2);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 3, 2014, '03', '11.111-1', '2014-03-10', '7', 0, 900, 'N', 3);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 4, 2014, '03', '11.111-1', '2014-03-20', '1', 655, 0, 'N', 4);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 5, 2014, '03', '11.111-1', '2014-03-20', '1', -45, 0, 'S', 5);
INSERT INTO PR_MOVIMENTODIARIOBANCO (IDPESSOA, CODIGO, ANO, MES, CONTA, DTLAN, TIPOOPER, DEBIT, CREDI, DESCONTO, ORDCAIREG) VALUES ('1001', 9, 2014, '02', '11.111-1', '2014-02-03', '1', 75, 0, 'N', 8);
INSERT INTO PR_MOVIMENTODIARIOBANCOEST (IDPESSOA, CODIGO, ANO, MES, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, ORDCAIREG, ORDCAIREG_ORIG) VALUES ('1001', 1, 2014, '02', 9, 2014, '2014-02-14', 0, 75, 6, 8);
)"));
    }
};

// Each date is the DTCONCILIA of the movement's register, so code 3, booked on 03-10, carries
// 2014-03-11. Code 2's register has no reconciliation date and gives no line. The −45 discount
// shows as 45, and code 9 takes register 6's date, 2014-03-03.
TEST_F(DocumentosTesouraria, CompensacaoNumeraEstornosNoMesSeguinte)
{
    // The reversal compensated in March gets 4, the other movements 3; the transfer to cash was
    // not compensated and the opening balance is left out.
    EXPECT_EQ(gerar("CompensacaoMovimento"), linhas({
                                                 "1001|1|2014|3|2014-03-04|0000000000500.00|",
                                                 "1001|3|2014|3|2014-03-11|0000000000900.00|",
                                                 "1001|4|2014|3|2014-03-22|0000000000655.00|",
                                                 "1001|5|2014|3|2014-03-22|0000000000045.00|",
                                                 "1001|9|2014|4|2014-03-03|0000000000075.00|",
                                             }));
}

// Each line carries the document found through the movement's register. A transfer gives
// TRANSFERENCIA's CHEQN and type, a receipt without cheque gives RECEIT's NLANC, and a payment
// gives CHEQORD's number with the creditor's account sequence 4 from DESFOR_BANCO.
TEST_F(DocumentosTesouraria, RegularizacaoComOsDocumentosDeCadaMovimento)
{
    EXPECT_EQ(gerar("RegularizacaoMovimentoDiarioContaBancaria"),
              linhas({
                  // Transfer to another bank account: its identifier, court account and year.
                  "1001|000000001|2014|0000000001|2014|04|TED 1|2014-03-04||222222|1|1|1|1|1|06|02||||||2014|||"
                  "|2014-03-04|",
                  // Transfer to cash: no account code; the register's document number.
                  "1001|000000002|2014|0000000002|2014|02|S/N|2014-03-04|||1|1|1|1|1|01|01||||||2014|||"
                  "|2014-03-04|",
                  // Revenue receipt without cheque: its entry number.
                  "1001|000000003|2014|0000000003|2014|13|44|2014-03-10|||||||||||||||||||2014-03-10|",
                  // Payment: the creditor's bank account and document.
                  "1001|000000004|2014|0000000004|2014|01|000101|2014-03-20||||||||||||||||3|12345678000195|4|"
                  "2014-03-20|",
                  // The discounts' entry takes the document type of the order's real cheque.
                  "1001|000000005|2014|0000000005|2014|01|DESCON|2014-03-20||||||||||||||||3|12345678000195||"
                  "2014-03-20|",
              }));
    // The transfer between bank accounts has a type the court's table lacks, and not 13.
    EXPECT_EQ(registradas(), (std::vector<std::string>{
                                 "Tipo de Documento Financeiro inexistente na tabela padrão do TCE.",
                                 "Tipo de Documento Financeiro deve ser 13 - Crédito/Depósito Recebido.",
                             }));
}

TEST_F(LayoutsTesouraria, ConciliacaoBancariaComCamposVaziosQuandoAusentes)
{
    contasDaPrefeitura();
    // Row 2 is on the investment account with a cheque. Row 1 has SEQ_CONTABANC 0 and no type or
    // cheque. Row 3 is February's.
    base.executar(QStringLiteral(R"(
INSERT INTO VARQUEL_CONCILIACAO (SEQ, IDPESSOA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, EXERC, MES, SEQ_CONTABANC, TIPODOCFINAN, CHEQN)
  VALUES (2, '1001', '11.111-2', 3, '2014-03-28', 100, 'CHEQUE NÃO COMPENSADO', 2014, '03', 17, 1, '000105');
INSERT INTO VARQUEL_CONCILIACAO (SEQ, IDPESSOA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, EXERC, MES, SEQ_CONTABANC, TIPODOCFINAN, CHEQN)
  VALUES (1, '1001', '11.111-1', 5, '2014-03-31', 12.5, 'TARIFA', 2014, '03', 0, NULL, NULL);
INSERT INTO VARQUEL_CONCILIACAO (SEQ, IDPESSOA, CONTA, TIPO, DATAOPERACAO, VALOR, DESCRICAO, EXERC, MES)
  VALUES (3, '1001', '11.111-1', 5, '2014-02-28', 1, 'FEVEREIRO', 2014, '02');
)"));
    // The layout is called directly, so its result is read from the file it writes in
    // gerador.pasta.
    ConciliacaoBancaria2014(gerador);
    QFile f(gerador.pasta + QStringLiteral("ConciliacaoBancaria.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines follow SEQ and the investment account shows as 111111. Row 1's missing type and cheque
    // and its SEQ_CONTABANC of 0 leave three empty fields, and 12.5 becomes 12.50.
    EXPECT_EQ(f.readAll(), linhas({
                               "1001|1|2014|111111|03|5|2014-03-31||||2014|0000000000012.50|TARIFA|",
                               "1001|2|2014|111111|03|3|2014-03-28|1|000105|17|2014|0000000000100.00|CHEQUE NÃO COMPENSADO|",
                           }));
    // Only row 1's missing type registers a message; February's row is not checked into the file.
    EXPECT_EQ(registradas(), std::vector<std::string>{"Tipo de Documento Financeiro não informado."});
}

// ---------------------------------------------------------------- revenue collection

TEST_F(LayoutsTesouraria, DiarioArrecadacaoComCamposSempreVazios)
{
    // Code 2 has a document type and number, code 1 has neither, and code 9 is February's,
    // reversed in March.
    base.executar(QStringLiteral(R"(
INSERT INTO PR_DIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, MES, RECEITA, TIPOORIG, TIPOARREC, TIPODOC, DOC, DTLAN, VALOR) VALUES ('1001', 2, 2014, '03', '1112.02.00.00.00', 1, 2, 1, '0001', '2014-03-14', 50);
INSERT INTO PR_DIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, MES, RECEITA, TIPOORIG, TIPOARREC, TIPODOC, DOC, DTLAN, VALOR) VALUES ('1001', 1, 2014, '03', '1721.01.02.00.00', 1, 1, NULL, NULL, '2014-03-10', 180000);
INSERT INTO PR_DIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, MES, RECEITA, DTLAN, VALOR) VALUES ('1001', 9, 2014, '02', '1721.01.02.00.00', '2014-02-10', 1);
INSERT INTO PR_ESTORNODIARIOARRECADACAO (IDPESSOA, CODIGO, ANO, CODORIG, DTLAN, VALOR, MOTIVO, MES) VALUES ('1001', 1, 2014, 9, '2014-03-14', 1, 'PAGO EM DUPLICIDADE', '03');
)"));
    // Revenue 1721.01.02.00.00 appears split as 1|7|2|1|01|02|00|00. Code 1's null TIPODOC and DOC
    // leave empty fields, and February's code 9 is left out.
    EXPECT_EQ(gerar("DiarioArrecadacao"), linhas({
                                              "1001|000000001|2014|1|7|2|1|01|02|00|00|2014|1|||||1|2014-03-10|0000000180000.00|",
                                              "1001|000000002|2014|1|1|1|2|02|00|00|00|2014|1|||1|0001|2|2014-03-14|0000000000050.00|",
                                          }));
    // The reversal is dated in March and refers to February's code 9, padded as 000000009.
    EXPECT_EQ(gerar("EstornoDiarioArrecadacao"),
              linhas({"1001|000000001|2014|000000009|2014|2014-03-14|0000000000001.00|PAGO EM DUPLICIDADE|"}));
    // The file list records this file's type as Tributário, unlike the treasury files above.
    EXPECT_EQ(ultimaLinha().tipoArquivo, QStringLiteral("Tributário"));
}

} // namespace
