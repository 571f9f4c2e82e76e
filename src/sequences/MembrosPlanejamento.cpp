#include "sequences/MembrosPlanejamento.h"

namespace {

// ---------------------------------------------------------------- pieces of the selections

// A law L whose altering date falls in the run's month and year.
const QString leiDoMes = QStringLiteral("L.DTINIALT >= :INICIO AND L.DTINIALT < :FIM");
const QString soEmJaneiro = QStringLiteral("CAST(:MESNUM AS INTEGER) = 1");
const QString mesDaExecucao = QStringLiteral("CAST(:MESNUM AS INTEGER) AS SEQ_ORDCRO");
const QString primeiroDeJaneiro = QStringLiteral("CAST(:JANEIRO AS DATE)");
const QString tipoAlteracao = QStringLiteral("CASE X.SITUACAO WHEN 'EX' THEN '4' ELSE '2' END");

// The first 250 characters of a text column.
QString primeiros250(const QString &coluna)
{
    return QStringLiteral("CAST(SUBSTRING(%1 FROM 1 FOR 250) AS VARCHAR(250))").arg(coluna);
}
QString semApostrofos(const QString &texto) { return QStringLiteral("REPLACE(%1, '''', '')").arg(texto); }

// One part of a selection: its columns, the source and the filter; `tipo` ('NV', 'IN', 'AL')
// only orders the rows.
struct Parte {
    QString tipo;
    QString lei;        // the movement's law
    QString tipomov;
    QString dtmov;
    QString origem;     // FROM ... with the source's alias
    QString filtro;
};

// The parts combined, each movement once.
template <typename Colunas>
QString unidas(const std::vector<Parte> &partes, Colunas colunas)
{
    QStringList sqls;
    for (const Parte &p : partes)
        sqls << colunas(p);
    return sqls.join(QStringLiteral("\nUNION\n"));
}

// ---------------------------------------------------------------- indicators

// An indicator M (of the plan, or altered by X) under law L; the program's target public as the
// court codes it, 0 when the register has none.
QString colunasIndicador(const Parte &p, const QString &dtbase)
{
    return QStringLiteral(
               "SELECT CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, M.CODMETA, %1 AS CODLEI, %2,"
               " CAST(%3 AS VARCHAR(1)) AS TIPOMOV, CAST(%4 AS DATE) AS DTMOV, COALESCE(M.TIPOINDIC, 0) AS TIPOINDICADOR,"
               " M.NATURINDIC AS TIPONATUREZA, M.DESCRICAO, COALESCE(NULLIF(TRIM(TP.TCE_PUBLICO), ''), '0') AS PUBLICOALVO,"
               " CAST(%5 AS DATE) AS DTBASE, COALESCE(U.TCEMT_COD, '0') AS MEDIDA, M.INDICER AS MEDIDAESPERADA,"
               " '0' AS CODLEI_MOV, %6 AS NOTA, '%7' AS ORD_TIPO FROM %8"
               " LEFT JOIN PPA_CADASTRO L ON L.CODLEI = %1"
               " LEFT JOIN PPA_PROGRAMA G ON G.CODPROG = M.CODPROG"
               " LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = G.PROGRAMA"
               " LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = M.UNIDADE WHERE %9")
        .arg(p.lei, mesDaExecucao, p.tipomov, p.dtmov, dtbase, primeiros250(QStringLiteral("L.JUSTIFICA")), p.tipo,
             p.origem, p.filtro);
}

QString selecaoIndicadores()
{
    const QString metas = QStringLiteral("PPA_METAS M");
    const std::vector<Parte> partes{
        {"NV", "M.CODLEI", "'1'", primeiroDeJaneiro, metas, "M.TIPO_LANC = 'NV' AND " + soEmJaneiro},
        {"IN", "M.CODLEI", "'1'", "L.DTINIALT", metas, "M.TIPO_LANC = 'IN' AND " + leiDoMes},
        {"AL", "X.CODLEI", tipoAlteracao, "L.DTINIALT",
         "PPA_METAALT X INNER JOIN PPA_METAS M ON M.CODMETA = X.CODMETA", leiDoMes},
    };
    return unidas(partes, [](const Parte &p) {
        return colunasIndicador(p, p.tipo == QLatin1String("AL") ? QStringLiteral("L.DTINIALT") : QStringLiteral("L.DTENVIO"));
    });
}

// ---------------------------------------------------------------- programs

// A program P (of the plan, or altered by X) under law L of the register `registro`.
QString colunasPrograma(const Parte &p, const QString &registro)
{
    return QStringLiteral(
               "SELECT CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, P.PROGRAMA, %1 AS CODLEI, %2,"
               " CAST(%3 AS VARCHAR(1)) AS TIPOMOV, CAST(%4 AS DATE) AS DTMOV, TP.NOME AS DESCRICAO,"
               " CASE TP.CLASSIF WHEN 1 THEN 'S' WHEN 2 THEN 'N' END AS FINALISTICO, %5 AS OBJETIVO,"
               " 0 AS CODLEI_MOV, %6 AS NOTA, CAST('%7' AS VARCHAR(31)) AS TABELA, '%8' AS ORD_TIPO FROM %9"
               " LEFT JOIN %7 L ON L.CODLEI = %1"
               " LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = P.PROGRAMA WHERE %10")
        .arg(p.lei, mesDaExecucao, p.tipomov, p.dtmov, primeiros250(QStringLiteral("TP.OBJETIVO")),
             primeiros250(QStringLiteral("L.JUSTIFICA")), registro, p.tipo, p.origem)
        .arg(p.filtro);
}

QString selecaoProgramas()
{
    const QString programas = QStringLiteral("PPA_PROGRAMA P");
    const QString novo = "P.TIPO_LANC = 'NV' AND " + soEmJaneiro;
    const Parte daOutraLei{"NV", "A.CODLEI_DIVERSAS", "'1'", primeiroDeJaneiro,
                           "PPA_PROGRAMA P INNER JOIN PPA_ACOES A ON A.CODPROG = P.CODPROG",
                           novo + " AND A.CODLEI_DIVERSAS IS NOT NULL"};
    const std::vector<Parte> doPlano{
        {"NV", "COALESCE(P.CODLEI_LDO, 0)", "'1'", primeiroDeJaneiro, programas, novo},
        {"NV", "COALESCE(P.CODLEI, 0)", "'1'", primeiroDeJaneiro, programas, novo},
        {"IN", "P.CODLEI", "'1'", primeiroDeJaneiro, programas, "P.TIPO_LANC = 'IN' AND " + leiDoMes},
        {"AL", "X.CODLEI", tipoAlteracao, "L.DTINIALT",
         "PPA_PROGALT X INNER JOIN PPA_PROGRAMA P ON P.CODPROG = X.CODPROG", leiDoMes},
    };
    return colunasPrograma(daOutraLei, QStringLiteral("CAD_LEISDIVERSAS")) + QStringLiteral("\nUNION\n")
        + unidas(doPlano, [](const Parte &p) { return colunasPrograma(p, QStringLiteral("PPA_CADASTRO")); });
}

// ---------------------------------------------------------------- actions

// An action A (of the plan, or altered by X) of program P; its dates and year from the plan law
// LD, its note from the law of the movement (LO, the other law, for the register
// "CAD_LEISDIVERSAS"). The entity is the action's own.
struct ParteAcao {
    Parte parte;
    QString leiDasDatas;
    bool novo = true;
    bool outraLei = false;
    QString natureza = QStringLiteral("A.NATUREZA");
};

QString colunasAcao(const ParteAcao &a)
{
    const Parte &p = a.parte;
    const QString inicio = a.novo ? QStringLiteral("CAST(LD.ANOINI || '-01-01' AS DATE)") : QStringLiteral("LD.DTINIALT");
    const QString fim = a.novo ? QStringLiteral("CAST(LD.ANOFIM || '-12-31' AS DATE)")
                               : QStringLiteral("CAST(EXTRACT(YEAR FROM LD.DTINIALT) || '-12-31' AS DATE)");
    const QString lei = a.outraLei ? QStringLiteral("LO") : QStringLiteral("LD");
    return QStringLiteral(
               "SELECT E.CODAUDESP AS IDPESSOA, A.CODACAO, %1 AS CODLEI, %2, CAST(%3 AS VARCHAR(1)) AS TIPOMOV,"
               " CAST(%4 AS DATE) AS DTMOV, A.FUNCAO, A.SUBFUNCAO, LD.ANOINI AS ANOFUNCAO,"
               " CAST(COALESCE(%5, '99') AS VARCHAR(2)) AS NATUREZA, '99' AS TIPOEXECUCAO,"
               " CAST(CASE WHEN LO.MODULO = '5' THEN SUBSTRING(A.PROJATIV FROM 1 FOR 1) ELSE PA.TIPO END AS VARCHAR(1))"
               " AS TIPOACAO, 'N' AS ACAOCONTINUA, %6 AS DESCRICAO, COALESCE(PA.PRODUTO_TCE, 0) AS CODPRODUTO,"
               " COALESCE(U.TCEMT_COD, '0') AS MEDIDA, CAST(%7 AS DATE) AS DTINICIO, %8 AS DTFIM, 0 AS CODLEI_MOV,"
               " %9 AS NOTA, CAST('%10' AS VARCHAR(31)) AS TABELA, A.ENVIOTCE, '%11' AS ORD_TIPO FROM %12")
               .arg(p.lei, mesDaExecucao, p.tipomov, p.dtmov, a.natureza,
                    semApostrofos(primeiros250(QStringLiteral("P.JUSTIF"))), inicio, fim,
                    semApostrofos(primeiros250(lei + QStringLiteral(".JUSTIFICA"))))
               .arg(a.outraLei ? QStringLiteral("CAD_LEISDIVERSAS") : QStringLiteral("PPA_CADASTRO"), p.tipo, p.origem)
        + QStringLiteral(
              " INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA"
              " LEFT JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG"
              " LEFT JOIN TABPROJATIV PA ON PA.PROJATIV = A.PROJATIV"
              " LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = PA.UNIDADE"
              " LEFT JOIN CAD_LEISDIVERSAS LO ON LO.CODLEI = A.CODLEI_DIVERSAS"
              " LEFT JOIN PPA_CADASTRO LD ON LD.CODLEI = %1 WHERE %2")
              .arg(a.leiDasDatas, p.filtro);
}

QString selecaoAcoes()
{
    const QString acoes = QStringLiteral("PPA_ACOES A");
    // A new action is collected in January and in its month of dispatch.
    const QString novo = "A.TIPO_LANC = 'NV' AND (" + soEmJaneiro + " OR A.ENVIOTCE = :MES)";
    const QString tipoDaAcao = QStringLiteral("COALESCE(A.TIPOMOVTCE, '1')");
    const QString leiDoMesLD = QString(leiDoMes).replace(QLatin1String("L."), QLatin1String("LD."));
    const std::vector<ParteAcao> partes{
        {{"NV", "A.CODLEI_DIVERSAS", tipoDaAcao, primeiroDeJaneiro, acoes, novo + " AND A.CODLEI_DIVERSAS IS NOT NULL"},
         "A.CODLEI", true, true},
        {{"NV", "P.CODLEI_LDO", tipoDaAcao, primeiroDeJaneiro, acoes, novo + " AND P.CODLEI_LDO IS NOT NULL"},
         "P.CODLEI_LDO"},
        {{"NV", "A.CODLEI", tipoDaAcao, primeiroDeJaneiro, acoes, novo}, "A.CODLEI"},
        {{"IN", "A.CODLEI", tipoDaAcao, "LD.DTINIALT", acoes, "A.TIPO_LANC = 'IN' AND " + leiDoMesLD}, "A.CODLEI", false},
        {{"AL", "X.CODLEI", tipoAlteracao, "LD.DTINIALT",
          "PPA_ACAOALT X INNER JOIN PPA_ACOES A ON A.CODACAO = X.CODACAO", leiDoMesLD},
         "X.CODLEI", false, false, QStringLiteral("X.NATUREZA")},
    };
    QStringList sqls;
    for (const ParteAcao &a : partes)
        sqls << colunasAcao(a);
    return sqls.join(QStringLiteral("\nUNION\n"));
}

// A plan member: it rebuilds the movements of the month and the later months (of the run's
// entity, or of every entity for the actions, whose rows carry the action's own entity).
DefinicaoTabela movimentoDoPlano(const char *nome, const char *rotulo, const char *tabela, const QString &selecao,
                                 const char *ordem, bool daEntidade)
{
    return {.nome = QString::fromLatin1(nome),
            .rotulo = QString::fromUtf8(rotulo),
            .tabela = QString::fromLatin1(tabela),
            .reconstruidas = daEntidade ? QStringLiteral("SEQ_ORDCRO >= :MESNUM AND IDPESSOA = :IDPESSOA")
                                        : QStringLiteral("SEQ_ORDCRO >= :MESNUM"),
            .selecao = selecao,
            .ordem = QString::fromLatin1(ordem)};
}

// ---------------------------------------------------------------- fuel

// The month's fuel requisitions of vehicles registered as assets, summed per asset and fuel;
// the requisitions of every entity count.
QString selecaoCombustivel()
{
    return QStringLiteral(
        "SELECT CAST(:IDPESSOA AS VARCHAR(10)) AS IDPESSOA, G.CDBEM, '1' AS CATEGDESP,"
        " CASE G.TIPOCOMB WHEN 'G' THEN '1' WHEN 'A' THEN '2' WHEN 'D' THEN '3' END AS OBJETODESP,"
        " CAST(:MES AS CHAR(2)) AS MES, CAST(:ANO AS INTEGER) AS ANO, G.QTDE FROM ("
        "SELECT PT.CODIGO_PAT AS CDBEM, C.TIPOCOMB, SUM(COALESCE(I.QUAN2, 0)) AS QTDE"
        " FROM ICADREQ I"
        " INNER JOIN REQUI R ON R.REQUI = I.REQUI"
        " INNER JOIN CADEST C ON C.CADPRO = I.CADPRO"
        " INNER JOIN VEICULO V ON V.PLACA = I.PLACA"
        " INNER JOIN PT_CADPAT PT ON PT.CODIGO_PAT = V.CODIGO_BEM_PAR"
        " WHERE C.TIPOPRO = 'C' AND C.TIPOCOMB IN ('A', 'D', 'G') AND R.SAID = 'S'"
        " AND (R.COMP <> 'T' OR R.COMP IS NULL) AND R.DTPAG >= :INICIO AND R.DTPAG < :FIM"
        " GROUP BY PT.CODIGO_PAT, C.TIPOCOMB) G");
}

} // namespace

