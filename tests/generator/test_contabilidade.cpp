// The accounting layouts on a fixture database: the chart sent once, the journal and the
// monthly movement of each package, the opening balances and earlier-year commitments of the
// opening package, the revenue with its deductions, the commitment reversals by kind of
// allocation, the liquidations with their documents, and the rows the chronological numbering
// stored (items, reversed documents, payments). Whole lines, byte for byte.
#include "test_licitacoes_fixture.h"

namespace {

class LayoutsContabeis : public LayoutsLicitacao {
protected:
    // A row of the journal of month `mes` ("03"): entry `codigo`, nature `natureza` ('D' or 'C').
    void lancamento(int codigo, const char *mes, const char *natureza, const char *balco, const char *valor,
                    const char *eventoVorn)
    {
        const bool debito = QByteArray(natureza) == "D";
        base.executar(QStringLiteral("INSERT INTO PR_DIARIOCONTABILIDADE (IDPESSOA, CODIGO, ANO, MES, DTLAN, TIPOMOV, "
                                     "ISF, BALCO, ANOAPLIC, TIPONATUR, DEBIT, CREDI, EVENTOTCE, EVENTOVORN, "
                                     "LANC_FECHADO, HISTO, TIPOVARIA) VALUES ('1001', %1, 2014, '%2', '2014-03-05', 1, "
                                     "2, '%3', 2014, '%4', %5, %6, '501', %7, 0, 'LANÇAMENTO %1', 1)")
                          .arg(codigo)
                          .arg(QLatin1String(mes), QLatin1String(balco), QLatin1String(natureza),
                               debito ? QLatin1String(valor) : QLatin1String("0"),
                               debito ? QLatin1String("0") : QLatin1String(valor),
                               eventoVorn ? QStringLiteral("'%1'").arg(QLatin1String(eventoVorn))
                                          : QStringLiteral("NULL")));
    }

    void abertura()
    {
        gerador.valores.pacote = PacoteMensal::AberturaExercicio;
        gerador.valores.mes = QStringLiteral("'01'");
    }

