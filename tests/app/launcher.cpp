// The program's own start on the folder given as its argument, with every message box written to
// the standard output and answered at once instead of shown: a test starts it as a second copy,
// reads what it said and sees it end.
#include "app/startup.h"
#include "platform/dialogs.h"

#include <QApplication>

#include <cstdio>

namespace {

class PrintedDialogs : public tarnwick::Dialogs {
public:
    tarnwick::Answer message(const QString& text, tarnwick::MessageStyle style) override
    {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
        return style == tarnwick::MessageStyle::YesNo ? tarnwick::Answer::No : tarnwick::Answer::Ok;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    PrintedDialogs dialogs;
    return tarnwick::runProgram(QString::fromLocal8Bit(argv[1]), dialogs);
}
