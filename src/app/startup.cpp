#include "app/startup.h"

#include "app/opening.h"
#include "look/programlook.h"
#include "platform/dialogs.h"
#include "platform/programinfo.h"
#include "platform/programlock.h"
#include "platform/qt/qtclock.h"
#include "platform/qt/qtsound.h"
#include "platform/random.h"
#include "platform/services.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>

// The pictures live in the UI library, a static library: its resources need an explicit start,
// from outside any namespace.
static void startAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace tarnwick {

int runProgram(const QString& programFolder, Dialogs& dialogs)
{
    startAssets();
    QApplication::setApplicationName(ProgramInfo::title());
    applyProgramLook();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));

    // Before any window: opening a competition completes an interrupted result, which only the
    // copy holding the folder may do.
    const auto lock = lockProgramFolder(programFolder);
    if (const auto* refusal = std::get_if<LockRefusal>(&lock)) {
        dialogs.message(refusal->message, MessageStyle::Exclamation);
        return 1;
    }

    QtSound sound;
    QtClock clock;
    ClockRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()),
                       [&clock] { return clock.secondsSinceMidnight(); });
    Services services{programFolder, dialogs, sound, clock, random};

    Opening opening(services);
    opening.show();
    return QApplication::exec();
}

} // namespace tarnwick
