#pragma once
// The state of a monthly run that its layout writers share, and the file operations they all
// call: Cria_Arquivo asks for a layout's file, SQL_MEMO records its query, gravarLinha writes a
// line, Fechar_Arquivo closes the file and completes its row in the file list, Log adds an
// entry to the validation log. The writer skeleton (EscritorLayout.h) strings them together;
// the run screen shows lstArqs and Memo and cancels through Cancelar.
//
// Sent marks: a writer that marks the rows it sent (ENVIADO_TCE = 'S' and the like) does it in
// a transaction of the file (iniciarMarcas). The marks are committed when the file closes
// complete; a file that is cancelled, or whose writer fails, leaves its rows unmarked, so the
// next run sends them again.
#include "generator/ArquivoLayout.h"
#include "generator/ListaArquivos.h"
#include "generator/ValoresExecucao.h"

#include <QString>
#include <memory>

class ConexaoFirebird;
class SelecaoLayouts;
class Transacao;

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
    // "Não Gerado", no file is touched, and the answer is false.
    bool Cria_Arquivo(const QString &Arqu, const QString &tipoarq);
    // Appends the query `t` of layout `NomeArq` to Memo.
    void SQL_MEMO(const QString &t, const QString &NomeArq);
    // Closes the open file and completes its row: `Error`, a check found errors in it;
    // `RecCount`, its query returned records. Commits the file's sent marks unless the run was
    // cancelled. Does nothing when no file is open.
    void Fechar_Arquivo(bool Error, bool RecCount);
    // An entry of the validation log; nothing once the run is cancelled.
    void Log(const QString &ARQUIVO, const QString &DESCRICAO, const QString &RESOLVER, int LINHA);

    // Writes the line to the open file and raises SEQ.
    void gravarLinha(LinhaLayout &linha);
    bool arquivoAberto() const { return m_arquivo.aberto(); }
    QString caminhoArquivo(const QString &arquivo) const;  // in the output folder

    // The row's bar: shown with `partes` parts, advanced one part at a time.
    void mostrarProgresso(int partes);
    void avancarProgresso();

    // The cancel button during a run: PararProgresso = 1 and the open file, if any, closed as
    // having errors and records (its row then shows the cancelled picture). The writer that is
    // running stops before its next record.
    void Cancelar();

    // ---- Sent marks of the open file
    // Begins the file's transaction on `conexao`: statements run there until the file closes.
    void iniciarMarcas(ConexaoFirebird &conexao);
    bool marcasPendentes() const { return m_marcas != nullptr; }
    // Rolls the file's marks back (a writer that fails or stops).
    void descartarMarcas();

private:
    void concluirMarcas();
    void completarLinha(bool Error, bool RecCount);
    FiguraArquivo figuraAoFechar(bool Error, bool RecCount);

    SelecaoLayouts &m_selecao;
    ArquivoLayout m_arquivo;
    std::unique_ptr<Transacao> m_marcas;
};
