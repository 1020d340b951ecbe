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

} // namespace tarnwick::test
