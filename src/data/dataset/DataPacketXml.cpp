/*
 * Writes a ClientDataSet's fields and rows as client-dataset XML and reads such XML back into one.
 * Writing goes field by field through tipoXml and escreverCampo, then row by row through valorXml,
 * which turns each cell's stored integer, text or bytes into the file's text form. Reading builds
 * an empty Coluna for each FIELD element, then lerLinha appends one parsed value to every column
 * for each ROW element. The columns reach the dataset only after the whole file has parsed.
 */
#include "data/dataset/DataPacketXml.h"

#include "core/Erro.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/firebird/Win1252.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A timestamp cell holds Julian day * msPorDia + milliseconds, so integer / and % split it back
// into date and time.
constexpr qint64 msPorDia = 86400000;

struct TipoXml {
    const char *fieldtype;
    const char *subtype;  // nullptr: none
};

// The fallback return covers a value outside the listed cases.
TipoXml tipoXml(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Inteiro: return {"i4", nullptr};
    case TipoCampo::InteiroLongo: return {"i8", nullptr};
    case TipoCampo::Decimal: return {"fixed", nullptr};
    case TipoCampo::Double: return {"r8", nullptr};
    case TipoCampo::Texto: return {"string", nullptr};
    case TipoCampo::Memo: return {"bin.hex", "Text"};
    case TipoCampo::Bytes: return {"bin.hex", "Binary"};
    case TipoCampo::Data: return {"date", nullptr};
    case TipoCampo::Hora: return {"time", nullptr};
    case TipoCampo::DataHora: return {"dateTime", nullptr};
    case TipoCampo::Logico: return {"boolean", nullptr};
    }
    return {"string", nullptr};
}

// Several file types collapse into one kind (i1, ui2 and i4 all give Inteiro; r4 and r8 give
// Double), matched case-insensitively, and any unlisted name reads as Texto. For bin.hex, only a
// SUBTYPE equal to Text in any case gives Memo; any other or absent SUBTYPE gives Bytes.
TipoCampo tipoDoArquivo(const QString &fieldtype, const QString &subtype)
{
    static const QStringList inteiros = {QStringLiteral("i1"), QStringLiteral("i2"), QStringLiteral("i4"),
                                         QStringLiteral("ui1"), QStringLiteral("ui2"), QStringLiteral("ui4")};
    const QString t = fieldtype.toLower();
    if (inteiros.contains(t))
        return TipoCampo::Inteiro;
    if (t == QLatin1String("i8") || t == QLatin1String("ui8"))
        return TipoCampo::InteiroLongo;
    if (t == QLatin1String("fixed") || t == QLatin1String("fixedfmt") || t == QLatin1String("decimal"))
        return TipoCampo::Decimal;
    if (t == QLatin1String("r8") || t == QLatin1String("r4"))
        return TipoCampo::Double;
    if (t == QLatin1String("date"))
        return TipoCampo::Data;
    if (t == QLatin1String("time"))
        return TipoCampo::Hora;
    if (t == QLatin1String("datetime") || t == QLatin1String("sqldatetime"))
        return TipoCampo::DataHora;
    if (t == QLatin1String("boolean"))
        return TipoCampo::Logico;
    if (t == QLatin1String("bin.hex"))
        return subtype.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0 ? TipoCampo::Memo : TipoCampo::Bytes;
    return TipoCampo::Texto;
}

// XML 1.0 cannot carry control characters other than tab and line breaks, not even escaped:
// such a character becomes "?" so that the file can always be read back.
QString textoXmlValido(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            c = u'?';
    return r;
}

