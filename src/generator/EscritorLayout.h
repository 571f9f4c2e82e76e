#pragma once
// The writer skeleton: how every layout of the monthly run becomes its file.
//
//  1. Cria_Arquivo: a layout not selected returns at once (its row says "Não Gerado").
//  2. The whole-month check, if any: a stopping check that logs closes the file with errors and
//     no record; a flagging check that logs flags the file.
//  3. The query runs on its dataset (sorted on the layout's index, if any) and is recorded in
//     the run's SQL memo; the row's bar gets one part per record.
//  4. For each record: the per-record check (flags the file, the line is written all the
//     same), the line (fields by Ret, each followed by "|", CR LF) written through to the
//     file, the record's sent mark (in the run's transaction, MarcasEnvio.h), the row's bar
//     advanced, pending window messages let run. A cancel seen between records stops the
//     writer; the cancel closed the file already.
//  5. Fechar_Arquivo with the error flag and whether there were records: the file takes its
//     layout name.
//
// An error (query, conversion, write) propagates to the run, which discards the open file and
// rolls back the run's marks.
#include "generator/ArquivoLayout.h"
#include "generator/Layout.h"

#include <QString>
#include <memory>

class ClientDataSet;
class GeradorArquivos;

void escreverLayout(GeradorArquivos &gerador, const Layout &layout);

// A layout that is always sent empty: a zero-byte file and "Arquivo sem Registros".
void escreverLayoutVazio(GeradorArquivos &gerador, const QString &nome, const QString &assunto);

// A layout of the opening package only: true in the opening package; in any other, the layout
// writes no file and no row (Pular_Arquivo) and the answer is false.
bool enviadoNaAbertura(GeradorArquivos &gerador, const QString &nome);

// The fields of a layout bound to a dataset (columns resolved once), building the line of the
// record the dataset stands on. escreverLayout uses it; so can a writer whose loop differs.
class FormatoLinha {
public:
    FormatoLinha(const CamposLayout &campos, const ClientDataSet &dataset, const ValoresExecucao &valores);
    ~FormatoLinha();
    FormatoLinha(const FormatoLinha &) = delete;
    FormatoLinha &operator=(const FormatoLinha &) = delete;

    // Clears `linha` and fills it with the fields of the current record.
    void montar(LinhaLayout &linha, int SEQ);

private:
    struct Preparado;
    QString texto(Preparado &campo, int SEQ);

    std::vector<Preparado> m_campos;
    const ClientDataSet &m_dataset;
    const ValoresExecucao &m_valores;
};
