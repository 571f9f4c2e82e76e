/*
 * Holds the act sources as a static table in numbering order and turns each into registry acts.
 * Every act starts from its source's fixed table, type, scope and the exercise as its year of
 * application. A row overrides the year when its query has ANOINICIAL, and a source's variar then
 * adjusts type or scope per row. Database sources are read one after another into a single vector.
 * The allowance file source has no query, so its acts come separately from atosDasLeisDiarias,
 * which reads a dataset ordered by year of law.
 */
#include "registries/leis/FontesLeiAto.h"

#include "data/arquivos/LeiDiarias.h"
#include "data/dataset/ClientDataSet.h"

#include <QMap>

namespace {

// The court's type and scope of an other law, by the product's document type and module.
const QMap<QString, QString> tiposLeisDiversas{
    {"1", "Lei"},
    {"2", "Decreto"},
    {"9", "Resolução"},
    {"104", "Orçamento base (execução direta) ou do edital (execução indireta)"},
    {"105", "Planilha Orçamentária Contratada"},
    {"106", "Planilha Orçamentária Aditivo"},
    {"107", "Termo de Paralisação"},
    {"108", "Termo(s) de Recebimento Definitivo"},
};

// Keyed by the product's MODULO code. A module missing from the map leaves an empty ESCOPO.
const QMap<QString, QString> escoposLeisDiversas{
    {"4", "PMS - Plano Municipal de Saúde"},
    {"5", "ECA - Plano de Ação dos Direitos da Criança e Adolescente"},
    {"6", "Fundo Especial - Poder Legislativo"},
    {"9", "Plano PLACIC"},
    {"3", "Lei Orçamentária Anual - LOA"},
    {"55", "Orçamento Anual de Consórcios Públicos"},
    {"59", "Ato de Fixação/Refixação dos Subsídios dos Agentes Políticos"},
    {"57", "Descarte de Número de Licitação"},
    {"16", "Comissão de Recebimento de Bens"},
    {"38", "Orçamentos de Obras Públicas"},
    {"7", "IPF - Instrumento de Programação Financeira"},
};

// A procurement commission's scope by its kind; any other kind is a permanent commission.
const QMap<QString, QPair<int, QString>> escoposComissao{
    {"P", {11, "Comissão Permanente de Licitações"}},
    {"E", {12, "Comissão Especial de Licitações"}},
    {"S", {15, "Servidor Designado"}},
    {"L", {13, "Designação de Leiloeiro"}},
    {"G", {14, "Designação de Pregoeiro"}},
};

// A named field of the current row as trimmed text. A null field becomes an empty string.
QString texto(const ClientDataSet &linha, const char *campo)
{
    return linha.campo(QString::fromLatin1(campo)).comoTexto().trimmed();
}

// "12" gives 12. An empty text, or one that is not a whole number such as "LDO", gives a null
// Valor.
Valor numeroOuNulo(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? Valor(n) : Valor();
}

// The scope text is the module exactly as read. "LDO" gets code 2; any other module, the empty one
// included, gets 1.
void variarPlano(const ClientDataSet &linha, AtoFonte &ato)
{
    ato.ESCOPO = texto(linha, "MODULO");
    ato.ESCOPO_COD = ato.ESCOPO == QLatin1String("LDO") ? 2 : 1;
}

// The court has no type 9 nor 2 for these documents: a resolution is sent as 5, a decree as 3.
void variarLeiDiversa(const ClientDataSet &linha, AtoFonte &ato)
{
    // The name follows the product's type and the code follows the court's. Type "2" gets TIPO
    // "Decreto" and TIPO_COD 3. Type "9" gets "Resolução" and 5. A type missing from the map keeps
    // its own number with an empty name.
    const QString tipo = texto(linha, "TIPO_ANEXO");
    const QString modulo = texto(linha, "MODULO");
    ato.TIPO = tiposLeisDiversas.value(tipo);
    ato.TIPO_COD = numeroOuNulo(tipo == QLatin1String("9") ? QStringLiteral("5")
                                : tipo == QLatin1String("2") ? QStringLiteral("3")
                                                             : tipo);
    // A numeric module missing from the map still gets its code, with an empty ESCOPO.
    ato.ESCOPO = escoposLeisDiversas.value(modulo);
    ato.ESCOPO_COD = numeroOuNulo(modulo);
}

void variarComissao(const ClientDataSet &linha, AtoFonte &ato)
{
    // The kind is upper-cased first, so "e" finds 12. An empty or unknown kind falls back to the
    // "P" entry, 11.
    const auto escopo = escoposComissao.value(texto(linha, "TIPO").toUpper(), escoposComissao.value("P"));
    ato.ESCOPO_COD = escopo.first;
    ato.ESCOPO = escopo.second;
}

std::vector<FonteLeiAto> criarFontes()
{
    // Order matters, because acts are appended and numbered source by source. The allowance source
    // must stay last for fonteLeisDiarias. A 0 type or scope means none until variar sets it.
    // CADDECRETO appears twice: first its authorizing law, unless that law is the budget law
    // already in PARAMORC, then the decree itself. Only the medição query has a "?", bound to the
    // exercise year.
    return {
        {"TABAUTORIZADOR", "Cadastro de Autorizador de Despesa por Unidade", 6, "Portaria", 62,
         "Nomeação/Designação ou Baixa dos Secretários Municipais",
         "SELECT DISTINCT A.PORT AS COD, A.PORT AS LEI, EXTRACT(YEAR FROM A.DTPORT) AS ANOLEI, A.DTPORT AS DTLEI"
         " FROM TABAUTORIZADOR A WHERE COALESCE(TRIM(A.PORT), '') <> '' ORDER BY 1, 2, 3, 4"},
        {"PARAMORC", "Cadastro de Lei do Orçamento", 1, "Lei Ordinária", 3, "LOA",
         "SELECT DISTINCT A.LEI AS COD, A.LEI AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI AS DTLEI"
         " FROM PARAMORC A ORDER BY 1, 2, 3, 4"},
        {"PPA_CADASTRO", "Cadastro do PPA/LDO", 1, "Lei Ordinária", 0, "",
         "SELECT DISTINCT A.CODLEI AS COD, A.LEI AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI AS DTLEI,"
         " CASE WHEN A.TIPO_LANC = 'AL' THEN EXTRACT(YEAR FROM A.DTINIALT) ELSE A.ANOINI END AS ANOINICIAL,"
         " A.MODULO FROM PPA_CADASTRO A ORDER BY 1, 2, 3, 4, 5, 6",
         variarPlano},
        {"CADDECRETO", "Suplementação", 1, "Lei Ordinária", 21, "Créditos Adicionais",
         "SELECT DISTINCT A.DECRETO AS COD, A.LEI AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI AS DTLEI"
         " FROM CADDECRETO A WHERE COALESCE(TRIM(A.LEI), '') <> ''"
         " AND NOT EXISTS (SELECT 1 FROM PARAMORC P WHERE P.LEI = A.LEI) ORDER BY 1, 2, 3, 4"},
        {"CADDECRETO", "Suplementação", 3, "Decreto", 21, "Créditos Adicionais",
         "SELECT DISTINCT A.DECRETO AS COD, A.DECRETO AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI AS DTLEI"
         " FROM CADDECRETO A ORDER BY 1, 2, 3, 4"},
        {"CAD_LEISDIVERSAS", "Documentos Diversos", 0, "", 0, "",
         "SELECT DISTINCT A.CODLEI AS COD, SUBSTRING(A.LEI FROM 1 FOR 10) AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI,"
         " A.DTLEI AS DTLEI, A.ANOINI AS ANOINICIAL, A.TIPO_ANEXO, A.MODULO FROM CAD_LEISDIVERSAS A"
         " ORDER BY 1, 2, 3, 4, 5, 6, 7",
         variarLeiDiversa},
        {"COMISSAO", "Comissão de Licitação", 6, "Portaria", 0, "",
         "SELECT DISTINCT A.CODCOMISS AS COD, A.PORTARIA AS LEI, EXTRACT(YEAR FROM A.DATA) AS ANOLEI, A.DATA AS DTLEI,"
         " A.TIPO FROM COMISSAO A ORDER BY 1, 2, 3, 4, 5",
         variarComissao},
        // A debt law written with its year ("123/2010") is the law 123.
        {"CADDIVIDA_FUNDADA", "Cadastro de Divida Fundada", 1, "Lei Ordinária", 64,
         "Empréstimos/Financiamentos e Parcelamentos",
         "SELECT DISTINCT CASE WHEN POSITION('/' IN A.LEI) > 0 THEN SUBSTRING(A.LEI FROM 1 FOR POSITION('/' IN A.LEI) - 1)"
         " ELSE A.LEI END AS COD,"
         " CASE WHEN POSITION('/' IN A.LEI) > 0 THEN SUBSTRING(A.LEI FROM 1 FOR POSITION('/' IN A.LEI) - 1)"
         " ELSE A.LEI END AS LEI,"
         " EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DTLEI AS DTLEI FROM CADDIVIDA_FUNDADA A ORDER BY 1, 2, 3, 4"},
        {"VIEWLIQ_DOCFISCAL", "Documentos Fiscais de Liquidação (Concessão)", 304, "Ato Administrativo", 19, "Diárias",
         "SELECT DISTINCT A.NUMDOC AS COD, A.NUMDOC AS LEI, EXTRACT(YEAR FROM A.DATADOC) AS ANOLEI, A.DATADOC AS DTLEI"
         " FROM VIEWLIQ_DOCFISCAL A JOIN DESPES E ON E.PKEMP = A.PKEMP WHERE E.ELEMENTO = '14' ORDER BY 1, 2, 3, 4"},
        {"PR_ORGAOOFICIAL", "Cadastro Órgão Oficial", 1, "Lei", 17, "Órgão Oficial",
         "SELECT DISTINCT A.CODIGO AS COD, A.LEI AS LEI, A.ANOLEI AS ANOLEI, A.DTLEI AS DTLEI"
         " FROM PR_ORGAOOFICIAL A WHERE A.LEI IS NOT NULL ORDER BY 1, 2, 3, 4"},
        {"CADOBRAMEDICAO", "Cadastro de Medição de Obra", 109, "Medição", 39, "Boletins de Medição de Obras Públicas",
         "SELECT DISTINCT A.NUMMED AS COD, A.SEQMEDOBRA AS LEI, EXTRACT(YEAR FROM A.DTMED) AS ANOLEI, A.DTMED AS DTLEI"
         " FROM CADOBRAMEDICAO A WHERE A.SEQMEDOBRA IS NOT NULL AND EXTRACT(YEAR FROM A.DTMED) = ?"
         " ORDER BY 1, 2, 3, 4"},
        {"VARQUEL_DIARIAS", "Lei de Diárias", 0, "", 19, "Diárias", ""},
    };
}

AtoFonte atoDaFonte(const FonteLeiAto &f, const QString &exercicio)
{
    AtoFonte ato;
    ato.TB = f.TB;
    ato.VORN_CAD = f.VORN_CAD;
    // A zero in the table becomes a null Valor, so CAD_LEISDIVERSAS acts have no type until
    // variarLeiDiversa runs.
    ato.TIPO_COD = f.TIPO_COD ? Valor(f.TIPO_COD) : Valor();
    ato.TIPO = f.TIPO;
    ato.ESCOPO_COD = f.ESCOPO_COD ? Valor(f.ESCOPO_COD) : Valor();
    ato.ESCOPO = f.ESCOPO;
    // This default stands for sources whose query has no ANOINICIAL column.
    ato.ANOINICIAL = exercicio;
    return ato;
}

void lerFonte(ConexaoFirebird &conexao, const FonteLeiAto &f, const QString &exercicio, std::vector<AtoFonte> &atos)
{
    // Binds the exercise once per "?" counted in the query. That is one value for CADOBRAMEDICAO
    // and none for the rest.
    ClientDataSet linhas = ClientDataSet::consultar(conexao, f.sql, Valores(f.sql.count(QLatin1Char('?')), Valor(exercicio)));
    // Looked up once before the loop. The field is invalid for queries without ANOINICIAL, and
    // then the exercise default stays.
    const Campo anoInicial = linhas.procurarCampo(QStringLiteral("ANOINICIAL"));
    for (linhas.primeiro(); !linhas.eof(); linhas.proximo()) {
        AtoFonte ato = atoDaFonte(f, exercicio);
        ato.COD = texto(linhas, "COD");
        ato.LEI = texto(linhas, "LEI");
        ato.ANOLEI = texto(linhas, "ANOLEI");
        // The date is kept as a Valor, so a null date stays null instead of becoming text.
        ato.DTLEI = linhas.campo(QStringLiteral("DTLEI")).valor();
        if (anoInicial.valido())
            ato.ANOINICIAL = anoInicial.comoTexto().trimmed();
        // Runs after the common fields are set, so it can replace the type or scope the source
        // gave.
        if (f.variar)
            f.variar(linhas, ato);
        atos.push_back(std::move(ato));
    }
}

} // namespace

