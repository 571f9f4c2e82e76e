#pragma once
// The sequence screens on the main window's buttons: "Atu. Sequências" (SbAtualizaViewliq)
// and "Trava Atu. Seq." (SbTrava).
class RegistroModulos;

void ligarModulosSequencias(RegistroModulos &registro);
