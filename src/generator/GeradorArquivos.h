#pragma once
// The state of a monthly run that its layout writers share, and the file operations they all
// call: Cria_Arquivo asks for a layout's file, SQL_MEMO records its query, gravarLinha writes a
// line, Fechar_Arquivo closes the file and completes its row in the file list, Log adds an
// entry to the validation log. The writer skeleton (EscritorLayout.h) strings them together;
// the run screen shows lstArqs and Memo and cancels through Cancelar.
//
// A file is written under a temporary name and takes its layout name when it closes complete
// (ArquivoLayout.h); a cancelled or failed file is discarded.
//
// Sent marks: the run's marks (MarcasEnvio.h) begin with the run (iniciarMarcas) and commit
// once, when the whole run has completed (confirmarMarcas); writers mark through marcarEnvio.
#include "generator/ArquivoLayout.h"
#include "generator/ListaArquivos.h"
#include "generator/MarcasEnvio.h"
#include "generator/ValoresExecucao.h"

#include <QString>
#include <functional>
#include <memory>

class SelecaoLayouts;

class GeradorArquivos {
public:
    explicit GeradorArquivos(SelecaoLayouts &selecao);
    ~GeradorArquivos();
    GeradorArquivos(const GeradorArquivos &) = delete;
    GeradorArquivos &operator=(const GeradorArquivos &) = delete;

    // ---- The run
    ValoresExecucao valores;
    QString pasta;            // output folder of every file of the run
    int PararProgresso = 0;   // 1 once the user cancelled
    bool ExisteErro = false;  // some file of the run was closed with errors
    QString Memo;             // every query of the run (the hidden "SQL" page)
    ListaArquivos lstArqs;

    // ---- The file being written
    int SEQ = 1;     // line counter: 1 before the first line, raised after every line
    QString ARQ;     // "Orgao.txt"
    int ILst = -1;   // its row in lstArqs

    // Asks for the file of layout `Arqu`, shown with the subject label `tipoarq` ("Cadastros").
    // Selected: a new empty file is open and the answer is true. Not selected: the row says
    // "Não Gerado", no file is touched, and the answer is false. A cancel seen while the
    // window had its turn, before the file existed, closes the new file as a cancel does and
    // the answer is false too.
    bool Cria_Arquivo(const QString &Arqu, const QString &tipoarq);
    // A layout that writes no file in this run (its package or fiscal year sends none): no
    // file and no row; the overall bar advances one step when the layout is selected.
    void Pular_Arquivo(const QString &Arqu);
    // Appends the query `t` of layout `NomeArq` to Memo.
    void SQL_MEMO(const QString &t, const QString &NomeArq);
    // Closes the open file and completes its row: `Error`, a check found errors in it;
    // `RecCount`, its query returned records. The file takes its layout name, replacing an
    // earlier one; once the run is cancelled it is discarded instead (the row shows the
    // cancelled picture). Does nothing when no file is open. Throws Erro when the file cannot
    // be completed on the disk.
    void Fechar_Arquivo(bool Error, bool RecCount);
    // A writer that failed: the open file, if any, is discarded and its row shows errors.
    void descartarArquivo();
    // An entry of the validation log; nothing once the run is cancelled.
    void Log(const QString &ARQUIVO, const QString &DESCRICAO, const QString &RESOLVER, int LINHA);

    // Writes the line to the open file and raises SEQ.
    void gravarLinha(LinhaLayout &linha);
    bool arquivoAberto() const { return m_arquivo.pendente(); }
    QString caminhoArquivo(const QString &arquivo) const;  // in the output folder

    // The row's bar: shown with `partes` parts, advanced one part at a time.
    void mostrarProgresso(int partes);
    void avancarProgresso();

    // The cancel button during a run: PararProgresso = 1 and the open file, if any, closed as
    // having errors and records and discarded (its row shows the cancelled picture). The writer
    // that is running stops before its next record.
    void Cancelar();

    // ---- Sent marks of the run
    // Begins them (on the year's database, for the entity, month and package of `valores`):
    // from here every statement of the run on that database runs in the run's transaction. The
    // rows that earlier runs of the month marked for the layouts `daExecucao` answers true
    // for are not sent again until this run marks them. Throws Erro.
    void iniciarMarcas(const std::function<bool(const QString &layout)> &daExecucao);
    // The row of `marca` with key `chave` is sent by `layout`. Throws Erro outside a run.
    void marcarEnvio(const QString &layout, const MarcaEnvio &marca, const Valores &chave);
    void confirmarMarcas();  // the whole run completed; throws Erro when the commit fails
    void desfazerMarcas();   // the run failed or was cancelled
    bool marcasAtivas() const { return m_marcas && m_marcas->ativa(); }
    // Rows marked by earlier runs of the month that this run sends again.
    int marcasReenviadas() const { return m_marcas ? m_marcas->reenviadas() : 0; }

private:
    void completarLinha(bool Error, bool RecCount);
    FiguraArquivo figuraAoFechar(bool Error, bool RecCount);

    SelecaoLayouts &m_selecao;
    ArquivoLayout m_arquivo;
    std::unique_ptr<MarcasDaExecucao> m_marcas;
};
