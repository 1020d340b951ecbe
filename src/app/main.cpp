/*
 * Creates the Qt application and its dialogs, then returns runProgram's result as the exit code.
 */
#include "app/startup.h"
#include "platform/qt/qtdialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tarnwick::QtDialogs dialogs;
    return tarnwick::runProgram(QApplication::applicationDirPath(), dialogs);
}
