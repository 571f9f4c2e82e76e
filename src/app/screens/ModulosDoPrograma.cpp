// The wiring of the program's modules to the main window: one line per module.
#include "app/screens/RegistroModulos.h"

RegistroModulos modulosDoPrograma()
{
    RegistroModulos r;
    return r;
}
