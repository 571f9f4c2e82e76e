/*
 * Holds the main window's group bar as two constant tables, one of groups and one of buttons, and
 * hands them out as read-only spans or looks up one button by its object name. Buttons are listed
 * group by group in the same order as the groups. Each button names its group through that group's
 * object name, so a caller can lay out the bar by walking the groups and picking the buttons whose
 * grupo matches. Both tables are static and nothing changes them at run time, so the spans and the
 * pointer returned by the lookup stay valid for the whole program.
 */
#include "app/screens/BotoesPrincipal.h"

namespace {

// Captions as stored: the trailing blanks align the texts of the buttons; "&" marks the
// accelerator letter; "\r" is the line break of the two-line captions set when the window shows.
const BotaoPrincipal botoes[] = {
    // GrGerar "Gerador - SIMAM"
    {"GrGerar", "SmGeraTXT", "Gerador  Mensal ", "", "Gerar os arquivos de remessa \"Abertura de Exercício\" e \"Movimento Mensal\"", ModoAbertura::Filho},
    {"GrGerar", "SmLogErros", " Log de Erros      ", "", "Relatório de erros.", ModoAbertura::MenuLog},
    {"GrGerar", "SbEmp", "Gerador Diário   ", "", "Gerar os arquivos de remessa \"Movimento Diário\"", ModoAbertura::Modal},
    {"GrGerar", "SbIncons", "Inconsistências  ", "", "Executa verificação de dados e aponta possíveis problemas que impedem a validação de arquivos.", ModoAbertura::Modal},
    {"GrGerar", "SbAtualizaViewliq", "Atu. Sequências", "  Atualizar Seq.  \r  Arquivos     ", "Gerar um número sequencial em ordem cronológica e sem quebra de sequência para atender o layout do SIM AM.", ModoAbertura::Modal},
    // GrConfig "Configurações"
    {"GrConfig", "SmEntidades", "Entidades          ", "", "", ModoAbertura::Filho},
    {"GrConfig", "SbTrava", "Trava Atu. Seq.  ", "", "Trava a atualização de sequências até o mês selecionado.", ModoAbertura::Modal},
    {"GrConfig", "sbNotas", "Bloco de Notas  ", "", "Selecione um aplicativo para abrir os arquivos TXT através do formulário Gerador Mensal", ModoAbertura::Modal},
    {"GrConfig", "BtnEnvioTCE", "Dados Enviados", "", "Controle dos registros que já foram enviados ao TCE.", ModoAbertura::Filho},
    {"GrConfig", "SbSeq", "Gerenciar Sequ. ", "", "Gerencie o último número sequencial de um determinado arquivo armazenado no SIM-AM.\rCaso o último número de sequência da base seja diferente do SIM-AM, informe o número do site para o mês correspondente.", ModoAbertura::Modal},
    // GrCad "Módulo Cadastros"
    {"GrCad", "SbPessoaAM", "Pessoas                 ", "", "Cadastro Único de Pessoas do sistema. \rImporta informações de pessoas do sistema com a finalidade de atender o arquivo PessoaAM.txt.", ModoAbertura::Filho},
    {"GrCad", "SbLeiAto", "Leis e Atos             ", "", "Cadastro Único de Leis e Atos do sistema.\rImporta todas as leis e atos do sistema gerando um código sequencial para cada registro com a finalidade de atender o arquivo LeiAto.txt.", ModoAbertura::Modal},
    {"GrCad", "SbLeiDiaria", "Lei Diária                ", "", "Cadastro de Lei de Diária.", ModoAbertura::Modal},
    {"GrCad", "SbLeiDiversa", "Leis Diversas        ", "", "Leis que não possuem um cadastro específico.", ModoAbertura::Modal},
    {"GrCad", "SbOrgaoOficial", "Órgão Oficial         ", "", "Órgãos Oficiais de publicação da Entidade.", ModoAbertura::Filho},
    // GrPlan "Módulo Planejamento"
    {"GrPlan", "SbRelacFonte", "Fontes                      ", "Relacionar             \r  Fontes               ", "Relacionar os código de aplicação do VORN com Fonte de Recurso Padrão do TCE.\rÉ necessário para atender o arquivo FonteReceita.txt.", ModoAbertura::Modal},
    {"GrPlan", "SbUnidMedida", "Unidade Medida  ", "", "Relacionamento de Unidade de Medida do VORN com Unidade de Medida do TCE.", ModoAbertura::Modal},
    {"GrPlan", "SbAcao", "Alter. de Ações    ", "", "Preencher os dados das ações conforme SIM AM 2012 caso necessário.", ModoAbertura::Modal},
    // GrPat "Módulo Patrimônio"
    {"GrPat", "SbTipoBem", "Tipo de Bens         ", "", "Relacionamento de Tipo de Bem do VORN com Detalhamento de Bem do TCE", ModoAbertura::Modal},
    {"GrPat", "SbAlteraPat", "Alter. Patrimônio ", "", "Permite alterar o Tipo de Bem vinculado ao Bem Patrimonial.\rÉ necessário vincular um Tipo ao Bem considerando o relacionamento de Detalhamento de Bem do TCE associada a Conta Contábil do Bem.\rObservar com atenção o intervalo de código de Detalhamento do TCE relacionado ao Tipo de Bem VORN para a Conta Contábil do Bem.", ModoAbertura::Modal},
    // GrLic "Módulo Licitações"
    {"GrLic", "sbAjustes", "Parecer Licitação", "", "Alterar o Númedo de Documento e Tipo de Documento do Responsável pelo Parecer da Licitação.", ModoAbertura::Modal},
    {"GrLic", "SbLicitacaoFicha", "Ficha Licitação     ", "", "Informe a Ficha de Despesa para os Itens de Licitações caso necessário.", ModoAbertura::Modal},
    {"GrLic", "SbEnvioLic", "Enviar Licitação  ", "", "Informe o mês que deseja enviar determinada Licitação. \rLicitações com campo de \"Mês Envio\" em branco são enviadas conforme Data do Edital.", ModoAbertura::Modal},
    // GrFolha "Módulo Folha"
    {"GrFolha", "SbFolhaEmpenho", "Folha x Empenho", "", "", ModoAbertura::Filho},
    // GrCont "Módulo Contábil"
    {"GrCont", "SbTransf", " &Transferência       ", "", "Manutenção de Transferências Bancárias entre contas.\rPreencher Nº de Documento e Tipo de Documento Financeiro por Grid.", ModoAbertura::Modal},
    {"GrCont", "SbOP", "&Ord. Pgto.              ", "", "Manutenção de Cheque de OP.\rPreencher Nº de Documento e Tipo de Documento Financeiro por Grid.", ModoAbertura::Modal},
    {"GrCont", "SbRec", "&Receitas                ", "", "Manutenção de Receitas.\rPreencher Nº de Documento e Tipo de Documento Financeiro por Grid.", ModoAbertura::Modal},
};

// Each nome here is a value that the buttons' grupo field refers to. The buttons are grouped in
// this same order: five under GrGerar, five under GrConfig, five under GrCad, three under GrPlan,
// two under GrPat, three under GrLic, one under GrFolha and three under GrCont, 27 in all.
const GrupoPrincipal grupos[] = {
    {"GrGerar", "Gerador - SIMAM"},
    {"GrConfig", "Configurações"},
    {"GrCad", "Módulo Cadastros"},
    {"GrPlan", "Módulo Planejamento"},
    {"GrPat", "Módulo Patrimônio"},
    {"GrLic", "Módulo Licitações"},
    {"GrFolha", "Módulo Folha"},
    {"GrCont", "Módulo Contábil"},
};

} // namespace

// The span only views the static array and copies nothing. Its size is the number of groups, 8.
std::span<const GrupoPrincipal> gruposPrincipal() { return grupos; }

// A view over the whole button table, 27 entries in table order, with no copy made.
std::span<const BotaoPrincipal> botoesPrincipal() { return botoes; }

// Returns the address of the table entry itself, so the pointer stays valid for the whole run.
// Names are compared exactly and case matters: "sbNotas" and "SbNotas" are different names, and
// the table really uses the lower-case form for some buttons.
const BotaoPrincipal *botaoPrincipal(const QString &nome)
{
    // A linear walk in table order; the first button with the name wins. Wrapping the stored name
    // in QLatin1String reads it byte by byte, which matches the QString correctly because every
    // object name in the table is plain ASCII. Only the captions and hints hold UTF-8.
    for (const BotaoPrincipal &b : botoes)
        if (nome == QLatin1String(b.nome))
            return &b;
    // Reached for any name not in the table, including an empty one, since no entry has an empty
    // nome.
    return nullptr;
}
