/*
 * Builds the validation log report. entradasDoLog copies the CdsLogErros records into plain
 * structs. agruparLog groups runs of the same file and line, and corpo lays them out as headings
 * and label/text pairs. Before each group and each entry, the body sets the page stamp
 * (definirMarca), and the header prints it as the date and time of the run. The footer prints the
 * moment of printing. gerarPdfLogErros connects the steps: it reads the data set and the entity
 * header, opens the target file, sets an A4 layout and draws.
 */
#include "validation/RelatorioLogErros.h"

#include "data/dataset/ClientDataSet.h"
#include "data/firebird/FormatoBrasileiro.h"
#include "data/modulo/TDM.h"

#include "core/Erro.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>

namespace {

// Points from the left edge of the body at which each level of the report begins.
constexpr qreal recuoLinha = 12;
constexpr qreal recuoRotulo = 24;
constexpr qreal recuoTexto = 36;

QString dataHoraDaEntrada(const EntradaLogErros &e)
{
    // The date and time formats come from textoData and textoHora.
    return textoData(e.DATA) + QLatin1Char(' ') + textoHora(e.HORA);
}

} // namespace

std::vector<EntradaLogErros> entradasDoLog(ClientDataSet &cds)
{
    std::vector<EntradaLogErros> r;
    // An inactive data set gives no entries; the report then still has one page, with the header
    // and footer only.
    if (!cds.ativo())
        return r;
    // The field handles are looked up once, and each pass reads them on the current record.
    const Campo arquivo = cds.campo(QStringLiteral("ARQUIVO")), linha = cds.campo(QStringLiteral("LINHA")),
                descricao = cds.campo(QStringLiteral("DESCRICAO")), resolver = cds.campo(QStringLiteral("RESOLVER")),
                data = cds.campo(QStringLiteral("DATA")), hora = cds.campo(QStringLiteral("HORA"));
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        r.push_back({arquivo.comoTexto(), int(linha.comoInteiro()), descricao.comoTexto(), resolver.comoTexto(),
                     data.comoData(), hora.comoHora()});
    // The data set is left on its first record, not past the last one.
    cds.primeiro();
    return r;
}

std::vector<GrupoArquivoLog> agruparLog(const std::vector<EntradaLogErros> &entradas)
{
    std::vector<GrupoArquivoLog> grupos;
    for (const EntradaLogErros &e : entradas) {
        if (grupos.empty() || grupos.back().ARQUIVO != e.ARQUIVO)
            grupos.push_back({e.ARQUIVO, {}});
        auto &linhas = grupos.back().linhas;
        if (linhas.empty() || linhas.back().LINHA != e.LINHA)
            linhas.push_back({e.LINHA, {}});
        // The groups point into `entradas`; that vector must outlive them and must not change size
        // while they are in use.
        linhas.back().entradas.push_back(&e);
    }
    return grupos;
}

RelatorioLogErros::RelatorioLogErros(std::vector<EntradaLogErros> entradas, CabecalhoRelatorio cabecalho,
                                     QDateTime impressao)
    : m_entradas(std::move(entradas)), m_cabecalho(std::move(cabecalho)), m_impressao(std::move(impressao))
{
}