std::vector<DefinicaoTabela> definicoesPlanejamento()
{
    DefinicaoTabela acoes = movimentoDoPlano("ATUALIZA_ACAO_ORDCRON", "Movimento Ação.", "PR_MOVIMENTOACAO",
                                             selecaoAcoes(), "ORD_TIPO;CODACAO;CODLEI;DTMOV", false);
    acoes.memoNome = QStringLiteral("MovimentoAcao");
    acoes.memoNota = QStringLiteral("-- Salva na tabela PR_MOVIMENTOACAO");
    DefinicaoTabela combustivel = membroDoMesEmDiante(
        "ATUALIZA_CONSUMOCOMBUSTIVEL", "Consumo de Combustível.", "CONSUMOCOMBUSTIVEL", "ConsumoCombustivel",
        "PR_CONSUMOCOMBUSTIVEL", selecaoCombustivel(), "CDBEM;OBJETODESP");
    // With no number stored, the numbers go on after the highest the entity was ever given.
    combustivel.anteriores = QStringLiteral("IDPESSOA = :IDPESSOA");
    return {
        movimentoDoPlano("ATUALIZA_META_ORDCRON", "Movimento Indicador.", "PR_MOVIMENTOINDICADOR",
                         selecaoIndicadores(), "ORD_TIPO;CODMETA;CODLEI;DTMOV", true),
        movimentoDoPlano("ATUALIZA_MOVIMENTO_PROGRAMA", "Movimento Programa.", "PR_MOVIMENTOPROGRAMA",
                         selecaoProgramas(), "ORD_TIPO;PROGRAMA;CODLEI;DTMOV", true),
        acoes,
        combustivel,
    };
}
