#include "core/screens/RegistroModulos.h"

void RegistroModulos::ligar(const QString &botao, FabricaModulo fabrica)
{
    fabricas.insert(botao, std::move(fabrica));
}

FabricaModulo RegistroModulos::fabrica(const QString &botao) const { return fabricas.value(botao); }

void RegistroModulos::adicionarEntradaLog(const QString &texto, std::function<void(QWidget *pai)> abrir)
{
    entradas.append({texto, std::move(abrir)});
}
