/*
 * Decides a search cell's text style from the values of its row. The commitment rule sets colour
 * in steps, so a later matching step overrides an earlier one. Bold is decided apart from colour.
 */
#include "maintenance/busca/AparenciaBusca.h"

#include "maintenance/busca/DocumentoFornecedor.h"

EstiloTexto estiloEmpenho(const CampoDaLinha &linha, const QString &)
{
    EstiloTexto estilo;
    const QString tipo = linha(QStringLiteral("TPEM")).trimmed();
    if (linha(QStringLiteral("EXTRA")).trimmed() == QLatin1String("S"))
        estilo.cor = linha(QStringLiteral("BALCO")).startsWith(QLatin1String("3211")) ? cores::vermelho : cores::marinho;
    // This is checked after the extra-budgetary test, so an extra-budgetary advance that has an
    // accounting row turns green, not red or navy.
    if (tipo == QLatin1String("AD") && !linha(QStringLiteral("PRESTOU_CONTA")).isEmpty())
        estilo.cor = cores::verde;
    if (tipo == QLatin1String("RD"))
        estilo.cor = cores::roxo;
    // Any non-blank REFORCO text sets bold, whatever colour was chosen.
    estilo.negrito = !linha(QStringLiteral("REFORCO")).trimmed().isEmpty();
    return estilo;
}

EstiloTexto estiloFornecedor(const CampoDaLinha &linha, const QString &campo)
{
    EstiloTexto estilo;
    if (campo == QLatin1String("INSMF") && documentoInvalidoNaGrade(linha(campo))) {
        estilo.cor = cores::vermelho;
        estilo.sublinhado = true;
    }
    return estilo;
}
