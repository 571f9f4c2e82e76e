// The procurement process itself: its situation and discarding, the budget classification and
// the price map of its items, the publications of its notice and its legal opinions.
#include "data/Sql.h"
#include "data/modulo/TDM.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/licitacoes/LayoutsLicitacoes.h"
#include "generator/layouts/licitacoes/SelecaoLicitacoes.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace licitacoes;

namespace {

const QString assunto = QStringLiteral("Licitações");

// The process table of a query, joined to its entity T.
QString deCadlic(const ValoresExecucao &v)
{
    // The text ends with the entity condition after WHERE, so each caller appends conditions that
    // begin with " AND".
    return QStringLiteral("FROM CADLIC A\r\n"
                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                          "WHERE ")
        + entidade(v, QStringLiteral("T"));
}

// ---------------------------------------------------------------- SituacaoLicitacao

// The situation code the court expects, from the product's COMP.
const QString situacaoDoComp = QStringLiteral(
    "CASE A.COMP WHEN '0' THEN '1' WHEN '1' THEN '1' WHEN '2' THEN '1' WHEN '4' THEN '2' WHEN '7' THEN '3' "
    "WHEN '5' THEN '4' WHEN '6' THEN '5' WHEN '3' THEN '6' ELSE '1' END");

// The opening package sends the processes of earlier years still open and marked '00'.
QString selecaoSituacao(const ValoresExecucao &v)
{
    // The opening package replaces the usual selection. It takes processes with ENVIOTCE '00' and
    // COMP in 0 to 3 whose DATAE year comes before the fiscal year, so a run of year N takes
    // processes of year N-1 and earlier. Any other package uses selecaoLicitacoes.
    if (v.pacote == PacoteMensal::AberturaExercicio)
        return QStringLiteral(" AND A.ENVIOTCE = '00' AND COMP IN ('0','1','2','3') AND EXTRACT(YEAR FROM A.datae) < ")
            + sqlTexto(v.Mexer);
    return selecaoLicitacoes(v, QStringLiteral("A"));
}

QString sqlSituacaoLicitacao(const ValoresExecucao &v)
{
    // DOC_PARECER is the responsible document, without punctuation, of the process's first opinion
    // by session and then by code. It is null when the process has no opinion. TIPODOC_PARECER is
    // the literal '2', and MOTIVO is cut to 250 characters.
    return QStringLiteral("SELECT A.NUMLIC, A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI,\r\n") + situacaoDoComp
        + QStringLiteral(" AS SITUACAO, '2' AS TIPODOC_PARECER,\r\n(SELECT FIRST 1 ")
        + semPontuacao(QStringLiteral("P.PARECERRESPDOC"))
        + QStringLiteral(" FROM PARECERLIC P WHERE P.NUMLIC = A.NUMLIC ORDER BY P.NUMLIC, P.SESSAO, P.CODPARECER)"
                         " AS DOC_PARECER,\r\n"
                         "A.DTREAL, SUBSTRING(A.MOTIVO FROM 1 FOR 250) AS MOTIVO\r\n")
        + deCadlic(v) + selecaoSituacao(v)
        // By process, so that every run of the month writes its lines in the same order.
        + QStringLiteral("\r\nORDER BY A.NUMLIC");
}

// ---------------------------------------------------------------- DescarteLicitacao

// While it lives, CdsLeiAto stands on an index of its own; the index it had comes back at the
// end (also when the writer fails).
class IndiceLeiAtoTemporario {
public:
    // The current index is saved before anything else, so the destructor can put it back. The
    // dataset is reopened when inactive, before the index is changed.
    explicit IndiceLeiAtoTemporario(const QString &indice) : m_anterior(DM().CdsLeiAto.indice())
    {
        if (!DM().CdsLeiAto.ativo())
            DM().CdsLeiAto.reabrir();
        DM().CdsLeiAto.definirIndice(indice);
    }
    // It runs when the object leaves scope, also on an exception, so the registry always gets its
    // earlier index back.
    ~IndiceLeiAtoTemporario() { DM().CdsLeiAto.definirIndice(m_anterior); }
    // Copies are forbidden, so only one object restores the saved index.
    IndiceLeiAtoTemporario(const IndiceLeiAtoTemporario &) = delete;
    IndiceLeiAtoTemporario &operator=(const IndiceLeiAtoTemporario &) = delete;

private:
    QString m_anterior;
};

// The act of scope 57 (discarding of processes) of the various laws, for the fiscal year.
QString atoDeDescarte(const QString &Mexer)
{
    ConsultaDM &leiAto = DM().CdsLeiAto;
    // The four key values follow the fields of the index set by IndiceLeiAtoTemporario (TB,
    // ESCOPO_COD, EXCLUIDO_SIMAM, ANOINICIAL), so this lookup must run while that object lives.
    // When nothing matches, the act is an empty string.
    if (!leiAto.buscarChave({QStringLiteral("CAD_LEISDIVERSAS"), QStringLiteral("57"), QStringLiteral("N"), Mexer}))
        return QString();
    return leiAto.campo(QStringLiteral("CODIGO")).comoTexto();
}

QString sqlDescarteLicitacao(const ValoresExecucao &v)
{
    // Only processes with COMP -1, chosen by selecaoMes rather than selecaoLicitacoes. MOTIVO is
    // cut to 250 characters.
    return QStringLiteral("SELECT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, SUBSTRING(A.MOTIVO FROM 1 FOR 250) AS MOTIVO\r\n") + deCadlic(v)
        + QStringLiteral(" AND A.COMP = -1") + selecaoMes(v);
}

// ---------------------------------------------------------------- NumeroLicitacao, Licitacao

QString sqlNumeroLicitacao(const ValoresExecucao &v)
{
    // Only the process key; NumeroLicitacao adds a fixed STATUS to it.
    return QStringLiteral("SELECT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI\r\n") + deCadlic(v) + selecaoLicitacoes(v, QStringLiteral("A"));
}

// The kind of evaluation, from the judgement text: the lowest price goes by lot (1) when the
// process's first item has a lot, by item (2) otherwise.
const QString tipoDeAvaliacao = QStringLiteral(
    "CASE WHEN UPPER(A.DISCR7) LIKE '%MENOR PRECO%' AND COALESCE((SELECT FIRST 1 TRIM(Z.LOTELIC) FROM CADPROLIC Z "
    "WHERE Z.NUMLIC = A.NUMLIC ORDER BY Z.ITEM), '') <> '' THEN '1' "
    "WHEN UPPER(A.DISCR7) LIKE '%MENOR PRECO%' THEN '2' "
    "WHEN UPPER(A.DISCR7) LIKE '%MELHOR TECNICA%' THEN '4' "
    "WHEN UPPER(A.DISCR7) LIKE '%TECNICA E PRECO%' THEN '6' ELSE '8' END");

// The execution kind is trimmed and mapped as follows: 1 to 4 give '2', 5 to 7 give '1', 8 and 9
// give '3', 10 gives '5' and 11 gives '4'. A blank, null or other kind gives '-1'.
const QString classificacaoDoObjeto = QStringLiteral(
    "CASE WHEN TRIM(A.EXECUCAO_OBRA) IN ('1', '2', '3', '4') THEN '2' "
    "WHEN TRIM(A.EXECUCAO_OBRA) IN ('5', '6', '7') THEN '1' "
    "WHEN TRIM(A.EXECUCAO_OBRA) IN ('8', '9') THEN '3' "
    "WHEN TRIM(A.EXECUCAO_OBRA) = '10' THEN '5' WHEN TRIM(A.EXECUCAO_OBRA) = '11' THEN '4' ELSE '-1' END");

// Without a kind of execution: 1 for works, 6 otherwise. The works flag is compared as text,
// whatever the column's type.
const QString regimeDeExecucao = QStringLiteral(
    "CASE WHEN COALESCE(TRIM(A.EXECUCAO_OBRA), '') = '' THEN "
    "CASE WHEN CAST(A.OBRA AS VARCHAR(10)) = 'S' THEN '1' ELSE '6' END ELSE TRIM(A.EXECUCAO_OBRA) END");

// REGISTROPRECO is tested first, so a process with both flags set to 'S' gives '2'.
const QString naturezaDoProcesso = QStringLiteral(
    "CASE WHEN A.REGISTROPRECO = 'S' THEN '2' WHEN A.CHAMADAPUB = 'S' THEN '3' ELSE '1' END");

// The administrative process "number/year" (null read as 0); without "/", the whole value and
// the fiscal year.
QString processoAdministrativo(const ValoresExecucao &v)
{
    // For example, '123/99' gives position 4, so NUM_PROCESSO is '123' and ANO_PROCESSO is '99'.
    // '45' has no slash, giving '45' and the fiscal year. A null reads as '0' with the fiscal
    // year. '/99' gives an empty number.
    const QString p = QStringLiteral("COALESCE(A.PROCESSO, '0')");
    const QString barra = QStringLiteral("POSITION('/' IN %1)").arg(p);
    return QStringLiteral("CASE WHEN %2 > 0 THEN SUBSTRING(%1 FROM 1 FOR %2 - 1) ELSE %1 END AS NUM_PROCESSO,\r\n"
                          "CASE WHEN %2 > 0 THEN SUBSTRING(%1 FROM %2 + 1) ELSE %3 END AS ANO_PROCESSO")
        .arg(p, barra, sqlTexto(v.Mexer));
}

// A process without a value sends zero.
QString sqlLicitacao(const ValoresExecucao &v)
{
    // DTEDITAL is cast to DATE, so any time part of DATAE is dropped.
    return QStringLiteral("SELECT A.NUMLIC, A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, CAST(A.DATAE AS DATE) AS DTEDITAL, A.DTENV AS DTABERTURA,\r\n") + tipoDeAvaliacao
        + QStringLiteral(" AS TIPOAVAL,\r\n") + classificacaoDoObjeto + QStringLiteral(" AS CLASSIF_OBJETO,\r\n")
        + regimeDeExecucao + QStringLiteral(" AS REGIME_EXEC, A.DISCR AS OBJETO,\r\n") + naturezaDoProcesso
        + QStringLiteral(" AS NATUREZA,\r\n") + processoAdministrativo(v)
        + QStringLiteral(", CAST(COALESCE(A.VALOR, 0) AS NUMERIC(18,2)) AS VALOR\r\n") + deCadlic(v)
        + selecaoLicitacoes(v, QStringLiteral("A"));
}

// ---------------------------------------------------------------- LicitacaoXFuncionalProgramatica

QString sqlFuncionalProgramatica(const ValoresExecucao &v)
{
    // DISTINCT gives one line per process and classification, so several items on the same sheet
    // send one line. A price-registration process is kept only when its execution kind is 1 to 7,
    // so one with no kind is left out. DESDOBRO and DETALHE are the literal '00'. The ORDER BY
    // uses the output aliases.
    return QStringLiteral("SELECT DISTINCT L.NUMPRO, L.ANO, ") + MODALI(QStringLiteral("L.LICIT"))
        + QStringLiteral(" AS MODALI, I.FICHA,\r\n"
                         "C.ORGAO, C.UNIDADE, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV,\r\n"
                         "C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, '00' AS DESDOBRO, '00' AS DETALHE\r\n"
                         "FROM CADPROLIC I\r\n"
                         "LEFT JOIN CADLIC L ON L.NUMLIC = I.NUMLIC\r\n"
                         "LEFT JOIN DESDIS C ON C.FICHA = I.FICHA\r\n"
                         "LEFT JOIN TABEMPRESA T ON T.EMPRESA = L.EMPRESA\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T"))
        // A blank kind of works reads as none (compared as a number it would fail the query).
        + QStringLiteral(" AND (L.registropreco <> 'S' OR NULLIF(TRIM(L.execucao_obra), '') IN (1,2,3,4,5,6,7)) ")
        + selecaoLicitacoes(v, QStringLiteral("L")) + QStringLiteral("\r\nORDER BY ANO, MODALI, NUMPRO");
}

