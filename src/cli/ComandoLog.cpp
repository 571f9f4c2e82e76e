// varquel-cli log: a package's last saved validation log, printed as text or written as the
// report's PDF. The same messages as the log menu for a missing file or an empty log.
#include "core/Erro.h"
#include "cli/SaidaPadrao.h"
#include "cli/InteracaoConsole.h"
#include "cli/RegistroComandos.h"
#include "data/modulo/TDM.h"
#include "validation/LogErros.h"
#include "validation/RelatorioLogErros.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// A text of the log under an indentation, its own line breaks kept.
void escreverTexto(const QString &texto, const QString &recuo)
{
    const QString linhas = InteracaoConsole::textoDoConsole(texto);
    for (const QString &linha : linhas.split(QLatin1Char('\n')))
        saida() << recuo << linha << '\n';
}

void escreverEntradas(const std::vector<EntradaLogErros> &entradas)
{
    for (const GrupoArquivoLog &arquivo : agruparLog(entradas)) {
        saida() << "Arquivo: " << arquivo.ARQUIVO << '\n';
        for (const GrupoLinhaLog &linha : arquivo.linhas) {
            saida() << "  Linha: " << linha.LINHA << '\n';
            for (const EntradaLogErros *e : linha.entradas) {
                saida() << "    Descrição do Erro:\n";
                escreverTexto(e->DESCRICAO, QStringLiteral("      "));
                saida() << "    Como Resolver:\n";
                escreverTexto(e->RESOLVER, QStringLiteral("      "));
            }
        }
    }
    saida().flush();
}

QString siglasConhecidas()
{
    QStringList siglas;
    for (const PacoteLog &p : pacotesLog())
        siglas << p.sigla;
    return siglas.join(QStringLiteral(", "));
}

int executarLog(const OpcoesLinha &linha)
{
    const PacoteLog *pacote = pacoteLog(linha.valor(QStringLiteral("--pacote")));
    if (!pacote)
        throw Erro(QStringLiteral("Informe o pacote com --pacote: ") + siglasConhecidas() + QLatin1Char('.'));
    const QString pdf = linha.valor(QStringLiteral("--pdf"));
    // Text needs fonts, and fonts need the graphical application object (offscreen will do).
    if (!pdf.isEmpty() && !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Erro(QStringLiteral("Este varquel-cli não foi iniciado com suporte a fontes: o PDF não pode ser gerado."));
    if (!carregarLogPacote(*pacote))
        return QFile::exists(caminhoLog(*pacote)) ? 0 : 2;
    if (pdf.isEmpty()) {
        escreverEntradas(entradasDoLog(DM().CdsLogErros));
        return 0;
    }
    gerarPdfLogErros(pdf);
    saida() << "Log de Erros gravado em " << pdf << Qt::endl;
    return 0;
}

const bool registrado = registrarComando(
    {QStringLiteral("log"),
     QStringLiteral("  log --pacote CAD [--pdf arquivo.pdf]\n"
                    "             mostra o último log de erros de um pacote (CAD, PLA, CON, LIC, TES, PAT,\n"
                    "             OBR, CTR, INT, FOL, TRB) ou o grava como relatório em PDF"),
     {{QStringLiteral("--pacote")}, {QStringLiteral("--pdf")}}, executarLog});

} // namespace
