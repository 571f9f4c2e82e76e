// GERA_CADASTROS: the layouts of the subject "Cadastros", in run order.
#include "generator/execucao/RotinasAssunto.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"

// Built on the first call; the routine lives for the rest of the program and callers keep the
// reference.
const RotinaAssunto &GERA_CADASTROS()
{
    // Every entry here has a built writer, so none of these layouts is ever listed as pending.
    // CadastroSecretario and BaixaSecretario are also in the executive-only list, so a chamber's
    // monthly package leaves them unticked.
    static const RotinaAssunto rotina{QStringLiteral("GERA_CADASTROS"), QStringLiteral("CAD"), QStringLiteral("Cadastros"), {
        escritor("PessoaAM", PessoaAM),
        escritor("LeiAto", LeiAto),
        escritor("InexistenciaDocumentoPessoa", InexistenciaDocumentoPessoa),
        escritor("DocumentoPessoaAM", DocumentoPessoaAM),
        escritor("PublicacaoOrgaoOficial", PublicacaoOrgaoOficial),
        escritor("CadastroSecretario", CadastroSecretario),
        escritor("BaixaSecretario", BaixaSecretario),
        escritor("OrgaoOficial", OrgaoOficial),
        escritor("BaixaOrgaoOficial", BaixaOrgaoOficial),
        escritor("InexistenciaOrgaoOficial", InexistenciaOrgaoOficial),
        escritor("ResponsavelModulo", ResponsavelModulo),
        escritor("BaixaResponsavelModulo", BaixaResponsavelModulo),
    }};
    return rotina;
}
