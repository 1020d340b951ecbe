#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tarnwick::test {

// Gives the widget the keyboard focus in its shown, active window, as tabbing to it would.
inline bool focusOn(QWidget* widget)
{
    QWidget* window = widget->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    widget->setFocus(Qt::TabFocusReason);
    return widget->hasFocus();
}

// A key typed into whatever has the keyboard focus.
inline void typeKey(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace tarnwick::test
