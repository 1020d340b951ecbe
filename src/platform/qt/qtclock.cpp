#include "platform/qt/qtclock.h"

#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <utility>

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
    m_waits.append(&loop);
    loop.exec();
    m_waits.removeAll(&loop);
}

void QtClock::interrupt()
{
    for (const QPointer<QEventLoop>& loop : std::as_const(m_waits)) {
        if (loop)
            loop->quit();
    }
}

} // namespace tarnwick
