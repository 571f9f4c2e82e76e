// The payroll per commitment as it is kept: one row per commitment and person document, with
// the commitment's number and the person's name from the registry beside it.
#include "maintenance/relacoes/Grades.h"

#include "data/dataset/ClientDataSet.h"

namespace {

// A gross amount: a number of at most two decimals, not negative.
std::optional<Recusa> valorBruto(ConexaoFirebird &, const ClientDataSet &, const QString &novo)
{
    const std::optional<Decimal> v = Decimal::deTexto(novo);
    if (novo.trimmed().isEmpty() || (v && v->sinal() >= 0 && v->escala() <= 2))
        return std::nullopt;
    return Recusa{QStringLiteral("Aviso"), QStringLiteral("Valor Bruto inválido: informe o valor com até duas casas decimais.")};
}

}  // namespace

const DescricaoGrade &gradeFolhaEmpenho()
{
    static const DescricaoGrade d = [] {
        DescricaoGrade r;
        r.classe = QStringLiteral("TFrmFolhaEmpenho");
        r.titulo = QStringLiteral("  CADASTRO DE FOLHA POR EMPENHO");
        r.sql = QStringLiteral(
            "SELECT A.PKEMP, A.DOC, A.MES, A.ANO, A.VALORBRUTO, A.NOME, A.EMPRESA, A.FOLHA_CTRL_ID, "
            "(SELECT FIRST 1 D.NEMPG FROM DESPES D WHERE D.PKEMP = A.PKEMP) AS NEMPG, "
            "(SELECT FIRST 1 P.NOME FROM PR_PESSOAAM P WHERE P.DOC = A.DOC) AS NOME_PESSOA "
            "FROM DESPES_SERVPUB A");
        r.tabela = QStringLiteral("DESPES_SERVPUB");
        r.chave = QStringLiteral("PKEMP;DOC");
        r.colunas = {{"NEMPG", "Empenho Nº"}, {"PKEMP", "Empenho Cód."}, {"MES", "Mês"}, {"ANO", "Ano"},
                     {"DOC", "Documento"}, {"NOME_PESSOA", "Nome"},
                     {"VALORBRUTO", "Valor Bruto", true, 0, TipoColuna::Dinheiro}, {"FOLHA_CTRL_ID", "ID Folha"}};
        r.filtros = {filtroMesReferencia(), {"NEMPG", "Empenho Nº", "NEMPG", ModoFiltro::Igual, false, {}, {}, true},
                     {"DOC", "Documento Nº", "DOC", ModoFiltro::ComecaCom, false, {}, {}, true},
                     {"NOME_PESSOA", "Nome", "NOME_PESSOA", ModoFiltro::Contem, true}};
        r.verificacoes.insert(QStringLiteral("VALORBRUTO"), valorBruto);
        r.ordem = QStringLiteral("NEMPG;DOC");
        return r;
    }();
    return d;
}
