#pragma once
// The monthly run, without a window: what "&Gerar Arquivos" does from the choices of the
// generator window (or of varquel-cli gerar). It fixes the run values, builds the selection
// table from the tree, calls the eleven subject routines in order (each empties the validation
// log, calls its writers and saves its log file) and closes with the run's message.
//
// Cancelling (the cancel button during a run) stops the writer before its next record and
// every routine before its next writer; the cancelled file counts as having errors, and the
// routines cut short keep the log files of the previous run.
//
// A database, conversion or file error inside a writer discards the file being written (its
// row shows the error picture), stops the run, shows the error with the layout's name and
// gives the panels back. The files completed before stay as they are.
//
// The sent marks of the whole run (GeradorArquivos.h, MarcasEnvio.h) commit once, at its end,
// when it completed; a failed or cancelled run leaves every row it marked as not sent. A run
// of an entity, month and package first treats the rows marked by earlier runs of that same
// month for its layouts as not sent, so a rerun writes the same files.
#include "data/modulo/EntidadesTCE.h"
#include "generator/GeradorArquivos.h"
#include "generator/execucao/ArvoreLayouts.h"
#include "generator/execucao/CdsGerarArquivos.h"
#include "generator/execucao/PassosExecucao.h"

#include <QStringList>
#include <functional>
#include <vector>

struct RotinaAssunto;

struct PedidoExecucao {
    QString empresa;   // the selected entity's number, "001"; empty when none is selected
    QString mes;       // the reference month, "03"
    PacoteMensal pacote = PacoteMensal::RemessaMensal;
    bool REENVIO = false;  // package type "REENVIO DE LICITAÇÃO"
    QString pasta;     // output folder
    MarcacaoLayouts marcacao;
};

enum class ResultadoExecucao {
    NaoIniciada,  // refused before starting (no entity, no court code, nothing to resend)
    Sucesso,      // "Arquivos gerados com sucesso."
    ComErros,     // some file closed with errors, or the run was cancelled
    Falhou,       // an error stopped the run (or its marks could not be committed)
    NadaGerado,   // no selected layout is written by this version: no file at all
};

class ExecucaoMensal {
public:
    // `rotinas`: the subject routines in run order; the eleven of the program by default.
    explicit ExecucaoMensal(std::vector<const RotinaAssunto *> rotinas = {});
    ExecucaoMensal(const ExecucaoMensal &) = delete;
    ExecucaoMensal &operator=(const ExecucaoMensal &) = delete;

    // When the window shows: the fiscal year (Mexer), the entities in the table's order and
    // the executive's court code (IDPESSOA and IDPESSOA_EXECUTORA). An entity without court
    // code stops the list after telling the user.
    EntidadesTCE abrir();

    ResultadoExecucao executar(const PedidoExecucao &pedido);
    // The cancel button during a run.
    void cancelar();
    bool emExecucao() const { return m_emExecucao; }

    GeradorArquivos &gerador() { return m_gerador; }
    ValoresExecucao &valores() { return m_gerador.valores; }
    const ClientDataSet &CdsGerarArquivos() const { return m_selecao.tabela(); }

    // Selected layouts of the last run whose writer is not built yet (they produce nothing).
    const QStringList &layoutsPendentes() const { return m_passos.pendentes(); }
    // The error that stopped the last run; empty when none did.
    const QString &erroExecucao() const { return m_passos.erro(); }
    // Rows that earlier runs of the same month had marked as sent and the last run sent again.
    int registrosReenviados() const { return m_gerador.marcasReenviadas(); }

    // Told false when a run starts (the selection panel and the frame's group bar are
    // disabled) and true when it ends or is cancelled.
    std::function<void(bool habilitar)> habilitarPaineis;

private:
    bool validarPedido(const PedidoExecucao &pedido);
    void fixarValores(const PedidoExecucao &pedido, const QString &IDPESSOA);
    void prepararDados();
    void iniciar(const PedidoExecucao &pedido);
    bool iniciarMarcas(const PedidoExecucao &pedido);
    bool executarRotina(const RotinaAssunto &rotina);
    bool executarEscritor(const RotinaAssunto &rotina, size_t i);
    void falhar(const QString &mensagem);
    ResultadoExecucao concluir();
    void avisarPaineis(bool habilitar);

    std::vector<const RotinaAssunto *> m_rotinas;
    class CdsGerarArquivos m_selecao;
    GeradorArquivos m_gerador;
    PassosExecucao m_passos{m_gerador, m_selecao};
    bool m_emExecucao = false;
};

// LICITACAO_SEL of entity `IDPESSOA` and month `mes` ("03"): " '12' , '15' ", or "0" when the
// entity has no procurement whose sending month is that month.
QString montarLicitacaoSel(const QString &IDPESSOA, const QString &mes);
