#include "look/choicebox.h"

#include "fakes/keys.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A text change a ChoiceBox tells the accessibility layer about.
struct TextEvent {
    QAccessible::Event type;
    int position;
    QString text;
};

// What the boxes tell the accessibility layer, recorded instead of passed on to the platform.
QList<TextEvent> recorded;
void record(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::TextInserted) {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        recorded.append({event->type(), inserted->changePosition(), inserted->textInserted()});
    } else if (event->type() == QAccessible::TextRemoved ||
               event->type() == QAccessible::TextUpdated) {
        recorded.append({event->type(), -1, {}});
    }
}

class ChoiceBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QAccessible::installUpdateHandler(record);
        box = new ChoiceBox(&window);
        box->addItems({"Ashford Rovers", "Tomas Haddad", "Caldmoor Town"});
        ASSERT_TRUE(test::focusOn(box));
        recorded.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // The selected part of the box's text, as a screen reader reads it.
    QString selectedText() const
    {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        if (text->selectionCount() != 1)
            return {};
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        return text->text(start, end);
    }

    QWidget window;
    ChoiceBox* box = nullptr;
};

const struct {
    Qt::Key key;
    int startIndex;
    QString choice;
} arrowCases[] = {
    {Qt::Key_Down, 0, "Tomas Haddad"},
    {Qt::Key_Down, 1, "Caldmoor Town"},
    {Qt::Key_Up, 2, "Tomas Haddad"},
};

// A screen reader speaks a text inserted over its selection.
TEST_F(ChoiceBoxTest, ArrowKeysOnAClosedBoxLeaveTheWholeNewChoiceSelected)
{
    for (const auto& c : arrowCases) {
        box->setCurrentIndex(c.startIndex);
        test::typeKey(c.key);
        EXPECT_EQ(selectedText(), c.choice);
    }
}

// Qt passes events on only while an assistive technology listens, which the offscreen platform
// never does; on a desktop with the accessibility bus these run.
TEST_F(ChoiceBoxTest, ArrowKeysOnAClosedBoxInsertTheNewChoiceAndRemoveNothing)
{
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no assistive technology listens on this platform";
    for (const auto& c : arrowCases) {
        box->setCurrentIndex(c.startIndex);
        recorded.clear();
        test::typeKey(c.key);
        // A removal before the insertion would be spoken as "selection deleted".
        ASSERT_EQ(recorded.size(), 1) << c.choice.toStdString();
        EXPECT_EQ(recorded[0].type, QAccessible::TextInserted);
        EXPECT_EQ(recorded[0].position, 0);
        EXPECT_EQ(recorded[0].text, c.choice);
    }
}

// The open list speaks the item it moves to, and the choice taken from it is spoken as the box
// takes the focus back.
TEST_F(ChoiceBoxTest, AChoiceTakenFromTheOpenListInsertsNoText)
{
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no assistive technology listens on this platform";
    box->showPopup();
    ASSERT_TRUE(box->view()->isVisible());
    recorded.clear();
    box->setCurrentIndex(1);
    EXPECT_TRUE(recorded.isEmpty());
    box->hidePopup();
}

} // namespace
} // namespace tarnwick
