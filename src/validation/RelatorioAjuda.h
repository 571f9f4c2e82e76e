#pragma once
// The help page (RelAjuda) that screens print to explain a procedure: a header with the
// entity's logo, name, address and tax number, "SIM-AM" and the page's title (LblForm); a body
// with an explanation in black (LblMemo) and what is important in red (LblImportante).
#include "validation/RelatorioPagina.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;

struct TextosAjuda {
    QString LblForm;        // title
    QString LblMemo;        // the explanation, black
    QString LblImportante;  // the warnings, red
};

class RelatorioAjuda {
public:
    RelatorioAjuda(TextosAjuda textos, CabecalhoRelatorio cabecalho);

    std::vector<PaginaRelatorio> paginar(QPagedPaintDevice &dispositivo) const;
    void imprimir(QPagedPaintDevice &dispositivo) const;

private:
    void cabecalhoDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, const QRectF &area) const;

    TextosAjuda m_textos;
    CabecalhoRelatorio m_cabecalho;
};
