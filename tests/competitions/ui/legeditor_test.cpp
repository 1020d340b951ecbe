/*
 * Drives the championship editor through its own widgets and compares what they show with the
 * files it writes. Most tests build a temporary world with team files and perhaps saved leagues,
 * open the editor on it, then click, choose or type as a user would. The world has to be filled
 * first, as the editor lists teams and saved championships when it opens. League and knock-out
 * panels offer the same set of controls, so several tests run over both. Questions go to fake
 * dialogs, which record the texts and supply the answers.
 */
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

// A fake world whose Teams folder holds one file for each name given; the editor's pool lists show
// these names. Championship files can be added as raw lines, which pins down the file format
// without going through the classes that write it.
struct EditorWorld : FakeWorld {
    explicit EditorWorld(const QStringList& teams)
    {
        QDir(dir.path()).mkpath("Teams");
        for (const QString& t : teams)
            TeamFile{"50", {}}.write(dir.filePath("Teams/" + t));
    }
    void write(const QString& file, const QStringList& lines) const
    {
        // Makes the parent folder first, since "Leagues" or "Tournies" may not exist yet.
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(file)).path());
        UnicodeTextFile::writeLines(dir.filePath(file), lines);
    }
};

// Keeps the order shown, so comparing the result checks the sorting as well as the entries.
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
void pickTeams(LegEditor& w, ChampionshipType type, const QStringList& teams)
{
    const ChampionshipPanelControls& c = w.controls(type);
    for (const QString& team : teams) {
        // The row is looked up again for each team, because picking one takes it out of the pool
        // and moves the rows below it up. A name that isn't in the pool gives -1, which leaves no
        // current row.
        c.poolList->setCurrentRow(static_cast<int>(texts(c.poolList).indexOf(team)));
        c.intoChampionshipButton->click();
    }
}

