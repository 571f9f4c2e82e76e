/*
 * Describes report pages as lists of items (text, rule, image) placed in device pixels, and lays
 * them out and paints them. MontadorPaginas flows paragraphs from top to bottom, wrapping lines to
 * the page width and opening pages as space runs out. terminar then runs the header and footer
 * callbacks on every page, with its number and the total. desenharPaginas paints each item. The
 * remaining helpers read the entity's header data, set up an A4 page and build fonts and items.
 */
#include "validation/RelatorioPagina.h"

#include "data/modulo/TDM.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

QStringList PaginaRelatorio::textos() const
{
    std::vector<const ItemPagina *> textos;
    for (const ItemPagina &item : itens)
        if (item.tipo == ItemPagina::Tipo::Texto)
            textos.push_back(&item);
    // Sorted by top, then left; the stable sort keeps insertion order for items in the same
    // position, such as the footer's date and hour.
    std::stable_sort(textos.begin(), textos.end(), [](const ItemPagina *a, const ItemPagina *b) {
        return a->area.top() != b->area.top() ? a->area.top() < b->area.top() : a->area.left() < b->area.left();
    });
    QStringList r;
    for (const ItemPagina *item : textos)
        r << item->texto;
    return r;
}

// ---------------------------------------------------------------- header data and page set-up

namespace {

// The logo query is reopened on each call. With no record, or MOSTRA equal to "N" after trimming
// (case matters), the image is null, and the header texts then start at the left edge.
QImage logoDaEntidade()
{
    ConsultaDM &logo = DM().CdsLogo;
    logo.reabrir();
    if (logo.vazio() || logo.campo(QStringLiteral("MOSTRA")).comoTexto().trimmed() == QLatin1String("N"))
        return {};
    return QImage::fromData(logo.campo(QStringLiteral("LOGO")).comoBytes());
}

} // namespace

CabecalhoRelatorio lerCabecalhoRelatorio()
{
    ConsultaDM &cliente = DM().CdsCliente;
    // Reopened only when closed; the fields are read from the current record.
    if (!cliente.ativo())
        cliente.reabrir();
    return {.logo = logoDaEntidade(),
            .CLNT1 = cliente.campo(QStringLiteral("CLNT1")).comoTexto(),
            .ENDERE = cliente.campo(QStringLiteral("ENDERE")).comoTexto(),
            .CGC = cliente.campo(QStringLiteral("CGC")).comoTexto()};
}

void configurarPagina(QPagedPaintDevice &dispositivo)
{
    // A4 portrait with 10 mm margins on every side.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

QFont fonteRelatorio(qreal pontos, bool negrito)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

QSizeF tamanhoUtil(QPagedPaintDevice &dispositivo)
{
    // The area inside the margins, in pixels: at 1200 dpi the 190 mm usable width is about 8976
    // px.
    return dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX()).size().toSizeF();
}

void acrescentarTexto(PaginaRelatorio &pagina, const QRectF &area, const QString &texto, const QFont &fonte,
                      int alinhamento, const QColor &cor)
{
    pagina.itens.push_back(
        {.tipo = ItemPagina::Tipo::Texto, .area = area, .texto = texto, .fonte = fonte, .cor = cor, .alinhamento = alinhamento});
}

void acrescentarTraco(PaginaRelatorio &pagina, qreal y, qreal largura)
{
    // The rectangle has zero height; only its top edge is drawn.
    pagina.itens.push_back({.tipo = ItemPagina::Tipo::Traco, .area = QRectF(0, y, largura, 0)});
}

void acrescentarEntidade(PaginaRelatorio &pagina, const MontadorPaginas &m, const CabecalhoRelatorio &cabecalho,
                         const QRectF &area)
{
    // The logo takes a 48 pt box, and the texts start 56 pt to its right; they stop 90 pt before
    // the right edge.
    qreal x = area.left();
    if (!cabecalho.logo.isNull()) {
        pagina.itens.push_back({.tipo = ItemPagina::Tipo::Imagem,
                                .area = QRectF(x, area.top(), m.pt(48), m.pt(48)),
                                .imagem = cabecalho.logo});
        x += m.pt(56);
    }
    const qreal largura = area.right() - x - m.pt(90);
    acrescentarTexto(pagina, QRectF(x, area.top(), largura, m.pt(16)), cabecalho.CLNT1, fonteRelatorio(11, true));
    acrescentarTexto(pagina, QRectF(x, area.top() + m.pt(18), largura, m.pt(12)), cabecalho.ENDERE, fonteRelatorio(8));
    acrescentarTexto(pagina, QRectF(x, area.top() + m.pt(31), largura, m.pt(12)),
                     QStringLiteral("CNPJ: ") + cabecalho.CGC, fonteRelatorio(8));
}

// ---------------------------------------------------------------- the flow

MontadorPaginas::MontadorPaginas(QPaintDevice &dispositivo, QSizeF tamanhoPagina)
    : m_dispositivo(dispositivo), m_tamanho(tamanhoPagina)
{
}

qreal MontadorPaginas::pt(qreal pontos) const
{
    // Points to device pixels on the vertical resolution: at 1200 dpi, 12 pt becomes 200 px.
    return pontos * m_dispositivo.logicalDpiY() / 72.0;
}

