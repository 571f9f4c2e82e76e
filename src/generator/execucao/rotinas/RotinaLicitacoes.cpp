// GERA_LICITACOES: the layouts of the subject "Licitações", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/licitacoes/LayoutsLicitacoes.h"

// Built once on the first call and shared by reference.
const RotinaAssunto &GERA_LICITACOES()
{
    // DescarteLicitacao comes directly after SituacaoLicitacao because it follows that layout's
    // answer. It has no tree node, so it is absent from layoutsReenvioLicitacao, while the other
    // eighteen entries match that list exactly: a resend ticks every node of this subject.
    // LicitacaoXAcao is also executive-only, so a chamber's monthly package unticks it.
    static const RotinaAssunto rotina{QStringLiteral("GERA_LICITACOES"), QStringLiteral("LIC"), QStringLiteral("Licitações"), {
        escritor("SituacaoLicitacao", SituacaoLicitacao),
        escritor("DescarteLicitacao", DescarteLicitacao),
        escritor("LicitacaoXFuncionalProgramatica", LicitacaoXFuncionalProgramatica),
        escritor("MapaEditalLicitacao", MapaEditalLicitacao),
        escritor("PublicacaoEditalLicitacao", PublicacaoEditalLicitacao),
        escritor("PublicacaoEditalLicitacaoMural", PublicacaoEditalLicitacaoMural),
        escritor("ParticipanteLicitacao", ParticipanteLicitacao),
        escritor("ConvidadoLicitacao", ConvidadoLicitacao),
        escritor("SituacaoParticipanteLicitacao", SituacaoParticipanteLicitacao),
        escritor("ParecerLicitacao", ParecerLicitacao),
        escritor("QuadroSocietario", QuadroSocietario),
        escritor("PropostaLicitacao", PropostaLicitacao),
        escritor("LicitacaoXConvenio", LicitacaoXConvenio),
        escritor("LicitacaoXAcao", LicitacaoXAcao),
        escritor("VencedorLicitacao", VencedorLicitacao),
        escritor("CancelamentoVencedorLicitacao", CancelamentoVencedorLicitacao),
        escritor("Certidao", Certidao),
        escritor("ComponenteComissaoLicitacao", ComponenteComissaoLicitacao),
        escritor("LicitacaoXConvenioSIT", LicitacaoXConvenioSIT),
    }};
    return rotina;
}
