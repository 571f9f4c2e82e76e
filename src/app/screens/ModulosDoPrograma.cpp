// The wiring of the program's modules to the main window: one line per module or subsystem.
#include "core/screens/RegistroModulos.h"
#include "core/screens/TFrmAguarde.h"
#include "app/screens/TFrmEntidade.h"
#include "app/screens/TfrmCaminhoNotas.h"
#include "daily/screens/TFrmEmpenhosWeb.h"
#include "generator/screens/TFrmGeraArquivos.h"
#include "maintenance/screens/ModulosManutencao.h"
#include "maintenance/screens/TFrmGrade.h"
#include "registries/screens/ModulosCadastros.h"
#include "sequences/screens/ModulosSequencias.h"
#include "validation/screens/VisualizadorRelatorio.h"


#include <memory>

namespace {

// The wait window with the longest texts the program gives it.
QWidget *aguardeDeExemplo(QWidget *pai)
{
    auto *aguarde = new TFrmAguarde(pai);
    aguarde->preparar(QStringLiteral("Aguarde: Atualizando sequência de dados. Essa atualização pode demorar alguns minutos."),
                      QStringLiteral("Ordem de Crédito de Receita de Desconto de Ordem de Pagamento."), 6);
    return aguarde;
}

} // namespace

// Builds a fresh registry on each call. The names given to ligar must equal the object names in
// the button table exactly, case included, as with "sbNotas".
RegistroModulos modulosDoPrograma()
{
    RegistroModulos r;
    r.ligar(QStringLiteral("SmEntidades"), [](QWidget *pai) { return new TFrmEntidade(pai); });
    r.ligar(QStringLiteral("sbNotas"), [](QWidget *pai) { return new TfrmCaminhoNotas(pai); });
    r.ligar(QStringLiteral("SmGeraTXT"), [](QWidget *pai) {
        auto *janela = new TFrmGeraArquivos(pai);
        // Lets the generator window open the procurement send grid as a modal dialog owned by
        // whichever window asks.
        janela->abrirEnvioLicitacoes = [](QWidget *dono) {
            // unique_ptr deletes the grid as soon as exec returns, and also when exec throws, so
            // each request builds a new window.
            std::unique_ptr<TFrmGrade> envio(novaJanelaEnvioLicitacoes(dono));
            envio->exec();
        };
        return janela;
    });
    r.ligar(QStringLiteral("SbEmp"), [](QWidget *pai) { return new TFrmEmpenhosWeb(pai); });
    // FrmAguarde is listed without being bound to any button, and it is built with example texts.
    r.listarJanela(QStringLiteral("FrmAguarde"), [](QWidget *pai) { return aguardeDeExemplo(pai); });
    // The remaining modules are bound by their own subsystems into this same registry.
    ligarModulosSequencias(r);
    ligarModulosCadastros(r);
    ligarModulosManutencao(r);
    ligarMenuLog(r);
    return r;
}
