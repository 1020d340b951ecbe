#pragma once

#include <QString>

namespace tarnwick {

class Dialogs;

// Runs the program on its folder until its last window closes and returns the exit code. A copy
// started on a folder that another running copy holds says so through `dialogs` and returns at
// once, before any window could read, recover or write a file there. Needs a QApplication.
int runProgram(const QString& programFolder, Dialogs& dialogs);

} // namespace tarnwick
