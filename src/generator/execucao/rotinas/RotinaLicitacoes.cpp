// GERA_LICITACOES: the layouts of the subject "Licitações", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_LICITACOES()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_LICITACOES"), QStringLiteral("LIC"), QStringLiteral("Licitações"), {
        pendente("SituacaoLicitacao"),
        pendente("DescarteLicitacao"),
        pendente("LicitacaoXFuncionalProgramatica"),
        pendente("MapaEditalLicitacao"),
        pendente("PublicacaoEditalLicitacao"),
        pendente("PublicacaoEditalLicitacaoMural"),
        pendente("ParticipanteLicitacao"),
        pendente("ConvidadoLicitacao"),
        pendente("SituacaoParticipanteLicitacao"),
        pendente("ParecerLicitacao"),
        pendente("QuadroSocietario"),
        pendente("PropostaLicitacao"),
        pendente("LicitacaoXConvenio"),
        pendente("LicitacaoXAcao"),
        pendente("VencedorLicitacao"),
        pendente("CancelamentoVencedorLicitacao"),
        pendente("Certidao"),
        pendente("ComponenteComissaoLicitacao"),
        pendente("LicitacaoXConvenioSIT"),
    }};
    return rotina;
}
