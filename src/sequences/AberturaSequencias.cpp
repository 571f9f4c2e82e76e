#include "sequences/AberturaSequencias.h"

#include "app/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"

namespace {

const QString sqlEntidades = QStringLiteral("SELECT EMPRESA, NOME, TIPO, CODAUDESP FROM TABEMPRESA");
const QString sqlEntidade = QStringLiteral("SELECT TIPO, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?");

const QString sqlDescontosSemFicha = QStringLiteral(
    "SELECT DISTINCT A.EMPRESA, EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES "
    "FROM RATEIO_PAGAMENTO A WHERE A.CHEQN LIKE '%DESCON%' AND A.FICHAREC IS NULL ORDER BY 1, 2, 3");

void avisarEntidadeSemCodigo(const QString &nome)
{
    interacao().mensagem(QStringLiteral("Atenção"),
                         QStringLiteral("A entidade ") + nome
                             + QStringLiteral(" não possui código do TCE informado em seu cadastro. \r"
                                              " Verifique em Parâmetros, Config. da Entidade!"),
                         Icone::Aviso);
}

// The entity's row by its number as the lists show it; an empty dataset when there is none.
ClientDataSet linhaDaEntidade(const QString &entidade)
{
    bool ok = false;
    const int numero = entidade.trimmed().toInt(&ok);
    return ClientDataSet::consultar(DM().Conexao, sqlEntidade, {ok ? numero : -1});
}

} // namespace

QString lerMexer()
{
    return ClientDataSet::consultar(DM().Conexao, QStringLiteral("SELECT MEXER FROM CADCLI")).campo(0).comoTexto().trimmed();
}

EntidadesSequencia lerEntidadesSequencia()
{
    EntidadesSequencia lista;
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlEntidades);
    const Campo empresa = cds.campo(QStringLiteral("EMPRESA")), nome = cds.campo(QStringLiteral("NOME")),
                tipo = cds.campo(QStringLiteral("TIPO")), codigo = cds.campo(QStringLiteral("CODAUDESP"));
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        if (codigo.comoTexto().trimmed().isEmpty()) {
            avisarEntidadeSemCodigo(nome.comoTexto());
            lista.completa = false;
            break;
        }
        if (tipo.comoTexto().trimmed() == QLatin1String("1"))
            lista.idpessoaExecutivo = codigo.comoTexto().trimmed();
        lista.itens << QStringLiteral("%1 - %2").arg(empresa.comoInteiro(), 3, 10, QLatin1Char('0')).arg(nome.comoTexto());
    }
    return lista;
}

QString IDPESSOA_RETORNAR(const QString &entidade)
{
    if (entidade.trimmed().isEmpty())
        return {};
    return linhaDaEntidade(entidade).campo(QStringLiteral("CODAUDESP")).comoTexto().trimmed();
}

QString tipoDaEntidade(const QString &entidade)
{
    return linhaDaEntidade(entidade).campo(QStringLiteral("TIPO")).comoTexto().trimmed();
}

std::optional<TextosAjuda> VERIFICA_RATEIO_PAGAMENTO_DESCONTO()
{
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlDescontosSemFicha);
    if (cds.vazio())
        return std::nullopt;
    QStringList linhas{QString(), QString(), QStringLiteral("SOLUÇÃO: Acesse o módulo Contas"),
                       QStringLiteral("          Conta Corrente >> Ordem de Pagamento >> 8 - Efetuar rateio dos cheques p/ os empenhos"),
                       QStringLiteral("          e execute a rotina para o(s) seguinte(s) mes(es):"), QString()};
    const Campo empresa = cds.campo(QStringLiteral("EMPRESA")), mes = cds.campo(QStringLiteral("MES"));
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        linhas << QStringLiteral("Empresa: ") + empresa.comoTexto() + QStringLiteral(" e Mês: ") + mes.comoTexto()
               << QString();
    return TextosAjuda{QStringLiteral("ERRO: Desconto de rateio de pagamento sem vínculo com ficha de receita. (Módulo Contas)"),
                       linhas.join(QLatin1Char('\r')), QString()};
}

TextosAjuda ajudaAtualizaSequencias()
{
    return TextosAjuda{QStringLiteral("Atualizar Sequências por Ordem Cronológica (SIM-AM)"),
                       QStringLiteral("Esse formulário tem a finalidade de gerar um número sequencial em ordem cronológica "
                                      "e sem quebra para atender o layout do SIM AM"),
                       QString()};
}
