/*
 * Tests the stadium editor window through its real widgets: what it shows on opening, how it
 * answers the keyboard, and what its add and remove buttons do. Each test first builds a world
 * with two teams and two stadiums on disk, then opens the editor on that world's services. Results
 * are read back from three places: the widgets, the messages the world records, and the stadium
 * file itself.
 */
#include "editors/logic/editorworld.h"
#include "editors/ui/stadeditor.h"
#include "fakes/accessible.h"
#include "fakes/keys.h"
#include "keyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::EditorWorld;

// Supplies the data that the row and index numbers in these tests depend on. Stadiums keep their
// file order, so Oak Park is row 0 and Mill Lane row 1. The home team box puts Neutral first and
// then the teams by name, so Bears is 1 and Lions is 2.
struct StadiumWindowWorld : EditorWorld {
    StadiumWindowWorld()
    {
        // Lions goes in before Bears on purpose for the checks: the box can only show Bears first
        // if the editor sorts.
        addTeam("Lions");
        addTeam("Bears");
        StadiumList{{{"Neutral", "Oak Park", "Tarnwick", "12000"},
                     {"Lions", "Mill Lane", "Brackley", "800"}}}
            .write(stadiums());
    }
};

TEST(StadEditorWindow, LoadsWithItsCaptionsLimitsAndStadiums)
{
    StadiumWindowWorld world;
    StadEditor w(world.services);
    EXPECT_EQ(w.windowTitle(), "Tarnwick Stadium Editor");
    // An assertion rather than an expectation, because item(1) would be null in a shorter list and
    // the lines below dereference it.
    ASSERT_EQ(w.stadiumList->count(), 2);
    EXPECT_EQ(w.stadiumList->item(1)->text(), "Mill Lane");
    EXPECT_EQ(w.capacityList->item(1)->text(), "800");
    EXPECT_EQ(w.homeTeamList->item(1)->text(), "Lions");
    EXPECT_EQ(w.cityList->item(1)->text(), "Brackley");
    // These lists hold the other columns of each stadium, row for row with stadiumList. The window
    // has not been shown yet, so isVisible() would be false for everything; isHidden() is true
    // only for widgets that were hidden explicitly.
    for (QListWidget* hidden : {w.capacityList, w.homeTeamList, w.cityList})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(w.stadiumList->currentRow(), 0);
    EXPECT_EQ(w.stadiumCountValue->text(), "2");
    EXPECT_EQ(test::spokenName(w.stadiumCountValue), "2");
    EXPECT_EQ(test::spokenLabel(w.stadiumCountValue), "Total number of stadiums:");
    // Neutral plus the two teams.
    ASSERT_EQ(w.homeTeamBox->count(), 3);
    EXPECT_EQ(w.homeTeamBox->itemText(0), "Neutral");
    EXPECT_EQ(w.homeTeamBox->itemText(1), "Bears");
    EXPECT_EQ(w.homeTeamBox->currentIndex(), 0);
    EXPECT_EQ(w.nameEdit->maxLength(), 25);
    EXPECT_EQ(w.cityEdit->maxLength(), 10);
    EXPECT_EQ(w.capacityEdit->maxLength(), 5);
    // The label array has capacity at 0 and home team at 1, the reverse of the order in which Tab
    // reaches their inputs.
    EXPECT_EQ(w.capacityAndHomeToLabels[0]->text(), "Ca&pacity:");
    EXPECT_EQ(w.capacityAndHomeToLabels[1]->text(), "&Home To:");
    EXPECT_EQ(w.removeInstructionLabel->text(),
              "To Remove an existing stadium, select the stadium from the list "
              "and click on Remove Stadium button. ");
    EXPECT_EQ(w.removeStadiumButton->text(), "&Remove Stadium");
    EXPECT_EQ(w.addStadiumButton->text(), "&Add Stadium");
    EXPECT_EQ(w.exitButton->text(), "E&xit Tarnwick Stadium Editor");
    test::expectBuddies({{w.removeStadiumsHeading, w.stadiumList},
                         {w.nameLabel, w.nameEdit},
                         {w.cityLabel, w.cityEdit},
                         {w.capacityAndHomeToLabels[1], w.homeTeamBox},
                         {w.capacityAndHomeToLabels[0], w.capacityEdit}});
    test::expectTabOrder({w.stadiumList, w.removeStadiumButton, w.nameEdit, w.cityEdit,
                          w.homeTeamBox, w.capacityEdit, w.addStadiumButton, w.exitButton});

    // The sixth character does not go in.
    w.capacityEdit->setText("999999");
    EXPECT_EQ(w.capacityEdit->text(), "99999");

    // This comes last because it shows the window and leaves it closed.
    EXPECT_TRUE(test::closesOnEscape(w));
}

