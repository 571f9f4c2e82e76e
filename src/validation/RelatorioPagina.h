#pragma once
// The page engine of the program's printed reports (the validation log, the help page): the
// body is laid out as a flow of wrapped text lines, page after page, each page getting its
// header and footer bands; the result is a list of pages, each a list of placed items (texts,
// rules, pictures), which any paged device draws: a PDF file (QPdfWriter) without a window, or
// a printer of the print preview.
//
// Layout and drawing use the device's own units, so what is measured is what is drawn.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

struct ItemPagina {
    enum class Tipo { Texto, Traco, Imagem };
    Tipo tipo = Tipo::Texto;
    QRectF area{};  // a rule is drawn along the top edge of its area
    QString texto{};
    QFont fonte{};
    QColor cor = Qt::black;
    int alinhamento = Qt::AlignLeft | Qt::AlignTop;
    QImage imagem{};
};

struct PaginaRelatorio {
    std::vector<ItemPagina> itens;
    QString marca;  // the mark set (definirMarca) when the page's first body line was placed
    QStringList textos() const;  // the texts of the page, top to bottom, left to right
};

// The header of the reports: the entity's logo and identification.
struct CabecalhoRelatorio {
    QImage logo{};  // null: none
    QString CLNT1{};
    QString ENDERE{};
    QString CGC{};
};

// The owner record (CdsCliente) and the logo (CdsLogo, shown unless MOSTRA is "N"), opening
// them when they are not open.
CabecalhoRelatorio lerCabecalhoRelatorio();

// A4 portrait with 10 mm margins.
void configurarPagina(QPagedPaintDevice &dispositivo);

// A font of the reports in points.
QFont fonteRelatorio(qreal pontos, bool negrito = false);

// Lays out a report body page by page.
class MontadorPaginas {
public:
    // Draws a band of a page: the page, its number (from 1), the total of pages and the band's area.
    using Faixa = std::function<void(PaginaRelatorio &pagina, int numero, int total, const QRectF &area)>;

    MontadorPaginas(QPaintDevice &dispositivo, QSizeF tamanhoPagina);

    // Device units for a length in points.
    qreal pt(qreal pontos) const;
    qreal larguraPagina() const { return m_tamanho.width(); }
    QPaintDevice &dispositivo() const { return m_dispositivo; }

    void definirCabecalho(qreal alturaPontos, Faixa faixa);
    void definirRodape(qreal alturaPontos, Faixa faixa);
    // A mark the pages remember (e.g. the date of the first entry of each page).
    void definirMarca(const QString &marca) { m_marca = marca; }

    // The text wrapped at the body width less `recuo` (points), one line per "\r", "\n" or
    // "\r\n". `manterCom`: lines that must follow the first one on the same page (a group's
    // title stays with what it titles). `espacoAntes`: points left blank before it.
    void paragrafo(const QString &texto, const QFont &fonte, const QColor &cor = Qt::black, qreal recuo = 0,
                   int manterCom = 0, qreal espacoAntes = 0);
    // The pages, with their header and footer bands.
    std::vector<PaginaRelatorio> terminar();

private:
    QStringList quebrarLinhas(const QString &texto, const QFont &fonte, qreal largura) const;
    void garantirEspaco(qreal altura);
    void novaPagina();
    qreal topoCorpo() const;
    qreal fundoCorpo() const;

    QPaintDevice &m_dispositivo;
    QSizeF m_tamanho;
    qreal m_alturaCabecalho = 0;
    qreal m_alturaRodape = 0;
    Faixa m_cabecalho;
    Faixa m_rodape;
    QString m_marca;
    std::vector<PaginaRelatorio> m_paginas;
    qreal m_y = 0;
};

// Draws the pages on the device, one device page each.
void desenharPaginas(QPagedPaintDevice &dispositivo, const std::vector<PaginaRelatorio> &paginas);

// The area of a page the reports draw in, in device units.
QSizeF tamanhoUtil(QPagedPaintDevice &dispositivo);

// Helpers for the bands: a line of text, a rule.
void acrescentarTexto(PaginaRelatorio &pagina, const QRectF &area, const QString &texto, const QFont &fonte,
                      int alinhamento = Qt::AlignLeft | Qt::AlignVCenter, const QColor &cor = Qt::black);
void acrescentarTraco(PaginaRelatorio &pagina, qreal y, qreal largura);
// The entity part of a header band, 48 points high: the logo on the left, then CLNT1, ENDERE
// and "CNPJ:" with CGC.
void acrescentarEntidade(PaginaRelatorio &pagina, const MontadorPaginas &m, const CabecalhoRelatorio &cabecalho,
                         const QRectF &area);
