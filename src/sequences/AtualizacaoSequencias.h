#pragma once
// The run of the chronological sequence update ("&Executar"): for one entity and month, the
// members of the ticked boxes, one after another in the fixed order, then the closing message.
//
//   1. the entity's court code and type are found by its number; no court code ends the run;
//   2. a locked month (TRAVA_ENTIDADE) ends the run;
//   3. nothing ticked ends the run;
//   3a. another run of the same entity and year, from any workstation, ends it (see
//       ReservaAtualizacao.h): two runs never number at the same time;
//   4. the members run in order, all in one transaction; a member that fails or stops ends the
//      sequence, its text is shown, the rest are skipped, and the month of every member is
//      left as it was before the run;
//   5. the closing message: success, or error when any member stopped or failed.
#include "sequences/ExecucaoSequencias.h"

#include <QList>
#include <QString>
#include <QStringList>

struct PedidoAtualizacao {
    QString entidade;   // text of the entity list: its first three characters are the number
    QString mes;        // text of the month list: its first two characters are the month
    bool mesNaLista = true;
    TipoRemessa remessa = TipoRemessa::Mensal;
    QStringList membros;   // names of the members whose boxes are ticked
    bool estornoTransferenciaMarcado = false;  // the box that starts no member
};

struct ResultadoMembro {
    // Avisado: the member ended on its precondition (a kind it copies from was not numbered)
    // and the run went on.
    enum class Situacao { Numerado, NaoDisponivel, Interrompido, Avisado };
    QString nome;
    QString caixa;
    Situacao situacao = Situacao::Numerado;
    Numeracao numeracao;
    QString mensagem;   // why it stopped
};

// What a member did, as the screen's result list and the command line show it: "3 registro(s),
// números 8 a 10", "nenhum registro no mês", "não disponível nesta versão", "interrompido: ...",
// "não executado: ...".
QString textoResultado(const ResultadoMembro &resultado);

struct ResultadoAtualizacao {
    // How the run ended: it ran its members, or it ended before them for one of four reasons.
    enum class Fim { Concluida, EntidadeSemCodigo, MesTravado, NadaMarcado, OutraEstacao };
    Fim fim = Fim::Concluida;
    QList<ResultadoMembro> membros;   // in run order, up to the one that stopped
    int Erros = 0;
    QString memoSql;
    QString mensagemFinal;            // the closing message's text (empty when the run ended early)

    bool sucesso() const { return fim == Fim::Concluida && Erros < 1; }
};

// The months a remittance type fixes: January for the opening, December for the closing.
QString mesDaRemessa(TipoRemessa remessa);

// Runs the update on the year's database of the data module for exercise `mexer`.
ResultadoAtualizacao executarAtualizacao(const PedidoAtualizacao &pedido, const QString &mexer);

// The text the run shows when a ticked member is not built yet.
QString textoMembroIndisponivel(const QString &caixa);
