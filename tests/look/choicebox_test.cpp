#include "look/choicebox.h"

#include "fakes/keys.h"

#include <QAccessible>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class ChoiceBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = new ChoiceBox(&window);
        box->addItems({"Ashford Rovers", "Tomas Haddad", "Caldmoor Town"});
        ASSERT_TRUE(test::focusOn(box));
    }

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

// A screen reader speaks a text inserted over its selection: the box tells its new choice as
// inserted text (seen with a real screen reader; the offscreen platform passes no events on), and
// it must stand selected for that to be spoken.
TEST_F(ChoiceBoxTest, ArrowKeysOnAClosedBoxLeaveTheWholeNewChoiceSelected)
{
    for (const auto& c : arrowCases) {
        box->setCurrentIndex(c.startIndex);
        test::typeKey(c.key);
        EXPECT_EQ(selectedText(), c.choice);
    }
}

} // namespace
} // namespace tarnwick