const std::vector<FonteLeiAto> &fontesLeiAto()
{
    static const std::vector<FonteLeiAto> fontes = criarFontes();
    return fontes;
}

const FonteLeiAto &fonteLeisDiarias()
{
    // Relies on the allowance source being the last entry of criarFontes.
    return fontesLeiAto().back();
}

std::vector<AtoFonte> lerAtosDoBanco(ConexaoFirebird &conexao, const QString &exercicio)
{
    std::vector<AtoFonte> atos;
    // Sources with an empty query, the allowance file, are skipped.
    for (const FonteLeiAto &f : fontesLeiAto())
        if (!f.sql.isEmpty())
            lerFonte(conexao, f, exercicio, atos);
    return atos;
}

std::vector<AtoFonte> atosDasLeisDiarias(ClientDataSet &lista, const QString &exercicio)
{
    std::vector<AtoFonte> atos;
    // The index makes the loop visit the list ordered by AnoLei.
    lista.definirIndice(QStringLiteral("AnoLei"));
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        const QString lei = texto(lista, "Lei");
        // A row without a law number gives no act.
        if (lei.isEmpty())
            continue;
        const QString tipoDocumento = lista.campo(QStringLiteral("TipoDocumento")).comoTexto();
        AtoFonte ato = atoDaFonte(fonteLeisDiarias(), exercicio);
        // The law number serves both as the key in the source and as the number shown.
        ato.COD = lei;
        ato.LEI = lei;
        const int tipo = leidiarias::codigoTipo(tipoDocumento);
        // A zero from leidiarias::codigoTipo is stored as a null type code.
        ato.TIPO_COD = tipo ? Valor(tipo) : Valor();
        ato.TIPO = leidiarias::nomeTipo(tipoDocumento);
        ato.ANOLEI = texto(lista, "AnoLei");
        ato.DTLEI = lista.campo(QStringLiteral("Data")).valor();
        atos.push_back(std::move(ato));
    }
    return atos;
}
