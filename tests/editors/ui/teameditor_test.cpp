#include "editors/logic/editorworld.h"
#include "editors/ui/teameditor.h"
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

QStringList itemsOf(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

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
    world.addTeam("Lions", squadOf("L", 12));
    world.addTeam("Bears", squadOf("B", 3));
    TeamEditor w(world.services);
    EXPECT_EQ(w.windowTitle(), "Tarnwick Team/Player Editor");
    EXPECT_EQ(itemsOf(w.Combo3), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.Combo3->currentIndex(), 0);
    EXPECT_EQ(w.Label13->text(), "60");
    EXPECT_EQ(w.Label14->text(), "3");
    EXPECT_EQ(itemsOf(w.List1), (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(itemsOf(w.List2), (QStringList{"50", "51", "52"}));
    EXPECT_EQ(itemsOf(w.List3), (QStringList{"GK", "DFL", "DFC"}));
    EXPECT_TRUE(w.List2->isHidden());
    EXPECT_TRUE(w.List3->isHidden());
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_EQ(w.Label4->text(), "50");
    EXPECT_EQ(w.Label5->text(), "GK");
    EXPECT_EQ(itemsOf(w.Combo1), (QStringList{"FD", "MF", "DF", "GK"}));
    EXPECT_EQ(itemsOf(w.Combo2), (QStringList{"L", "R", "C"}));
    EXPECT_EQ(w.Combo1->currentText(), "FD");
    EXPECT_EQ(w.Combo2->currentText(), "L");
    EXPECT_EQ(w.Text1->maxLength(), 16);
    EXPECT_EQ(w.Text5->maxLength(), 2);
    EXPECT_EQ(w.Text2->maxLength(), 25);
    EXPECT_EQ(w.Text4->maxLength(), 2);
    EXPECT_EQ(w.Command5->text(), "&Delete Team");
    EXPECT_EQ(w.Command7->text(), "Add &Team");
    EXPECT_EQ(w.Command8->text(), "&Add Player");
    EXPECT_EQ(w.Command6->text(), "Delete &Player");
    EXPECT_EQ(w.Command4->text(), "E&xit Tarnwick Team/Player Editor");
    EXPECT_EQ(w.Label23->text().left(40), "Before deleting any team from the existi");
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(TeamEditorWindow, KeyboardAndScreenReader)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    TeamEditor w(world.services);
    test::expectBuddies({{w.Label2, w.Combo3},
                         {w.Label16, w.Text1},
                         {w.Label20, w.Text5},
                         {w.Label17, w.List1},
                         {w.Label6, w.Text2},
                         {w.Label8, w.Text4},
                         {w.Label9, w.Combo1},
                         {w.Label10, w.Combo2}});
    // Value labels read as their caption and the value shown.
    EXPECT_EQ(w.Label13->accessibleName(), "Team Skill: 60");
    EXPECT_EQ(w.Label14->accessibleName(), "No. of Players: 3");
    EXPECT_EQ(w.Label4->accessibleName(), "Player Skill: 50");
    EXPECT_EQ(w.Label5->accessibleName(), "Position: GK");
    EXPECT_EQ(w.Command1->accessibleName(), "Move Up");
    EXPECT_EQ(w.Command2->accessibleName(), "Move Down");

    // Tab order follows the rows: the remove groups, then the add groups, then Exit.
    test::expectTabOrder({w.Combo3, w.Command5, w.List1, w.Command1, w.Command2, w.Command6,
                          w.Text1, w.Text5, w.Command7, w.Text2, w.Text4, w.Combo1, w.Combo2,
                          w.Command8, w.Command4});
    EXPECT_TRUE(test::closesOnEscape(w));
}

// Enter presses the focused button; Enter in a box presses none, Delete Team least of all.
TEST(TeamEditorWindow, EnterPressesTheFocusedButtonOnly)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 3));
    TeamEditor w(world.services);
    w.Text1->setText("Lions");
    w.Text5->setText("50");
    ASSERT_TRUE(test::focusOn(w.Command7));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.onlyMessage(), "Lions already exists");

    for (QWidget* box : std::initializer_list<QWidget*>{w.Text1, w.Text5, w.Text2, w.Text4,
                                                        w.Combo3, w.List1, w.Combo1}) {
        ASSERT_TRUE(test::focusOn(box));
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    EXPECT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_EQ(itemsOf(w.Combo3), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.List1->count(), 3);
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
    w.Text1->setText("Lions");
    w.Text5->setText("50");
    w.Command7->click();
    EXPECT_EQ(world.onlyMessage(), "Lions already exists");
    EXPECT_EQ(w.Text1->text(), "Lions");
    EXPECT_EQ(w.Text5->text(), "50");

    w.Text1->setText("Wolves");
    w.Command7->click();
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text5->text(), "");
    EXPECT_EQ(itemsOf(w.Combo3), (QStringList{"Bears", "Lions", "Wolves"}));
    EXPECT_EQ(w.Combo3->currentIndex(), 2);
    EXPECT_EQ(w.Label13->text(), "50");
    EXPECT_EQ(w.Label14->text(), "0");
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.List2->count(), 0);
    EXPECT_EQ(w.List3->count(), 0);
}