    bool existe(const QString &layout) const
    {
        return QFileInfo::exists(gerador.pasta + layout + QStringLiteral(".txt"));
    }
};

// ---------------------------------------------------------------- chart of accounts

// An analytic account sends its own nature, group and indicator; a synthetic one those of its
// totals. An account is sent once: the next month's chart leaves it out.
TEST_F(LayoutsContabeis, PlanoContabilEnviaCadaContaUmaVez)
{
    base.executar(QStringLiteral(R"(
INSERT INTO CONPLA_TCE (BALCO, TITCO, ESCRITURACAO, TIPO_CONTROLE, TIPO, D_C, D_C_T, GRUPO, GRUPO_T, IDENTIFICADOR_SUP_FINAN, ISF_T, ENVIADO_TCE)
  VALUES ('1111101010000000000', 'CAIXA', 'S', '1', 'A', 'D', 'X', 'P', 'X', 'F', 'X', NULL);
INSERT INTO CONPLA_TCE (BALCO, TITCO, ESCRITURACAO, TIPO_CONTROLE, TIPO, D_C, D_C_T, GRUPO, GRUPO_T, IDENTIFICADOR_SUP_FINAN, ISF_T, ENVIADO_TCE)
  VALUES ('1110000000000000000', 'CAIXA E EQUIVALENTES', 'N', '2', 'S', 'X', 'C', 'X', 'O', 'X', 'P', 'N');
INSERT INTO CONPLA_TCE (BALCO, TITCO, ESCRITURACAO, TIPO_CONTROLE, TIPO, D_C, D_C_T, GRUPO, GRUPO_T, IDENTIFICADOR_SUP_FINAN, ISF_T, ENVIADO_TCE)
  VALUES ('2110000000000000000', 'JÁ ENVIADA', 'N', '2', 'S', 'X', 'C', 'X', 'P', 'X', 'P', 'S');
)"));
    gerador.iniciarMarcas([](const QString &) { return true; });
    EXPECT_EQ(gerar("PlanoContabil"),
              linhas({
                  "1001|1|1|1|0|0|00|00|00|00|00|00|00|2014|CAIXA E EQUIVALENTES|C|N|O|P|2|",
                  "1001|1|1|1|1|1|01|01|00|00|00|00|00|2014|CAIXA|D|S|P|F|1|",
              }));
    gerador.confirmarMarcas();
    EXPECT_EQ(base.linhas(QStringLiteral("SELECT BALCO, ENVIADO_TCE FROM CONPLA_TCE ORDER BY BALCO")),
              QStringList({"1110000000000000000|S", "1111101010000000000|S", "2110000000000000000|S"}));

    gerador.valores.mes = QStringLiteral("'04'");
    gerador.iniciarMarcas([](const QString &) { return true; });
    EXPECT_EQ(gerar("PlanoContabil"), QByteArray());
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::SemRegistros);
    gerador.confirmarMarcas();
}

// ---------------------------------------------------------------- journal and movement

struct MesDoPacote {
    PacoteMensal pacote;
    const char *mes;
};

class DiarioPorPacote : public LayoutsContabeis, public ::testing::WithParamInterface<MesDoPacote> {};

// Each package reads the journal of its own month: the opening '00', the closing '13', a month
// its own. The event of the accounting product goes as the entity's event of the court's plan.
TEST_P(DiarioPorPacote, DiarioEMovimentoLeemOMesDoPacote)
{
    base.executar(QStringLiteral("INSERT INTO EVENTO (EVENTO, EVENTO_TCE, CODIGOAUDESP, UF, ANO) "
                                 "VALUES ('1001', '10010001', '5101001', 'PR', 2014)"),
                  BaseDeTeste::Banco::Pcasp);
    int codigo = 1;
    for (const char *mes : {"00", "02", "03", "13"}) {
        lancamento(codigo++, mes, "D", "111110101", mes, "1001");
        lancamento(codigo++, mes, "C", "621100000", mes, "1001");
    }
    gerador.valores.pacote = GetParam().pacote;
    const QByteArray mes(GetParam().mes);
    const int primeiro = mes == "00" ? 1 : mes == "03" ? 5 : 7;
    const QByteArray valor = "00000000000" + mes + ".00";
    const auto linha = [&](int codigo, const char *conta, const char *natureza) {
        return (QStringLiteral("1001|%1|2014|2014-03-05|1|2|%2|2014|%3|").arg(codigo, 9, 10, QLatin1Char('0'))
                    .arg(QLatin1String(conta), QLatin1String(natureza))
                + QString::fromLatin1(valor)
                + QStringLiteral("|0501|5101|000000000000000|LANÇAMENTO %1|1|\r\n").arg(codigo))
            .toLatin1();
    };
    EXPECT_EQ(gerar("DiarioContabilidade"), linha(primeiro, "1|1|1|1|1|01|01|00|00|00|00|00", "D")
                                                + linha(primeiro + 1, "6|2|1|1|0|00|00|00|00|00|00|00", "C"));
    EXPECT_EQ(ordenadas(gerar("MovimentoContabilMensal")),
              ordenadas({("1001|1|1|1|1|1|01|01|00|00|00|00|00|2014|" + mes + "|1|2|1|" + valor + "|0000000000000.00|")
                             .constData(),
                         ("1001|6|2|1|1|0|00|00|00|00|00|00|00|2014|" + mes + "|1|2|1|0000000000000.00|" + valor + "|")
                             .constData()}));
}

INSTANTIATE_TEST_SUITE_P(Pacotes, DiarioPorPacote,
                         ::testing::Values(MesDoPacote{PacoteMensal::RemessaMensal, "03"},
                                           MesDoPacote{PacoteMensal::AberturaExercicio, "00"},
                                           MesDoPacote{PacoteMensal::EncerramentoExercicio, "13"}));

// An event of the product the court's plan does not know goes as 0000 and is reported once,
// naming it; an entry without an event of the product goes as 0000 and is not reported.
TEST_F(LayoutsContabeis, DiarioEventoNaoConfiguradoVaiComoZeros)
{
    lancamento(1, "03", "D", "111110101", "10", "9999");
    lancamento(2, "03", "C", "111110101", "10", nullptr);
    const QList<QByteArray> linhasDoArquivo = gerar("DiarioContabilidade").split('\n');
    ASSERT_EQ(linhasDoArquivo.size(), 3);
    EXPECT_TRUE(linhasDoArquivo[0].contains("|0000000000010.00|0501|0000|")) << linhasDoArquivo[0].constData();
    EXPECT_TRUE(linhasDoArquivo[1].contains("|0000000000010.00|0501|0000|")) << linhasDoArquivo[1].constData();
    EXPECT_EQ(registradas(),
              std::vector<std::string>{"Evento Contábil da Entidade não informado ou não configurado nos Eventos Contábeis. "});
    ClientDataSet &log = DM().CdsLogErros;
    log.primeiro();
    EXPECT_EQ(log.campo(QStringLiteral("RESOLVER")).comoTexto(),
              QStringLiteral("ENTRE EM CONTATO COM O SUPORTE VORN. (EVENTO VORN Nº 9999)"));
    EXPECT_EQ(log.campo(QStringLiteral("LINHA")).comoTexto(), QStringLiteral("1"));
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
}

// ---------------------------------------------------------------- opening package

// The opening balances and the earlier-year commitments exist only in the opening package:
// a month writes no file and no row of the list for them.
TEST_F(LayoutsContabeis, LayoutsDaAberturaNaoExistemNoMes)
{
    const QStringList daAbertura{QStringLiteral("SaldoExercicioAnteriorContaDeposito"),
                                 QStringLiteral("SaldoExercicioAnteriorRealizavel"), QStringLiteral("InscricaoRAP")};
    for (const QString &layout : daAbertura) {
        EXPECT_EQ(gerar(layout), QByteArray("<ausente>")) << layout.toStdString();
        EXPECT_FALSE(existe(layout));
    }
    EXPECT_EQ(gerador.lstArqs.quantidade(), 0);
    abertura();
    for (const QString &layout : daAbertura)
        EXPECT_EQ(gerar(layout), QByteArray()) << layout.toStdString();
    EXPECT_EQ(gerador.lstArqs.quantidade(), 3);
}

// Balances of the opening entries by source, account and creditor, numbered by the line counter;
// an opening entry without a creditor is reported.
TEST_F(LayoutsContabeis, SaldosDaAberturaPorFonteContaECredor)
{
    base.executar(QStringLiteral(R"(
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('218810101', 'F');
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('218810199', 'P');
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('113410101', 'F');
INSERT INTO CONPLA_TCE (BALCO, IDENTIFICADOR_SUP_FINAN) VALUES ('111110101', 'F');
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '218810101', '2014-01-01', 0, 0, 500, '00001', '12.345.678/0001-95', 1);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '218810101', '2014-01-02', 1, 0, 200, '00001', '12.345.678/0001-95', 1);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '218810101', '2014-01-02', 0, 0, 100, '00103', NULL, NULL);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '218810101', '2014-01-10', 2, 0, 900, '00001', '12.345.678/0001-95', 1);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '218810199', '2014-01-01', 0, 0, 800, '00001', '12.345.678/0001-95', 1);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (2, '218810101', '2014-01-01', 0, 0, 700, '00001', '12.345.678/0001-95', 1);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '113410101', '2014-01-01', 0, 300, 0, '00001', '321.654.987-91', 2);
INSERT INTO CONDIA_TCE (UG, BALCO, DATAE, IE, DEBIT, CREDI, VINCODIGO, FORN_IDENT, FORN_TIPO) VALUES (1, '111110101', '2014-01-01', 0, 999, 0, '00001', '321.654.987-91', 2);
)"));
    abertura();
    EXPECT_EQ(gerar("SaldoExercicioAnteriorContaDeposito"),
              linhas({
                  "1001|1|2014|00001|2013|2|1|8|8|1|01|01|00|00|00|00|00|2014|3|12345678000195|0000000000700.00|",
                  "1001|2|2014|00103|2013|2|1|8|8|1|01|01|00|00|00|00|00|2014|||0000000000100.00|",
              }));
    EXPECT_EQ(registradas(), std::vector<std::string>{"Fornecedor não informado no lançamento contábil ou não possui "
                                                      "CPF/CNPJ em seu cadastro."});
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
    EXPECT_EQ(gerar("SaldoExercicioAnteriorRealizavel"),
              linhas({"1001|1|2014|00001|2013|1|1|3|4|1|01|01|00|00|00|00|00|2014|2|32165498791|0000000000300.00|"}));
}

