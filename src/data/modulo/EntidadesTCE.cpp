/*
 * Reads the TABEMPRESA entities and the CADCLI fiscal year through the data module's connection.
 * Each row becomes an EntidadeTCE through entidadeDaLinha. lerEntidadesTCE stops at the first
 * entity without a court code and warns, while entidadesComCodigoTCE skips such entities silently.
 * Single-entity lookups go through linhaDaEntidade, which passes the number as a query parameter.
 */
#include "data/modulo/EntidadesTCE.h"

#include "core/Interacao.h"
#include "data/dataset/ClientDataSet.h"
#include "data/modulo/TDM.h"

namespace {

const QString sqlEntidades = QStringLiteral("SELECT EMPRESA, NOME, TIPO, CODAUDESP FROM TABEMPRESA");
const QString sqlEntidade = QStringLiteral("SELECT TIPO, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?");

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
    // A text that is not a number is still sent, as -1: "abc" queries EMPRESA = -1 rather than
    // leaving the parameter out.
    return ClientDataSet::consultar(DM().Conexao, sqlEntidade, {ok ? numero : -1});
}

// The entity of the current row of a query of sqlEntidades.
EntidadeTCE entidadeDaLinha(const ClientDataSet &cds)
{
    // EMPRESA is written with three digits padded with zeros, so 7 becomes "007", the form item()
    // and the lists show.
    return {QStringLiteral("%1").arg(cds.campo(QStringLiteral("EMPRESA")).comoInteiro(), 3, 10, QLatin1Char('0')),
            cds.campo(QStringLiteral("NOME")).comoTexto(), cds.campo(QStringLiteral("TIPO")).comoTexto().trimmed(),
            cds.campo(QStringLiteral("CODAUDESP")).comoTexto().trimmed()};
}

} // namespace

QString lerMexer()
{
    return ClientDataSet::consultar(DM().Conexao, QStringLiteral("SELECT MEXER FROM CADCLI")).campo(0).comoTexto().trimmed();
}

EntidadesTCE lerEntidadesTCE()
{
    EntidadesTCE lista;
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlEntidades);
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        const EntidadeTCE e = entidadeDaLinha(cds);
        // The loop breaks here, so the entities after this one are never read, and completa tells
        // the caller the list is partial.
        if (e.codaudesp.isEmpty()) {
            avisarEntidadeSemCodigo(e.nome);
            lista.completa = false;
            break;
        }
        // A later entity of TIPO "1" overwrites an earlier one's code.
        if (e.tipo == QLatin1String("1"))
            lista.idpessoaExecutivo = e.codaudesp;
        lista.entidades << e;
        lista.itens << e.item();
    }
    return lista;
}

QList<EntidadeTCE> entidadesComCodigoTCE()
{
    QList<EntidadeTCE> lista;
    ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, sqlEntidades + QStringLiteral(" ORDER BY EMPRESA"));
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        const EntidadeTCE e = entidadeDaLinha(cds);
        if (!e.codaudesp.isEmpty())
            lista << e;
    }
    return lista;
}

QString IDPESSOA_RETORNAR(const QString &entidade)
{
    // A blank number returns empty before any query; tipoDaEntidade has no such check and always
    // queries.
    if (entidade.trimmed().isEmpty())
        return {};
    return linhaDaEntidade(entidade).campo(QStringLiteral("CODAUDESP")).comoTexto().trimmed();
}

QString tipoDaEntidade(const QString &entidade)
{
    return linhaDaEntidade(entidade).campo(QStringLiteral("TIPO")).comoTexto().trimmed();
}
