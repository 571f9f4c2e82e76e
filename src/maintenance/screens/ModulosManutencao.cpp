/*
 * Registers the maintenance and relation windows with the module registry, mapping each
 * main-window button or window name to a factory that builds the window. Most are a TFrmGrade over
 * one grid description, made through janelaDe. Others combine several descriptions as tabs, each
 * given as a caption paired with the address of a description. The three exported factories are
 * also called directly by other screens. Every factory only creates its window and hands it back
 * to the caller.
 */
#include "maintenance/screens/ModulosManutencao.h"

#include "core/screens/RegistroModulos.h"
#include "maintenance/relacoes/Grades.h"
#include "data/modulo/TDM.h"
#include "maintenance/screens/TFrmFolhaEmpenho.h"
#include "maintenance/screens/TFrmGrade.h"

#include <QPushButton>

namespace {

// A window of one grid, titled as its description.
FabricaModulo janelaDe(const DescricaoGrade &(*descricao)())
{
    // The description function is called when the window is built, not at registration, and its
    // result is passed by address, so it must return an object that outlives the window. The
    // single grid gets an empty tab caption.
    return [descricao](QWidget *pai) { return new TFrmGrade(descricao().titulo, {{QString(), &descricao()}}, pai); };
}

}  // namespace

TFrmGrade *novaJanelaMovimentosPPA(QWidget *pai)
{
    // The tabs appear in the order listed; the leading spaces in the title are kept as written.
    auto *janela = new TFrmGrade(QStringLiteral("  Movimento de Programas/Metas/Ações"),
                                 {{QStringLiteral("Movimento Programa"), &gradeMovimentoPrograma()},
                                  {QStringLiteral("Movimento Indicador"), &gradeMovimentoIndicador()},
                                  {QStringLiteral("Movimento Ação"), &gradeMovimentoAcao()}},
                                 pai);
    // The object name is set apart from the caption, so the window can be found under a fixed name
    // whatever its title.
    janela->setObjectName(QStringLiteral("TFrmMovimentosPPA"));
    return janela;
}

TFrmGrade *novaJanelaEnvio(QWidget *pai)
{
    auto *janela = new TFrmGrade(QStringLiteral("  GERENCIAMENTO DE ENVIO DE DADOS PARA O SIM AM."),
                                 {{QStringLiteral("Plano Contábil"), &gradeEnvioPlanoContabil()},
                                  {QStringLiteral("Plano de Receitas"), &gradeEnvioPlanoReceitas()},
                                  {QStringLiteral("Projeto Atividade"), &gradeEnvioProjetoAtividade()},
                                  {QStringLiteral("Plano de Despesa"), &gradeEnvioPlanoDespesa()},
                                  {QStringLiteral("Conta Corrente (Fornecedores)"), &gradeEnvioContaFornecedores()},
                                  {QStringLiteral("Conta Corrente"), &gradeEnvioContaCorrente()}},
                                 pai);
    janela->setObjectName(QStringLiteral("TFrmEnvio"));
    // The close button is relabelled on this window only.
    janela->BtnFechar->setText(QStringLiteral("Fechar"));
    // This is set on the new window before the caller receives it.
    janela->lerAoMostrarAba();
    return janela;
}

TFrmGrade *novaJanelaEnvioLicitacoes(QWidget *pai)
{
    // The same description supplies both the window title and its one grid.
    return new TFrmGrade(gradeLicitacaoEnvioMes().titulo, {{QString(), &gradeLicitacaoEnvioMes()}}, pai);
}

void ligarModulosManutencao(RegistroModulos &registro)
{
    // ligar ties a button's object name to a factory. janelaDe is given the description function
    // itself, so nothing is built until the button is used.
    registro.ligar(QStringLiteral("BtnEnvioTCE"), novaJanelaEnvio);
    registro.ligar(QStringLiteral("SbRelacFonte"), janelaDe(gradeFontes));
    registro.ligar(QStringLiteral("SbUnidMedida"), janelaDe(gradeUnidadesMedida));
    registro.ligar(QStringLiteral("SbAcao"), janelaDe(gradeAcoes));
    registro.ligar(QStringLiteral("SbTipoBem"), janelaDe(gradeTiposBem));
    registro.ligar(QStringLiteral("SbAlteraPat"), janelaDe(gradeAlteraPatrimonio));
    registro.ligar(QStringLiteral("SbOP"), janelaDe(gradeChequesOrdemPagamento));
    registro.ligar(QStringLiteral("SbTransf"), janelaDe(gradeTransferencias));
    // This window has its own object name and two tabs, so it is built inline instead of through
    // janelaDe.
    registro.ligar(QStringLiteral("SbRec"), [](QWidget *pai) {
        auto *janela = new TFrmGrade(QStringLiteral("LANÇAMENTOS DE RECEITAS"),
                                     {{QStringLiteral("Receitas de Descontos de OP"), &gradeReceitasDesconto()},
                                      {QStringLiteral("Receitas Manuais"), &gradeReceitasManuais()}},
                                     pai);
        janela->setObjectName(QStringLiteral("TFrmReceitas"));
        return janela;
    });
    registro.ligar(QStringLiteral("SbEnvioLic"), novaJanelaEnvioLicitacoes);
    // This entry builds its own window class, not a grid description.
    registro.ligar(QStringLiteral("SbFolhaEmpenho"), [](QWidget *pai) { return new TFrmFolhaEmpenho(pai); });
    registro.ligar(QStringLiteral("SbLicitacaoFicha"), janelaDe(gradeLicitacaoItemFicha));
    registro.ligar(QStringLiteral("sbAjustes"), [](QWidget *pai) {
        return new TFrmGrade(QStringLiteral("Acerto de Informações - SIM-AM"), {{QString(), &gradeParecerLicitacao()}},
                             pai);
    });
    // listarJanela registers these factories under a window name rather than a button's object
    // name.
    registro.listarJanela(QStringLiteral("FrmMovimentosPPA"), novaJanelaMovimentosPPA);
    registro.listarJanela(QStringLiteral("FrmSelecLicitacao"), [](QWidget *pai) {
        // A consultation window built from the consultaLicitacoes() description and the data
        // module's connection.
        auto *janela = new TFrmConsultaGrade(consultaLicitacoes(), DM().Conexao, pai);
        janela->setObjectName(QStringLiteral("TFrmSelecLicitacao"));
        return janela;
    });
}
