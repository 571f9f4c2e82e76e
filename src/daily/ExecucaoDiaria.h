#pragma once
// The daily run, without a window: what "&Gerar Arquivos" of the daily generator does (and
// varquel-cli diario). It checks the request, fixes the run values (the entity, the date range,
// the month of the start date for the procurement resend list), runs the groups of the package
// in order through the same writer skeleton, file operations and sent marks as the monthly run,
// and closes with the run's message. "ENVIO NORMAL" runs the four groups; "REENVIO DE
// LICITAÇÃO" only the procurement group.
//
// Each group empties the validation log, calls the writers of its ticked layouts and saves its
// log (ERROLOG_CAD/PLA/CON/LIC.XML), also when none of its layouts is ticked; its row of the
// status list says "Não Gerado", "Erros Encontrados" or "Sem Erros".
//
// All files go into the one folder of the request under the layout's name (Empenho.txt); each
// is written under a temporary name and replaces a file of the same name only when complete.
// Every ticked layout writes its file, empty when no record qualifies. The sent marks of the
// whole run commit once, when it completed; a failed run leaves them all unmarked. A failing
// writer stops the run (the groups after it are not written). There is no cancel.
#include "data/modulo/EntidadesTCE.h"
#include "generator/GeradorArquivos.h"
#include "generator/SelecaoLayouts.h"
#include "generator/execucao/ExecucaoMensal.h"
#include "generator/execucao/PassosExecucao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct GrupoDiario;

struct PedidoDiario {
    QString empresa;      // the selected entity's number, "001"; empty when none is selected
    QDate dataInicial;    // "Data Inicial"; invalid when not given
    QDate dataFinal;      // "Data Final"
    bool REENVIO = false; // package type "REENVIO DE LICITAÇÃO"
    QString pasta;        // the output folder of every file
    QStringList layouts;  // the ticked layouts of the tree
};

// The status of a group after the run.
enum class EstadoGrupo { NaoGerado, ErrosEncontrados, SemErros };

// Its caption in the legend under the list: "Não Gerado", "Erros Encontrados", "Sem Erros".
QString legendaEstadoGrupo(EstadoGrupo estado);

struct LinhaStatusGrupo {
    QString legenda;  // "Módulo Contábil"
    EstadoGrupo estado = EstadoGrupo::NaoGerado;
};

class ExecucaoDiaria {
public:
    ExecucaoDiaria();
    ExecucaoDiaria(const ExecucaoDiaria &) = delete;
    ExecucaoDiaria &operator=(const ExecucaoDiaria &) = delete;

    // When the window shows: warns about application codes without the court's source, reads
    // the fiscal year and the entities (an entity without court code stops the list after
    // telling the user) and the executive's court code.
    EntidadesTCE abrir();

    ResultadoExecucao executar(const PedidoDiario &pedido);

    GeradorArquivos &gerador() { return m_gerador; }
    ValoresExecucao &valores() { return m_gerador.valores; }
    // One row per group run, in run order (the window's "Lista").
    const std::vector<LinhaStatusGrupo> &Lista() const { return m_lista; }
    // Ticked layouts of the last run whose daily writer is not built yet (no file).
    const QStringList &layoutsPendentes() const { return m_passos.pendentes(); }
    // The error that stopped the last run; empty when none did.
    const QString &erroExecucao() const { return m_passos.erro(); }

private:
    bool validarPedido(const PedidoDiario &pedido);
    bool validarPeriodo(const PedidoDiario &pedido);
    bool prepararPasta(const QString &pasta);
    void fixarValores(const PedidoDiario &pedido, const QString &IDPESSOA);
    void prepararDados();
    void iniciar(const PedidoDiario &pedido);
    bool iniciarMarcas(const PedidoDiario &pedido);
    bool executarGrupo(const GrupoDiario &grupo, const PedidoDiario &pedido);
    ResultadoExecucao concluir();

    SelecaoPorNome m_selecao;
    GeradorArquivos m_gerador;
    PassosExecucao m_passos;
    std::vector<LinhaStatusGrupo> m_lista;
};
