#include "validation/checks/VerificacoesLDO.h"

#include "core/config/CaminhoDB.h"
#include "data/dataset/ClientDataSet.h"
#include "validation/LogErros.h"

#include <QFileInfo>

namespace {

bool existeNaPastaDoAno(const QString &arquivo)
{
    // The folder and the file name are joined without adding a separator.
    return QFileInfo::exists(CaminhoDB(QStringLiteral("D")) + arquivo);
}

// The taxes whose waivers the court asks for, with their rule numbers.
struct TributoRenuncia {
    int codigo;
    int regra;
    const char *nome;
};
// Drives RenunciaReceitaLDO_MSG in this order. The rule number in each message comes from this
// table, not from the code, which is why code 7 pairs with rule 5142.
constexpr TributoRenuncia tributosRenuncia[] = {
    {1, 5137, "IPTU"}, {2, 5138, "ITBI"}, {3, 5139, "ISS"}, {4, 5140, "CONTRIBUIÇÃO DE MELHORIA"},
    {5, 5141, "TAXAS"}, {7, 5142, "COSIP"},
};

const QString arquivoRenuncia = QStringLiteral("RenunciaReceitaLDO");
const QString abaRenuncia = QStringLiteral("MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA RENÚNCIA RECEITA");

void registrarTributoSemRenuncia(const TributoRenuncia &tributo)
{
    // Builds "REGRA <rule>: ..." with the tax code and its quoted name; the name is decoded as
    // UTF-8 because of accented names such as CONTRIBUIÇÃO.
    TMSG::Log(arquivoRenuncia,
              QStringLiteral("REGRA ") + QString::number(tributo.regra) + QStringLiteral(": ")
                  + QStringLiteral("Não foi informado as Renúncias de Receitas da LDO ") + QStringLiteral("\r")
                  + QStringLiteral("Tipo = ") + QString::number(tributo.codigo) + QStringLiteral(" Descrição ")
                  + QLatin1Char('"') + QString::fromUtf8(tributo.nome) + QLatin1Char('"'),
              abaRenuncia, 0);
}

} // namespace

namespace TMSG {

bool MetasAnuaisLDO_MSG()
{
    if (existeNaPastaDoAno(QStringLiteral("LDOMETAS.XML")))
        return false;
    Log(QStringLiteral("MetasAnuaisLDO"), QStringLiteral("REGRA 5136: Não foi informado as Metas Anuais da LDO."),
        QStringLiteral("MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA METAS FISCAIS"), 0);
    return true;
}

bool ExpansaoDespesaContinuada_MSG()
{
    if (existeNaPastaDoAno(QStringLiteral("LDOMARGEM.XML")))
        return false;
    Log(QStringLiteral("ExpansaoDespesaContinuada"),
        QStringLiteral("REGRA 5143: Não foi declarada nenhuma Margem de Expansão das \rDespesas Obrigatórias de Caráter "
                       "Continuado."),
        QStringLiteral("MÓDULO PPA - DIGIT. ANEXOS DA LDO - ABA MARGEM"), 0);
    return true;
}

bool RenunciaReceitaLDO_MSG()
{
    // A missing file gives one general entry without a rule number and returns, so no per-tax
    // entries follow.
    if (!existeNaPastaDoAno(QStringLiteral("LDORENUNCIA.XML"))) {
        Log(arquivoRenuncia, QStringLiteral("Não foi informado as Renúncias de Receitas da LDO."),
            abaRenuncia + QStringLiteral("."), 0);
        return true;
    }
    ClientDataSet renuncias;
    renuncias.carregarXml(CaminhoDB(QStringLiteral("D")) + QStringLiteral("LDORENUNCIA.XML"));
    renuncias.definirIndice(QStringLiteral("COD"));
    bool registrou = false;
    // Every tax is looked up even after a miss, so each absent code gets its own entry.
    for (const TributoRenuncia &tributo : tributosRenuncia) {
        if (renuncias.buscarChave({tributo.codigo}))
            continue;
        registrarTributoSemRenuncia(tributo);
        registrou = true;
    }
    return registrou;
}

} // namespace TMSG
