#include "editors/logic/editorworld.h"
#include "editors/ui/stadeditor.h"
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

struct StadiumWindowWorld : EditorWorld {
    StadiumWindowWorld()
    {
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
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text(), "Mill Lane");
    EXPECT_EQ(w.List2->item(1)->text(), "800");
    EXPECT_EQ(w.List3->item(1)->text(), "Lions");
    EXPECT_EQ(w.List4->item(1)->text(), "Brackley");
    for (QListWidget* hidden : {w.List2, w.List3, w.List4})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_EQ(w.Label8->text(), "2");
    EXPECT_EQ(w.Label8->accessibleName(), "Total number of stadiums: 2");
    ASSERT_EQ(w.Combo1->count(), 3);
    EXPECT_EQ(w.Combo1->itemText(0), "Neutral");
    EXPECT_EQ(w.Combo1->itemText(1), "Bears");
    EXPECT_EQ(w.Combo1->currentIndex(), 0);
    EXPECT_EQ(w.Text1->maxLength(), 25);
    EXPECT_EQ(w.Text2->maxLength(), 10);
    EXPECT_EQ(w.Text3->maxLength(), 5);
    EXPECT_EQ(w.Label4[0]->text(), "Ca&pacity:");
    EXPECT_EQ(w.Label4[1]->text(), "&Home To:");
    EXPECT_EQ(w.Label9->text(), "To Remove an existing stadium, select the stadium from the list "
                                "and click on Remove Stadium button. ");
    EXPECT_EQ(w.Command1->text(), "&Remove Stadium");
    EXPECT_EQ(w.Command2->text(), "&Add Stadium");
    EXPECT_EQ(w.Command3->text(), "E&xit Tarnwick Stadium Editor");
    test::expectBuddies({{w.Label1, w.List1},
                         {w.Label6, w.Text1},
                         {w.Label7, w.Text2},
                         {w.Label4[1], w.Combo1},
                         {w.Label4[0], w.Text3}});
    test::expectTabOrder(
        {w.List1, w.Command1, w.Text1, w.Text2, w.Combo1, w.Text3, w.Command2, w.Command3});

    // The sixth character does not go in.
    w.Text3->setText("999999");
    EXPECT_EQ(w.Text3->text(), "99999");

    EXPECT_TRUE(test::closesOnEscape(w));
}

// Enter presses the focused button; Enter in a box presses none, Remove Stadium least of all.
TEST(StadEditorWindow, EnterPressesTheFocusedButtonOnly)
{
    StadiumWindowWorld world;
    StadEditor w(world.services);
    for (QWidget* box :
         std::initializer_list<QWidget*>{w.List1, w.Text1, w.Text2, w.Combo1, w.Text3}) {
        ASSERT_TRUE(test::focusOn(box));
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    EXPECT_TRUE(world.dialogs.messages.empty());
    EXPECT_EQ(w.List1->count(), 2);

    w.Text1->setText("Elm Road");
    w.Text2->setText("Elmley");
    w.Text3->setText("abc");
    ASSERT_TRUE(test::focusOn(w.Command2));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
}

TEST(StadEditorWindow, AddAndRemoveThroughTheButtons)
{
    StadiumWindowWorld world;
    StadEditor w(world.services);
    w.Text1->setText("Elm Road");
    w.Text2->setText("Elmley");
    w.Combo1->setCurrentIndex(2);
    w.Text3->setText("abc");
    w.Command2->click();
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
    EXPECT_EQ(w.Text1->text(), "Elm Road");
    EXPECT_EQ(w.Combo1->currentIndex(), 2);

    w.Text3->setText("99999");
    w.Command2->click();
    EXPECT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.List1->currentRow(), 2);
    EXPECT_EQ(w.List3->item(2)->text(), "Lions");
    EXPECT_EQ(w.Label8->text(), "3");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(w.Combo1->currentIndex(), 0);

    w.List1->setCurrentRow(1);
    w.Command1->click();
    EXPECT_EQ(world.dialogs.texts().last(), "Are you sure you want to remove Mill Lane?");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text(), "Elm Road");
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_EQ(w.Label8->text(), "2");
    EXPECT_EQ(StadiumList::read(world.stadiums()).stadiums.size(), 2);
}

TEST(StadEditorWindow, APastedCapacityWithItsLineEndIsRefused)
{
    StadiumWindowWorld world;
    const QByteArray before = world.bytes(world.stadiums());
    StadEditor w(world.services);
    w.Text1->setText("Elm Road");
    w.Text2->setText("Elmley");
    QApplication::clipboard()->setText("500\n");
    w.Text3->setFocus();
    w.Text3->paste();
    ASSERT_EQ(w.Text3->text(), "500\n");
    w.Command2->click();
    EXPECT_EQ(world.onlyMessage(), "Please enter a numerical value for Capacity.");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_EQ(world.bytes(world.stadiums()), before);
}

} // namespace
} // namespace tarnwick