void RelatorioLogErros::cabecalhoDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, int numero,
                                          const QRectF &area) const
{
    acrescentarEntidade(pagina, m, m_cabecalho, area);
    const qreal largura = area.width();
    // Only the page number is printed, not the total.
    acrescentarTexto(pagina, QRectF(largura - m.pt(90), 0, m.pt(90), m.pt(12)),
                     QStringLiteral("Página: ") + QString::number(numero), fonteRelatorio(8),
                     Qt::AlignRight | Qt::AlignVCenter);
    acrescentarTexto(pagina, QRectF(0, m.pt(54), largura, m.pt(16)), QStringLiteral("SIM-AM - Log de Erros"),
                     fonteRelatorio(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    // pagina.marca is the stamp that was current when the flow opened this page, so each page
    // shows the time of the first entry written on it.
    acrescentarTexto(pagina, QRectF(0, m.pt(74), largura, m.pt(12)),
                     QStringLiteral("DATA/HORA DA GERAÇÃO: ") + pagina.marca, fonteRelatorio(8),
                     Qt::AlignRight | Qt::AlignVCenter);
    acrescentarTraco(pagina, m.pt(90), largura);
}

void RelatorioLogErros::rodapeDaPagina(MontadorPaginas &m, PaginaRelatorio &pagina, const QRectF &area) const
{
    // Date and hour share one rectangle: the date is aligned left and the hour right.
    acrescentarTraco(pagina, area.top() + m.pt(2), area.width());
    const QRectF texto(0, area.top() + m.pt(5), area.width(), m.pt(12));
    acrescentarTexto(pagina, texto, QStringLiteral("Data: ") + textoData(m_impressao.date()), fonteRelatorio(8));
    acrescentarTexto(pagina, texto, QStringLiteral("Hora: ") + textoHora(m_impressao.time()), fonteRelatorio(8),
                     Qt::AlignRight | Qt::AlignVCenter);
}

void RelatorioLogErros::corpo(MontadorPaginas &m) const
{
    const QFont rotulo = fonteRelatorio(8, true), texto = fonteRelatorio(8);
    for (const GrupoArquivoLog &arquivo : agruparLog(m_entradas)) {
        // The stamp is set before the heading, so a page opened by the heading carries this file's
        // first entry.
        m.definirMarca(dataHoraDaEntrada(*arquivo.linhas.front().entradas.front()));
        // The heading needs room for itself plus three more lines, so it is never left alone at
        // the bottom of a page.
        m.paragrafo(QStringLiteral("Arquivo: ") + arquivo.ARQUIVO, fonteRelatorio(10, true), Qt::black, 0, 3, 10);
        for (const GrupoLinhaLog &linha : arquivo.linhas) {
            // Keeping two more lines holds "Linha:" together with the first label and the first
            // line of the description.
            m.paragrafo(QStringLiteral("Linha: ") + QString::number(linha.LINHA), fonteRelatorio(9, true), Qt::black,
                        recuoLinha, 2, 4);
            for (const EntradaLogErros *e : linha.entradas) {
                // Each entry updates the stamp, so a page that starts inside an entry shows that
                // entry's date and time.
                m.definirMarca(dataHoraDaEntrada(*e));
                m.paragrafo(QStringLiteral("Descrição do Erro:"), rotulo, Qt::black, recuoRotulo, 1, 3);
                m.paragrafo(e->DESCRICAO, texto, Qt::black, recuoTexto);
                m.paragrafo(QStringLiteral("Como Resolver:"), rotulo, Qt::black, recuoRotulo, 1, 2);
                m.paragrafo(e->RESOLVER, texto, Qt::black, recuoTexto);
            }
        }
    }
}

std::vector<PaginaRelatorio> RelatorioLogErros::paginar(QPagedPaintDevice &dispositivo) const
{
    MontadorPaginas m(dispositivo, tamanhoUtil(dispositivo));
    // The body runs between the 94 pt header and the 18 pt footer.
    m.definirCabecalho(94, [&](PaginaRelatorio &p, int numero, int, const QRectF &area) {
        cabecalhoDaPagina(m, p, numero, area);
    });
    m.definirRodape(18, [&](PaginaRelatorio &p, int, int, const QRectF &area) { rodapeDaPagina(m, p, area); });
    corpo(m);
    return m.terminar();
}

void RelatorioLogErros::imprimir(QPagedPaintDevice &dispositivo) const
{
    desenharPaginas(dispositivo, paginar(dispositivo));
}

void gerarPdfLogErros(const QString &arquivo)
{
    // The footer's moment defaults to now, when the report object is built.
    RelatorioLogErros relatorio(entradasDoLog(DM().CdsLogErros), lerCabecalhoRelatorio());
    QFile destino(arquivo);
    // A file that cannot be created throws before any page is laid out.
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Erro(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                       .arg(QDir::toNativeSeparators(arquivo), destino.errorString()));
    // The page layout must be set before imprimir, because tamanhoUtil and the line widths read
    // it.
    QPdfWriter pdf(&destino);
    pdf.setTitle(QStringLiteral("SIM-AM - Log de Erros"));
    configurarPagina(pdf);
    relatorio.imprimir(pdf);
}
