#pragma once
// The relation and maintenance grids wired to the main window's buttons.
#include <QString>

class QWidget;
class RegistroModulos;
class TFrmGrade;

void ligarModulosManutencao(RegistroModulos &registro);

// The sent-data control window (TFrmEnvio): one tab per registry table with sent marks.
TFrmGrade *novaJanelaEnvio(QWidget *pai);

// The procurement send-month window (the monthly generator's "&Licitações" opens it too).
TFrmGrade *novaJanelaEnvioLicitacoes(QWidget *pai);

// The planning movements window (the sequence update's "Mov. PPA" button opens it).
TFrmGrade *novaJanelaMovimentosPPA(QWidget *pai);
