#pragma once
// The registry modules wired to the main window's buttons.
class RegistroModulos;

void ligarModulosCadastros(RegistroModulos &registro);
