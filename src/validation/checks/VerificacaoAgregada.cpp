/*
 * Turns the callers' month and year texts into numbers, pastes them into SQL templates, walks
 * query results row by row and converts amounts to whole cents. argumentosVerificacao comes first,
 * because preencher only pastes its already-checked numbers and the quoted entity. percorrer then
 * opens the filled statement on a data-module dataset and closes it through the Fechamento guard.
 * buscarLeiAto changes CdsLeiAto's index only for its lookup and sets it back afterwards.
 */
#include "validation/checks/VerificacaoAgregada.h"

#include "core/Erro.h"
#include "data/Sql.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Decimal.h"
#include "data/modulo/TDM.h"

namespace {

// The number inside the text, without blanks or quotes; nothing when it is not one.
std::optional<int> numeroDoTexto(QString texto)
{
    // Quotes are stripped before trimming, so "'03'" and " 03 " both give 3; an empty or
    // non-numeric text gives nothing.
    texto.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

int lerAno(const QString &ano)
{
    const std::optional<int> a = numeroDoTexto(ano);
    // A two-digit "14" is outside 1900..9999 and throws rather than being read as 2014.
    if (!a || *a < 1900 || *a > 9999)
        throw Erro(QStringLiteral("Ano inválido para a verificação: ") + ano);
    return *a;
}

int lerMes(const QString &mes)
{
    const std::optional<int> m = numeroDoTexto(mes);
    if (!m || *m < 1 || *m > 12)
        throw Erro(QStringLiteral("Mês inválido para a verificação: ") + mes);
    return *m;
}

// The fiscal year of the database.
int anoDoBanco()
{
    ConsultaDM &cds = DM().cdsAUXILIAR;
    cds.abrir(QStringLiteral("SELECT MEXER FROM CADCLI"));
    const QString mexer = cds.campo(QStringLiteral("MEXER")).comoTexto();
    cds.fechar();
    // An empty or non-numeric MEXER throws through lerAno.
    return lerAno(mexer);
}

// Closes a dataset when it goes out of scope.
struct Fechamento {
    ConsultaDM &cds;
    // The destructor runs during stack unwinding too, so an exception from porLinha still leaves
    // cds closed.
    ~Fechamento() { cds.fechar(); }
};

} // namespace

namespace TMSG {

ArgumentosVerificacao argumentosVerificacao(const QString &entidade, const QString &mes, const QString &ano)
{
    ArgumentosVerificacao args;
    args.entidade = entidade;
    // A blank month means a check without month: mes stays 0 and {MES} becomes "0".
    args.mes = mes.trimmed().isEmpty() ? 0 : lerMes(mes);
    args.ano = ano.trimmed().isEmpty() ? anoDoBanco() : lerAno(ano);
    return args;
}

QString preencher(QString sql, const ArgumentosVerificacao &args)
{
    // Only the entity goes through sqlTexto; month and year are pasted as plain digits. Every
    // occurrence of each placeholder is replaced.
    sql.replace(QStringLiteral("{ENTIDADE}"), sqlTexto(args.entidade));
    sql.replace(QStringLiteral("{MES}"), QString::number(args.mes));
    sql.replace(QStringLiteral("{ANO}"), QString::number(args.ano));
    return sql;
}

void percorrer(ConsultaDM &cds, const QString &sql,
               const std::function<void(const ClientDataSet &cds, int linha)> &porLinha)
{
    cds.abrir(sql);
    Fechamento fechamento{cds};
    for (cds.primeiro(); !cds.eof(); cds.proximo())
        porLinha(cds, cds.numeroRegistro());
}

std::optional<QString> buscarLeiAto(const QString &campos, const Valores &chave)
{
    ConsultaDM &leis = DM().CdsLeiAto;
    if (!leis.ativo())
        leis.reabrir();
    const QString indiceAnterior = leis.indice();
    leis.definirIndice(campos);
    std::optional<QString> codigo;
    if (leis.buscarChave(chave))
        codigo = leis.campo(QStringLiteral("CODIGO")).comoTexto();
    leis.definirIndice(indiceAnterior);
    return codigo;
}

AguardeVerificacao::AguardeVerificacao(const QString &assunto)
    : m_aguarde(QStringLiteral("Aguarde: Verificando Inconsistências."), assunto, 1)
{
    // Advancing once at construction fills the one-step bar for the whole check.
    m_aguarde.avancar();
}

qint64 centavos(const Decimal &valor)
{
    // Rounds to two decimals and takes the scaled integer, e.g. 12.345 becomes 1235.
    return valor.comEscala(2).unidades();
}

QString mascaraValor(qint64 centavos)
{
    // Rebuilds a two-decimal amount from the cents, e.g. 123456 gives "1.234,56".
    return Decimal(centavos, 2).textoFixo(2, QLatin1Char(','), QLatin1Char('.'));
}

} // namespace TMSG
