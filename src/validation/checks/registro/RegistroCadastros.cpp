// Per-record checks of the registry layouts: persons, laws and acts, secretaries, the
// accountant responsible for the modules, the laws of daily allowances.
#include "data/dataset/Campo.h"
#include "validation/checks/registro/BuscaCadastro.h"
#include "validation/checks/registro/RegrasRegistro.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

#include <QHash>

namespace TMSG {

namespace {

const char *const remedioPessoa = "MÓDULO Varquel - CADASTRO PESSOAAM\r (NOME: {NOME})";

const VerificacaoRegistro &verificacaoPessoaAM()
{
    // An empty document skips the document tests: "not informed" says it all.
    static const VerificacaoRegistro v{QStringLiteral("PessoaAM"), {
        {vazio("DOC"), "CPF/CNPJ não informado.", remedioPessoa},
        {preenchido("DOC") && igual("TIPODOC", "3") && cnpjInvalido("DOC"), "CNPJ Inválido.",
         "MÓDULO Varquel - CADASTRO PESSOAAM\r (CNPJ Nº: {DOC} NOME: {NOME})"},
        {preenchido("DOC") && !igual("TIPODOC", "3") && cpfInvalido("DOC"), "CPF Inválido.",
         "MÓDULO Varquel - CADASTRO PESSOAAM\r (CPF Nº: {DOC} NOME: {NOME})"},
        {vazio("NOME"), "Nome não informado.", "MÓDULO Varquel - CADASTRO PESSOAAM\r (CPF/CNPJ Nº: {DOC})"},
        {vazio("ENDERECO"), "Endereço não informado.", remedioPessoa},
        {vazio("CEP"), "CEP não informado.", remedioPessoa},
        {vazio("UF"), "UF não informado.", remedioPessoa},
        {maisCurto("IBGE", 7), "IBGE não informado corretamente.", remedioPessoa},
        {vazio("TIPODOC"), "Tipo de Documento não informado.", remedioPessoa},
    }};
    return v;
}

// The screen of the accounting product where an act of that scope is registered.
QString telaDoEscopo(const QString &escopo)
{
    static const QHash<QString, QString> telas = {
        {QStringLiteral("62"), QStringLiteral(" MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA ")},
        {QStringLiteral("3"), QStringLiteral(" MÓDULO CONTAS - CADASTRO DE LEI DO ORÇAMENTO ")},
        {QStringLiteral("2"), QStringLiteral(" MÓDULO PPA - CADASTRO DE LEI DO PPA E LDO ")},
        {QStringLiteral("1"), QStringLiteral(" MÓDULO PPA - CADASTRO DE LEI DO PPA E LDO ")},
        {QStringLiteral("21"), QStringLiteral(" MÓDULO CONTAS - CADASTRO DE SUPLEMENTAÇÃO ")},
        {QStringLiteral("4"), QStringLiteral(" MÓDULOS Varquel/PPA - CADASTRO DE LEIS DIVERSAS ")},
        {QStringLiteral("5"), QStringLiteral(" MÓDULOS Varquel/PPA - CADASTRO DE LEIS DIVERSAS ")},
    };
    // Scopes 11 to 15 (commissions) and any other scope.
    return telas.value(escopo, QStringLiteral(" MÓDULO COMPRAS - CADASTRO DE COMISSÃO "));
}

QString remedioLeiAto(const Registro &r)
{
    return telaDoEscopo(r.aparado(QStringLiteral("ESCOPO"))) + preencherModelo(QStringLiteral(" (CÓDIGO Nº {COD})"), r);
}

// The fiscal year is not the plan's last year counted from the act's initial year.
Condicao anoAplicacaoForaDoQuadrienio()
{
    return Condicao([](const Registro &r) {
        // The year of application is kept as text: an empty one is no year, and the rule fails.
        const qint64 anoAplic = r.campo(QStringLiteral("ANO_APLIC")).comoTexto().trimmed().toLongLong();
        return exercicioDoBanco() != QString::number(anoAplic + 3);
    });
}

Condicao entidadeNaoExecutiva()
{
    return Condicao([](const Registro &r) { return r.argumento.trimmed() != QLatin1String("1"); });
}

const VerificacaoRegistro &verificacaoLeiAto()
{
    static const VerificacaoRegistro v{QStringLiteral("LeiAto"), {
        {posteriorAAgora("DTLEI"), "ERRO 691: A data da lei é maior que a data atual.", Texto(remedioLeiAto)},
        {vazio("DTLEI"), "A data da lei não pode ser vazia.", Texto(remedioLeiAto)},
        {vazio("LEI"), "O número da Lei não pode ser vazio.", Texto(remedioLeiAto)},
        {igual("ESCOPO", "1") && anoAplicacaoForaDoQuadrienio(),
         "ERRO 692: Ano inicial de aplicação diferente do primeiro ano do plano para o respectivo quadriênio ",
         " MÓDULO PPA - CADASTRO DE LEIS DO PPA (CÓDIGO Nº {COD})"},
        // The laws of the "leis diversas" screen (scopes 4 and 5), which the remedy names; the PPA
        // law (scope 1) has its own rule above, and a budget law is applied in its own year.
        {umDe("ESCOPO", {"4", "5"}) && anoAplicacaoForaDoQuadrienio(),
         "ERRO 694/695: Ano inicial de aplicação diferente do primeiro ano do plano para o respectivo quadriênio ",
         " MÓDULOS Varquel/PPA - CADASTRO DE LEIS DIVERSAS (CÓDIGO Nº {COD})"},
        {umDe("ESCOPO", {"1", "2", "4", "5"}) && entidadeNaoExecutiva(),
         "ERRO 1487: O escopo da lei é 1,2,4 ou 5, portanto, aplica-se somente a prefeitura ", Texto(remedioLeiAto)},
    }};
    return v;
}

const char *const remedioEntidade = "MÓDULO Varquel - CADASTRO DE ENTIDADES \r (ENTIDADE Nº {EMPRESA})";

} // namespace

bool PessoaAM_MSG(ClientDataSet &cds)
{
    return aplicar(verificacaoPessoaAM(), cds);
}

bool LeiAto_MSG(ClientDataSet &cds, const QString &TIPO_IDPESSOA)
{
    return aplicar(verificacaoLeiAto(), cds, TIPO_IDPESSOA);
}

bool CadastroSecretario_MSG(ClientDataSet &cds)
{
    // "A de Início": the court's text as the accounting staff know it.
    static const VerificacaoRegistro v{QStringLiteral("CadastroSecretario"), {
        {vazio("DTINI"), "A de Início de Vínculo não pode ser vazia.",
         " MÓDULO CONTAS - CADASTRO DE AUTORIZADOR DE DESPESA (CPF Nº {CPF})"},
    }};
    return aplicar(v, cds);
}

bool ResponsavelModulo_MSG(ClientDataSet &cds)
{
    static const VerificacaoRegistro v{QStringLiteral("ResponsavelModulo"), {
        {vazio("DTINI"), "Data de início de mandato do Contador não informada.", remedioEntidade},
        {vazio("CPF"), "CPF do Contador não informado.", remedioEntidade},
    }};
    return aplicar(v, cds);
}

bool LeiAto_Diaria(ClientDataSet &cds)
{
    static const char *const remedio = " CADASTRO DE LEI DE DIÁRIA (LEI Nº {Lei})";
    static const VerificacaoRegistro v{QStringLiteral("LeiAto"), {
        {vazio("DATA"), "A data da lei de Diária não pode ser vazia.", remedio},
        {vazio("DATAPUBLEI"), "A data de publicação da lei de Diária não pode ser vazia.", remedio},
    }};
    return aplicar(v, cds);
}

// Layouts whose records need no check: the writers call these all the same.
bool PessoaAM_MSGPARECER(ClientDataSet &)
{
    return false;
}

bool PessoaAM_MSGSETOR(ClientDataSet &)
{
    return false;
}

bool EntidadesContabeis_MSG(ClientDataSet &)
{
    return false;
}

bool Programa_MSG(ClientDataSet &)
{
    return false;
}

} // namespace TMSG
