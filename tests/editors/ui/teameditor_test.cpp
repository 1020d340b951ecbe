/*
 * Tests the team and player editor window through its widgets, from its first display to adding,
 * moving and deleting. Each test writes its teams into a fresh world before it opens the editor,
 * then compares whole lists of item texts, so that a wrong order fails as well as a wrong entry.
 * The player list and its two hidden companions for skill and position must stay in step row by
 * row. Messages and questions are recorded by the world, and questions are answered so that the
 * action goes ahead.
 */
#include "editors/logic/editorworld.h"
#include "editors/ui/teameditor.h"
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
using test::squadOf;

// Collects the texts in index order, so one comparison covers count, content and order. An empty
// box gives an empty list.
QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The same for a list widget. item(i) is never null here because i stays below count(), and hidden
// lists can be read just as well as shown ones.
QStringList itemsOf(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

TEST(TeamEditorWindow, LoadsWithItsCaptionsLimitsAndFirstTeam)
{
    EditorWorld world;
    // Lions is added first but expected second below, which shows that the team box is sorted by
    // name. The different squad sizes, 12 and 3, also tell which team was loaded.
    world.addTeam("Lions", squadOf("L", 12));
    world.addTeam("Bears", squadOf("B", 3));
    TeamEditor w(world.services);
    EXPECT_EQ(w.windowTitle(), "Tarnwick Team/Player Editor");
    EXPECT_EQ(itemsOf(w.teamBox), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.teamBox->currentIndex(), 0);
    EXPECT_EQ(w.teamSkillValue->text(), "60");
    EXPECT_EQ(w.playerCountValue->text(), "3");
    // squadOf numbers the names from 1 and the skills from 50, so the third Bear is B3 with skill
    // 52. Row i of all three lists describes the same player.
    EXPECT_EQ(itemsOf(w.playerList), (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(itemsOf(w.playerSkillList), (QStringList{"50", "51", "52"}));
    EXPECT_EQ(itemsOf(w.playerPositionList), (QStringList{"GK", "DFL", "DFC"}));
    // The window is not shown yet, so only isHidden() can tell a deliberately hidden list from one
    // that merely waits for its parent.
    EXPECT_TRUE(w.playerSkillList->isHidden());
    EXPECT_TRUE(w.playerPositionList->isHidden());
    EXPECT_EQ(w.playerList->currentRow(), 0);
    // The labels show the skill and position of the selected player, here row 0, out of the hidden
    // lists.
    EXPECT_EQ(w.playerSkillValue->text(), "50");
    EXPECT_EQ(w.positionValue->text(), "GK");
    EXPECT_EQ(itemsOf(w.fieldPositionBox), (QStringList{"FD", "MF", "DF", "GK"}));
    EXPECT_EQ(itemsOf(w.sideBox), (QStringList{"L", "R", "C"}));
    // The first entry of each box is its default, and adding a player returns both boxes to it.
    EXPECT_EQ(w.fieldPositionBox->currentText(), "FD");
    EXPECT_EQ(w.sideBox->currentText(), "L");
    EXPECT_EQ(w.newTeamNameEdit->maxLength(), 16);
    // Two characters keep a typed skill at 99 or below.
    EXPECT_EQ(w.newTeamSkillEdit->maxLength(), 2);
    EXPECT_EQ(w.newPlayerNameEdit->maxLength(), 25);
    EXPECT_EQ(w.newPlayerSkillEdit->maxLength(), 2);
    EXPECT_EQ(w.deleteTeamButton->text(), "&Delete Team");
    EXPECT_EQ(w.addTeamButton->text(), "Add &Team");
    EXPECT_EQ(w.addPlayerButton->text(), "&Add Player");
    EXPECT_EQ(w.deletePlayerButton->text(), "Delete &Player");
    EXPECT_EQ(w.exitButton->text(), "E&xit Tarnwick Team/Player Editor");
    // Only the first 40 characters are compared, so the rest of the warning can be reworded
    // without breaking this test.
    EXPECT_EQ(w.warningLabel->text().left(40), "Before deleting any team from the existi");
    // Merely opening the editor must not raise a message.
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(TeamEditorWindow, KeyboardAndScreenReader)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    TeamEditor w(world.services);
    // Each pair is a caption and the input that its accelerator should focus. A caption without a
    // buddy fails here, because buddy() is then null.
    test::expectBuddies({{w.teamNameLabel, w.teamBox},
                         {w.newTeamNameLabel, w.newTeamNameEdit},
                         {w.newTeamSkillLabel, w.newTeamSkillEdit},
                         {w.removePlayersHeading, w.playerList},
                         {w.newPlayerNameLabel, w.newPlayerNameEdit},
                         {w.newPlayerSkillLabel, w.newPlayerSkillEdit},
                         {w.fieldPositionLabel, w.fieldPositionBox},
                         {w.sideLabel, w.sideBox}});
    // Value labels read as their caption and the value shown.
    EXPECT_EQ(test::spokenName(w.teamSkillValue), "60");
    EXPECT_EQ(test::spokenLabel(w.teamSkillValue), "Team Skill:");
    EXPECT_EQ(test::spokenName(w.playerCountValue), "3");
    EXPECT_EQ(test::spokenLabel(w.playerCountValue), "No. of Players:");
    EXPECT_EQ(test::spokenName(w.playerSkillValue), "50");
    EXPECT_EQ(test::spokenLabel(w.playerSkillValue), "Player Skill:");
    EXPECT_EQ(test::spokenName(w.positionValue), "GK");
    EXPECT_EQ(test::spokenLabel(w.positionValue), "Position:");
    // The accessible name is checked because it is what a screen reader announces for these two
    // buttons.
    EXPECT_EQ(w.moveUpButton->accessibleName(), "Move Up");
    EXPECT_EQ(w.moveDownButton->accessibleName(), "Move Down");

    // Tab order follows the rows: the remove groups, then the add groups, then Exit.
    test::expectTabOrder({w.teamBox, w.deleteTeamButton, w.playerList, w.moveUpButton,
                          w.moveDownButton, w.deletePlayerButton, w.newTeamNameEdit,
                          w.newTeamSkillEdit, w.addTeamButton, w.newPlayerNameEdit,
                          w.newPlayerSkillEdit, w.fieldPositionBox, w.sideBox, w.addPlayerButton,
                          w.exitButton});
    // Left to the end because it shows the window and then closes it.
    EXPECT_TRUE(test::closesOnEscape(w));
}

// Enter presses the focused button; Enter in a box presses none, Delete Team least of all.
TEST(TeamEditorWindow, EnterPressesTheFocusedButtonOnly)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 3));
    TeamEditor w(world.services);
    // Lions is already taken, so pressing Add Team gives a message and changes no team.
    w.newTeamNameEdit->setText("Lions");
    w.newTeamSkillEdit->setText("50");
    ASSERT_TRUE(test::focusOn(w.addTeamButton));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.onlyMessage(), "Lions already exists");

    // The new team boxes still hold Lions and 50. A stray press of Add Team would therefore repeat
    // the message, and a stray delete would ask its question; either would raise the count above
    // one.
    for (QWidget* box : std::initializer_list<QWidget*>{
             w.newTeamNameEdit, w.newTeamSkillEdit, w.newPlayerNameEdit, w.newPlayerSkillEdit,
             w.teamBox, w.playerList, w.fieldPositionBox}) {
        // The keys only reach the box if it has the focus, so the test stops here when focusing
        // fails.
        ASSERT_TRUE(test::focusOn(box));
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    // Still only the message from the button press above.
    EXPECT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_EQ(itemsOf(w.teamBox), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.playerList->count(), 3);
    // No button looks as if Enter would press it.
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
}

