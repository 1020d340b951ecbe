#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace tarnwick::test {

// Each caption names its input for a screen reader and reaches it by its accelerator.
inline void expectBuddies(const QList<std::pair<QLabel*, QWidget*>>& pairs)
{
    for (const auto& [label, input] : pairs)
        EXPECT_EQ(label->buddy(), input) << label->text().toStdString();
}

// Tab goes through the widgets in this order, skipping only what cannot take the focus.
inline void expectTabOrder(const QList<QWidget*>& order)
{
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || next->isHidden())
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << "after widget " << i;
    }
}

inline bool closesOnEscape(QWidget& window)
{
    window.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    return !window.isVisible();
}

} // namespace tarnwick::test