QString textoHoraXml(QTime t)
{
    // Seconds and milliseconds are joined with no separator, milliseconds padded to three digits:
    // 14:05:09.007 gives "14:05:09007", which lerHoraXml splits at the eighth character.
    return t.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

QString valorXml(const Coluna &coluna, int linha)
{
    switch (coluna.tipo()) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return textoXmlValido(coluna.texto(linha));
    case TipoCampo::Bytes: return QString::fromLatin1(coluna.bytes(linha).toBase64());
    default: break;
    }
    const qint64 n = coluna.numero(linha);
    switch (coluna.tipo()) {
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo: return QString::number(n);
    case TipoCampo::Decimal: return Decimal(n, coluna.definicao().escala).texto(QLatin1Char('.'));
    // Seventeen significant digits let any double read back to the same bits.
    case TipoCampo::Double: return QString::number(coluna.real(linha), 'g', 17);
    case TipoCampo::Data: return QDate::fromJulianDay(n).toString(QStringLiteral("yyyyMMdd"));
    case TipoCampo::Hora: return textoHoraXml(QTime::fromMSecsSinceStartOfDay(int(n)));
    case TipoCampo::DataHora:
        // Example: n = 2456689 * 86400000 + 50709000 gives "20140131T14:05:09000".
        return QDate::fromJulianDay(n / msPorDia).toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T')
               + textoHoraXml(QTime::fromMSecsSinceStartOfDay(int(n % msPorDia)));
    case TipoCampo::Logico: return n ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default: return {};
    }
}

void escreverCampo(QXmlStreamWriter &xml, const DefinicaoCampo &d)
{
    const TipoXml t = tipoXml(d.tipo);
    xml.writeEmptyElement(QStringLiteral("FIELD"));
    xml.writeAttribute(QStringLiteral("attrname"), d.nome);
    xml.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(t.fieldtype));
    if (d.tipo == TipoCampo::Decimal)
        xml.writeAttribute(QStringLiteral("DECIMALS"), QString::number(d.escala));
    // WIDTH goes out only for string, fixed and binary fields with a positive size; lerCampo reads
    // an absent WIDTH or DECIMALS as 0.
    if (d.tamanho > 0 && (d.tipo == TipoCampo::Texto || d.tipo == TipoCampo::Decimal || d.tipo == TipoCampo::Bytes))
        xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(d.tamanho));
    if (t.subtype)
        xml.writeAttribute(QStringLiteral("SUBTYPE"), QLatin1String(t.subtype));
    if (d.obrigatorio)
        xml.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
}

// "20140131" / "14:05:09000" / "20140131T14:05:09000" (milliseconds optional).
QDate lerDataXml(QStringView s)
{
    return QDate::fromString(s.left(8).toString(), QStringLiteral("yyyyMMdd"));
}

QTime lerHoraXml(QStringView s)
{
    QTime t = QTime::fromString(s.left(8).toString(), QStringLiteral("hh:mm:ss"));
    // "14:05:09" reads as 14:05:09.000; "14:05:09007" adds 7 ms. An unreadable hh:mm:ss gets no
    // milliseconds and stays invalid.
    if (t.isValid() && s.size() > 8)
        t = t.addMSecs(s.mid(8).toInt());
    return t;
}

Valor lerValorXml(const DefinicaoCampo &d, const QString &s)
{
    switch (d.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Memo: return s;
    case TipoCampo::Bytes: return QByteArray::fromBase64(s.toLatin1());
    case TipoCampo::Data: return lerDataXml(s);
    case TipoCampo::Hora: return lerHoraXml(s);
    case TipoCampo::DataHora: {
        const qsizetype t = s.indexOf(QLatin1Char('T'));
        // A timestamp with no "T" reads as that date at midnight: "20140131" gives 2014-01-31
        // 00:00.
        return dataHora(lerDataXml(s), t < 0 ? QTime(0, 0) : lerHoraXml(QStringView(s).mid(t + 1)));
    }
    // Only TRUE in any case reads as true; every other text reads as false.
    case TipoCampo::Logico: return s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    default: return s;  // numbers: read by the field's conversion, point or comma
    }
}

// A date or time that does not read comes back NULL from lerValorXml.
void verificarValor(const DefinicaoCampo &d, const Valor &v, const QString &texto)
{
    if (v.ehNulo())
        throw Erro(QStringLiteral("Valor inválido no arquivo XML: campo %1 = \"%2\"").arg(d.nome, texto));
}

QString encodingDeclarado(const QByteArray &conteudo)
{
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    // Only the XML declaration is searched. With no "?>", indexOf gives -1, the slice is empty and
    // so is the result, which ler treats as not Windows-1252.
    const QString inicio = QString::fromLatin1(conteudo.left(conteudo.indexOf("?>") + 1));
    return encoding.match(inicio).captured(1).toLower();
}

