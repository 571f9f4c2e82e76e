#pragma once
// How every registry screen saves: the pending changes of its dataset applied to its table in
// the data module's transaction TD. A refused change goes to the error translator and rolls the
// whole transaction back with `mensagemFalha` (title "Erro"); otherwise it commits.
#include <QString>

class ClientDataSet;

// Answers whether it committed. `chave` names the fields that find a row ("TIPODOC;DOC").
bool gravarNoTD(ClientDataSet &cds, const QString &tabela, const QString &chave,
                const QString &mensagemFalha = QStringLiteral("Erro ao Gravar o Registro!"));
