/*
 * A client dataset tied to one connection that keeps its last SQL text so reabrir can run it
 * again.
 */
#include "data/modulo/ConsultaDM.h"

ConsultaDM::ConsultaDM(ConexaoFirebird &conexao, QString sqlFixo)
    : m_conexao(conexao), m_sql(std::move(sqlFixo))
{
}

void ConsultaDM::abrir(const QString &sql, const Valores &parametros)
{
    fechar();
    m_sql = sql;
    ClientDataSet::abrir(m_conexao, m_sql, parametros);
}

// Passes no parameters, whatever the last abrir was given.
void ConsultaDM::reabrir() { abrir(m_sql); }

void ConsultaDM::fechar()
{
    ClientDataSet::fechar();
    if (m_limparIndiceAoFechar)
        definirIndice(QString());
}