TEST(TeamEditorWindow, AddTeamEmptiesTheBoxesOnlyWhenItAdds)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 3));
    TeamEditor w(world.services);
    w.newTeamNameEdit->setText("Lions");
    w.newTeamSkillEdit->setText("50");
    w.addTeamButton->click();
    // A refused team leaves both boxes filled, so the name can be corrected without typing the
    // skill again. The second attempt relies on this: it changes only the name and uses the 50
    // that is still there.
    EXPECT_EQ(world.onlyMessage(), "Lions already exists");
    EXPECT_EQ(w.newTeamNameEdit->text(), "Lions");
    EXPECT_EQ(w.newTeamSkillEdit->text(), "50");

    w.newTeamNameEdit->setText("Wolves");
    w.addTeamButton->click();
    EXPECT_EQ(w.newTeamNameEdit->text(), "");
    EXPECT_EQ(w.newTeamSkillEdit->text(), "");
    EXPECT_EQ(itemsOf(w.teamBox), (QStringList{"Bears", "Lions", "Wolves"}));
    // The new team is selected at once. Wolves sorts after Bears and Lions, so its index is 2.
    EXPECT_EQ(w.teamBox->currentIndex(), 2);
    EXPECT_EQ(w.teamSkillValue->text(), "50");
    EXPECT_EQ(w.playerCountValue->text(), "0");
    // A new team has no players, so all three lists must be emptied; rows left over from Bears
    // would belong to nobody.
    EXPECT_EQ(w.playerList->count(), 0);
    EXPECT_EQ(w.playerSkillList->count(), 0);
    EXPECT_EQ(w.playerPositionList->count(), 0);
}

