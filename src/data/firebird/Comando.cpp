/*
 * Prepares the statement once in the constructor and runs it on each executar. Both steps run
 * inside a TransacaoDaOperacao that concluir finishes, and each execution closes its cursor before
 * that.
 */
#include "data/firebird/Comando.h"

#include "data/firebird/ConexaoFirebird.h"
#include "data/firebird/Transacao.h"

Comando::Comando(ConexaoFirebird &conexao, const QString &sql) : m_conexao(conexao), m_declaracao(conexao)
{
    TransacaoDaOperacao transacao(conexao);
    m_declaracao.preparar(transacao.handle(), sql);
    transacao.concluir();
}

void Comando::executar(const Valores &parametros)
{
    TransacaoDaOperacao transacao(m_conexao);
    m_declaracao.executar(transacao.handle(), parametros);
    m_declaracao.fecharCursor();
    transacao.concluir();
}
