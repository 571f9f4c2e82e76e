// GERA_CADASTROS: the layouts of the subject "Cadastros", in run order.
#include "generator/execucao/RotinasAssunto.h"

const RotinaAssunto &GERA_CADASTROS()
{
    static const RotinaAssunto rotina{QStringLiteral("GERA_CADASTROS"), QStringLiteral("CAD"), QStringLiteral("Cadastros"), {
        pendente("PessoaAM"),
        pendente("LeiAto"),
        pendente("InexistenciaDocumentoPessoa"),
        pendente("DocumentoPessoaAM"),
        pendente("PublicacaoOrgaoOficial"),
        pendente("CadastroSecretario"),
        pendente("BaixaSecretario"),
        pendente("OrgaoOficial"),
        pendente("BaixaOrgaoOficial"),
        pendente("InexistenciaOrgaoOficial"),
        pendente("ResponsavelModulo"),
        pendente("BaixaResponsavelModulo"),
    }};
    return rotina;
}
