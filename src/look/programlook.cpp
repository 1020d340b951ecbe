/*
 * Installs a new ProgramStyle on the application, which takes ownership of it.
 */
#include "look/programlook.h"

#include "look/programstyle.h"

#include <QApplication>

namespace tarnwick {

void applyProgramLook()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace tarnwick
