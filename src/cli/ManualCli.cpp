#include "cli/ManualCli.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Text as roff reads it literally: a backslash escaped, a hyphen that is a minus (options are
// typed with it), and a line never beginning with a request character.
QString roff(QString texto)
{
    texto.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    texto.replace(QLatin1Char('-'), QLatin1String("\\-"));
    if (texto.startsWith(QLatin1Char('.')) || texto.startsWith(QLatin1Char('\'')))
        texto.prepend(QLatin1String("\\&"));
    return texto;
}

QString juntarLinhas(const QStringList &linhas) { return linhas.join(QLatin1Char(' ')).simplified(); }

// A command's help lines hold one or more entries, each a usage (indented less than the
// description column, or at that column when it goes on with an option) followed by its
// description (at that column, or after three blanks on a usage line).
struct Entrada {
    QStringList uso;
    QStringList descricao;
};

std::vector<Entrada> lerAjuda(const QString &ajuda)
{
    static const QRegularExpression partes(QStringLiteral("^(\\s{0,12}\\S.*?)(?:\\s{3,}(\\S.*))?$"));
    std::vector<Entrada> entradas(1);
    for (const QString &linha : ajuda.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = partes.match(linha);
        const QString texto = linha.trimmed();
        Entrada *entrada = &entradas.back();
        // A long usage goes on at the description column with its next option.
        const bool usoContinua = entrada->descricao.isEmpty() && (texto.startsWith(u'-') || texto.startsWith(u'['));
        if (usoContinua) {
            entrada->uso << texto;
            continue;
        }
        if (!m.hasMatch()) {
            entrada->descricao << texto;
            continue;
        }
        // A usage after a description begins the command's next entry.
        if (!entrada->descricao.isEmpty())
            entrada = &entradas.emplace_back();
        entrada->uso << m.captured(1).trimmed();
        if (!m.captured(2).isEmpty())
            entrada->descricao << m.captured(2).trimmed();
    }
    return entradas;
}

QString paragrafos(const QString &texto)
{
    QString saida;
    for (const QString &paragrafo : texto.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        saida += QStringLiteral(".PP\n") + roff(juntarLinhas(paragrafo.split(QLatin1Char('\n')))) + QLatin1Char('\n');
    return saida;
}

QString itens(const std::vector<Entrada> &entradas)
{
    QString texto;
    for (const Entrada &entrada : entradas)
        texto += QStringLiteral(".TP\n.B ") + roff(juntarLinhas(entrada.uso)) + QLatin1Char('\n')
                 + roff(juntarLinhas(entrada.descricao)) + QLatin1Char('\n');
    return texto;
}

} // namespace

QString paginaDeManual(const QString &introducao, const std::vector<TextoAjuda> &comandos, const QString &ajudaAjuda,
                       const QString &situacaoSaida)
{
    QString pagina = QStringLiteral(
        ".TH VARQUEL\\-CLI 1 \"\" \"Varquel 2014\" \"Comandos do usuário\"\n"
        ".SH NOME\n"
        "varquel\\-cli \\- gera e valida as remessas do SIM\\-AM sem janela\n"
        ".SH SINOPSE\n"
        ".B varquel\\-cli\n"
        ".I comando\n"
        "[\\fIopções\\fR]\n"
        ".SH DESCRIÇÃO\n");
    pagina += paragrafos(introducao);
    pagina += QStringLiteral(".SH COMANDOS\n");
    for (const TextoAjuda &comando : comandos)
        pagina += itens(lerAjuda(comando.ajuda));
    pagina += itens(lerAjuda(ajudaAjuda));
    pagina += QStringLiteral(".SH SITUAÇÃO DE SAÍDA\n") + paragrafos(situacaoSaida);
    return pagina;
}
