/*
 * Lays out a help page with MontadorPaginas. The header band is 82 pt tall and is drawn on each
 * page by cabecalhoDaPagina, after the flow knows the page count. The body is two paragraphs: the
 * explanation, then the warnings. There is no footer. imprimir lays out the pages again for the
 * given device and then draws them.
 */
#include "validation/RelatorioAjuda.h"

#include <QPagedPaintDevice>

RelatorioAjuda::RelatorioAjuda(TextosAjuda textos, CabecalhoRelatorio cabecalho)
    : m_textos(std::move(textos)), m_cabecalho(std::move(cabecalho))
{
}

void RelatorioAjuda::cabecalhoDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, const QRectF &area) const
{
    acrescentarEntidade(pagina, m, m_cabecalho, area);
    const qreal largura = area.width();
    // The 90 pt box at the right edge is the width acrescentarEntidade leaves free beside the
    // entity's texts.
    acrescentarTexto(pagina, QRectF(largura - m.pt(90), 0, m.pt(90), m.pt(16)), QStringLiteral("SIM-AM"),
                     fonteRelatorio(12, true), Qt::AlignRight | Qt::AlignVCenter);
    acrescentarTexto(pagina, QRectF(0, m.pt(54), largura, m.pt(18)), m_textos.LblForm, fonteRelatorio(12, true),
                     Qt::AlignHCenter | Qt::AlignVCenter);
    // The rule at 76 pt sits inside the 82 pt band, just above where the body starts.
    acrescentarTraco(pagina, m.pt(76), largura);
}

std::vector<PaginaRelatorio> RelatorioAjuda::paginar(QPagedPaintDevice &dispositivo) const
{
    MontadorPaginas m(dispositivo, tamanhoUtil(dispositivo));
    // The callback holds m by reference, which is valid because it runs only inside m.terminar()
    // below.
    m.definirCabecalho(82, [&](PaginaRelatorio &p, int, int, const QRectF &area) { cabecalhoDaPagina(m, p, area); });
    m.paragrafo(m_textos.LblMemo, fonteRelatorio(10), Qt::black);
    // The warnings use no indent and keep no following lines; 12 pt of space before them is added
    // only when they do not start a page.
    m.paragrafo(m_textos.LblImportante, fonteRelatorio(10, true), Qt::red, 0, 0, 12);
    return m.terminar();
}

void RelatorioAjuda::imprimir(QPagedPaintDevice &dispositivo) const
{
    desenharPaginas(dispositivo, paginar(dispositivo));
}