// Enter presses the focused button; Enter in a box presses none, Remove Stadium least of all.
TEST(StadEditorWindow, EnterPressesTheFocusedButtonOnly)
{
    StadiumWindowWorld world;
    StadEditor w(world.services);
    for (QWidget* box : std::initializer_list<QWidget*>{w.stadiumList, w.nameEdit, w.cityEdit,
                                                        w.homeTeamBox, w.capacityEdit}) {
        // Key presses go to the focused widget, so without focus the loop would pass while testing
        // nothing.
        ASSERT_TRUE(test::focusOn(box));
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    // A pressed Add or Remove would have left a message here, so an empty record shows that
    // neither button reacted.
    EXPECT_TRUE(world.dialogs.messages.empty());
    EXPECT_EQ(w.stadiumList->count(), 2);

    w.nameEdit->setText("Elm Road");
    w.cityEdit->setText("Elmley");
    // A bad capacity makes the press visible through its message without adding a stadium.
    w.capacityEdit->setText("abc");
    ASSERT_TRUE(test::focusOn(w.addStadiumButton));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
}

TEST(StadEditorWindow, AddAndRemoveThroughTheButtons)
{
    StadiumWindowWorld world;
    StadEditor w(world.services);
    w.nameEdit->setText("Elm Road");
    w.cityEdit->setText("Elmley");
    w.homeTeamBox->setCurrentIndex(2);
    w.capacityEdit->setText("abc");
    w.addStadiumButton->click();
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
    // A refused add keeps the entries, so below only the capacity has to be corrected before the
    // second click.
    EXPECT_EQ(w.nameEdit->text(), "Elm Road");
    EXPECT_EQ(w.homeTeamBox->currentIndex(), 2);

    // The largest number that fits in the five characters of the box.
    w.capacityEdit->setText("99999");
    w.addStadiumButton->click();
    EXPECT_EQ(w.stadiumList->count(), 3);
    // The new stadium is appended and selected: two rows before, so it lands on row 2. The boxes
    // then go back to empty and Neutral, ready for the next entry.
    EXPECT_EQ(w.stadiumList->currentRow(), 2);
    EXPECT_EQ(w.homeTeamList->item(2)->text(), "Lions");
    EXPECT_EQ(w.stadiumCountValue->text(), "3");
    EXPECT_EQ(w.nameEdit->text(), "");
    EXPECT_EQ(w.cityEdit->text(), "");
    EXPECT_EQ(w.capacityEdit->text(), "");
    EXPECT_EQ(w.homeTeamBox->currentIndex(), 0);

    w.stadiumList->setCurrentRow(1);
    w.removeStadiumButton->click();
    // Earlier messages stay in the record, so the newest one is taken from the end.
    EXPECT_EQ(world.dialogs.texts().last(), "Are you sure you want to remove Mill Lane?");
    EXPECT_EQ(w.stadiumList->count(), 2);
    // Elm Road moves up from row 2 to row 1 once Mill Lane is gone, and the selection returns to
    // the top.
    EXPECT_EQ(w.stadiumList->item(1)->text(), "Elm Road");
    EXPECT_EQ(w.stadiumList->currentRow(), 0);
    EXPECT_EQ(w.stadiumCountValue->text(), "2");
    // Reads the file again, since the widgets alone would not show that the changes were saved:
    // two stadiums, plus one, minus one.
    EXPECT_EQ(StadiumList::read(world.stadiums()).stadiums.size(), 2);
}

TEST(StadEditorWindow, APastedCapacityWithItsLineEndIsRefused)
{
    StadiumWindowWorld world;
    // Taken before the editor opens, so that a change made while loading would show as well.
    const QByteArray before = world.bytes(world.stadiums());
    StadEditor w(world.services);
    w.nameEdit->setText("Elm Road");
    w.cityEdit->setText("Elmley");
    QApplication::clipboard()->setText("500\n");
    w.capacityEdit->setFocus();
    w.capacityEdit->paste();
    // "500\n" is four characters and fits the limit of five, so the line end really reaches the
    // box. If it were dropped on the way, the refusal below would not be tested. A plain
    // QString::toInt would ignore the trailing line end and accept 500.
    ASSERT_EQ(w.capacityEdit->text(), "500\n");
    w.addStadiumButton->click();
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
    EXPECT_EQ(w.stadiumList->count(), 2);
    EXPECT_EQ(world.bytes(world.stadiums()), before);
}

} // namespace
} // namespace tarnwick