TEST(TeamEditorWindow, APastedSkillWithItsLineEndIsRefused)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 3));
    const QByteArray before = world.bytes(world.team("Bears"));
    TeamEditor w(world.services);
    QApplication::clipboard()->setText("7\n");
    w.Text1->setText("Wolves");
    w.Text5->paste();
    w.Text2->setText("Ann");
    w.Text4->paste();
    ASSERT_EQ(w.Text5->text(), "7\n");
    ASSERT_EQ(w.Text4->text(), "7\n");
    w.Command7->click();
    w.Command8->click();
    EXPECT_EQ(world.dialogs.texts(), QStringList(2, "Please enter a numerical value for Skill."));
    EXPECT_EQ(itemsOf(w.Combo3), (QStringList{"Bears", "Lions"}));
    EXPECT_EQ(w.List1->count(), 3);
    EXPECT_EQ(world.bytes(world.team("Bears")), before);
}

TEST(TeamEditorWindow, PlayerButtonsWorkOnTheChosenTeam)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 3));
    world.addTeam("Lions", squadOf("L", 5));
    TeamEditor w(world.services);
    w.Combo3->setCurrentIndex(1);
    emit w.Combo3->activated(1);
    EXPECT_EQ(w.Label14->text(), "5");

    w.Text2->setText("Ann");
    w.Text4->setText("70");
    w.Combo1->setCurrentText("GK");
    w.Combo2->setCurrentText("R");
    w.Command8->click();
    EXPECT_EQ(itemsOf(w.List1).last(), "Ann");
    EXPECT_EQ(w.List1->currentRow(), 5);
    EXPECT_EQ(w.Label4->text(), "70");
    EXPECT_EQ(w.Label5->text(), "GK");
    EXPECT_EQ(w.Label14->text(), "6");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Combo1->currentText(), "FD");
    EXPECT_EQ(w.Combo2->currentText(), "L");

    w.List1->setCurrentRow(3);
    w.Command1->click();
    EXPECT_EQ(itemsOf(w.List1), (QStringList{"L1", "L2", "L4", "L3", "L5", "Ann"}));
    EXPECT_EQ(itemsOf(w.List3), (QStringList{"GK", "DFL", "MFR", "DFC", "FDC", "GK"}));
    EXPECT_EQ(w.List1->currentRow(), 2);
    EXPECT_EQ(w.Label5->text(), "MFR");

    w.Command6->click();
    EXPECT_EQ(itemsOf(w.List1), (QStringList{"L1", "L2", "L3", "L5", "Ann"}));
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_EQ(w.Label14->text(), "5");
    EXPECT_EQ(world.dialogs.texts(), (QStringList{"Are you sure you want to add Ann?",
                                                  "Are you sure you want to delete L4?"}));
    // Every squad list tints its players by position, as the team selection window does.
    EXPECT_NE(w.List1->item(0)->foreground().color(), w.List1->item(1)->foreground().color());
}

} // namespace
} // namespace tarnwick
