#include "core/screens/RegistroModulos.h"

void RegistroModulos::ligar(const QString &botao, FabricaModulo fabrica)
{
    fabricas.insert(botao, std::move(fabrica));
}

void RegistroModulos::listarJanela(const QString &nome, FabricaModulo fabrica)
{
    janelas.insert(nome, std::move(fabrica));
}

FabricaModulo RegistroModulos::fabrica(const QString &botao) const { return fabricas.value(botao); }

void RegistroModulos::adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir)
{
    entradas.append({texto, std::move(abrir)});
}
