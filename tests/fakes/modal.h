#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarnwick::test {

// Runs `act` on the next modal window to show (for instance to check and close it). It polls
// instead of trusting one zero timer, which may fire before the window has gone modal.
inline void onNextModal(std::function<void(QWidget*)> act)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    int polls = 0;
    QObject::connect(timer, &QTimer::timeout, [timer, before, act, polls]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            timer->deleteLater();
            timer->stop();
            act(w);
        } else if (++polls > 2000) {
            // Ten seconds without a modal window: give up rather than hang the test.
            timer->deleteLater();
            timer->stop();
            act(nullptr);
        }
    });
    timer->start(5);
}

// Runs `act` once on each modal window that comes up while it lives, as a user would meet it.
class EachModal {
public:
    explicit EachModal(std::function<void(QWidget*)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(2);
    }

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->property("metByTest").toBool())
            return;
        w->setProperty("metByTest", true);
        m_act(w);
    }

    std::function<void(QWidget*)> m_act;
    QTimer m_timer;
};

} // namespace tarnwick::test
