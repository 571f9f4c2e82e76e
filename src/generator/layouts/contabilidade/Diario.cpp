// The accounting journal of the month (or of the opening or closing of the year), one line per
// debit or credit entry, with the entity's event of the accounting product's event.
#include "data/modulo/TDM.h"
#include "generator/CodigosLayout.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/contabilidade/ComumContabilidade.h"
#include "generator/layouts/contabilidade/LayoutsContabilidade.h"

#include <optional>

using namespace contabilidade;

namespace {

// One selection of the journal: the entries of nature `natureza`, valued by `coluna`.
QString entradasDoDiario(const ValoresExecucao &v, const char *natureza, const char *coluna)
{
    return QStringLiteral("SELECT A.IDPESSOA, A.CODIGO, A.ANO, A.DTLAN, A.TIPOMOV, A.ISF, A.BALCO, A.ANOAPLIC, "
                          "A.TIPONATUR,\r\nA.EVENTOTCE, A.EVENTOVORN, A.LANC_FECHADO, A.HISTO, A.TIPOVARIA, "
                          "CAST(A.%1 AS NUMERIC(14,2)) AS VALOR\r\nFROM PR_DIARIOCONTABILIDADE A")
               .arg(QLatin1String(coluna))
        + linhasDoMes(v, QStringLiteral("A"), mesDoDiario(v))
        + QStringLiteral(" AND A.TIPONATUR = '%1'").arg(QLatin1String(natureza));
}

QString sqlDiario(const ValoresExecucao &v)
{
    return entradasDoDiario(v, "D", "DEBIT") + QStringLiteral("\r\nUNION ALL\r\n") + entradasDoDiario(v, "C", "CREDI")
        + QStringLiteral("\r\nORDER BY 2");
}

// The court's events (TCE_PCASP), opened once and searched by the accounting product's event.
ConsultaDM &eventosPcasp()
{
    ConsultaDM &eventos = DM().CdsEvento_PCASP;
    if (!eventos.ativo())
        eventos.reabrir();
    if (eventos.indice() != QLatin1String("EVENTO"))
        eventos.definirIndice(QStringLiteral("EVENTO"));
    return eventos;
}

// The entity's event of the product's event `eventoVorn`; nothing when it is not configured.
std::optional<QString> eventoDaEntidade(const QString &eventoVorn)
{
    ConsultaDM &eventos = eventosPcasp();
    if (!eventos.buscarChave({eventoVorn}))
        return std::nullopt;
    return eventos.campo(QStringLiteral("EVENTOENTIDADE")).comoTexto();
}

// A product's event without its entity's event is reported (the field goes as zeros); an entry
// without a product's event has no entity event and nothing to report.
bool verificarEvento(GeradorArquivos &g, ClientDataSet &cds)
{
    const QString eventoVorn = cds.campo(QStringLiteral("EVENTOVORN")).comoTexto().trimmed();
    if (eventoVorn.isEmpty() || eventoDaEntidade(eventoVorn))
        return false;
    g.Log(QStringLiteral("DiarioContabilidade"),
          QStringLiteral("Evento Contábil da Entidade não informado ou não configurado nos Eventos Contábeis. "),
          QStringLiteral("ENTRE EM CONTATO COM O SUPORTE VORN. (EVENTO VORN Nº ") + eventoVorn + QStringLiteral(")"),
          cds.numeroRegistro());
    return true;
}

CampoLayout campoEventoDaEntidade()
{
    return calculado({QStringLiteral("EVENTOVORN")},
                     [](const EntradasCampo &e) {
                         const QString eventoVorn = e[0].trimmed();
                         return eventoVorn.isEmpty() ? QString() : eventoDaEntidade(eventoVorn).value_or(QString());
                     },
                     "N", 4);
}

} // namespace

void DiarioContabilidade2014(GeradorArquivos &g)
{
    escreverLayout(g, {
        .nome = "DiarioContabilidade", .assunto = assunto,
        .montarSql = sqlDiario,
        .campos = {
            campo("IDPESSOA", "S", 7),
            campo("CODIGO", "N", 9),
            campo("ANO", "N", 4),
            campo("DTLAN", "DTRACO", 10),
            campoComoLido("TIPOMOV"),
            campoComoLido("ISF"),
            camposConta("BALCO"),
            campo("ANOAPLIC", "N", 4),
            campoComoLido("TIPONATUR"),
            campo("VALOR", "V", 16),
            campo("EVENTOTCE", "N", 4),
            campoEventoDaEntidade(),
            campo("LANC_FECHADO", "N", 15),
            campo("HISTO", "S", 500),
            campoComoLido("TIPOVARIA"),
        },
        .verificacaoRegistro = [&g](ClientDataSet &cds) { return verificarEvento(g, cds); },
    });
}
