/*
 * Applies the dataset's pending changes to `tabela` inside DM().TD. aplicarAlteracoes answers how
 * many changes failed, each having gone through Tratar_Erro. A count above zero rolls back and
 * shows the message, an exception rolls back and is rethrown, and zero commits.
 */
#include "registries/comum/GravacaoCadastro.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/erros/TrataErros.h"
#include "data/firebird/ErroFirebird.h"
#include "data/modulo/TDM.h"

bool gravarNoTD(ClientDataSet &cds, const QString &tabela, const QString &chave, const QString &mensagemFalha)
{
    TDM &dm = DM();
    OpcoesAplicacao opcoes;
    opcoes.tabela = tabela;
    opcoes.camposChave = chave;
    opcoes.aoFalhar = [](const ErroFirebird &e) { Tratar_Erro(e.mensagem()); };
    dm.TD.iniciar();
    int falhas = 0;
    try {
        falhas = cds.aplicarAlteracoes(dm.Conexao, opcoes);
    } catch (...) {
        dm.TD.desfazer();
        throw;
    }
    if (falhas != 0) {
        dm.TD.desfazer();
        interacao().mensagem(QStringLiteral("Erro"), mensagemFalha, Icone::Erro);
        return false;
    }
    dm.TD.confirmar();
    return true;
}
