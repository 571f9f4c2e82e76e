#pragma once
// The steps every run of layouts shares, the monthly and the daily one: who may run (the
// entity and its court code), one writer of a routine run with its failure caught, a failure
// that stops the run, and the sent marks committed once when the whole run completed.
//
// A writer that fails discards the file it was writing (its row shows errors), stops the run
// (PararProgresso = 1) and shows "Erro ao gerar o arquivo X.txt:" with the error. A layout
// whose writer is not built yet produces nothing: it is listed among the pending ones.
#include "core/Interacao.h"

#include <QString>
#include <QStringList>

class GeradorArquivos;
class ListaArquivos;
class SelecaoLayouts;
struct EntradaRotina;
struct ValoresExecucao;

class PassosExecucao {
public:
    PassosExecucao(GeradorArquivos &gerador, SelecaoLayouts &selecao) : m_gerador(gerador), m_selecao(selecao) {}

    // A new run: no pending layout, no error.
    void iniciar();
    // Runs the writer of `entrada` when it has one; answers false when it failed.
    bool executarEscritor(const EntradaRotina &entrada);
    // The run stops with `mensagem`, shown to the user.
    void falhar(const QString &mensagem);
    // Commits the run's marks when it completed, rolls them back otherwise. A commit that
    // fails becomes the run's error.
    void concluirMarcas();
    // Some layout of the run was written (complete, with errors, without records or cancelled).
    bool algumArquivoGerado() const;

    const QStringList &pendentes() const { return m_pendentes; }
    const QString &erro() const { return m_erro; }

private:
    GeradorArquivos &m_gerador;
    SelecaoLayouts &m_selecao;
    QStringList m_pendentes;
    QString m_erro;
};

// The court code of the entity numbered `empresa` ("001"), after checking that one is chosen,
// that it exists and that it has a code; otherwise the user is told why (`titulo` and `icone`
// of the box that asks to choose one) and the answer is empty.
QString codigoDaEntidadePedida(const QString &empresa, const QString &titulo, Icone icone);

// A procurement resend (REENVIO) with no procurement marked for the month: the user is told
// and the answer is true (the run does not start).
bool reenvioSemLicitacoes(const ValoresExecucao &valores);

// No selected layout is written by this version: the user is told to select others.
void avisarNadaGerado();
