/*
 * Runs the per-record check engine. Registro reads fields of the record the dataset stands on.
 * Condicao wraps a predicate that the patterns build as closures over field names and that &&, ||
 * and ! combine. Texto turns a template or a function into an entry's text. aplicar tests each
 * Regra of a VerificacaoRegistro and logs every rule that fails. Conditions read fields through
 * campo, which needs the column, while templates go through textoSeExistir and preencherModelo, so
 * a key the query lacks reads empty.
 */
#include "validation/checks/registro/RegrasRegistro.h"

#include "data/dataset/Campo.h"
#include "data/dataset/ClientDataSet.h"
#include "data/format/Funcoes.h"
#include "core/Erro.h"
#include "data/format/Texto.h"
#include "validation/LogErros.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

namespace TMSG {

// ---- The record ---------------------------------------------------------------------------

Campo Registro::campo(const QString &nome) const
{
    return dataset.campo(nome);
}

QString Registro::texto(const QString &nome) const
{
    return campo(nome).comoTexto();
}

QString Registro::aparado(const QString &nome) const
{
    return aparar(texto(nome)).toString();
}

QString Registro::textoSeExistir(const QString &nome) const
{
    const Campo c = dataset.procurarCampo(nome);
    // procurarCampo hands back an invalid Campo instead of failing, so a column the query lacks
    // reads "" here, unlike campo.
    return c.valido() ? c.comoTexto() : QString();
}

// ---- Conditions ---------------------------------------------------------------------------

Condicao operator&&(Condicao a, Condicao b)
{
    // The built-in && stops early, so b never runs when a is false; preenchido("DOC") &&
    // cnpjInvalido("DOC") tests the digits only on a filled document.
    return Condicao([a = std::move(a), b = std::move(b)](const Registro &r) { return a(r) && b(r); });
}

Condicao operator||(Condicao a, Condicao b)
{
    return Condicao([a = std::move(a), b = std::move(b)](const Registro &r) { return a(r) || b(r); });
}

Condicao operator!(Condicao a)
{
    return Condicao([a = std::move(a)](const Registro &r) { return !a(r); });
}

// ---- Texts --------------------------------------------------------------------------------

Texto::Texto(const char *modelo) : m_modelo(QString::fromUtf8(modelo)) {}

Texto::Texto(QString modelo) : m_modelo(std::move(modelo)) {}

QString Texto::operator()(const Registro &r) const
{
    // A function, when one is given, wins. The char and QString constructors leave m_funcao empty,
    // so their template is filled from the record.
    return m_funcao ? m_funcao(r) : preencherModelo(m_modelo, r);
}

QString valorMascara(const Campo &campo)
{
    // The amount gets scale 2 and then a fixed text with two decimals and a comma: 1234.5 gives
    // "1234,50".
    return campo.comoDecimal().comEscala(2).textoFixo(2, QLatin1Char(','));
}

namespace {

// One "{CAMPO}" or "{CAMPO:formato}" of a template, as the record fills it.
QString valorDoMarcador(const QString &campo, const QString &formato, const Registro &r)
{
    if (formato == QLatin1String("valor")) {
        const Campo c = r.dataset.procurarCampo(campo);
        return c.valido() ? valorMascara(c) : QString();
    }
    QString texto = r.textoSeExistir(campo);
    // Every single and double quote is dropped, wherever it stands: O'Neil gives ONeil.
    if (formato == QLatin1String("semAspas"))
        texto.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    return texto;
}

} // namespace

QString preencherModelo(const QString &modelo, const Registro &r)
{
    // A key is letters, digits and underscores, with an optional ":format" of letters. "{A B}"
    // does not match and stays literal. An unknown format such as {X:foo} reads as plain text.
    static const QRegularExpression marcador(QStringLiteral("\\{([A-Za-z0-9_]+)(?::([A-Za-z]+))?\\}"));
    QString resultado;
    qsizetype ultimo = 0;
    for (auto it = marcador.globalMatch(modelo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the literal text between the end of the last marker and the start of this one.
        resultado += QStringView(modelo).sliced(ultimo, m.capturedStart() - ultimo);
        resultado += valorDoMarcador(m.captured(1), m.captured(2), r);
        ultimo = m.capturedEnd();
    }
    // Appends the tail after the last marker; a template with no markers comes back unchanged.
    resultado += QStringView(modelo).sliced(ultimo);
    return resultado;
}

// ---- The engine ---------------------------------------------------------------------------

bool aplicar(const VerificacaoRegistro &verificacao, ClientDataSet &dataset, const QString &argumento)
{
    const Registro r(dataset, argumento);
    bool registrou = false;
    // No rule stops the loop, so one record can log several entries, in the order of the rules.
    for (const Regra &regra : verificacao.regras) {
        if (!regra.falha(r))
            continue;
        // The line is worked out for each failed rule. A check's own linha function replaces the
        // dataset's record number.
        const int linha = verificacao.linha ? verificacao.linha(r) : dataset.numeroRegistro();
        // A non-empty arquivo on the rule files the entry under that layout instead of the
        // check's.
        Log(regra.arquivo.isEmpty() ? verificacao.arquivo : regra.arquivo, regra.descricao(r), regra.resolver(r), linha);
        registrou = true;
    }
    // True when at least one rule failed and was logged.
    return registrou;
}

// ---- Patterns -----------------------------------------------------------------------------

namespace {

QString nome(const char *campo)
{
    return QString::fromLatin1(campo);
}

// The wall-clock time of now in the form the datasets give timestamps (see FormatoBrasileiro.h).
QDateTime agoraComoNoBanco()
{
    // Tags the local clock reading as UTC without converting it.
    return QDateTime(QDate::currentDate(), QTime::currentTime(), Qt::UTC);
}

// The date a field holds; nothing for NULL, a blank text or a text that is no date ("/  /").
std::optional<QDate> dataDe(const Campo &c)
{
    // NULL or a blank text returns before comoData. An Erro thrown by the conversion also gives
    // nothing, so a text that is no date counts as no date.
    if (c.nulo() || aparar(c.comoTexto()).isEmpty())
        return std::nullopt;
    try {
        return c.comoData();
    } catch (const Erro &) {
        return std::nullopt;
    }
}

bool posteriorAAgora(const Campo &c)
{
    const std::optional<QDate> data = dataDe(c);
    if (!data)
        return false;
    // Date-time fields compare down to the second, so a timestamp later today is in the future. A
    // plain date is in the future only from tomorrow on.
    if (c.tipo() == TipoCampo::DataHora)
        return c.comoDataHora() > agoraComoNoBanco();
    return *data > QDate::currentDate();
}

} // namespace

Condicao vazio(const char *campo)
{
    // Text made only of blanks counts as empty.
    return Condicao([c = nome(campo)](const Registro &r) { return aparar(r.texto(c)).isEmpty(); });
}

Condicao preenchido(const char *campo)
{
    return !vazio(campo);
}

Condicao dataVazia(const char *campo)
{
    return vazio(campo) || igual(campo, "/  /");
}

Condicao igual(const char *campo, const char *valor)
{
    return umDe(campo, {valor});
}

Condicao umDe(const char *campo, std::initializer_list<const char *> valores)
{
    QStringList lista;
    for (const char *v : valores)
        lista.append(QString::fromUtf8(v));
    // The trimmed text must equal one value exactly, case included: "05" does not match "5".
    return Condicao([c = nome(campo), lista](const Registro &r) { return lista.contains(r.aparado(c)); });
}

Condicao contem(const char *campo, const char *trecho)
{
    // Searches the untrimmed text.
    return Condicao([c = nome(campo), t = QString::fromUtf8(trecho)](const Registro &r) { return r.texto(c).contains(t); });
}

Condicao maisCurto(const char *campo, int tamanho)
{
    // Trimming comes first: "12 " has size 2, so maisCurto with 3 fails on it.
    return Condicao([c = nome(campo), tamanho](const Registro &r) { return r.aparado(c).size() < tamanho; });
}

Condicao negativo(const char *campo)
{
    return Condicao([c = nome(campo)](const Registro &r) { return r.campo(c).comoDecimal().sinal() < 0; });
}

Condicao acimaDe(const char *campo, qint64 limite)
{
    return Condicao([c = nome(campo), limite](const Registro &r) {
        // A NULL field gives false before comoInteiro reads it.
        return !r.campo(c).nulo() && r.campo(c).comoInteiro() > limite;
    });
}

Condicao zero(const char *campo)
{
    // Read as text: a process number may hold letters, and that is no zero.
    static const QRegularExpression soZeros(QStringLiteral("^[+-]?0+([,.]0*)?$"));
    // "000", "-0,00" and "0." match the pattern; "0A1" does not, so it is no zero.
    return Condicao([c = nome(campo)](const Registro &r) {
        const QString texto = r.aparado(c);
        return texto.isEmpty() || soZeros.match(texto).hasMatch();
    });
}

Condicao cpfInvalido(const char *campo)
{
    return Condicao([c = nome(campo)](const Registro &r) {
        const QString doc = r.aparado(c);
        // The text is only trimmed, so a punctuated "123.456.789-09" has 14 characters and is
        // invalid.
        return doc.size() != 11 || !cpf(doc);
    });
}

Condicao cnpjInvalido(const char *campo)
{
    return Condicao([c = nome(campo)](const Registro &r) {
        const QString doc = r.aparado(c);
        // A punctuated "12.345.678/0001-95" has 18 characters, so it fails on length.
        return doc.size() != 14 || !cgc(doc);
    });
}

Condicao foraDaTabela(const char *campo, const QStringList &tabela)
{
    return Condicao([c = nome(campo), &tabela](const Registro &r) { return !pertence(tabela, r.texto(c)); });
}

Condicao parForaDaTabela(const char *primeiro, const char *segundo, const QList<ParCodigos> &tabela)
{
    return Condicao([a = nome(primeiro), b = nome(segundo), &tabela](const Registro &r) {
        return !pertence(tabela, r.texto(a), r.texto(b));
    });
}

Condicao posteriorAAgora(const char *campo)
{
    return Condicao([c = nome(campo)](const Registro &r) {
        return posteriorAAgora(r.campo(c));
    });
}

Condicao posterior(const char *campo, const char *outro)
{
    return Condicao([a = nome(campo), b = nome(outro)](const Registro &r) {
        const std::optional<QDate> inicio = dataDe(r.campo(a));
        const std::optional<QDate> fim = dataDe(r.campo(b));
        // False when either date is missing. Equal dates are not later.
        return inicio && fim && *inicio > *fim;
    });
}

} // namespace TMSG
