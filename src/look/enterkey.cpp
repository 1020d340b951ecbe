#include "look/enterkey.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace tarnwick {

namespace {

bool isEnter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// A focused button takes Enter itself (it is an auto-default button of a dialog); an Enter that
// reaches the dialog was left by some other control and must not press a default button.
class EnterFilter : public QObject {
public:
    explicit EnterFilter(QDialog* dialog) : QObject(dialog), m_dialog(dialog)
    {
        connect(qApp, &QApplication::focusChanged, this, &EnterFilter::onFocusChanged);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && event->type() == QEvent::KeyPress &&
            isEnter(static_cast<QKeyEvent*>(event)))
            return true;
        return false;
    }

private:
    // The dialog marks the button that last had the focus as its default; once the focus is
    // on another kind of control no button takes Enter, so none may look as if it would.
    void onFocusChanged(QWidget*, QWidget* now)
    {
        if (!now || now->window() != m_dialog || qobject_cast<QPushButton*>(now))
            return;
        for (QPushButton* button : m_dialog->findChildren<QPushButton*>())
            if (button->window() == m_dialog)
                button->setDefault(false);
    }

    QDialog* m_dialog;
};

} // namespace

void pressOnlyFocusedButtonOnEnter(QDialog* dialog)
{
    dialog->installEventFilter(new EnterFilter(dialog));
}

} // namespace tarnwick
