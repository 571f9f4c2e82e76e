#pragma once
// The report of a validation log (RelLogErros): a header with the entity's logo, name, address
// and tax number, the page number, the title "SIM-AM - Log de Erros" and the date and time of
// the run; the entries grouped by file ("Arquivo: ") and, within a file, by line ("Linha:"),
// each entry with its "Descrição do Erro:" and "Como Resolver:"; a footer with the date and
// time of printing. Groups follow the order of the log: consecutive entries of the same file
// and line share one heading.
#include "validation/RelatorioPagina.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <vector>

class ClientDataSet;
class QPagedPaintDevice;

// One entry of the log, as read from CdsLogErros.
struct EntradaLogErros {
    QString ARQUIVO;
    int LINHA = 0;
    QString DESCRICAO;
    QString RESOLVER;
    QDate DATA;
    QTime HORA;
};

// The entries of the log in their order (the log is walked and left on its first entry).
std::vector<EntradaLogErros> entradasDoLog(ClientDataSet &log);

// Consecutive entries of the same file, and within it of the same line.
struct GrupoLinhaLog {
    int LINHA = 0;
    std::vector<const EntradaLogErros *> entradas;
};
struct GrupoArquivoLog {
    QString ARQUIVO;
    std::vector<GrupoLinhaLog> linhas;
};
std::vector<GrupoArquivoLog> agruparLog(const std::vector<EntradaLogErros> &entradas);

class RelatorioLogErros {
public:
    // `impressao`: the moment printed in the footer.
    RelatorioLogErros(std::vector<EntradaLogErros> entradas, CabecalhoRelatorio cabecalho,
                      QDateTime impressao = QDateTime::currentDateTime());

    // The pages laid out for the device (its page layout as it is set).
    std::vector<PaginaRelatorio> paginar(QPagedPaintDevice &dispositivo) const;
    // Lays out and draws every page on the device.
    void imprimir(QPagedPaintDevice &dispositivo) const;

private:
    void cabecalhoDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, int numero, const QRectF &area) const;
    void rodapeDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, const QRectF &area) const;
    void corpo(MontadorPaginas &m) const;

    std::vector<EntradaLogErros> m_entradas;
    CabecalhoRelatorio m_cabecalho;
    QDateTime m_impressao;
};

// The log held by CdsLogErros, with the entity's header, written as a PDF file.
void gerarPdfLogErros(const QString &arquivo);
