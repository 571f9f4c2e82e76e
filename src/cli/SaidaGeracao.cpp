#include "cli/SaidaGeracao.h"
#include "cli/SaidaPadrao.h"

#include "generator/ListaArquivos.h"

void imprimirLista(const ListaArquivos &lista)
{
    for (int i = 0; i < lista.quantidade(); ++i) {
        const LinhaListaArquivos &l = lista.linha(i);
        if (l.figura == FiguraArquivo::NaoGerado)
            continue;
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
    return 2;
}
