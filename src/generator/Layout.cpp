/*
 * Builds CampoLayout values for each field source with designated initializers, turning the type
 * code into TipoRet once through tipoRet. CamposLayout flattens single fields and field groups
 * into one list, in the order they were given.
 */
#include "generator/Layout.h"

CampoLayout campo(const QString &coluna, QAnyStringView tipo, int tamanho)
{
    return {.fonte = CampoLayout::Fonte::Coluna, .coluna = coluna, .tipo = tipoRet(tipo), .tamanho = tamanho};
}

CampoLayout campoComoLido(const QString &coluna)
{
    return {.fonte = CampoLayout::Fonte::Coluna, .coluna = coluna, .comoLido = true};
}

CampoLayout valorFixo(const QString &valor, QAnyStringView tipo, int tamanho)
{
    return {.fonte = CampoLayout::Fonte::Fixo, .fixo = valor, .tipo = tipoRet(tipo), .tamanho = tamanho};
}

CampoLayout campoSEQ(QAnyStringView tipo, int tamanho)
{
    return {.fonte = CampoLayout::Fonte::Sequencia, .tipo = tipoRet(tipo), .tamanho = tamanho};
}

CampoLayout calculado(const QStringList &entradas, FuncaoCampo funcao, QAnyStringView tipo, int tamanho)
{
    return {.fonte = CampoLayout::Fonte::Calculado,
            .entradas = entradas,
            .calcular = std::move(funcao),
            .tipo = tipoRet(tipo),
            .tamanho = tamanho};
}

CampoLayout comoLido(CampoLayout campo)
{
    campo.comoLido = true;
    return campo;
}

CampoLayout calculadoComoLido(const QStringList &entradas, FuncaoCampo funcao)
{
    // The "S" type and width 0 never reach Ret, because comoLido makes the line builder write the
    // function's text unchanged.
    return comoLido(calculado(entradas, std::move(funcao), "S", 0));
}

CamposLayout::CamposLayout(std::initializer_list<Item> itens)
{
    // A group is spliced in place, so a twelve-field account group followed by one single field
    // gives thirteen fields in that order.
    for (const Item &item : itens)
        m_campos.insert(m_campos.end(), item.campos.begin(), item.campos.end());
}
