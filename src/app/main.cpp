#include "app/opening.h"
#include "look/programlook.h"
#include "platform/programinfo.h"
#include "platform/qt/qtclock.h"
#include "platform/qt/qtdialogs.h"
#include "platform/qt/qtsound.h"
#include "platform/random.h"
#include "platform/services.h"

#include <QApplication>
#include <QDateTime>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The pictures live in the UI library, a static library: its resources need an explicit start.
    Q_INIT_RESOURCE(assets);
    QApplication::setApplicationName(tarnwick::ProgramInfo::title());
    tarnwick::applyProgramLook();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));

    tarnwick::QtDialogs dialogs;
    tarnwick::QtSound sound;
    tarnwick::QtClock clock;
    tarnwick::ClockRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
                                 [&clock] { return clock.secondsSinceMidnight(); });
    tarnwick::Services services{QApplication::applicationDirPath(), dialogs, sound, clock, random};

    tarnwick::Opening opening(services);
    opening.show();
    return app.exec();
}