// Read on the previous year's database: the balances carried by commitment and year, with that
// database's year as the year of inscription.
TEST_F(LayoutsContabeis, InscricaoRAPLeBaseDoAnoAnterior)
{
    base.executar(QStringLiteral(R"(
INSERT INTO CADCLI (CLNT1, MEXER) VALUES ('MUNICÍPIO DE TESTE', '2013');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (1, 'PREFEITURA', '1', '1001');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA', '2', '1002');
INSERT INTO FRESPA (NEMPG, ANO_RESTO, EMPRESA, PROCESSADO, NPROCESSADO) VALUES (40, 2012, 1, 100, 0);
INSERT INTO FRESPA (NEMPG, ANO_RESTO, EMPRESA, PROCESSADO, NPROCESSADO) VALUES (40, 2012, 1, 50, 25);
INSERT INTO FRESPA (NEMPG, ANO_RESTO, EMPRESA, PROCESSADO, NPROCESSADO) VALUES (41, 2013, 1, 0, 300);
INSERT INTO FRESPA (NEMPG, ANO_RESTO, EMPRESA, PROCESSADO, NPROCESSADO) VALUES (42, 2013, 2, 10, 10);
)"),
                  BaseDeTeste::Banco::AnoAnterior);
    abertura();
    EXPECT_EQ(gerar("InscricaoRAP"), linhas({
                                         "1001|000000040|2012|1001|2013|0000000000150.00|0000000000025.00|",
                                         "1001|000000041|2013|1001|2013|0000000000000.00|0000000000300.00|",
                                     }));
}