DefinicaoCampo lerCampo(const QXmlStreamAttributes &a)
{
    DefinicaoCampo d;
    d.nome = a.value(QLatin1String("attrname")).toString();
    d.tipo = tipoDoArquivo(a.value(QLatin1String("fieldtype")).toString(), a.value(QLatin1String("SUBTYPE")).toString());
    d.tamanho = a.value(QLatin1String("WIDTH")).toInt();
    d.escala = a.value(QLatin1String("DECIMALS")).toInt();
    d.obrigatorio = a.value(QLatin1String("required")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return d;
}

void lerLinha(const QXmlStreamAttributes &a, std::vector<Coluna> &colunas)
{
    for (Coluna &c : colunas) {
        const DefinicaoCampo &d = c.definicao();
        // A missing attribute is how gerar writes NULL. Each column still gets exactly one value
        // per ROW, keeping all columns the same length; attributes naming no field are ignored.
        if (!a.hasAttribute(d.nome)) {
            c.acrescentar(Valor());
            continue;
        }
        const QString texto = a.value(d.nome).toString();
        const Valor v = lerValorXml(d, texto);
        verificarValor(d, v, texto);
        c.acrescentar(v);
    }
}

}  // namespace

QByteArray DataPacketXml::gerar(const ClientDataSet &ds)
{
    // The declaration is written by hand, and Append puts the buffer's write position after it so
    // the writer does not overwrite it from offset 0.
    QByteArray saida("<?xml version=\"1.0\" standalone=\"yes\"?>\n");
    QBuffer buffer(&saida);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QXmlStreamWriter xml(&buffer);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const Coluna &c : ds.m_colunas)
        escreverCampo(xml, c.definicao());
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    // Rows go in m_ordem order, skipping those marked in m_excluida; a NULL cell writes no
    // attribute.
    for (int linha : ds.m_ordem) {
        if (ds.m_excluida[linha])
            continue;
        xml.writeEmptyElement(QStringLiteral("ROW"));
        for (const Coluna &c : ds.m_colunas)
            if (!c.nulo(linha))
                xml.writeAttribute(c.definicao().nome, valorXml(c, linha));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return saida;
}

void DataPacketXml::salvar(const ClientDataSet &dataset, const QString &arquivo)
{
    QSaveFile f(arquivo);
    // Write runs only on an open file and commit only after a full write; uncommitted QSaveFile
    // output is discarded, and errorString gives the reason.
    if (!f.open(QIODevice::WriteOnly) || f.write(gerar(dataset)) < 0 || !f.commit())
        throw Erro(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
}

void DataPacketXml::carregar(ClientDataSet &dataset, const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
    ler(dataset, f.readAll());
}

void DataPacketXml::ler(ClientDataSet &ds, const QByteArray &conteudo)
{
    const QString encoding = encodingDeclarado(conteudo);
    // encodingDeclarado has already lower-cased the name, so "ISO-8859-1", "Windows-1252" and
    // "LATIN1" all match.
    const bool ansi = encoding.contains(QLatin1String("8859-1")) || encoding.contains(QLatin1String("1252"))
                      || encoding == QLatin1String("latin1");
    // Files declared ISO-8859-1 come from Windows and use its superset, Windows-1252.
    QXmlStreamReader xml;
    if (ansi)
        xml.addData(decodificarWin1252(conteudo));
    else
        xml.addData(conteudo);
    // Closed before parsing, so a file that fails below leaves the dataset closed with none of the
    // columns read attached.
    ds.fechar();
    std::vector<Coluna> colunas;
    // Elements are matched by name wherever they sit, and nesting is not checked. A ROW met before
    // any FIELD adds nothing, since there are no columns yet.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("FIELD"))
            colunas.emplace_back(lerCampo(xml.attributes()));
        else if (xml.name() == QLatin1String("ROW"))
            lerLinha(xml.attributes(), colunas);
    }
    // A file with no FIELD element is rejected even when it parses; an XML error takes precedence
    // in the message.
    if (xml.hasError() || colunas.empty())
        throw Erro(QStringLiteral("Arquivo XML de dados inválido: %1")
                       .arg(xml.hasError() ? xml.errorString() : QStringLiteral("sem campos")));
    ds.m_colunas = std::move(colunas);
    ds.aoAbrir();
}
