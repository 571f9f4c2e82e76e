/*
 * Builds the two-level tree in one pass over the rows. Once they are sorted by group and code,
 * consecutive rows with the same group text fall under the same group node, which is always the
 * last node appended.
 */
#include "maintenance/busca/ArvoreVinculos.h"

#include "data/dataset/ClientDataSet.h"

QList<NoVinculo> arvoreVinculos(ClientDataSet &cds)
{
    QList<NoVinculo> grupos;
    cds.definirIndice(QStringLiteral("VINGRUPO;VINCODIGO"));
    const Campo grupo = cds.campo(QStringLiteral("VINGRUPO")), nomeGrupo = cds.campo(QStringLiteral("VINGRUPONOME"));
    const Campo codigo = cds.campo(QStringLiteral("VINCODIGO")), nomeCodigo = cds.campo(QStringLiteral("VINCODIGONOME"));
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        const QString g = grupo.comoTexto().trimmed();
        const QString textoGrupo = g + QStringLiteral("   ") + nomeGrupo.comoTexto().trimmed();
        // The test compares the combined text, not the code, so the same group under another name
        // starts a new node. The first row always starts a node, so last() below always has a node
        // to return.
        if (grupos.isEmpty() || grupos.last().texto != textoGrupo)
            grupos.append({textoGrupo, g, {}, {}});
        const QString c = codigo.comoTexto().trimmed();
        grupos.last().codigos.append({g + QLatin1Char(' ') + c + QStringLiteral("   ") + nomeCodigo.comoTexto().trimmed(), g, c, {}});
    }
    return grupos;
}