TEST(TeamEditorWindow, APastedSkillWithItsLineEndIsRefused)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 3));
    // Bears is the selected team, so a wrongly accepted player would end up in this file.
    const QByteArray before = world.bytes(world.team("Bears"));
    TeamEditor w(world.services);
    // One digit and a line end make two characters, just within the limit of the skill boxes. With
    // two digits the line end would be cut off and the test would prove nothing.
    QApplication::clipboard()->setText("7\n");
    w.newTeamNameEdit->setText("Wolves");
    w.newTeamSkillEdit->paste();
    w.newPlayerNameEdit->setText("Ann");
    w.newPlayerSkillEdit->paste();
    // Confirms that the line end survived the paste in both boxes before the buttons are tried.
    ASSERT_EQ(w.newTeamSkillEdit->text(), "7\n");
    ASSERT_EQ(w.newPlayerSkillEdit->text(), "7\n");
    w.addTeamButton->click();
    w.addPlayerButton->click();
    // A list of two equal texts: one refusal from Add Team and one from Add Player.
    EXPECT_EQ(world.dialogs.texts(), QStringList(2, "Please enter a numerical value for Skill."));
    EXPECT_EQ(itemsOf(w.teamBox), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.playerList->count(), 3);
    EXPECT_EQ(world.bytes(world.team("Bears")), before);
}

TEST(TeamEditorWindow, PlayerButtonsWorkOnTheChosenTeam)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 5));
    TeamEditor w(world.services);
    w.teamBox->setCurrentIndex(1);
    // Setting the index from code does not send activated, so the test sends it as a user's choice
    // would. The count of 5 below shows that the Lions squad was then loaded.
    emit w.teamBox->activated(1);
    EXPECT_EQ(w.playerCountValue->text(), "5");

    w.newPlayerNameEdit->setText("Ann");
    w.newPlayerSkillEdit->setText("70");
    w.fieldPositionBox->setCurrentText("GK");
    // A side is chosen although the player is a goalkeeper. The position below reads GK, not GKR,
    // so the side is ignored for keepers; an outfield player gets both parts, as in MF and R
    // giving MFR.
    w.sideBox->setCurrentText("R");
    w.addPlayerButton->click();
    EXPECT_EQ(itemsOf(w.playerList).last(), "Ann");
    // Ann is appended behind five Lions, so she is at row 5 and selected.
    EXPECT_EQ(w.playerList->currentRow(), 5);
    EXPECT_EQ(w.playerSkillValue->text(), "70");
    EXPECT_EQ(w.positionValue->text(), "GK");
    EXPECT_EQ(w.playerCountValue->text(), "6");
    EXPECT_EQ(w.newPlayerNameEdit->text(), "");
    // After a successful add the boxes return from GK and R to their first entries, FD and L.
    EXPECT_EQ(w.fieldPositionBox->currentText(), "FD");
    EXPECT_EQ(w.sideBox->currentText(), "L");

    w.playerList->setCurrentRow(3);
    // L4 moves from row 3 to row 2 and changes places with L3. Its position MFR must move along in
    // the hidden list, or the label would show L3's DFC for it.
    w.moveUpButton->click();
    EXPECT_EQ(itemsOf(w.playerList), (QStringList{"L1", "L2", "L4", "L3", "L5", "Ann"}));
    EXPECT_EQ(itemsOf(w.playerPositionList), (QStringList{"GK", "DFL", "MFR", "DFC", "FDC", "GK"}));
    // The selection follows the moved player, so the delete below removes L4 and not L3.
    EXPECT_EQ(w.playerList->currentRow(), 2);
    EXPECT_EQ(w.positionValue->text(), "MFR");

    w.deletePlayerButton->click();
    EXPECT_EQ(itemsOf(w.playerList), (QStringList{"L1", "L2", "L3", "L5", "Ann"}));
    // Deleting sends the selection back to the top rather than to the neighbouring row.
    EXPECT_EQ(w.playerList->currentRow(), 0);
    EXPECT_EQ(w.playerCountValue->text(), "5");
    // Moving a player asks nothing, so only the add and the delete appear.
    EXPECT_EQ(world.dialogs.texts(), (QStringList{"Are you sure you want to add Ann?",
                                                  "Are you sure you want to delete L4?"}));
    // Every squad list tints its players by position, as the team selection window does.
    EXPECT_NE(w.playerList->item(0)->foreground().color(),
              w.playerList->item(1)->foreground().color());
}

} // namespace
} // namespace tarnwick
