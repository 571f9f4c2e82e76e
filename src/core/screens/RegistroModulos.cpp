/*
 * Keeps each registry's button factories, listed windows and log entries. Every listed window is
 * also copied into one process-wide map, so abrirJanelaDoModulo can open it by name without
 * holding a registry.
 */
#include "core/screens/RegistroModulos.h"

#include "core/Interacao.h"

#include <QDialog>

#include <memory>

void RegistroModulos::ligar(const QString &botao, FabricaModulo fabrica)
{
    // A second factory for the same button replaces the first.
    fabricas.insert(botao, std::move(fabrica));
}

namespace {

// The windows listed by every registry made so far (the program makes one at start).
QMap<QString, FabricaModulo> &janelasListadas()
{
    static QMap<QString, FabricaModulo> janelas;
    return janelas;
}

} // namespace

void RegistroModulos::listarJanela(const QString &nome, FabricaModulo fabrica)
{
    janelas.insert(nome, fabrica);
    janelasListadas().insert(nome, std::move(fabrica));
}

void abrirJanelaDoModulo(const QString &nome, QWidget *pai)
{
    // value() gives an empty function for a name nobody listed, which the next test catches.
    const FabricaModulo fabrica = janelasListadas().value(nome);
    if (!fabrica) {
        interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Módulo ainda não disponível nesta versão do programa."),
                             Icone::Informacao);
        return;
    }
    // The unique_ptr deletes the window on return; only a QDialog is run modally before that.
    std::unique_ptr<QWidget> janela(fabrica(pai));
    if (auto *dialogo = qobject_cast<QDialog *>(janela.get()))
        dialogo->exec();
}

FabricaModulo RegistroModulos::fabrica(const QString &botao) const { return fabricas.value(botao); }

void RegistroModulos::adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir)
{
    entradas.append({texto, std::move(abrir)});
}
