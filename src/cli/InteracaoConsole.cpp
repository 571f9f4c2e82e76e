#include "cli/InteracaoConsole.h"

#include <cstdio>

InteracaoConsole::InteracaoConsole(Opcoes opcoes_, FILE *destino)
    : opcoes(opcoes_), saida(destino ? destino : stderr)
{
}

QString InteracaoConsole::textoDoConsole(const QString &texto)
{
    QString r = texto;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

void InteracaoConsole::mensagem(const QString &titulo, const QString &texto, Icone)
{
    saida << titulo << ": " << textoDoConsole(texto) << Qt::endl;
}

// The question and the answer given are printed, so that a log of the run shows what was decided.
bool InteracaoConsole::perguntaSimNao(const QString &titulo, const QString &texto, Icone, RespostaPadrao)
{
    saida << titulo << ": " << textoDoConsole(texto) << ' '
          << (opcoes.respostaSim ? "Sim" : "Não") << Qt::endl;
    return opcoes.respostaSim;
}

void InteracaoConsole::abrirAguarde(const QString &titulo, const QString &aviso, int partes)
{
    const QString nome = aviso.trimmed().isEmpty() ? titulo : titulo + QLatin1Char(' ') + aviso.trimmed();
    abertos.append({nome, qMax(partes, 1)});
    if (opcoes.mostrarProgresso)
        escreverProgresso(abertos.last());
}

// A line at each tenth of the way, not one per step: a run may advance a million times.
void InteracaoConsole::avancarAguarde()
{
    if (abertos.isEmpty())
        return;
    Progresso &p = abertos.last();
    p.feitas = qMin(p.feitas + 1, p.partes);
    const int decimo = p.feitas * 10 / p.partes;
    if (decimo > p.ultimoDecimo) {
        p.ultimoDecimo = decimo;
        if (opcoes.mostrarProgresso)
            escreverProgresso(p);
    }
}

void InteracaoConsole::fecharAguarde()
{
    if (!abertos.isEmpty())
        abertos.removeLast();
}

void InteracaoConsole::escreverProgresso(const Progresso &p)
{
    saida << p.titulo << " [" << p.feitas << '/' << p.partes << ']' << Qt::endl;
}
