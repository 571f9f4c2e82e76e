// The descriptions of the layouts, shown after the name in the tree of the generator.
#include "generator/execucao/ArvoreLayouts.h"

#include <QHash>

QString descricaoLayout(const QString &nome)
{
    static const QHash<QString, QString> descricoes{
        {QStringLiteral("PessoaAM"), QStringLiteral("CADASTRO DAS PESSOAS NÃO JURISDICIONADAS DO TCE")},
        {QStringLiteral("Orgao"), QStringLiteral("ORGÃOS")},
        {QStringLiteral("DiarioContabilidade"), QStringLiteral("DIÁRIO DE CONTABILIDADE")},
        {QStringLiteral("RenunciaReceitaLDO"),
         QStringLiteral("DEMONSTRATIVO VII – ESTIMATIVA E COMPENSAÇÃO DA RENÚNCIA DE RECEITA")},
    };
    return descricoes.value(nome, nome.toUpper());
}
