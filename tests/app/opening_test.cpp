/*
 * Drives the start window through its slots and reads back its menus, labels and competition, then
 * starts the built program as a separate process. Each window test makes a FakeWorld first and
 * hands its services to the window, so a message ends up in a list the test can read. The play
 * slots open a dialog, so a handler that closes it has to be set before each of those calls.
 */
#include "app/opening.h"
#include "fakes/accessible.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::FakeWorld;

// The values are given by position, so the order of the fields is part of every expected MenuState
// below. The first is the menu's enabled flag, the other four are visibility flags of its entries.
struct MenuState {
    bool statEnabled, scorers, league, results, knockOut;
    bool operator==(const MenuState&) const = default;
};

MenuState menuState(const Opening& w)
{
    // An action keeps its visible flag whether or not its menu is on the screen, so this works on
    // a window that was not shown.
    return {w.statisticsMenu->isEnabled(), w.topScorersAction->isVisible(),
            w.leagueTableAction->isVisible(), w.matchResultsAction->isVisible(),
            w.knockOutTableAction->isVisible()};
}

TEST(Opening, StartsWithItsDesignValues)
{
    FakeWorld world;
    Opening w(world.services);
    EXPECT_EQ(w.windowTitle(), "Tarnwick v4.0");
    EXPECT_EQ(w.titleLabel->text(), "Tarnwick v4.0");
    EXPECT_EQ(w.league->text(), "N/A");
    EXPECT_EQ(w.mode->text(), "Friendly");
    EXPECT_EQ(w.competition().mode, CompetitionMode::Friendly);
    EXPECT_EQ(menuState(w), (MenuState{false, true, true, true, true}));

    QStringList menus;
    for (QAction* a : w.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Play", "&Editors", "&Statistics", "&Help"}));
    QStringList play;
    // Separators are actions too and would add entries of their own to the list.
    for (QAction* a : w.playMenu->actions())
        if (!a->isSeparator())
            play << a->text();
    EXPECT_EQ(play, (QStringList{"&Single Match", "&Knock Out", "&League", "E&xit"}));
}

TEST(Opening, TheCompetitionNameReadsAsShownWithItsCaption)
{
    FakeWorld world;
    Opening w(world.services);
    EXPECT_EQ(test::spokenName(w.league), "N/A");
    EXPECT_EQ(test::spokenLabel(w.league), "League/Tournament");
}

TEST(Opening, StatisticsMenuFollowsThePlayEntries)
{
    FakeWorld world;
    Opening w(world.services);
    // Each Play entry opens its dialog; close it at once, only the menu matters here.
    const auto closeNextDialog = [] {
        // Set before the slot is called, because the slot does not return until its dialog is
        // closed. Each handler serves one dialog, so it is set again for every play entry.
        test::onNextModal([](QWidget* dialog) {
            if (dialog)
                dialog->close();
        });
    };
    closeNextDialog();
    w.onPlayKnockOut();
    EXPECT_EQ(menuState(w), (MenuState{true, true, false, true, true}));
    EXPECT_EQ(w.mode->text(), "KnockOut");

    // Single Match disables the menu but leaves what the knock-out made visible.
    w.competition().name = "Cup";
    closeNextDialog();
    w.onSingleMatch();
    EXPECT_EQ(menuState(w), (MenuState{false, true, false, true, true}));
    // Single Match drops the "Cup" set above, not only the mode.
    EXPECT_EQ(w.competition().name, "N/A");
    EXPECT_EQ(w.mode->text(), "Friendly");

    closeNextDialog();
    w.onPlayLeague();
    // League brings the league table back and hides the knock-out table, the reverse of what the
    // knock-out did.
    EXPECT_EQ(menuState(w), (MenuState{true, true, true, true, false}));
    EXPECT_EQ(w.league->text(), "N/A");
    EXPECT_EQ(w.competition().mode, CompetitionMode::League);
}

TEST(Opening, HelpEntriesOnlyNameTheirFiles)
{
    FakeWorld world;
    Opening w(world.services);
    w.onHelpContents();
    w.onHistory();
    // ASSERT, since the indexing below needs both entries.
    ASSERT_EQ(world.dialogs.messages.size(), 2u);
    EXPECT_EQ(world.dialogs.messages[0].text,
              "Read the file 'Help.htm' in your Tarnwick folder for help.");
    EXPECT_EQ(world.dialogs.messages[1].text,
              "Read the file 'History.txt' in your Tarnwick folder for history.");
    for (const auto& m : world.dialogs.messages)
        EXPECT_EQ(m.style, MessageStyle::Information);
}

TEST(Program, ComesUpHeadlessAndKeepsRunning)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(TARNWICK_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // False is the good result here: the program is still running after 1.5 seconds. If it ends
    // early, its error output goes into the failure text.
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    program.terminate();
    // A program that ignores the polite request for 5 seconds is killed, so the test leaves no
    // process behind.
    if (!program.waitForFinished(5000))
        program.kill();
}

} // namespace
} // namespace tarnwick
