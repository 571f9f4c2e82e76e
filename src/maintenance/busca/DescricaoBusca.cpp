/*
 * Turns a search description and the typed values into SQL text. Each criterion gives one
 * condition or none. The conditions are joined with AND after the fixed one, and the joins of the
 * criteria in use go between the selection and the WHERE. The search statement and the totals
 * statement each rebuild the same condition list, so both always filter alike.
 */
#include "maintenance/busca/DescricaoBusca.h"

#include "core/Erro.h"
#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"

#include <QDate>

namespace {

QString tratarBrancos(QString texto, Brancos brancos)
{
    switch (brancos) {
    case Brancos::Sublinhado: return DEVOLVECOMTRACO(texto);
    case Brancos::Remover: return texto.remove(QLatin1Char(' '));
    case Brancos::Manter: break;
    }
    return texto;
}

// A masked field that still shows only its mask ("  .   .    ", "/  /") holds no digit.
bool soMascara(const FiltroBusca &filtro, const QString &texto)
{
    return !filtro.mascara.isEmpty() && peganumero(texto).isEmpty();
}

QString numero(const QString &coluna, const QString &texto)
{
    bool ok = false;
    // The text is trimmed and read as a 64-bit integer, and the number is written back from n. So
    // "007" becomes "= 7", and text that is not a number never reaches the statement.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Erro(QStringLiteral("\"%1\" não é um número: informe apenas algarismos.").arg(texto.trimmed()));
    return QStringLiteral("%1 = %2").arg(coluna).arg(n);
}

QString data(const QString &coluna, const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw Erro(QStringLiteral("\"%1\" não é uma data válida (DD/MM/AAAA).").arg(texto.trimmed()));
    // An impossible day such as 31/02 fails isValid and raises Erro. A valid date goes to the
    // database as quoted text in month/day/year order.
    return QStringLiteral("%1 = %2").arg(coluna, sqlTexto(d.toString(QStringLiteral("MM/dd/yyyy"))));
}

QString escolha(const FiltroBusca &filtro, const QString &texto)
{
    const qsizetype i = filtro.opcoes.indexOf(texto);
    // An unknown caption, or a caption with no condition at its index, gives an empty text and
    // adds nothing.
    return i < 0 ? QString() : filtro.condicoesOpcoes.value(i);
}

QStringList condicoes(const DescricaoBusca &busca, const ValoresBusca &valores, QString &juncoes)
{
    QStringList lista;
    if (!busca.condicaoFixa.isEmpty())
        lista << busca.condicaoFixa;
    for (const FiltroBusca &f : busca.filtros) {
        const QString c = condicaoDoFiltro(f, valores.value(f.nome));
        if (c.isEmpty())
            continue;
        lista << c;
        // Joins are added only for criteria that produced a condition, in the order of the
        // filters.
        juncoes += f.juncoes;
    }
    return lista;
}

QString clausulaOnde(const QStringList &lista)
{
    return lista.isEmpty() ? QString() : QStringLiteral(" WHERE ") + lista.join(QStringLiteral(" AND "));
}

} // namespace

QString condicaoDoFiltro(const FiltroBusca &filtro, const QString &texto)
{
    if (filtro.tipo == TipoFiltro::Escolha)
        return escolha(filtro, texto);
    if (filtro.tipo == TipoFiltro::Exibicao)
        return {};
    // Escolha and Exibicao are handled before the blank test, so a choice is always looked up by
    // its caption.
    if (texto.trimmed().isEmpty() || soMascara(filtro, texto))
        return {};
    // Blanks are handled before the type's conversion, so a number or prefix sees the text after
    // Remover or Sublinhado.
    const QString valor = tratarBrancos(texto, filtro.brancos);
    switch (filtro.tipo) {
    case TipoFiltro::Prefixo:
        return QStringLiteral("%1 LIKE %2").arg(filtro.coluna, sqlTexto(valor + QLatin1Char('%')));
    case TipoFiltro::Numero: return numero(filtro.coluna, valor);
    case TipoFiltro::Pesquisa: return QLatin1Char('(') + PESQUISA(filtro.coluna, valor) + QLatin1Char(')');
    case TipoFiltro::Data: return data(filtro.coluna, valor);
    case TipoFiltro::Documento:
        // The supplier's document as typed, or the court's number of the supplier beginning with its digits.
        return QStringLiteral("(%1 = %2 OR D.AUDESP_NUMERO LIKE %3)")
            .arg(filtro.coluna, sqlTexto(valor), sqlTexto(peganumero(valor) + QLatin1Char('%')));
    case TipoFiltro::Escolha:
    case TipoFiltro::Exibicao: break;
    }
    return {};
}

QString montarConsulta(const DescricaoBusca &busca, const ValoresBusca &valores)
{
    QString juncoes;
    const QStringList lista = condicoes(busca, valores, juncoes);
    // Example: a selection, one join from a used criterion and two conditions give "SELECT ...
    // FROM T JOIN ... WHERE a AND b ORDER BY ...".
    return busca.selecao + juncoes + clausulaOnde(lista) + busca.ordem;
}

QString montarTotais(const DescricaoBusca &busca, const ValoresBusca &valores)
{
    // A search without a totals list has no totals statement, even when criteria are typed.
    if (busca.totais.isEmpty())
        return {};
    QString juncoes;
    const QStringList lista = condicoes(busca, valores, juncoes);
    return QStringLiteral("SELECT ") + busca.totais + QStringLiteral(" FROM ") + busca.tabelasTotais + juncoes +
           clausulaOnde(lista);
}

ClientDataSet executarBusca(ConexaoFirebird &conexao, const DescricaoBusca &busca, const ValoresBusca &valores)
{
    return ClientDataSet::consultar(conexao, montarConsulta(busca, valores));
}