void MontadorPaginas::definirCabecalho(qreal alturaPontos, Faixa faixa)
{
    // The height is converted once, when set, with the device's resolution at that moment.
    m_alturaCabecalho = pt(alturaPontos);
    m_cabecalho = std::move(faixa);
}

void MontadorPaginas::definirRodape(qreal alturaPontos, Faixa faixa)
{
    m_alturaRodape = pt(alturaPontos);
    m_rodape = std::move(faixa);
}

qreal MontadorPaginas::topoCorpo() const
{
    return m_alturaCabecalho;
}

qreal MontadorPaginas::fundoCorpo() const
{
    return m_tamanho.height() - m_alturaRodape;
}

void MontadorPaginas::novaPagina()
{
    // A new page copies the current stamp and sets the cursor back to the top of the body.
    m_paginas.push_back({.itens = {}, .marca = m_marca});
    m_y = topoCorpo();
}

// Starts a new page unless `altura` still fits on this one (a line taller than a whole page
// is placed all the same).
void MontadorPaginas::garantirEspaco(qreal altura)
{
    // Nothing breaks while the cursor is already at the top of the body, so a block taller than a
    // page is placed there instead of opening empty pages without end.
    if (m_paginas.empty() || (m_y + altura > fundoCorpo() && m_y > topoCorpo()))
        novaPagina();
}

QStringList MontadorPaginas::quebrarLinhas(const QString &texto, const QFont &fonte, qreal largura) const
{
    // "\r\n", "\r" and "\n" all end a paragraph, so messages built with "\r" print on separate
    // lines.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas;
    for (const QString &paragrafo : texto.split(quebra)) {
        QTextLayout layout(paragrafo, fonte, &m_dispositivo);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width passed in is already reduced by the indent.
            l.setLineWidth(largura);
            linhas << paragrafo.mid(l.textStart(), l.textLength());
        }
        layout.endLayout();
        // An empty paragraph, as between two breaks in a row, is pushed as an empty string.
        if (paragrafo.isEmpty())
            linhas << QString();
    }
    return linhas;
}

void MontadorPaginas::paragrafo(const QString &texto, const QFont &fonte, const QColor &cor, qreal recuo,
                                int manterCom, qreal espacoAntes)
{
    const qreal altura = QFontMetricsF(fonte, &m_dispositivo).lineSpacing();
    const qreal x = pt(recuo);
    const QStringList linhas = quebrarLinhas(texto, fonte, m_tamanho.width() - x);
    // Reserves the space before, the first line and `manterCom` more lines: with manterCom 3 it
    // needs pt(espacoAntes) plus four line spacings.
    garantirEspaco(pt(espacoAntes) + altura * (1 + manterCom));
    // The space before is dropped at the top of a page.
    if (m_y > topoCorpo())
        m_y += pt(espacoAntes);
    for (const QString &linha : linhas) {
        // Each line is checked on its own, so a long paragraph continues on the next page.
        garantirEspaco(altura);
        acrescentarTexto(m_paginas.back(), QRectF(x, m_y, m_tamanho.width() - x, altura), linha, fonte,
                         Qt::AlignLeft | Qt::AlignTop, cor);
        m_y += altura;
    }
}

std::vector<PaginaRelatorio> MontadorPaginas::terminar()
{
    if (m_paginas.empty())
        novaPagina();
    // The total is known only once the flow is done, which is why the bands are added here; page
    // numbers start at 1.
    const int total = int(m_paginas.size());
    for (int i = 0; i < total; ++i) {
        if (m_cabecalho)
            m_cabecalho(m_paginas[i], i + 1, total, QRectF(0, 0, m_tamanho.width(), m_alturaCabecalho));
        if (m_rodape)
            m_rodape(m_paginas[i], i + 1, total,
                     QRectF(0, fundoCorpo(), m_tamanho.width(), m_alturaRodape));
    }
    // The pages are moved out, and the builder holds none afterwards.
    return std::move(m_paginas);
}

// ---------------------------------------------------------------- drawing

namespace {

void desenharItem(QPainter &p, const ItemPagina &item)
{
    switch (item.tipo) {
    case ItemPagina::Tipo::Texto:
        p.setFont(item.fonte);
        p.setPen(item.cor);
        p.drawText(item.area, item.alinhamento, item.texto);
        break;
    case ItemPagina::Tipo::Traco:
        // Width 0 is a cosmetic pen: one device pixel, whatever the resolution.
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(item.area.topLeft(), item.area.topRight());
        break;
    case ItemPagina::Tipo::Imagem: {
        // The image is scaled to fit its box, keeping its proportions, and is anchored at the top
        // left.
        const QSizeF tamanho = QSizeF(item.imagem.size()).scaled(item.area.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(item.area.topLeft(), tamanho), item.imagem);
        break;
    }
    }
}

} // namespace

void desenharPaginas(QPagedPaintDevice &dispositivo, const std::vector<PaginaRelatorio> &paginas)
{
    QPainter p(&dispositivo);
    for (size_t i = 0; i < paginas.size(); ++i) {
        // newPage comes between pages, never before the first one.
        if (i > 0)
            dispositivo.newPage();
        for (const ItemPagina &item : paginas[i].itens)
            desenharItem(p, item);
    }
}
