/*
 * Function-local statics: each stream is built on first use, then shared.
 */
#include "cli/SaidaPadrao.h"

QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erro()
{
    static QTextStream s(stderr);
    return s;
}