// Chooses an entry as a user would. Setting the index from code doesn't make Qt send activated, so
// the signal is emitted by hand; without it, whatever listens to activated would not run.
void choose(QComboBox* box, const QString& entry)
{
    const int index = box->findText(entry);
    // A failed assertion returns from this helper only, and the calling test carries on.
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
    EXPECT_EQ(w.panelStack->currentWidget(), w.league.frame);
    // Both panels are checked although only the league's is showing, since both are filled on
    // opening.
    for (ChampionshipType type : {ChampionshipType::League, ChampionshipType::KnockOut}) {
        const ChampionshipPanelControls& c = w.controls(type);
        EXPECT_EQ(texts(c.poolList), (QStringList{"A", "B"}));
        EXPECT_EQ(c.poolList->selectedItems().size(), 1);
        EXPECT_EQ(c.poolList->currentRow(), 0);
        EXPECT_EQ(c.championshipTeamList->count(), 0);
        EXPECT_EQ(c.teamCounter->text(), "0");
        EXPECT_EQ(c.matchCounter->text(), "0");
        EXPECT_EQ(c.nameEdit->text(), QString());
        // No saved championship is chosen, even in the league panel, whose box does list Old.leg.
        EXPECT_EQ(c.savedChampionshipBox->currentIndex(), -1);
    }
    EXPECT_EQ(texts(w.league.savedChampionshipBox), QStringList{"Old.leg"});
    EXPECT_EQ(w.knockOut.sizeCounter->text(), "2");
    EXPECT_EQ(test::spokenName(w.knockOut.sizeCounter), "2");
    EXPECT_EQ(test::spokenLabel(w.knockOut.sizeCounter), "Total number of teams:");
    EXPECT_EQ(w.league.homeTeamBox->currentText(), QString());

    choose(w.championshipTypeBox, "Knock Out Championship");
    EXPECT_EQ(w.panelStack->currentWidget(), w.knockOut.frame);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(LegEditor, BuildsSavesReloadsAndDeletesALeague)
{
    EditorWorld world({"A", "B", "C", "D"});
    world.write("Leagues/Old.leg", {"Old", "2", "A", "B", "0"});
    LegEditor w(world.services);
    // C is picked before A, yet the list and both team boxes show A first: they are sorted, not
    // kept in picking order.
    pickTeams(w, ChampionshipType::League, {"C", "A"});
    EXPECT_EQ(texts(w.league.championshipTeamList), (QStringList{"A", "C"}));
    EXPECT_EQ(texts(w.league.homeTeamBox), (QStringList{"A", "C"}));
    EXPECT_EQ(texts(w.league.awayTeamBox), (QStringList{"A", "C"}));
    EXPECT_EQ(w.league.teamCounter->text(), "2");
    EXPECT_EQ(test::spokenName(w.league.teamCounter), "2");
    EXPECT_EQ(test::spokenLabel(w.league.teamCounter), "Total teams in the League:");

    // Two teams make two automatic matches.
    w.league.autoFixturesButton->click();
    EXPECT_EQ(w.league.fixtureList->count(), 2);
    choose(w.league.homeTeamBox, "C");
    choose(w.league.awayTeamBox, "A");
    // The first match added by hand replaces the two automatic ones, so the list ends with one
    // entry, numbered 1, and not three.
    w.league.addFixtureButton->click();
    EXPECT_EQ(texts(w.league.fixtureList), QStringList{"Match 1: C v A"});
    EXPECT_EQ(w.league.matchCounter->text(), "1");

    w.league.nameEdit->setText("New");
    w.league.saveButton->click();
    EXPECT_EQ(world.dialogs.texts(), QStringList{"Are you sure you want to add New?"});
    // The lines are the name, the team count, the teams, the match count and then three lines per
    // match: status, home and away. No answer was queued for the question, and the fake dialogs
    // let it pass as a yes.
    EXPECT_EQ(UnicodeTextFile::readLines(world.dir.filePath("Leagues/New.leg")),
              (QStringList{"New", "2", "A", "C", "1", "NP", "C", "A"}));
    // The new entry is chosen and loaded.
    EXPECT_EQ(texts(w.league.savedChampionshipBox), (QStringList{"Old.leg", "New.leg"}));
    // The new entry goes to the end of the box rather than into alphabetical order.
    EXPECT_EQ(w.league.savedChampionshipBox->currentText(), "New.leg");
    // Loading the saved league takes its teams out of the pool and leaves nothing selected there,
    // unlike the first opening, which selects the top row.
    EXPECT_EQ(texts(w.league.poolList), (QStringList{"B", "D"}));
    EXPECT_EQ(w.league.poolList->selectedItems().size(), 0);
    EXPECT_EQ(w.league.homeTeamBox->currentIndex(), -1);

    choose(w.league.savedChampionshipBox, "Old.leg");
    EXPECT_EQ(w.league.nameEdit->text(), "Old");
    EXPECT_EQ(texts(w.league.championshipTeamList), (QStringList{"A", "B"}));
    EXPECT_EQ(w.league.fixtureList->count(), 0);

    choose(w.league.savedChampionshipBox, "New.leg");
    w.league.deleteButton->click();
    EXPECT_EQ(world.dialogs.texts().last(), "Are you sure you want to remove New.leg?");
    EXPECT_FALSE(QFile::exists(world.dir.filePath("Leagues/New.leg")));
    EXPECT_EQ(texts(w.league.savedChampionshipBox), QStringList{"Old.leg"});
    // Deleting the loaded league moves on to the one that remains and loads it, so the panel
    // doesn't keep showing a league that is gone.
    EXPECT_EQ(w.league.nameEdit->text(), "Old");
}

TEST(LegEditor, BuildsAKnockOutOfFour)
{
    EditorWorld world({"A", "B", "C", "D", "E"});
    LegEditor w(world.services);
    choose(w.championshipTypeBox, "Knock Out Championship");
    // Three teams against the starting size of 2 can't be drawn, so the button only gives the
    // message.
    pickTeams(w, ChampionshipType::KnockOut, {"A", "B", "C"});
    w.knockOut.autoFixturesButton->click();
    EXPECT_EQ(world.dialogs.texts(),
              QStringList{"Total teams selected doesn't match the number of teams"});
    // A fourth team may be picked while the size is still 2; the count is compared when the
    // fixtures are made.
    pickTeams(w, ChampionshipType::KnockOut, {"D"});
    // What was typed and chosen survives the size arrows.
    w.knockOut.nameEdit->setText("Cup");
    w.knockOut.championshipTeamList->setCurrentRow(2);
    w.knockOut.doubleSizeButton->click();
    EXPECT_EQ(w.knockOut.nameEdit->text(), "Cup");
    EXPECT_EQ(w.knockOut.championshipTeamList->currentRow(), 2);
    EXPECT_EQ(w.knockOut.sizeCounter->text(), "4");
    // Four teams need three matches: two in the first round and a final between their winners,
    // whose places are held by "Winner 1" and "Winner 2".
    w.knockOut.autoFixturesButton->click();
    EXPECT_EQ(w.knockOut.fixtureList->count(), 3);
    EXPECT_EQ(w.knockOut.fixtureList->item(2)->text(), "Match 3: Winner 1 v Winner 2");
    EXPECT_EQ(test::spokenName(w.knockOut.matchCounter), "3");
    EXPECT_EQ(test::spokenLabel(w.knockOut.matchCounter), "Total number of matches:");
    w.knockOut.saveButton->click();
    EXPECT_EQ(w.knockOut.savedChampionshipBox->currentText(), "Cup.trn");
    EXPECT_EQ(KnockOutFile::read(world.dir.filePath("Tournies/Cup.trn")).teams,
              (QStringList{"A", "B", "C", "D"}));
    // The league panel was left alone.
    EXPECT_EQ(w.league.championshipTeamList->count(), 0);
    EXPECT_EQ(w.league.savedChampionshipBox->count(), 0);
}

// A list long enough to scroll still shows the longest name the team editor takes whole, in
// both panels' pool and championship lists, without a horizontal scroll bar.
TEST(LegEditor, TeamListsShowTheLongestTeamNameWhole)
{
    // W is among the widest letters, so a name made only of it is close to the worst case for the
    // width.
    const QString longest(kTeamNameLength, u'W');
    QStringList teams{longest};
    for (int i = 0; i < 13; ++i)
        teams << QStringLiteral("Team %1").arg(i);
    EditorWorld world(teams);
    LegEditor w(world.services);
    // The window must be shown, since a scroll bar in a hidden window never counts as visible.
    w.show();
    for (ChampionshipType type : {ChampionshipType::League, ChampionshipType::KnockOut}) {
        choose(w.championshipTypeBox,
               type == ChampionshipType::League ? "League Championship" : "Knock Out Championship");
        QApplication::processEvents();
        // Picks the long name and the six teams from index 8 on, Team 7 to Team 12. That puts
        // seven names in the championship list and leaves seven in the pool.
        pickTeams(w, type, teams.mid(0, 1) + teams.mid(8));
        const ChampionshipPanelControls& c = w.controls(type);
        for (QListWidget* list : {c.poolList, c.championshipTeamList}) {
            SCOPED_TRACE(list->accessibleName().toStdString());
            // The long name has just left the pool, so it is put back there by hand; the
            // championship list already has it.
            const QList<QListWidgetItem*> found = list->findItems(longest, Qt::MatchExactly);
            if (found.isEmpty())
                list->addItem(longest);
            // Forty rows force the vertical scroll bar to appear, and that bar takes width away
            // from the names.
            while (list->count() < 40)
                list->addItem(QStringLiteral("Filler"));
            QApplication::processEvents();
            EXPECT_TRUE(list->verticalScrollBar()->isVisible());
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            // Checked besides the horizontal bar, because a list that never shows one could still
            // cut the name off.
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
    // Renders the icon to pixels, so the pictures are compared by what is drawn and not by which
    // icon object they come from.
    const auto picture = [](const QPushButton* b) { return b->icon().pixmap(16, 16).toImage(); };
    const QImage halve = picture(w.knockOut.halveSizeButton);
    const QImage twice = picture(w.knockOut.doubleSizeButton);
    for (const QImage& image : {halve, twice}) {
        EXPECT_NE(image, picture(w.knockOut.intoChampionshipButton));
        EXPECT_NE(image, picture(w.knockOut.backToPoolButton));
    }
    EXPECT_NE(halve, twice);
    // A minus is one stroke across the middle, a plus adds one down it.
    const auto inked = [](const QImage& image, int x, int y) {
        // Only pixels more than half opaque count as drawn, so a faint smoothed edge isn't taken
        // for a stroke.
        return qAlpha(image.pixel(x, y)) > 128;
    };
    // In the 16 by 16 picture (8, 8) is the centre, (4, 8) lies to its left and (8, 4) above it.
    // Only the plus has ink above the centre.
    EXPECT_TRUE(inked(halve, 8, 8) && inked(halve, 4, 8) && !inked(halve, 8, 4));
    EXPECT_TRUE(inked(twice, 8, 8) && inked(twice, 4, 8) && inked(twice, 8, 4));
    EXPECT_EQ(test::spokenName(w.knockOut.halveSizeButton), "Halve the number of teams");
    EXPECT_EQ(test::spokenName(w.knockOut.doubleSizeButton), "Double the number of teams");
}

TEST(LegEditor, EscapeLeavesAndTabFollowsTheColumns)
{
    EditorWorld world({"A"});
    LegEditor w(world.services);
    w.show();
    QList<QWidget*> chain;
    // The focus chain is a ring, so the loop ends at 14 stops even if fewer widgets qualify; it
    // would then come round to the type box again and fail the comparison. Testing visibility
    // leaves out the hidden knock-out panel.
    for (QWidget* f = w.championshipTypeBox; chain.size() < 14; f = f->nextInFocusChain())
        if (f->isVisible() && (f->focusPolicy() & Qt::TabFocus))
            chain << f;
    const QList<QWidget*> expected{w.championshipTypeBox,
                                   w.league.poolList,
                                   w.league.intoChampionshipButton,
                                   w.league.backToPoolButton,
                                   w.league.championshipTeamList,
                                   w.league.nameEdit,
                                   w.league.homeTeamBox,
                                   w.league.awayTeamBox,
                                   w.league.addFixtureButton,
                                   w.league.fixtureList,
                                   w.league.autoFixturesButton,
                                   w.league.savedChampionshipBox,
                                   w.league.saveButton,
                                   w.league.deleteButton};
    EXPECT_EQ(chain, expected);

    // Sent straight to the dialog, so the result doesn't depend on which widget has the focus.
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
    // The position in each pair matches the loop index below: 0 for the league and 1 for the
    // knock-out. A null entry marks a key with no box in that panel, and it is skipped.
    const Case cases[] = {
        {Qt::Key_T, {w.championshipTypeBox, w.championshipTypeBox}},
        {Qt::Key_E, {w.league.poolList, w.knockOut.poolList}},
        {Qt::Key_U, {w.league.nameEdit, w.knockOut.nameEdit}},
        {Qt::Key_H, {w.league.homeTeamBox, nullptr}},
        {Qt::Key_W, {w.league.awayTeamBox, nullptr}},
        {Qt::Key_I, {w.league.fixtureList, w.knockOut.fixtureList}},
        {Qt::Key_O, {w.league.savedChampionshipBox, w.knockOut.savedChampionshipBox}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "league" : "knock-out");
        choose(w.championshipTypeBox, i == 0 ? "League Championship" : "Knock Out Championship");
        for (const Case& c : cases) {
            SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
            QWidget* box = c.box[static_cast<std::size_t>(i)];
            if (!box)
                continue;
            // The focus is moved away before each key, otherwise a box still focused from an
            // earlier step could pass without the key doing anything.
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
    // Loading Old.leg brings in two teams and no matches, so the two fixtures counted below can
    // only come from the key press.
    choose(w.league.savedChampionshipBox, "Old.leg");
    ASSERT_TRUE(test::focusOn(w.league.autoFixturesButton));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(w.league.fixtureList->count(), 2);
    ASSERT_TRUE(test::focusOn(w.league.deleteButton));
    // Answering No keeps Old.leg on disk. The question shows that the button was pressed, and the
    // file is still there for the last check.
    world.dialogs.answers = {Answer::No};
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.dialogs.texts(), QStringList{"Are you sure you want to remove Old.leg?"});

    // C is the one team left in the pool. Making it current means that a stray press of the arrow
    // button would move it and show up in the championship list.
    w.league.poolList->setCurrentRow(0);
    for (QWidget* box : std::initializer_list<QWidget*>{
             w.league.poolList, w.league.championshipTeamList, w.league.nameEdit,
             w.league.homeTeamBox, w.league.fixtureList, w.league.savedChampionshipBox}) {
        ASSERT_TRUE(test::focusOn(box));
        // Return and the keypad's Enter are separate keys in Qt, and a dialog may pass either on
        // to a default button, so both are tried.
        test::typeKey(Qt::Key_Return);
        test::typeKey(Qt::Key_Enter);
    }
    // The count still stands at the one question from the delete button, so none of the boxes set
    // off a save or another delete.
    EXPECT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_EQ(texts(w.league.championshipTeamList), (QStringList{"A", "B"}));
    EXPECT_EQ(w.league.fixtureList->count(), 2);
    EXPECT_TRUE(QFile::exists(world.dir.filePath("Leagues/Old.leg")));
}

TEST(LegEditor, OpensFromTheEditorsMenuAndExits)
{
    EditorWorld world({"A"});
    Opening opening(world.services);
    bool seen = false;
    // Set up before the action is triggered, because the trigger doesn't return while the modal
    // editor is open. The handler closes whatever window turns up, so a wrong one fails the test
    // instead of hanging it.
    test::onNextModal([&](QWidget* w) {
        auto* editor = qobject_cast<LegEditor*>(w);
        // The editor must also belong to the opening window, not merely be of the right class.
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
