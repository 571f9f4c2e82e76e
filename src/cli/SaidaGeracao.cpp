/*
 * Formats the generation commands' shared output on standard output and maps a run's result to an
 * exit status. layoutsDaOpcao checks a --layouts value against the package's callbacks and throws
 * Erro with the user's message. The two printing functions only write lines and keep no state.
 */
#include "cli/SaidaGeracao.h"
#include "cli/SaidaPadrao.h"

#include "core/Erro.h"
#include "generator/ListaArquivos.h"

void imprimirLista(const ListaArquivos &lista)
{
    for (int i = 0; i < lista.quantidade(); ++i) {
        const LinhaListaArquivos &l = lista.linha(i);
        // Files the run did not generate get no line, so the list shows only files that were
        // written.
        if (l.figura == FiguraArquivo::NaoGerado)
            continue;
        // leftJustified pads without cutting, so a name longer than 48 characters pushes the later
        // columns right instead of being truncated.
        saida() << QStringLiteral("%1  %2  %3  %4 linha(s)  %5")
                       .arg(l.arquivo.leftJustified(48), legendaFigura(l.figura).leftJustified(26),
                            l.tipoArquivo.leftJustified(18), l.linhas.rightJustified(6), l.tamanho)
                << Qt::endl;
    }
}

void imprimirPendentes(const QStringList &pendentes)
{
    if (pendentes.isEmpty())
        return;
    saida() << QStringLiteral("%1 layout(s) selecionado(s) ainda não disponível(is) nesta versão, sem arquivo: ")
                   .arg(pendentes.size())
            << pendentes.join(QStringLiteral(", ")) << Qt::endl;
}

int codigoDeSaida(ResultadoExecucao r)
{
    switch (r) {
    case ResultadoExecucao::Sucesso: return 0;
    case ResultadoExecucao::ComErros: return 1;
    case ResultadoExecucao::NaoIniciada:
    case ResultadoExecucao::Falhou:
    case ResultadoExecucao::NadaGerado: break;
    }
    // The three failure results, and any value outside the listed cases, all fall through to
    // status 2.
    return 2;
}

QStringList layoutsDaOpcao(const QString &lista, const LayoutsDoPacote &pacote)
{
    QStringList nomes;
    // Names are trimmed and blank ones dropped: " PessoaAM , ,LeiAto" gives PessoaAM and LeiAto,
    // while ", ," gives none and throws below.
    for (const QString &nome : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!nome.trimmed().isEmpty())
            nomes << nome.trimmed();
    if (nomes.isEmpty())
        throw Erro(QStringLiteral("--layouts não indica nenhum layout: informe os nomes separados por vírgula, "
                                  "por exemplo --layouts %1.").arg(pacote.exemplo));
    bool algumGerado = false;
    // The first unknown name throws the package's own message at once, before any writer is
    // checked.
    for (const QString &nome : nomes) {
        if (!pacote.conhecido(nome))
            throw Erro(pacote.desconhecido(nome));
        algumGerado = algumGerado || pacote.comEscritor(nome);
    }
    if (!algumGerado)
        throw Erro(QStringLiteral("Nenhum layout de --layouts é gerado por esta versão: ") + nomes.join(QStringLiteral(", "))
                   + QStringLiteral("."));
    return nomes;
}

