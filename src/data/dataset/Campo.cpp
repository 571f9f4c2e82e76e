/*
 * Reads and writes the value of field m_indice at the dataset's current row (m_linhaAtual), so a
 * Campo follows the cursor. Every reader treats row -1 (no current row) as NULL. Integer and
 * decimal fields read their stored number directly; other kinds are converted through Valor.
 * Writes require the dataset to be in edit or insert.
 */
#include "data/dataset/Campo.h"

#include "data/dataset/ClientDataSet.h"

const Coluna &Campo::coluna() const
{
    return m_dataset->m_colunas[m_indice];
}

int Campo::linha() const
{
    return m_dataset->m_linhaAtual;
}

const DefinicaoCampo &Campo::definicao() const
{
    return coluna().definicao();
}

void Campo::definirObrigatorio(bool obrigatorio) const
{
    // This changes the column's definition itself, which every Campo of that field sees.
    m_dataset->m_colunas[m_indice].definicao().obrigatorio = obrigatorio;
}

bool Campo::nulo() const
{
    const int r = linha();
    return r < 0 || coluna().nulo(r);
}

QString Campo::comoTexto() const
{
    const int r = linha();
    return r < 0 ? QString() : coluna().comoTexto(r);
}

qint64 Campo::comoInteiro() const
{
    const int r = linha();
    if (r < 0 || coluna().nulo(r))
        return 0;
    if (tipo() == TipoCampo::Inteiro || tipo() == TipoCampo::InteiroLongo)
        return coluna().numero(r);
    return coluna().valor(r).comoInteiro();
}

Decimal Campo::comoDecimal() const
{
    const int r = linha();
    if (r < 0 || coluna().nulo(r))
        return {};
    if (tipo() == TipoCampo::Decimal)
        return Decimal(coluna().numero(r), escala());
    return coluna().valor(r).comoDecimal();
}

double Campo::comoDouble() const
{
    // These readers go through valor(), which gives an empty Valor when there is no current row.
    return valor().comoDouble();
}

QDate Campo::comoData() const
{
    return valor().comoData();
}

QTime Campo::comoHora() const
{
    return valor().comoHora();
}

QDateTime Campo::comoDataHora() const
{
    return valor().comoDataHora();
}

bool Campo::comoLogico() const
{
    return valor().comoLogico();
}

QByteArray Campo::comoBytes() const
{
    return valor().comoBytes();
}

Valor Campo::valor() const
{
    const int r = linha();
    return r < 0 ? Valor() : coluna().valor(r);
}

void Campo::definir(const Valor &valor) const
{
    // exigirEdicao runs before the column is touched, so a write outside edit or insert changes
    // nothing.
    m_dataset->exigirEdicao();
    m_dataset->m_colunas[m_indice].definir(m_dataset->m_linhaAtual, valor);
}
