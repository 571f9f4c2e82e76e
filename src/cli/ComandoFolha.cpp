// varquel-cli folha --importar: the payroll per commitment imported from the payroll system's
// file without a window. The file is checked whole first; a malformed line is printed with its
// line number and nothing is imported. The rows get the commitment of --empenho (one number for
// every row, or "FICHA=NUMERO,..." per budget sheet; rows of a sheet not listed are left out)
// and are imported in one transaction. Exit status 0 imported, 1 lines refused (nothing
// imported), 2 bad options, a missing file or a failure (nothing imported).
#include "cli/RegistroComandos.h"
#include "cli/SaidaPadrao.h"

#include "core/Erro.h"
#include "data/modulo/TDM.h"
#include "maintenance/folha/ImportacaoFolha.h"

#include <QFileInfo>

namespace {

Erro empenhoInvalido(const QString &texto)
{
    return Erro(QStringLiteral("Valor inválido em --empenho: \"%1\" (use NUMERO ou FICHA=NUMERO,FICHA=NUMERO)")
                    .arg(texto.trimmed()));
}

int numero(const QString &texto, const QString &parte)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n <= 0)
        throw empenhoInvalido(parte);
    return n;
}

// Gives the rows their commitments as --empenho says.
void atribuirEmpenhos(QList<LinhaFolha> &linhas, const QString &opcao)
{
    if (opcao.trimmed().isEmpty())
        throw Erro(QStringLiteral("Informe --empenho com o número do empenho da folha (ou FICHA=NUMERO por ficha)."));
    for (const QString &parte : opcao.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList lados = parte.split(QLatin1Char('='));
        if (lados.size() > 2)
            throw empenhoInvalido(parte);
        const int nempg = numero(lados.last(), parte);
        const std::optional<int> ficha = lados.size() == 2 ? std::optional<int>(numero(lados.first(), parte)) : std::nullopt;
        if (!atribuirEmpenho(linhas, DM().Conexao, nempg, ficha))
            throw Erro(QStringLiteral("O empenho número %1 não existe na base de dados.").arg(nempg));
    }
}

void imprimirResultado(const ArquivoFolha &arquivo, const ResultadoFolha &r)
{
    saida() << QStringLiteral("Arquivo de folha ID %1 de %2/%3: %4 trabalhador(es)\n")
                   .arg(arquivo.ctrlId)
                   .arg(arquivo.mes, arquivo.ano)
                   .arg(arquivo.linhas.size())
            << QStringLiteral("Registros incluídos: %1\n").arg(r.incluidas)
            << QStringLiteral("Registros já existentes, com o valor somado: %1\n").arg(r.atualizadas)
            << QStringLiteral("Registros da importação anterior deste arquivo substituídos: %1\n").arg(r.substituidas)
            << QStringLiteral("Pessoas incluídas no cadastro: %1\n").arg(r.pessoas)
            << QStringLiteral("Trabalhadores sem empenho (não importados): %1\n").arg(r.ignoradas)
            << QStringLiteral("Fim da importação!") << Qt::endl;
}

int recusado(const QList<ProblemaFolha> &problemas)
{
    for (const QString &linha : textoProblemas(problemas))
        erro() << linha << '\n';
    erro() << QStringLiteral("Nenhum registro foi importado: corrija o arquivo e importe de novo.") << Qt::endl;
    return 1;
}

int executarFolha(const OpcoesLinha &opcoes)
{
    const QString caminho = opcoes.valor(QStringLiteral("--importar"));
    if (caminho.isEmpty())
        throw Erro(QStringLiteral("Informe --importar ARQUIVO para importar a folha (veja varquel-cli folha --help)."));
    if (!nomeDeArquivoFolha(QFileInfo(caminho).fileName()))
        throw Erro(QStringLiteral("Atenção o arquivo de incorporação é inválido! No inicío do nome do arquivo deve existir "
                                  "a palavra \"KOR\" e ter a extensão \".XML\""));
    if (!QFileInfo::exists(caminho))
        throw Erro(QStringLiteral("Arquivo de importação não foi encontrado no caminho \"%1\"!").arg(caminho));
    ArquivoFolha arquivo = lerArquivoFolha(caminho);
    if (!arquivo.problemas.isEmpty())
        return recusado(arquivo.problemas);
    atribuirEmpenhos(arquivo.linhas, opcoes.valor(QStringLiteral("--empenho")));
    const ResultadoFolha r = importarFolha(DM().Conexao, arquivo);
    if (!r.falha.isEmpty())
        throw Erro(QStringLiteral("A importação falhou e nenhum registro foi importado: ") + r.falha);
    if (!r.concluida)
        return recusado(r.problemas);
    imprimirResultado(arquivo, r);
    return 0;
}

const bool registrado = registrarComando(
    {QStringLiteral("folha"),
     QStringLiteral("  folha --importar ARQUIVO --empenho NUMERO|FICHA=NUMERO,...\n"
                    "             importa a folha por empenho do arquivo do sistema de folha (KOR*.XML), numa\n"
                    "             só transação: todos os trabalhadores no empenho NUMERO, ou os de cada FICHA\n"
                    "             no empenho indicado; importar o mesmo arquivo de novo substitui a importação anterior"),
     {{QStringLiteral("--importar")}, {QStringLiteral("--empenho")}},
     executarFolha});

} // namespace