// ---------------------------------------------------------------- revenue

// The code sent is the allocation's own when its origin is an analytic revenue code, the origin
// otherwise; deductions go under '9' and the deduction allocation's code from its second
// character, negative; reversals go positive. Codes beginning '95', other entities,
// extra-budgetary allocations and other months are left out.
TEST_F(LayoutsContabeis, RealizacaoDaReceitaComDeducoesEEstornos)
{
    base.executar(QStringLiteral(R"(
INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('1112.02.00.00.00', 'A', '1112.02.00.00.99');
INSERT INTO RECTAB (CODRE, TIPO) VALUES ('1112.02.00.00.99', 'S');
INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('1721.01.02.00.00', 'A', '1721.01.02.00.01');
INSERT INTO RECTAB (CODRE, TIPO, CODRE_ORIGEM) VALUES ('9500.00.00.00.00', 'A', '9500.00.00.00.00');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (1, 1, '1112.02.00.00.00', 'N', '00001');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (2, 1, '1721.01.02.00.00', 'N', '00103');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (3, 1, '4721.01.02.00.00', 'N', '00999');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (4, 1, '9500.00.00.00.00', 'N', '00001');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (5, 2, '1112.02.00.00.00', 'N', '00001');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, VINCODIGO) VALUES (6, 1, '1112.02.00.00.00', 'S', '00001');
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (1, 1, '2014-03-10', 100.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (2, 1, '2014-03-20', 50.00);
INSERT INTO RECEIT (NUMREC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (3, 2, 3, '2014-03-12', 1000.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (4, 1, '2014-03-14', -30.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (5, 4, '2014-03-10', 10.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (6, 5, '2014-03-10', 10.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (7, 6, '2014-03-10', 10.00);
INSERT INTO RECEIT (NUMREC, FICHA, DTLAN, VAREC) VALUES (8, 1, '2014-02-10', 70.00);
)"));
    EXPECT_EQ(gerar("RealizacaoMensalReceitaFonte"),
              linhas({
                  "1001|00001|1|1|1|2|02|00|00|00|2014|03|0000000000150.00|",
                  "1001|00103|1|7|2|1|01|02|00|01|2014|03|0000000001000.00|",
                  "1001|00103|9|7|2|1|01|02|00|00|2014|03|-000000001000.00|",
              }));
    EXPECT_EQ(gerar("EstornoRealizacaoMensalReceitaFonte"),
              linhas({"1001|00001|1|1|1|2|02|00|00|00|2014|03|0000000000030.00|"}));
}

// ---------------------------------------------------------------- commitments

// The kind of a reversal follows its allocation: an earlier year's processed commitment 5, an
// unprocessed one 6, both with no text and a balance of 0.00; a budget allocation 99, with its
// text and the balance left after the reversal. An allocation outside the commitment scope is
// left out.
TEST_F(LayoutsContabeis, EstornoEmpenhoPorTipoDeFicha)
{
    base.executar(QStringLiteral(R"(
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (301, 1, 'N', NULL, 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (302, 1, 'S', '32110101', 'S');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (303, 1, 'S', '32110102', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (304, 1, 'S', '21880101', 'N');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (10, 5, 301, '2014-02-01', 1000);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (11, 6, 302, '2013-11-01', 300);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (12, 7, 303, '2013-12-01', 100);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM) VALUES (13, 9, 304, '2014-01-01', 100);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SATUA, PRODU, ESTORNOSEQ_ORDCRONOL) VALUES (20, 10, 5, 301, '2014-03-05', -200, 1000, 'ANULAÇÃO PARCIAL', 1);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SATUA, PRODU, ESTORNOSEQ_ORDCRONOL) VALUES (21, 11, 6, 302, '2014-03-06', -50, 300, 'CANCELAMENTO DE RESTO', 2);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SATUA, PRODU, ESTORNOSEQ_ORDCRONOL) VALUES (22, 12, 7, 303, '2014-03-07', -70, NULL, 'CANCELAMENTO DE RESTO', 3);
INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, VADEM, SATUA, PRODU, ESTORNOSEQ_ORDCRONOL) VALUES (23, 13, 9, 304, '2014-03-07', -10, 100, 'FORA', 4);
)"));
    EXPECT_EQ(gerar("EstornoEmpenho"),
              linhas({
                  "1001|000000001|2014|000000005|2014|1001|99|2014-03-05|0000000000200.00|ANULAÇÃO PARCIAL|0000000000800.00|",
                  "1001|000000002|2014|000000006|2013|1001|5|2014-03-06|0000000000050.00||0000000000000.00|",
                  "1001|000000003|2014|000000007|2013|1001|6|2014-03-07|0000000000070.00||0000000000000.00|",
              }));
}

// The procurement of a commitment of the month, with the entities of the allocation and of the
// process and the modality from the commitment's procurement text.
TEST_F(LayoutsContabeis, EmpenhoXLicitacaoComEntidadeEModalidade)
{
    processo(7, QStringLiteral("2014-02-10"), QStringLiteral("PREGÃO"), QStringLiteral("3"), QString(), 2);
    base.executar(QStringLiteral(R"(
INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (70, 7);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (301, 1, 'N');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, NUMLIC, LICIT) VALUES (10, 5, 301, '2014-03-02', 1000, 70, 'PREGÃO PRESENCIAL');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, NUMLIC, LICIT) VALUES (11, 6, 301, '2014-03-03', 500, 70, 'SEM MODALIDADE');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, NUMLIC, LICIT) VALUES (12, 7, 301, '2014-02-03', 500, 70, 'PREGÃO');
)"));
    EXPECT_EQ(gerar("EmpenhoXLicitacao"), linhas({
                                              "1001|000000005|2014|0001001|0001002|7/2014|2014|6|",
                                              "1001|000000006|2014|0001001|0001002|7/2014|2014||",
                                          }));
}

// ---------------------------------------------------------------- liquidations

class Liquidacoes : public LayoutsContabeis {
protected:
    void SetUp() override
    {
        LayoutsContabeis::SetUp();
        base.executar(QStringLiteral(R"(
INSERT INTO SENHA (USUARIO, NOME, CPF, LOGIN_NUMERO) VALUES ('ANA', 'ANA', '123.456.789-09', 1);
INSERT INTO SENHA (USUARIO, NOME, CPF, LOGIN_NUMERO) VALUES ('BETO', 'BETO', NULL, 2);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (301, 1, 'N');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (10, 5, 301, '2014-02-01', 1000, 'OR', '30');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (13, 8, 301, '2014-02-01', 100, 'AD', '30');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO, DOC) VALUES (10, 1, '2014-03-10', 300, 2, 'ANA', 1, 'NF');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO, DOC) VALUES (10, 2, '2014-03-11', 200, 1, 'BETO', 2, 'Recibo de aluguel');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO, DOC) VALUES (13, 1, '2014-03-12', 100, 3, 'ANA', 1, NULL);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO) VALUES (10, 3, 1, '2014-03-13', -50, 4, 'ANA', 1);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO) VALUES (10, 4, '2014-03-14', 80, 5, 'ANA', 1);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO, DOC) VALUES (10, 5, '2014-03-15', 60, 6, 'ANA', 1, 'FOLHA DE PAGAMENTO');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO) VALUES (10, 6, '2014-02-15', 60, 1, 'ANA', 1);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES (302, 1, 'S', '32110101', 'S');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM, ELEMENTO) VALUES (14, 9, 302, '2013-06-01', 40, 'OR', '30');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO) VALUES (14, 1, '2014-01-20', 40, 1, 'ANA', 1);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, LIQSEQ_ORDCRONOL, LOGIN, LOGIN_NUMERO) VALUES (10, 7, '2014-01-21', 10, 2, 'ANA', 1);
INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR, TIPOSERIE, SERIE, DTLAN) VALUES (10, 1, '1520', 300, '1', 'A', '2014-03-09');
INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, VALOR, TIPOSERIE, SERIE, DTLAN) VALUES (10, 1, '1521', 0, '1', 'A', '2014-03-09');
INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC, DATADOC, TIPOSERIE) VALUES (10, 4, 5, 'RPA-77', 80, '2014-03-14', '1');
INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, TIPODOC, NUMDOC, VALORDOC, DATADOC) VALUES (13, 1, 1, 'X', 100, '2014-03-12');
)"));
    }
};