// ---------------------------------------------------------------- MapaEditalLicitacao

// The proposals of the item that count for the price map: classified lines (null reads 'C')
// of bidders admitted (null reads 'A') to the last session.
const QString propostasDoItem = QStringLiteral(
    "CA.NUMLIC = Z.NUMLIC AND CA.ITEMORCPED = Z.ITEM AND COALESCE(CA.STATUS, 'C') = 'C' "
    "AND CA.CODIF IN (SELECT P.CODIF FROM PROLICS P WHERE P.NUMLIC = CA.NUMLIC "
    "AND COALESCE(P.STATUS, 'A') = 'A' AND ") + ultimaSessao(QStringLiteral("P")) + QStringLiteral(")");

// The lowest price: the proposal classified first. The highest: the last classified with a
// price, highest classification first.
QString preco(const QString &coluna, bool maior, const QString &nome)
{
    // For the lowest, the line with SUBEM 1 is taken, the smallest CODIF first on a tie. For the
    // highest, the lines with SUBEM above 0 and a non-zero price are taken, highest SUBEM first.
    // With classifications 1, 2 and 3 priced, that is the price of the line classified 3.
    const QString condicao = maior ? QStringLiteral(" AND CA.SUBEM > 0 AND CA.%1 <> 0 ORDER BY CA.SUBEM DESC, CA.CODIF").arg(coluna)
                                   : QStringLiteral(" AND CA.SUBEM = 1 ORDER BY CA.CODIF");
    // When no proposal qualifies, COALESCE sends 0. nome names the output column that the layout's
    // field reads.
    return QStringLiteral("CAST(COALESCE((SELECT FIRST 1 CA.%1 FROM CADPRO CA WHERE ").arg(coluna) + propostasDoItem
        + condicao + QStringLiteral("), 0) AS NUMERIC(18,2)) AS ") + nome;
}

