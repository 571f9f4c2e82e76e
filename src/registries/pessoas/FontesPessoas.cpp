/*
 * Describes every product table the person import reads, each once: a caption, a code and a query
 * text built here from shared SQL pieces. Sources whose tables hold only a document and a name go
 * through one builder. It adds the client's address and, when several rows may share a document,
 * groups them. The list is built on first use and kept for the life of the program, so the
 * pointers fontePorCodigo answers stay valid.
 */
#include "registries/pessoas/FontesPessoas.h"

#include "data/Sql.h"

namespace {

// The municipality's own address, for the persons the product keeps without one.
const QString clienteEndereco = QStringLiteral(
    "C.ENDERE AS ENDER, C.CEP AS CEP, C.EST AS UF, CAST(C.CIDADE_IBGE AS VARCHAR(7)) AS IBGE");
// ON 1 = 1 pairs each source row with every CADCLI row, giving each row the client's address
// columns.
const QString clienteJuncao = QStringLiteral(" LEFT JOIN CADCLI C ON 1 = 1");
// A supplier that is the supplier record of an entity is under the court's jurisdiction.
const QString naoEntidade = QStringLiteral("NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.CODIF = D.CODIF)");

// Strips the punctuation in SQL and names the column CNPJCREDOR, as every query must.
QString documento(const QString &coluna)
{
    return semPontuacao(coluna) + QStringLiteral(" AS CNPJCREDOR");
}

// A source whose rows hold only a document and a name; the address is the client's. `nome` is
// the name column, `agrupada` when several rows may share a document: the first name in
// alphabetical order stands for them (the product keeps no better order for these rows).
QString fonteDoCliente(const QString &doc, const QString &nome, const QString &tabela, const QString &tipo,
                       const QString &condicao, bool agrupada)
{
    // When grouped, one row remains per document and client address, and MIN chooses the name.
    const QString colunaNome = agrupada ? QStringLiteral("MIN(%1)").arg(nome) : nome;
    QString sql = QStringLiteral("SELECT DISTINCT %1, %2 AS NOME, %3, %4 AS TIPODOC FROM %5%6")
                      .arg(documento(doc), colunaNome, clienteEndereco, tipo, tabela, clienteJuncao);
    if (!condicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicao;
    if (agrupada) {
        // The group key is the stripped document, the same expression the select list uses, plus
        // every client column selected.
        sql += QStringLiteral(" GROUP BY %1, C.ENDERE, C.CEP, C.EST, C.CIDADE_IBGE").arg(semPontuacao(doc));
        bool literal = false;
        // Example: the type "2" parses as a number and stays out of GROUP BY. The parecer source's
        // CASE expression does not parse, so it is grouped like any other selected expression.
        tipo.toInt(&literal);
        if (!literal)  // a number in GROUP BY would name a column by position
            sql += QStringLiteral(", ") + tipo;
    }
    return sql;
}

QList<FontePessoas> criarFontes()
{
    const QString naoVazio = QStringLiteral("COALESCE(TRIM(%1), '') <> ''");
    // Suppliers: CODTIP 1 is read as a CNPJ (3) and code 2 as a CPF (2). Suppliers that are
    // partners of another supplier, entity suppliers and the document "99999999999" are left out;
    // the partners come from their own source "SO". Tesoureiro and Cadastro de Usuário skip rows
    // whose CPF is null or blank. Folha x Empenho returns empty address columns.
    return {
        {QStringLiteral("Fornecedores"), QStringLiteral("DE"),
         QStringLiteral("SELECT DISTINCT %1, D.NOME AS NOME, D.ENDER AS ENDER, D.CEP AS CEP, D.UF AS UF, "
                        "CAST(D.CODCIDADE AS VARCHAR(7)) AS IBGE, CASE D.CODTIP WHEN 1 THEN 3 ELSE 2 END AS TIPODOC "
                        "FROM DESFOR D WHERE D.CODTIP IN (1, 2) AND %2 AND COALESCE(%3, '') <> '99999999999' "
                        "AND NOT EXISTS (SELECT 1 FROM DESFOR_SOCIOS S WHERE S.CODIF_SOCIO = D.CODIF)")
             .arg(documento(QStringLiteral("D.INSMF")), naoEntidade, semPontuacao(QStringLiteral("D.INSMF")))},
        {QStringLiteral("Autorizadores"), QStringLiteral("AU"),
         fonteDoCliente(QStringLiteral("A.CPF"), QStringLiteral("A.NOME"), QStringLiteral("TABAUTORIZADOR A"),
                        QStringLiteral("2"), {}, false)},
        {QStringLiteral("Parecer de Licitação"), QStringLiteral("PA"),
         fonteDoCliente(QStringLiteral("P.PARECERRESPDOC"), QStringLiteral("P.PARECERRESP"),
                        QStringLiteral("PARECERLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC"),
                        QStringLiteral("CASE WHEN P.PARECERRESPTPDOC = 'O' THEN 4 ELSE 2 END"), {}, true)},
        {QStringLiteral("Sócios (Fornecedores)"), QStringLiteral("SO"),
         QStringLiteral("SELECT DISTINCT %1, D.NOME AS NOME, D.ENDER AS ENDER, D.CEP AS CEP, D.UF AS UF, "
                        "CAST(D.CODCIDADE AS VARCHAR(7)) AS IBGE, 2 AS TIPODOC "
                        "FROM DESFOR D INNER JOIN DESFOR_SOCIOS S ON S.CODIF_SOCIO = D.CODIF WHERE %2")
             .arg(documento(QStringLiteral("D.INSMF")), naoEntidade)},
        {QStringLiteral("Fiscal de Obras"), QStringLiteral("FI"),
         fonteDoCliente(QStringLiteral("F.CPF"), QStringLiteral("F.NOME"), QStringLiteral("CADFISCAL F"),
                        QStringLiteral("2"), {}, false)},
        {QStringLiteral("Tesoureiro"), QStringLiteral("TE"),
         fonteDoCliente(QStringLiteral("T.CPF_TESOU"), QStringLiteral("T.NOME_TESOU"), QStringLiteral("TABEMPRESA T"),
                        QStringLiteral("2"), naoVazio.arg(QStringLiteral("T.CPF_TESOU")), false)},
        {QStringLiteral("Cadastro de Usuário"), QStringLiteral("SE"),
         fonteDoCliente(QStringLiteral("U.CPF"), QStringLiteral("U.NOME"), QStringLiteral("SENHA U"),
                        QStringLiteral("2"), naoVazio.arg(QStringLiteral("U.CPF")), true)},
        {QStringLiteral("Setor Patrimonial"), QStringLiteral("ST"),
         fonteDoCliente(QStringLiteral("S.CPF_SET"), QStringLiteral("S.RESPONSA_SET"), QStringLiteral("PT_CADPATS S"),
                        QStringLiteral("2"), {}, true)},
        {QStringLiteral("Folha x Empenho"), fonteFolha,
         QStringLiteral("SELECT DISTINCT %1, F.NOME AS NOME, '' AS ENDER, '' AS CEP, '' AS UF, '' AS IBGE, 2 AS TIPODOC "
                        "FROM DESPES_SERVPUB F")
             .arg(documento(QStringLiteral("F.DOC")))},
    };
}

} // namespace

const QList<FontePessoas> &fontesPessoas()
{
    // Built once, on the first call. C++ guarantees that this initialization runs only once, even
    // when it is first reached from several threads.
    static const QList<FontePessoas> fontes = criarFontes();
    return fontes;
}

const FontePessoas *fontePorCodigo(const QString &codigo)
{
    // Only the argument is trimmed, and a code matches in any letter case. The pointer answered
    // points into the static list.
    for (const FontePessoas &f : fontesPessoas())
        if (f.codigo.compare(codigo.trimmed(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}
