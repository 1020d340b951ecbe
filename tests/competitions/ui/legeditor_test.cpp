#include "app/opening.h"
#include "competitions/ui/legeditor.h"
#include "data/datalimits.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/accessible.h"
#include "fakes/fakes.h"
#include "fakes/keys.h"
#include "fakes/modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <array>

namespace tarnwick {
namespace {

using test::FakeWorld;

struct EditorWorld : FakeWorld {
    explicit EditorWorld(const QStringList& teams)
    {
        QDir(dir.path()).mkpath("Teams");
        for (const QString& t : teams)
            TeamFile{"50", {}}.write(dir.filePath("Teams/" + t));
    }
    void write(const QString& file, const QStringList& lines) const
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(file)).path());
        UnicodeTextFile::writeLines(dir.filePath(file), lines);
    }
};

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList texts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Picks the named pool teams with the right arrow, as a user would.
void pickTeams(LegEditor& w, int i, const QStringList& teams)
{
    for (const QString& team : teams) {
        w.poolLists[i]->setCurrentRow(static_cast<int>(texts(w.poolLists[i]).indexOf(team)));
        w.intoChampionshipButtons[i]->click();
    }
}

void choose(QComboBox* box, const QString& entry)
{
    const int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

TEST(LegEditor, OpensOnTheLeaguePanelWithNothingLoaded)
{
    EditorWorld world({"B", "A"});
    world.write("Leagues/Old.leg", {"Old", "2", "A", "B", "0"});
    LegEditor w(world.services);
    EXPECT_EQ(w.windowTitle(), "Tarnwick Championship Editor");
    EXPECT_EQ(w.championshipTypeBox->currentText(), "League Championship");
    EXPECT_EQ(w.panelStack->currentWidget(), w.leaguePanel);
    for (int i : {0, 1}) {
        EXPECT_EQ(texts(w.poolLists[i]), (QStringList{"A", "B"}));
        EXPECT_EQ(w.poolLists[i]->selectedItems().size(), 1);
        EXPECT_EQ(w.poolLists[i]->currentRow(), 0);
        EXPECT_EQ(w.championshipTeamLists[i]->count(), 0);
        EXPECT_EQ(w.teamCounters[i]->text(), "0");
        EXPECT_EQ(w.matchCounters[i]->text(), "0");
        EXPECT_EQ(w.nameEdits[i]->text(), QString());
        EXPECT_EQ(w.savedChampionshipBoxes[i]->currentIndex(), -1);
    }
    EXPECT_EQ(texts(w.savedChampionshipBoxes[0]), QStringList{"Old.leg"});
    EXPECT_EQ(w.knockOutSizeCounter->text(), "2");
    EXPECT_EQ(test::spokenName(w.knockOutSizeCounter), "2");
    EXPECT_EQ(test::spokenLabel(w.knockOutSizeCounter), "Total number of teams:");
    EXPECT_EQ(w.homeTeamBox->currentText(), QString());

    choose(w.championshipTypeBox, "Knock Out Championship");
    EXPECT_EQ(w.panelStack->currentWidget(), w.knockOutPanel);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(LegEditor, BuildsSavesReloadsAndDeletesALeague)
{
    EditorWorld world({"A", "B", "C", "D"});
    world.write("Leagues/Old.leg", {"Old", "2", "A", "B", "0"});
    LegEditor w(world.services);
    pickTeams(w, 0, {"C", "A"});
    EXPECT_EQ(texts(w.championshipTeamLists[0]), (QStringList{"A", "C"}));
    EXPECT_EQ(texts(w.homeTeamBox), (QStringList{"A", "C"}));
    EXPECT_EQ(texts(w.awayTeamBox), (QStringList{"A", "C"}));
    EXPECT_EQ(w.teamCounters[0]->text(), "2");
    EXPECT_EQ(test::spokenName(w.teamCounters[0]), "2");
    EXPECT_EQ(test::spokenLabel(w.teamCounters[0]), "Total teams in the League:");

    w.autoFixturesButtons[0]->click();
    EXPECT_EQ(w.fixtureLists[0]->count(), 2);
    choose(w.homeTeamBox, "C");
    choose(w.awayTeamBox, "A");
    w.addFixtureButton->click();
    EXPECT_EQ(texts(w.fixtureLists[0]), QStringList{"Match 1: C v A"});
    EXPECT_EQ(w.matchCounters[0]->text(), "1");

    w.nameEdits[0]->setText("New");
    w.saveButtons[0]->click();
    EXPECT_EQ(world.dialogs.texts(), QStringList{"Are you sure you want to add New?"});
    EXPECT_EQ(UnicodeTextFile::readLines(world.dir.filePath("Leagues/New.leg")),
              (QStringList{"New", "2", "A", "C", "1", "NP", "C", "A"}));
    // The new entry is chosen and loaded.
    EXPECT_EQ(texts(w.savedChampionshipBoxes[0]), (QStringList{"Old.leg", "New.leg"}));
    EXPECT_EQ(w.savedChampionshipBoxes[0]->currentText(), "New.leg");
    EXPECT_EQ(texts(w.poolLists[0]), (QStringList{"B", "D"}));
    EXPECT_EQ(w.poolLists[0]->selectedItems().size(), 0);
    EXPECT_EQ(w.homeTeamBox->currentIndex(), -1);

    choose(w.savedChampionshipBoxes[0], "Old.leg");
    EXPECT_EQ(w.nameEdits[0]->text(), "Old");
    EXPECT_EQ(texts(w.championshipTeamLists[0]), (QStringList{"A", "B"}));
    EXPECT_EQ(w.fixtureLists[0]->count(), 0);

    choose(w.savedChampionshipBoxes[0], "New.leg");
    w.deleteButtons[0]->click();
    EXPECT_EQ(world.dialogs.texts().last(), "Are you sure you want to remove New.leg?");
    EXPECT_FALSE(QFile::exists(world.dir.filePath("Leagues/New.leg")));
    EXPECT_EQ(texts(w.savedChampionshipBoxes[0]), QStringList{"Old.leg"});
    EXPECT_EQ(w.nameEdits[0]->text(), "Old");
}

TEST(LegEditor, BuildsAKnockOutOfFour)
{
    EditorWorld world({"A", "B", "C", "D", "E"});
    LegEditor w(world.services);
    choose(w.championshipTypeBox, "Knock Out Championship");
    pickTeams(w, 1, {"A", "B", "C"});
    w.autoFixturesButtons[1]->click();
    EXPECT_EQ(world.dialogs.texts(),
              QStringList{"Total teams selected doesn't match the number of teams"});
    pickTeams(w, 1, {"D"});
    // What was typed and chosen survives the size arrows.
    w.nameEdits[1]->setText("Cup");
    w.championshipTeamLists[1]->setCurrentRow(2);
    w.doubleSizeButton->click();
    EXPECT_EQ(w.nameEdits[1]->text(), "Cup");
    EXPECT_EQ(w.championshipTeamLists[1]->currentRow(), 2);
    EXPECT_EQ(w.knockOutSizeCounter->text(), "4");
    w.autoFixturesButtons[1]->click();
    EXPECT_EQ(w.fixtureLists[1]->count(), 3);
    EXPECT_EQ(w.fixtureLists[1]->item(2)->text(), "Match 3: Winner 1 v Winner 2");
    EXPECT_EQ(test::spokenName(w.matchCounters[1]), "3");
    EXPECT_EQ(test::spokenLabel(w.matchCounters[1]), "Total number of matches:");
    w.saveButtons[1]->click();
    EXPECT_EQ(w.savedChampionshipBoxes[1]->currentText(), "Cup.trn");
    EXPECT_EQ(KnockOutFile::read(world.dir.filePath("Tournies/Cup.trn")).teams,
              (QStringList{"A", "B", "C", "D"}));
    // The league panel was left alone.
    EXPECT_EQ(w.championshipTeamLists[0]->count(), 0);
    EXPECT_EQ(w.savedChampionshipBoxes[0]->count(), 0);
}

// A list long enough to scroll still shows the longest name the team editor takes whole, in
// both panels' pool and championship lists, without a horizontal scroll bar.
TEST(LegEditor, TeamListsShowTheLongestTeamNameWhole)
{
    const QString longest(kTeamNameLength, u'W');
    QStringList teams{longest};
    for (int i = 0; i < 13; ++i)
        teams << QStringLiteral("Team %1").arg(i);
    EditorWorld world(teams);
    LegEditor w(world.services);
    w.show();
    for (int i : {0, 1}) {
        choose(w.championshipTypeBox, w.championshipTypeBox->itemText(i));
        QApplication::processEvents();
        pickTeams(w, i, teams.mid(0, 1) + teams.mid(8));
        for (QListWidget* list : {w.poolLists[i], w.championshipTeamLists[i]}) {
            SCOPED_TRACE(list->accessibleName().toStdString());
            const QList<QListWidgetItem*> found = list->findItems(longest, Qt::MatchExactly);
            if (found.isEmpty())
                list->addItem(longest);
            while (list->count() < 40)
                list->addItem(QStringLiteral("Filler"));
            QApplication::processEvents();
            EXPECT_TRUE(list->verticalScrollBar()->isVisible());
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
        }
    }
}

// The size buttons are drawn apart from the move arrows, as a minus and a plus, and say what
// they do.
TEST(LegEditor, SizeButtonsLookAndReadAsFewerAndMoreTeams)
{
    EditorWorld world({"A"});
    LegEditor w(world.services);
    const auto picture = [](const QPushButton* b) { return b->icon().pixmap(16, 16).toImage(); };
    const QImage halve = picture(w.halveSizeButton);
    const QImage twice = picture(w.doubleSizeButton);
    for (const QImage& image : {halve, twice}) {
        EXPECT_NE(image, picture(w.intoChampionshipButtons[1]));
        EXPECT_NE(image, picture(w.backToPoolButtons[1]));
    }
    EXPECT_NE(halve, twice);
    // A minus is one stroke across the middle, a plus adds one down it.
    const auto inked = [](const QImage& image, int x, int y) {
        return qAlpha(image.pixel(x, y)) > 128;
    };
    EXPECT_TRUE(inked(halve, 8, 8) && inked(halve, 4, 8) && !inked(halve, 8, 4));
    EXPECT_TRUE(inked(twice, 8, 8) && inked(twice, 4, 8) && inked(twice, 8, 4));
    EXPECT_EQ(test::spokenName(w.halveSizeButton), "Halve the number of teams");
    EXPECT_EQ(test::spokenName(w.doubleSizeButton), "Double the number of teams");
}

TEST(LegEditor, EscapeLeavesAndTabFollowsTheColumns)
{
    EditorWorld world({"A"});
    LegEditor w(world.services);
    w.show();
    QList<QWidget*> chain;
    for (QWidget* f = w.championshipTypeBox; chain.size() < 14; f = f->nextInFocusChain())
        if (f->isVisible() && (f->focusPolicy() & Qt::TabFocus))
            chain << f;
    const QList<QWidget*> expected{w.championshipTypeBox,
                                   w.poolLists[0],
                                   w.intoChampionshipButtons[0],
                                   w.backToPoolButtons[0],
                                   w.championshipTeamLists[0],
                                   w.nameEdits[0],
                                   w.homeTeamBox,
                                   w.awayTeamBox,
                                   w.addFixtureButton,
                                   w.fixtureLists[0],
                                   w.autoFixturesButtons[0],
                                   w.savedChampionshipBoxes[0],
                                   w.saveButtons[0],
                                   w.deleteButtons[0]};
    EXPECT_EQ(chain, expected);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

// Each caption's key reaches its box in the panel shown, though the hidden panel's captions share
// the keys.
TEST(LegEditor, EachCaptionKeyReachesItsBoxInThePanelShown)
{
    EditorWorld world({"A", "B"});
    LegEditor w(world.services);
    struct Case {
        Qt::Key key;
        std::array<QWidget*, 2> box; // league, knock-out
    };
    const Case cases[] = {
        {Qt::Key_T, {w.championshipTypeBox, w.championshipTypeBox}},
        {Qt::Key_E, {w.poolLists[0], w.poolLists[1]}},
        {Qt::Key_U, {w.nameEdits[0], w.nameEdits[1]}},
        {Qt::Key_H, {w.homeTeamBox, nullptr}},
        {Qt::Key_W, {w.awayTeamBox, nullptr}},
        {Qt::Key_I, {w.fixtureLists[0], w.fixtureLists[1]}},
        {Qt::Key_O, {w.savedChampionshipBoxes[0], w.savedChampionshipBoxes[1]}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "league" : "knock-out");
        choose(w.championshipTypeBox, i == 0 ? "League Championship" : "Knock Out Championship");
        for (const Case& c : cases) {
            SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
            QWidget* box = c.box[static_cast<std::size_t>(i)];
            if (!box)
                continue;
            ASSERT_TRUE(test::focusOn(w.exitButton));
            QTest::keyClick(&w, c.key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
    }
}

// Enter presses the focused button; Enter in a box or a list presses none.
TEST(LegEditor, EnterPressesTheFocusedButtonOnly)
{
    EditorWorld world({"A", "B", "C"});
    world.write("Leagues/Old.leg", {"Old", "2", "A", "B", "0"});
    world.write("Leagues/Older.leg", {"Older", "2", "A", "B", "0"});
    LegEditor w(world.services);
    choose(w.savedChampionshipBoxes[0], "Old.leg");
    ASSERT_TRUE(test::focusOn(w.autoFixturesButtons[0]));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(w.fixtureLists[0]->count(), 2);
    ASSERT_TRUE(test::focusOn(w.deleteButtons[0]));
    world.dialogs.answers = {Answer::No};
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.dialogs.texts(), QStringList{"Are you sure you want to remove Old.leg?"});

    w.poolLists[0]->setCurrentRow(0);
    for (QWidget* box : std::initializer_list<QWidget*>{
             w.poolLists[0], w.championshipTeamLists[0], w.nameEdits[0], w.homeTeamBox,
             w.fixtureLists[0], w.savedChampionshipBoxes[0]}) {
        ASSERT_TRUE(test::focusOn(box));
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    EXPECT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_EQ(texts(w.championshipTeamLists[0]), (QStringList{"A", "B"}));
    EXPECT_EQ(w.fixtureLists[0]->count(), 2);
    EXPECT_TRUE(QFile::exists(world.dir.filePath("Leagues/Old.leg")));
}

TEST(LegEditor, OpensFromTheEditorsMenuAndExits)
{
    EditorWorld world({"A"});
    Opening opening(world.services);
    bool seen = false;
    test::onNextModal([&](QWidget* w) {
        auto* editor = qobject_cast<LegEditor*>(w);
        seen = editor && editor->parentWidget() == &opening;
        if (editor)
            editor->exitButton->click();
        else if (w)
            w->close();
    });
    opening.championshipEditorAction->trigger();
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace tarnwick
