#include "look/choicebox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace tarnwick {

namespace {

// Qt's combo box interface, which is private to Qt, rebuilt on the public classes with the
// current choice as a read-only text.
class ChoiceBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceBoxAccessible(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // As Qt's own box on this platform: the name and the value are the choice, so a reader
        // without the label still hears it.
        if (t == QAccessible::Name || t == QAccessible::Value) {
            if (const QString choice = shown(); !choice.isEmpty())
                return choice;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    // The read-only text: the choice shown, all of it selected, with the caret at its start. A
    // screen reader speaks a text inserted over a selection, so a new choice is heard.
    QString text(int startOffset, int endOffset) const override
    {
        const QString choice = shown();
        if (endOffset < 0 || endOffset > choice.size())
            endOffset = static_cast<int>(choice.size());
        if (startOffset < 0 || startOffset >= endOffset)
            return {};
        return choice.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ChoiceBox* box() const { return static_cast<ChoiceBox*>(widget()); }
    QString shown() const
    {
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    }
};

QAccessibleInterface* choiceBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ChoiceBox::staticMetaObject.className()))
        return new ChoiceBoxAccessible(static_cast<ChoiceBox*>(object));
    return nullptr;
}

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent)
{
    // Qt asks its own factory first for a class it knows, so this one answers for ChoiceBox
    // alone.
    static const bool installed = [] {
        QAccessible::installFactory(choiceBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);

    // Qt tells only that the name changed, which a screen reader does not speak for a combo box;
    // the new choice as inserted text is. An open list speaks its own items, and an editable
    // box's line edit tells its own changes.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (isEditable() || view()->isVisible() || currentText().isEmpty())
            return;
        QAccessibleTextInsertEvent inserted(this, 0, currentText());
        QAccessible::updateAccessibility(&inserted);
    });
}

} // namespace tarnwick
