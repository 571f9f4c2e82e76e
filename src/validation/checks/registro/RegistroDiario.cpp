// Per-record checks of the daily generator's commitment layouts.
#include "data/modulo/TDM.h"
#include "validation/checks/registro/BuscaCadastro.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

namespace TMSG {

namespace {

// True when CdsPessoa has no row whose TIPODOC and DOC equal the row's aparado TIPODOC and
// CNPJCREDOR, paired in that order.
Condicao credorInexistente()
{
    return Condicao([](const Registro &r) {
        return !buscarNoCadastro(DM().CdsPessoa, QStringLiteral("TIPODOC;DOC"),
                                 {r.aparado(QStringLiteral("TIPODOC")), r.aparado(QStringLiteral("CNPJCREDOR"))});
    });
}

Condicao semAutorizador()
{
    return Condicao([](const Registro &r) {
        // Looks up the authorizer by power, organ and unit. These values are read with texto, not
        // with aparado as in credorInexistente, so they reach the search as texto returns them.
        return !buscarNoCadastro(DM().CdsTabAutorizador, QStringLiteral("PODER;ORGAO;UNIDADE"),
                                 {r.texto(QStringLiteral("PODER")), r.texto(QStringLiteral("ORGAO")),
                                  r.texto(QStringLiteral("UNIDADE"))});
    });
}

} // namespace

bool DetalheEmpenho_MSG(ClientDataSet &cds)
{
    static const char *const remedio =
        "MÓDULO Varquel - CADASTRO PESSOAAM\r (EMPENHO Nº {NEMPG} TIPO DOC.: {TIPODOC} CPF/CNPJ Nº: {CNPJCREDOR})";
    // The CPF test runs only for TIPODOC "2" and the CNPJ test only for "3", so other document
    // kinds get no digit check. All four rules run on each row, so an empty document can both miss
    // the registry and be reported as empty.
    static const VerificacaoRegistro v{QStringLiteral("DetalheEmpenho"), {
        {credorInexistente(), "O Credor vinculado ao Empenho não existe no Cadastro de Pessoas.", remedio},
        {igual("TIPODOC", "2") && cpfInvalido("CNPJCREDOR"), "O CPF do Credor do Empenho é Inválido.", remedio},
        {igual("TIPODOC", "3") && cnpjInvalido("CNPJCREDOR"), "O CNPJ do Credor do Empenho é Inválido.", remedio},
        {vazio("CNPJCREDOR"), "O CPF/CNPJ do Credor do Empenho não pode ser vazio.", remedio},
    }};
    return aplicar(v, cds);
}

bool AutorizadorDespesa_MSG(ClientDataSet &cds, const QString &arquivo)
{
    // Static rules whose file name comes from the caller, so every layout that calls this shares
    // one rule list.
    static const std::vector<Regra> regras{
        {semAutorizador(),
         "NÃO EXISTE AUTORIZADOR PARA O PODER, ÓRGÃO E UNIDADE INFORMADOS \rNA FICHA DO EMPENHOINFORME O AUTORIZADOR "
         "PARA O PODER: {PODER}, ÓRGÃO: {ORGAO} e UNIDADE: {UNIDADE} DENTRO DO CADASTRO DE AUTORIZADOR DE DESPESA POR "
         "UNIDADE",
         " MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA POR UNIDADE."},
    };
    return aplicar({arquivo, regras}, cds);
}

} // namespace TMSG
