/*
 * Backs the official-gazette form. validarOrgao runs its checks in order and returns the first
 * field that fails, after telling the user. The order is: a duplicate active supplier on
 * inclusion, a procurement for type 1, then, unless the type is 4, the law's number, year and
 * date. conferirLicitacao finds a procurement by its process number and warns when it is not
 * closed, but still returns its NUMLIC. New codes are the highest CODIGO plus one.
 */
#include "registries/leis/OrgaosOficiais.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"

#include <QDate>

namespace {

// A shared message prefix. The "\r" breaks the message line, and each check appends the field it
// asks for.
const QString naoOficial = QStringLiteral(
    "Tipo de Órgão é diferente de \"4 - Veículo de Publicação Não Oficial\", portanto, \r é necessário digitar ");

void aviso(const QString &texto, Icone icone)
{
    interacao().mensagem(QStringLiteral("Aviso"), texto, icone);
}

// A CODIF that is not a whole number counts as no conflict, and no query runs.
bool temFornecedorAtivo(ConexaoFirebird &conexao, const OrgaoEditado &o)
{
    bool numero = false;
    const int codif = o.CODIF.trimmed().toInt(&numero);
    if (!numero)
        return false;
    // Only rows without DTBAIXA count, and the organ's own CODIGO is excluded.
    const ClientDataSet ativos = ClientDataSet::consultar(
        conexao,
        QStringLiteral("SELECT COUNT(*) FROM PR_ORGAOOFICIAL WHERE DTBAIXA IS NULL AND CODIF = ? AND CODIGO <> ?"),
        {codif, o.codigo});
    return ativos.valorEm(1, 0).comoInteiro() > 0;
}

} // namespace

const QStringList &tiposOrgao()
{
    static const QStringList t{QStringLiteral("1 - Empresa Contratada - Órgão Oficial"),
                               QStringLiteral("2 - Órgão Oficial Próprio"), QStringLiteral("3 - Órgão Oficial Eletrônico"),
                               QStringLiteral("4 - Veículo de Publicação Não Oficial")};
    return t;
}

CampoOrgao validarOrgao(ConexaoFirebird &conexao, const OrgaoEditado &o)
{
    // Runs only on inclusion, so editing an existing organ skips the supplier check.
    if (o.inclusao && temFornecedorAtivo(conexao, o)) {
        aviso(QStringLiteral("Já existe registro de Órgão Oficial para este Fornecedor."), Icone::Erro);
        return CampoOrgao::Fornecedor;
    }
    const QString tipo = o.TIPOORGAO.trimmed();
    // Type 1 requires a procurement and then still goes through the law checks below.
    if (tipo == QLatin1String("1") && o.NUMLIC.trimmed().isEmpty()) {
        aviso(QStringLiteral("Tipo de Órgão é igual a \"1 - Empresa Contratada - Órgão Oficial\", portanto, \r "
                             "é necessário informar a licitação"),
              Icone::Informacao);
        return CampoOrgao::Licitacao;
    }
    // Type 4 needs no law data, so every later check is skipped.
    if (tipo == QLatin1String("4"))
        return CampoOrgao::Nenhum;
    if (o.LEI.trimmed().isEmpty()) {
        aviso(naoOficial + QStringLiteral("o Número da Lei"), Icone::Informacao);
        return CampoOrgao::Lei;
    }
    if (o.ANOLEI.trimmed().isEmpty()) {
        aviso(naoOficial + QStringLiteral("o Ano da Lei"), Icone::Informacao);
        return CampoOrgao::AnoLei;
    }
    if (!QDate::fromString(o.DTLEI.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        aviso(naoOficial + QStringLiteral("a Data da Lei"), Icone::Informacao);
        return CampoOrgao::DataLei;
    }
    return CampoOrgao::Nenhum;
}

std::optional<int> conferirLicitacao(ConexaoFirebird &conexao, const QString &proclic)
{
    const QString numero = proclic.trimmed();
    // An empty number or the bare "/" of the empty mask gives no procurement and no message.
    if (numero.isEmpty() || numero == QLatin1String("/"))
        return std::nullopt;
    const ClientDataSet processo = ClientDataSet::consultar(
        conexao, QStringLiteral("SELECT A.NUMLIC, A.COMP FROM CADLIC A WHERE (A.PROCLIC = ?)"), {numero});
    if (processo.vazio()) {
        aviso(QStringLiteral("Licitação Não Existe."), Icone::Aviso);
        return std::nullopt;
    }
    // Any COMP other than "3" only warns. The NUMLIC below is returned either way.
    if (processo.textoEm(1, 1).trimmed() != QLatin1String("3"))
        aviso(QStringLiteral("Licitação Não Encerrada."), Icone::Aviso);
    // Taken from the first row found for the process.
    return static_cast<int>(processo.valorEm(1, 0).comoInteiro());
}

int proximoCodigoOrgao(ConexaoFirebird &conexao)
{
    // COALESCE turns an empty table into 0, so the first code is 1.
    const ClientDataSet maior =
        ClientDataSet::consultar(conexao, QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM PR_ORGAOOFICIAL"));
    return static_cast<int>(maior.valorEm(1, 0).comoInteiro()) + 1;
}