// In sequence order; a user without a CPF leaves the liquidating person empty and is reported.
TEST_F(Liquidacoes, LiquidacaoComLiquidante)
{
    EXPECT_EQ(gerar("Liquidacao"),
              linhas({
                  "1001|000000001|2014|1001|000000005|2014|1001|2014-03-11||0000000000200.00|",
                  "1001|000000002|2014|1001|000000005|2014|1001|2014-03-10|12345678909|0000000000300.00|",
                  "1001|000000003|2014|1001|000000008|2014|1001|2014-03-12|12345678909|0000000000100.00|",
                  "1001|000000005|2014|1001|000000005|2014|1001|2014-03-14|12345678909|0000000000080.00|",
                  "1001|000000006|2014|1001|000000005|2014|1001|2014-03-15|12345678909|0000000000060.00|",
              }));
    EXPECT_EQ(registradas(), std::vector<std::string>{"CPF/CNPJ não informado."});
    EXPECT_EQ(ultimaLinha().figura, FiguraArquivo::ComErros);
    EXPECT_EQ(gerar("EstornoLiquidacao"),
              linhas({"1001|000000004|2014|000000002|2014|1001|2014-03-13|0000000000050.00|"}));
}

// The opening package sends only the liquidations of earlier years' processed commitments.
TEST_F(Liquidacoes, AberturaSoRestosProcessados)
{
    abertura();
    EXPECT_EQ(gerar("Liquidacao"),
              linhas({"1001|000000001|2014|1001|000000009|2013|1001|2014-01-20|12345678909|0000000000040.00|"}));
}

