#include "platform/qt/qtclock.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

namespace tarnwick {

double QtClock::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtClock::wait(double seconds)
{
    if (seconds <= 0)
        return;
    // A timer on a monotonic clock: midnight during the wait does not change its length.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

} // namespace tarnwick
