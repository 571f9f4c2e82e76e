#pragma once
// The standard output and standard error of the command line, one stream each for the whole
// program, so what the commands print keeps its order.
#include <QTextStream>

QTextStream &saida();
QTextStream &erro();