// Invoices and other fiscal documents of positive value go as they are (a document type of one
// character stays one character); a liquidation with neither goes once under its commitment's
// number, series type 99 and no series, its type from the commitment or its text.
TEST_F(Liquidacoes, DocumentosFiscaisDasLiquidacoes)
{
    EXPECT_EQ(ordenadas(gerar("DocumentoFiscalLiquidacao")),
              ordenadas({
                  "1001|000000002|2014|1001|01|1520|1|A|2014-03-09|0000000000300.00|",
                  "1001|000000005|2014|1001|5|RPA-77|1|NINF|2014-03-14|0000000000080.00|",
                  "1001|000000001|2014|1001|25|5|99|NINF|2014-03-11|0000000000200.00|",
                  "1001|000000003|2014|1001|16|8|99|NINF|2014-03-12|0000000000100.00|",
                  "1001|000000006|2014|1001|9|5|99|NINF|2014-03-15|0000000000060.00|",
              }));
    EXPECT_EQ(registradas(), std::vector<std::string>(3, "Tipo da Série é 99, portanto, a série da nota deve ser informada."));
}

// ---------------------------------------------------------------- rows of the numbering

// The items, the reversed documents and items, and the payments come with the numbers the
// chronological numbering stored for the month.
TEST_F(Liquidacoes, LinhasDasTabelasDaNumeracao)
{
    base.executar(QStringLiteral(R"(
INSERT INTO PR_VIEWLIQ_QUANT (IDPESSOA, SEQ, ANO, PKEMP, NUMSUB, MES, CATEG_DESP, OBJETO_DESP, IDPESSOA_LIC, NUMPRO_LIC, ANO_LIC, MODALI_LIC, LOTE_LIC, ITEM_LIC, TIPODOC_VENCEDOR, DOC_VENCEDOR, UNIDMED, QTDE, VLITEM, VLDESCO, HISTO_ITEM, SEQ_ENTRADA, ANO_ENTRADA, QTDE_ENTRADA)
  VALUES ('1001', 2, 2014, 10, 1, '03', '3', '33903', '1001', '1/2014', '2014', 6, '1', 3, 3, '12345678000195', 'UN', 12.5, 24, 0, 'CANETAS', NULL, NULL, NULL);
INSERT INTO PR_VIEWLIQ_QUANT (IDPESSOA, SEQ, ANO, PKEMP, NUMSUB, MES, QTDE) VALUES ('1001', 1, 2014, 10, 2, '02', 1);
INSERT INTO PR_VIEWLIQ_QUANTEST (IDPESSOA, SEQ, ANO, SEQORIG, ANOORIG, PKEMP, NUMSUB, ITEM, MES, QTDE, VLITEM, VLDESCO, MOTIVO) VALUES ('1001', 1, 2014, 2, 2014, 10, 3, 1, '03', 2, 24, 0, 'DEVOLUÇÃO');
INSERT INTO PR_ESTORNODOCUMENTOFISCALLIQUID (IDPESSOA, CODIGO, ANO, MES, LIQSEQ, ANOLIQSEQ, IDPESSOAORIGEM, TIPODOC, NRDOCUMENTO, TIPOSERIE, DESCR_TIPOSERIE, VLESTORNO, PKEMP, NUMSUB, TABELA)
  VALUES ('1001', 1, 2014, '03', 2, 2014, '1001', '01', '1520', '99', 'NINF', 50, 10, 3, 'NOTA');
INSERT INTO PR_PAGAMENTOS_EST (IDPESSOA, ANO, CODIGO, CODPAG, TIPOOPER, DTLAN, VALOR, MES, IDRATEIO, IDRATEIO_PAG) VALUES ('1001', 2014, 1, 3, '2', '2014-03-22', 100, '03', 11, 9);
INSERT INTO PR_PAGAMENTOS_EST (IDPESSOA, ANO, CODIGO, CODPAG, TIPOOPER, DTLAN, VALOR, MES, IDRATEIO, IDRATEIO_PAG) VALUES ('1001', 2014, 1, 3, '2', '2014-03-22', 100, '03', 12, 9);
)"));
    EXPECT_EQ(gerar("LiquidacaoQuantitativaEmpenho"),
              linhas({"1001|2|2014|000000002|2014|1001|3|33903|1001|1/2014|2014|6|1|3|3|12345678000195|UN|"
                      "0000000012.500|0000000000300.00|0000000000000.00|CANETAS||2014|0000000000.000|"}));
    EXPECT_EQ(gerar("EstornoLiquidacaoQuantitativaEmpenho"),
              linhas({"1001|000000001|2014|000000002|2014|00000000000002|0000000000024.00|0000000000000.00|||"
                      "0000000000.000|DEVOLUÇÃO|"}));
    EXPECT_EQ(gerar("EstornoDocumentoFiscalLiquidacao"),
              linhas({"1001|000000001|2014|000000002|2014|1001|01|1520|99|NINF|0000000000050.00|"}));
    EXPECT_EQ(gerar("EstornoPagamento"), linhas({"1001|000000001|2014|2|000000003|2014|2014-03-22|0000000000100.00|"}));
}

// Payments in payment order; the cash or bank movement only for cash and bank payments.
TEST_F(LayoutsContabeis, PagamentoEmOrdemDeCodigo)
{
    base.executar(QStringLiteral(R"(
INSERT INTO PR_PAGAMENTOS (CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, ANO_CAIXABANCO, TIPODOCRESP, DOCRESP, MES) VALUES (2, 2014, '3', '1001', 7, 2014, '1001', '2014-03-20', 10.00, 15, 2014, '3', '12345678000195', '03');
INSERT INTO PR_PAGAMENTOS (CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, ANO_CAIXABANCO, TIPODOCRESP, DOCRESP, MES) VALUES (1, 2014, '2', '1001', 6, 2014, '1001', '2014-03-18', 655.00, 14, 2014, '3', '12345678000195', '03');
INSERT INTO PR_PAGAMENTOS (CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, SEQ_CAIXABANCO, ANO_CAIXABANCO, TIPODOCRESP, DOCRESP, MES) VALUES (3, 2014, '1', '1001', 8, 2014, '1001', '2014-03-21', 5.00, 16, 2014, '2', '32165498791', '03');
INSERT INTO PR_PAGAMENTOS (CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, MES) VALUES (4, 2014, '1', '1001', 1, 2014, '1001', '2014-02-21', 5.00, '02');
INSERT INTO PR_PAGAMENTOS (CODIGO, ANO, TIPOOPER, IDPESSOA, SEQLIQ, ANOLIQ, IDPESSOALIQ, DTLAN, VALOR, MES) VALUES (5, 2014, '1', '1002', 1, 2014, '1002', '2014-03-21', 5.00, '03');
)"));
    // After a layout whose query has no CODIGO on the same dataset.
    EXPECT_EQ(gerar("EstornoLiquidacaoQuantitativaEmpenho"), QByteArray());
    EXPECT_EQ(gerar("Pagamento"),
              linhas({
                  "1001|000000001|2014|2|000000006|2014|1001|2014-03-18|0000000000655.00|0000000014|2014|3|12345678000195|",
                  "1001|000000002|2014|3|000000007|2014|1001|2014-03-20|0000000000010.00|||3|12345678000195|",
                  "1001|000000003|2014|1|000000008|2014|1001|2014-03-21|0000000000005.00|0000000016|2014|2|32165498791|",
              }));
}

// ---------------------------------------------------------------- the demo municipality

using ContabeisDaDemonstracao = LayoutsDaDemonstracao;

// The layouts that read the accounting product's own tables write lines for the demo's March
// (and its opening package); those that read the rows of the numbering need the sequence
// update first, which the demo script runs.
TEST_F(ContabeisDaDemonstracao, MarcoEAberturaEscrevemLinhas)
{
    gerador.iniciarMarcas([](const QString &) { return true; });
    for (const char *layout : {"PlanoContabil", "RealizacaoMensalReceitaFonte", "EstornoRealizacaoMensalReceitaFonte",
                               "EmpenhoXLicitacao", "EstornoEmpenho", "Liquidacao", "DocumentoFiscalLiquidacao",
                               "EstornoLiquidacao"})
        EXPECT_GT(gerar(QString::fromLatin1(layout)).size(), 0) << layout;
    gerador.desfazerMarcas();
    gerador.valores.pacote = PacoteMensal::AberturaExercicio;
    gerador.valores.mes = QStringLiteral("'01'");
    EXPECT_EQ(gerar(QStringLiteral("SaldoExercicioAnteriorContaDeposito")),
              linhas({"1001|1|2014|00000|2013|2|1|8|8|1|01|01|00|00|00|00|00|2014|3|12345678000195|0000000001200.00|"}));
    EXPECT_GT(gerar(QStringLiteral("SaldoExercicioAnteriorRealizavel")).size(), 0);
}

} // namespace