QString sqlMapaEdital(const ValoresExecucao &v)
{
    // One line per item of the process. A null lot reads 1, and MEDIDA is null when the unit is
    // not in CADUNIMEDIDA. CATEG_DESP and OBJ_DESP are fixed literals; DESCRICAO is cut to 250
    // characters and PAGAMENTO to 75.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"), true)
        + QStringLiteral(" AS MODALI,\r\nCOALESCE(Z.LOTELIC, 1) AS LOTELIC, Z.ITEM AS ITEMLIC, ")
        + quantidade(QStringLiteral("Z.QUAN1")) + QStringLiteral(" AS QTD, U.TCEMT_COD AS MEDIDA,\r\n")
        + preco(QStringLiteral("VAUN1"), false, QStringLiteral("VALUNI_MENOR")) + QStringLiteral(",\r\n")
        + preco(QStringLiteral("VATO1"), false, QStringLiteral("VALTOT_MENOR")) + QStringLiteral(",\r\n")
        + preco(QStringLiteral("VAUN1"), true, QStringLiteral("VALUNI_MAIOR")) + QStringLiteral(",\r\n")
        + preco(QStringLiteral("VATO1"), true, QStringLiteral("VALTOT_MAIOR"))
        + QStringLiteral(",\r\n'999' AS CATEG_DESP, '999999999' AS OBJ_DESP, SUBSTRING(X.DISC1 FROM 1 FOR 250) AS DESCRICAO,\r\n"
                         "SUBSTRING(A.DISCR9 FROM 1 FOR 75) AS PAGAMENTO, A.PRAZOEX\r\n"
                         "FROM CADLIC A\r\n"
                         "INNER JOIN CADPROLIC Z ON Z.NUMLIC = A.NUMLIC\r\n"
                         "INNER JOIN CADEST X ON X.CADPRO = Z.CADPRO\r\n"
                         "LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = X.UNID1\r\n"
                         "LEFT JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + selecaoLicitacoes(v, QStringLiteral("A"));
}

// ---------------------------------------------------------------- publications of the notice

const QString publicacaoNoMural = QStringLiteral(" AND SUBSTRING(UPPER(B.tipopubl) FROM 1 FOR 6) = 'QUADRO'");
// Publications are split by the first six letters of the upper-cased type: 'QUADRO' goes to the
// mural layout and anything else to the press layout. A null type matches neither test and falls
// in no layout.
const QString publicacaoNaImprensa = QStringLiteral(" AND SUBSTRING(UPPER(B.tipopubl) FROM 1 FOR 6) <> 'QUADRO'");

// Shared head of both publication queries. It ends in a line break, so callers append joins or
// WHERE.
const QString dePubliclic = QStringLiteral("FROM PUBLICLIC B\r\n"
                                          "INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC\r\n"
                                          "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n");

QString sqlPublicacaoEdital(const ValoresExecucao &v)
{
    // The official organ is taken only while active (DTBAIXA null). TIPO_ORGAOOFICIAL is 'N' only
    // for organ type '4'. A publication with no organ gets 'S', and its CODOPER is null.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI,\r\nCASE WHEN E.TIPOORGAO = '4' THEN 'N' ELSE 'S' END AS TIPO_ORGAOOFICIAL, "
                         "E.CODIGO AS CODOPER,\r\n")
        + TIPODOC(QStringLiteral("C")) + QStringLiteral(" AS TIPODOC, ") + CNPJCREDOR(QStringLiteral("C"))
        + QStringLiteral(" AS CNPJCREDOR, B.DTPUB\r\n") + dePubliclic
        + QStringLiteral("LEFT JOIN DESFOR C ON C.CODIF = B.CODIF\r\n"
                         "LEFT JOIN PR_ORGAOOFICIAL E ON E.CODIF = C.CODIF AND E.DTBAIXA IS NULL\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + publicacaoNaImprensa
        + selecaoLicitacoes(v, QStringLiteral("A"), publicacaoNaImprensa);
}

QString sqlPublicacaoMural(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, B.DTPUB, SUBSTRING(B.NOMPUBL FROM 1 FOR 250) AS DESCR\r\n") + dePubliclic
        + QStringLiteral("WHERE ") + entidade(v, QStringLiteral("T")) + publicacaoNoMural
        + selecaoLicitacoes(v, QStringLiteral("A"), publicacaoNoMural);
}

// A publication by a registered official organ is known by the organ's code: the publisher's
// document goes only when there is no organ.
CampoLayout doPublicadorSemOrgao(const QString &coluna, QAnyStringView tipo, int tamanho)
{
    // e[0] is CODOPER and e[1] the given column. With CODOPER empty, the publisher's document or
    // type is written; with any organ code, the field goes empty.
    return calculado({QStringLiteral("CODOPER"), coluna},
                     [](const EntradasCampo &e) { return e[0].isEmpty() ? e[1] : QString(); }, tipo, tamanho);
}

// ---------------------------------------------------------------- ParecerLicitacao

const QString tipoDoParecer = QStringLiteral(
    "CASE C.PARECER WHEN 'T' THEN '1' WHEN 'E' THEN '2' WHEN 'J' THEN '3' WHEN 'D' THEN '4' WHEN 'I' THEN '5' "
    "WHEN 'O' THEN '99' WHEN 'C' THEN '0' ELSE '99' END");

QString sqlParecer(const ValoresExecucao &v)
{
    // One line per opinion of each session of the process, with CODPARECER as SEQ. PARECER 'C'
    // gives '0', while 'O' and any unknown letter give '99'. The CPF is the responsible document
    // without punctuation.
    return QStringLiteral("SELECT DISTINCT A.NUMPRO, A.ANO, ") + MODALI(QStringLiteral("A.LICIT"))
        + QStringLiteral(" AS MODALI, C.CODPARECER AS SEQ, '2' AS TIPODOC, ")
        + semPontuacao(QStringLiteral("C.PARECERRESPDOC")) + QStringLiteral(" AS CPF,\r\n") + tipoDoParecer
        + QStringLiteral(" AS TIPOPARECER, C.PARECERDT\r\n"
                         "FROM CADLIC A\r\n"
                         "INNER JOIN CADLIC_SESSAO B ON B.NUMLIC = A.NUMLIC\r\n"
                         "INNER JOIN PARECERLIC C ON C.NUMLIC = B.NUMLIC AND C.SESSAO = B.SESSAO\r\n"
                         "INNER JOIN TABEMPRESA T ON T.EMPRESA = A.EMPRESA\r\n"
                         "WHERE ")
        + entidade(v, QStringLiteral("T")) + selecaoLicitacoes(v, QStringLiteral("A"));
}

} // namespace

void SituacaoLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "SituacaoLicitacao", .assunto = assunto,
        .montarSql = sqlSituacaoLicitacao,
        .campos = {
            camposProcesso(v),
            campo("SITUACAO", "N", 1),
            campo("TIPODOC_PARECER", "S", 2),
            campo("DOC_PARECER", "S", 15),
            campo("DTREAL", "DTRACO", 10),
            campo("MOTIVO", "S", 250),
        },
        .verificacaoRegistro = TMSG::SituacaoLicitacao_MSG,
    });
}

void DescarteLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The act is looked up before the query, once for the file; the registry's index comes
    // back when the file is closed.
    IndiceLeiAtoTemporario indice(QStringLiteral("TB;ESCOPO_COD;EXCLUIDO_SIMAM;ANOINICIAL"));
    // atoDeDescarte runs while the field list is built, before escreverLayout starts, so the
    // temporary index must already be set. The same code goes on every line.
    escreverLayout(g, {
        .nome = "DescarteLicitacao", .assunto = assunto,
        .montarSql = sqlDescarteLicitacao,
        .campos = {
            camposProcesso(v),
            valorFixo(atoDeDescarte(v.Mexer), "S", 7),
            campo("MOTIVO", "S", 250),
        },
    });
}

void NumeroLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // Every line carries a STATUS of 1; the query supplies only the process key.
    escreverLayout(g, {
        .nome = "NumeroLicitacao", .assunto = assunto,
        .montarSql = sqlNumeroLicitacao,
        .campos = {
            camposProcesso(v),
            valorFixo("1", "N", 1),  // STATUS
        },
    });
}

void Licitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The fixed 'N' and the empty text of width 250 are the same on every line.
    escreverLayout(g, {
        .nome = "Licitacao", .assunto = assunto,
        .montarSql = sqlLicitacao,
        .campos = {
            camposProcesso(v),
            campo("DTEDITAL", "DTRACO", 10),
            campo("DTABERTURA", "DTRACO", 10),
            campo("TIPOAVAL", "S", 2),
            campo("CLASSIF_OBJETO", "S", 2),
            campo("REGIME_EXEC", "S", 2),
            campo("OBJETO", "S", 1500),
            comoLido(valorFixo("N", "S", 0)),
            valorFixo(QString(), "S", 250),
            campo("NATUREZA", "S", 2),
            campo("NUM_PROCESSO", "S", 10),
            campo("ANO_PROCESSO", "N", 4),
            campo("VALOR", "V", 16),
        },
        .verificacaoRegistro = TMSG::Licitacao_MSG,
    });
}

void LicitacaoXFuncionalProgramatica(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The fiscal year is written in two places of the line.
    escreverLayout(g, {
        .nome = "LicitacaoXFuncionalProgramatica", .assunto = assunto,
        .montarSql = sqlFuncionalProgramatica,
        .campos = {
            camposProcesso(v),
            campo("ORGAO", "N", 2),
            campo("UNIDADE", "N", 3),
            campo("FUNCAO", "S", 2),
            campo("SUBFUNCAO", "S", 3),
            campo("PROGRAMA", "S", 4),
            campo("PROJATIV", "S", 4),
            valorFixo(v.Mexer, "N", 4),
            campo("CATEGORIA", "S", 1),
            campo("GRUPO", "S", 1),
            campo("MODALIDADE", "S", 2),
            campo("ELEMENTO", "S", 2),
            campo("DESDOBRO", "S", 2),
            campo("DETALHE", "S", 2),
            valorFixo(v.Mexer, "N", 4),
        },
        .verificacaoRegistro = TMSG::LicitacaoXFuncionalProgramatica_MSG,
    });
}

void MapaEditalLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // OBJ_DESP is cut to its first five characters, so the fixed nine-character literal goes out
    // as five characters in a field of width 9.
    escreverLayout(g, {
        .nome = "MapaEditalLicitacao", .assunto = assunto,
        .montarSql = sqlMapaEdital,
        .campos = {
            camposProcesso(v),
            campo("LOTELIC", "N", 9),
            campo("ITEMLIC", "N", 9),
            campoComoLido("QTD"),
            campo("MEDIDA", "S", 3),
            campo("VALUNI_MENOR", "V", 16),
            campo("VALTOT_MENOR", "V", 16),
            campo("VALUNI_MAIOR", "V", 16),
            campo("VALTOT_MAIOR", "V", 16),
            campo("CATEG_DESP", "S", 3),
            calculado({"OBJ_DESP"}, [](const EntradasCampo &e) { return e[0].left(5); }, "S", 9),
            campo("DESCRICAO", "S", 250),
            campo("PAGAMENTO", "S", 75),
            campo("PRAZOEX", "N", 3),
            comoLido(valorFixo("2", "S", 0)),
        },
        .verificacaoRegistro = TMSG::MapaEditalLicitacao_MSG,
    });
}

void PublicacaoEditalLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // The publisher's document type and number go through doPublicadorSemOrgao, so they are empty
    // when an organ code is present.
    escreverLayout(g, {
        .nome = "PublicacaoEditalLicitacao", .assunto = assunto,
        .montarSql = sqlPublicacaoEdital,
        .campos = {
            camposProcesso(v),
            campo("TIPO_ORGAOOFICIAL", "S", 2),
            campo("CODOPER", "S", 7),
            doPublicadorSemOrgao("TIPODOC", "S", 2),
            doPublicadorSemOrgao("CNPJCREDOR", "S", 15),
            campo("DTPUB", "DTRACO", 10),
        },
        .verificacaoRegistro = TMSG::PublicacaoEditalLicitacao_MSG,
    });
}

void PublicacaoEditalLicitacaoMural(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "PublicacaoEditalLicitacaoMural", .assunto = assunto,
        .montarSql = sqlPublicacaoMural,
        .campos = {
            camposProcesso(v),
            campo("DTPUB", "DTRACO", 10),
            campo("DESCR", "S", 250),
        },
        .verificacaoRegistro = TMSG::PublicacaoEditalLicitacaoMural_MSG,
    });
}

void ParecerLicitacao(GeradorArquivos &g)
{
    const ValoresExecucao &v = g.valores;
    // No per-record check is attached, so every row of the query is written.
    escreverLayout(g, {
        .nome = "ParecerLicitacao", .assunto = assunto,
        .montarSql = sqlParecer,
        .campos = {
            camposProcesso(v),
            campo("SEQ", "N", 4),
            campo("TIPODOC", "S", 2),
            campo("CPF", "S", 15),
            campo("TIPOPARECER", "S", 2),
            campo("PARECERDT", "DTRACO", 10),
        },
    });
}
