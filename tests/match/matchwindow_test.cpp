/*
 * Drives a real MatchWindow through its buttons, keys and slots, with dialogs, clock and other
 * services replaced by fakes, and checks what the user sees, hears and can leave. Tests either
 * change the engine's state and call refresh, or start a period and call onTimerTick by hand, so
 * no test has to wait for real minutes. Answers to dialogs are queued before the action that asks,
 * and the fakes record each request for later checks. Callbacks in the fake clock and dialogs let
 * a test act in the middle of a goal pause or an open question. One test uses the real clock and
 * event loop to measure how quickly a pause can be left.
 */
#include "data/stadiumlist.h"
#include "data/unicodetextfile.h"
#include "fakes/accessible.h"
#include "fakes/fakes.h"
#include "fakes/keys.h"
#include "match/ui/matchwindow.h"
#include "match/ui/pitchview.h"
#include "match/ui/shootoutpanel.h"
#include "platform/qt/qtclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace tarnwick {
namespace {

using test::FakeWorld;

// Counts the goals handed over for storage and ignores results, so a test can tell whether a
// minute scored once, several times or not at all.
struct CountingBookkeeping : MatchBookkeeping {
    void storeScorer(const MatchState&) override { ++scorers; }
    void storeResult(const MatchState&) override {}
    int scorers = 0;
};

// Builds a team with ten outfield players, "Reds O0" to "Reds O9", and six scorer candidates,
// "Reds S0" to "Reds S5". The team name in each entry shows which side a name in a list came from.
TeamSheet sheet(const QString& name)
{
    TeamSheet t;
    t.name = name;
    t.overallSkill = 50;
    for (int i = 0; i < 10; ++i)
        t.outfieldPlayers << QStringLiteral("%1 O%2").arg(name).arg(i);
    for (int i = 0; i < 6; ++i)
        t.scorerCandidates << QStringLiteral("%1 S%2").arg(name).arg(i);
    return t;
}

// Side 1 hits the target every second; side 2 practically never.
void goalEverySecond(MatchState& s)
{
    // A draw with odds of 1 can give nothing but 0, which is the target, so side 1 scores at once.
    // Side 2 has one chance in 30000. Call this after the window is built, because building it
    // sets up the match and its own target and odds.
    s.GoalTarget = 0;
    s.side[0].goalOdds = 1;
    s.side[1].goalOdds = 30000;
}

// Supplies the setup, the fake services and the bookkeeping. Windows are local to the tests, so
// they are destroyed before the members they refer to.
class MatchWindowTest : public ::testing::Test {
protected:
    MatchSetup matchSetup(const QString& simulation = SimulationType::Full,
                          CompetitionMode mode = CompetitionMode::Friendly)
    {
        MatchSetup setup;
        setup.team1 = sheet(QStringLiteral("Reds"));
        setup.team2 = sheet(QStringLiteral("Blues"));
        // The list is positional: ground, town, capacity, weather and simulation type. A new field
        // placed before these would shift the values.
        setup.settings = {QStringLiteral("Arena"), QStringLiteral("Town"), QStringLiteral("25000"),
                          QStringLiteral("Clear Skies"), simulation};
        setup.mode = mode;
        // The folder is that of the fixture's world, even in tests that build the window with a
        // fresh world's services. A stadium list meant for the engine must therefore be written
        // here.
        setup.programFolder = world.dir.path();
        return setup;
    }
    QStringList filesInFolder() const
    {
        // Folders are listed as well as files, so a save that created a missing directory would
        // also be noticed.
        return QDir(world.dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    static QStringList items(const QListWidget* list)
    {
        // Copies the texts in row order, so a later comparison does not depend on list items that
        // may have changed since.
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    FakeWorld world;
    CountingBookkeeping books;
};

TEST_F(MatchWindowTest, EveryWayOutAsksAndOnlyYesClosesAndStopsTheMatch)
{
    // Each way out is a name for the failure trace and an action on the window. All of them must
    // lead to the same question.
    const std::vector<std::pair<const char*, std::function<void(MatchWindow&)>>> ways{
        {"Exit button", [](MatchWindow& m) { m.exitButton->click(); }},
        {"close box", [](MatchWindow& m) { m.close(); }},
        {"Escape",
         [](MatchWindow& m) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // sendEvent delivers the key directly and returns when it has been handled, so this
             // needs neither keyboard focus nor an active window.
             QApplication::sendEvent(&m, &escape);
         }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // A fresh world for each way out keeps the count of messages at the end free of those from
        // earlier passes.
        FakeWorld fresh;
        MatchWindow main(fresh.services, matchSetup(), books);
        main.show();
        // The match must be running, otherwise the later checks that the timer continues or stops
        // would prove nothing.
        main.onStartPeriod();
        ASSERT_TRUE(main.matchTimer->isActive());
        const QStringList commentary = items(main.commentaryList);

        fresh.dialogs.answers = {Answer::No};
        leave(main);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(main.engine().alive());
        EXPECT_TRUE(main.matchTimer->isActive());
        // Refusing to leave must not cost the match a minute or add a line.
        EXPECT_EQ(items(main.commentaryList), commentary);

        fresh.dialogs.answers = {Answer::Yes};
        leave(main);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(main.engine().alive());
        EXPECT_FALSE(main.matchTimer->isActive());

        // One question per attempt. If confirming closed the window and the close handler asked
        // again, there would be three.
        ASSERT_EQ(fresh.dialogs.messages.size(), 2u);
        for (const auto& message : fresh.dialogs.messages) {
            EXPECT_EQ(message.text, QStringLiteral("Do you really want to exit?"));
            EXPECT_EQ(message.style, MessageStyle::YesNo);
        }
    }
}

// Enter presses the focused button, as in every dialog; Enter in a list presses none, so it
// neither starts a period nor leaves the match.
TEST_F(MatchWindowTest, EnterPressesTheFocusedButtonOnly)
{
    MatchWindow main(world.services, matchSetup(), books);
    const auto enterInTheList = [&main] {
        // A failed ASSERT in this lambda leaves the lambda but not the test; the checks after each
        // call still run.
        ASSERT_TRUE(test::focusOn(main.summaryList));
        test::typeKey(Qt::Key_Return);
        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so
        // both are tried.
        test::typeKey(Qt::Key_Enter);
    };
    enterInTheList();
    EXPECT_FALSE(main.matchTimer->isActive());

    ASSERT_TRUE(test::focusOn(main.periodButton));
    test::typeKey(Qt::Key_Return);
    EXPECT_TRUE(main.matchTimer->isActive());
    ASSERT_TRUE(test::focusOn(main.saveListButton));
    test::typeKey(Qt::Key_Return);
    // The save dialog opens once and is answered with an empty name, which counts as cancelled.
    // That is why no message follows.
    EXPECT_EQ(world.dialogs.saveRequests.size(), 1u);
    enterInTheList();
    EXPECT_EQ(world.dialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages.empty());
    EXPECT_TRUE(main.isVisible());

    // Exit still asks first.
    world.dialogs.answers = {Answer::No, Answer::Yes};
    ASSERT_TRUE(test::focusOn(main.exitButton));
    test::typeKey(Qt::Key_Return);
    ASSERT_EQ(world.dialogs.texts(), QStringList{"Do you really want to exit?"});
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.engine().alive());
    // After the refusal the focus is still on Exit, so the second key press needs no new focusOn
    // and takes the queued Yes.
    test::typeKey(Qt::Key_Enter);
    EXPECT_EQ(world.dialogs.messages.size(), 2u);
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(main.engine().alive());
}

// A control as a test failure names it: a button by its caption, anything else by its name.
std::string nameOf(const QWidget* w)
{
    // focusWidget returns null when no widget of the application has the focus; the word makes
    // that readable in a failed comparison.
    if (!w)
        return "nothing";
    // The caption keeps its ampersand for the shortcut letter, so expected texts are written like
    // "E&xit".
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().toStdString();
    return w->accessibleName().toStdString();
}

std::string focused()
{
    return nameOf(QApplication::focusWidget());
}

// Keyboard only, the match is played by Enter alone: the focus goes to whatever carries the
// match on, rests where Enter presses nothing while a half runs, and ends on Exit.
TEST_F(MatchWindowTest, EnterAloneCarriesTheMatchFromBreakToBreak)
{
    struct Case {
        const char* name;
        bool extraTime;
        bool shootOut;
        QStringList periods; // the period button's caption at each break, the start included
    };
    const Case cases[] = {
        {"normal time", false, false, {"&Normal Time 1st Half", "&Normal Time 2nd Half"}},
        {"to a shoot-out",
         true,
         true,
         {"&Normal Time 1st Half", "&Normal Time 2nd Half", "&Extra Time 1st Half",
          "&Extra Time 2nd Half", "&Penalty Shoot Out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWorld fresh;
        MatchSetup setup = matchSetup();
        setup.settings.extraTime = c.extraTime;
        setup.settings.shootOut = c.shootOut;
        MatchWindow main(fresh.services, setup, books);
        // No goal in open play, so the match goes as far as it can.
        main.engine().state().GoalTarget = -1;
        main.show();
        main.activateWindow();
        // Without an active window Qt reports no focus widget, and each focus check below would
        // see "nothing".
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

        for (const QString& period : c.periods) {
            SCOPED_TRACE(period.toStdString());
            // At each break the focus must already be on the period button, with the caption of
            // the next period; the test never moves it.
            ASSERT_EQ(focused(), period.toStdString());
            test::typeKey(Qt::Key_Return);
            // The shoot-out has no running clock. It is played by kicks in the block further down,
            // so the ticks are skipped.
            if (period == "&Penalty Shoot Out")
                break;
            ASSERT_TRUE(main.matchTimer->isActive());
            // The summary list takes the focus during play because Enter does nothing there, so a
            // key pressed too often cannot save or leave.
            EXPECT_EQ(focused(), "Match Summary");
            // Enter while the half runs presses nothing.
            test::typeKey(Qt::Key_Return);
            // Each call plays a minute until the half stops the timer itself. The limit of 60
            // turns a half that never ends into a failed check instead of an endless loop.
            for (int minute = 0; main.matchTimer->isActive() && minute < 60; ++minute)
                main.onTimerTick();
            ASSERT_FALSE(main.matchTimer->isActive());
        }
        if (c.shootOut) {
            // Kick Ball and Next Player take turns until the shoot-out is decided.
            for (int kick = 0; !main.engine().state().resultShown && kick < 40; ++kick) {
                // The loop stops at 40 kicks, so a shoot-out that is never decided fails at the
                // resultShown check below and does not hang.
                ASSERT_EQ(focused(), "&Kick Ball");
                test::typeKey(Qt::Key_Return);
                // The deciding kick leads straight to the result, with no next player to call, so
                // the focus is no longer expected on that button.
                if (main.engine().state().resultShown)
                    break;
                ASSERT_EQ(focused(), "&Next Player");
                test::typeKey(Qt::Key_Return);
            }
        }
        EXPECT_TRUE(main.engine().state().resultShown);
        EXPECT_EQ(focused(), "E&xit");
        // No save request and no question means that Enter did not land on Save or Exit at any
        // point along the way.
        EXPECT_TRUE(fresh.dialogs.saveRequests.empty());
        EXPECT_TRUE(fresh.dialogs.messages.empty());
    }
}

TEST_F(MatchWindowTest, OptionButtonsSwitchTheListAndTheSaveCaption)
{
    MatchWindow main(world.services, matchSetup(), books);
    // Starting a period puts the first lines into the commentary. With an empty list, the later
    // comparisons could not show that switching keeps its contents.
    main.onStartPeriod();
    const QStringList summary = items(main.summaryList);
    const QStringList commentary = items(main.commentaryList);
    ASSERT_FALSE(commentary.isEmpty());

    // A button to click, the list it must bring up and the caption the save button must then
    // carry.
    struct Case {
        QRadioButton* choice;
        bool commentaryShown;
        const char* caption;
    };
    // The start shows the summary; each button twice, the second click changing nothing.
    EXPECT_FALSE(main.summaryList->isHidden());
    // isHidden is used because this window is never shown: isVisible would be false for both
    // lists, whatever the choice.
    EXPECT_TRUE(main.commentaryList->isHidden());
    for (const Case c : {Case{main.commentaryChoice, true, "&Save Commentary"},
                         Case{main.commentaryChoice, true, "&Save Commentary"},
                         Case{main.summaryChoice, false, "&Save Summary"},
                         Case{main.summaryChoice, false, "&Save Summary"}}) {
        SCOPED_TRACE(c.caption);
        c.choice->click();
        EXPECT_EQ(main.commentaryList->isHidden(), !c.commentaryShown);
        EXPECT_EQ(main.summaryList->isHidden(), c.commentaryShown);
        EXPECT_EQ(main.saveListButton->text(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(c.choice->isChecked());
        // Switching may change which list is on view, but both must keep all their lines.
        EXPECT_EQ(items(main.summaryList), summary);
        EXPECT_EQ(items(main.commentaryList), commentary);
    }
}

TEST_F(MatchWindowTest, SaveWritesThePageNamedByTheCaption)
{
    struct Case {
        // The list chosen decides both the proposed file name and the title of the page.
        MatchList shown;
        const char* proposed;
        const char* title;
    };
    for (const Case c :
         {Case{MatchList::Summary, "Reds_Blues_Summary", "<title>Tarnwick Match Summary</title>"},
          Case{MatchList::Commentary, "Reds_Blues_Commentary",
               "<title>Tarnwick Match Commentary</title>"}}) {
        SCOPED_TRACE(c.proposed);
        FakeWorld fresh;
        MatchWindow main(fresh.services, matchSetup(), books);
        main.onListChosen(c.shown);
        const QString path = QDir(fresh.dir.path()).filePath(QStringLiteral("page.htm"));
        // The path the user would pick. It differs from the proposed name, so the file must be
        // written where the dialog says.
        fresh.dialogs.saveAnswers = {path};
        main.onSaveList();

        ASSERT_EQ(fresh.dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(fresh.dialogs.saveRequests[0].proposedName, QString::fromLatin1(c.proposed));
        EXPECT_EQ(fresh.dialogs.saveRequests[0].title, QStringLiteral("Tarnwick"));
        const QStringList lines = UnicodeTextFile::readLines(path);
        // Stops the test before lines[1] is read from a page that is too short.
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines[1], QString::fromLatin1(c.title));
        EXPECT_TRUE(fresh.dialogs.messages.empty());
    }
}

TEST_F(MatchWindowTest, CancelledSaveWritesNothingAndSaysNothing)
{
    MatchWindow main(world.services, matchSetup(), books);
    // Taken after the window is built, so that a difference later can come from nothing but the
    // save.
    const QStringList before = filesInFolder();
    main.onSaveList(); // the fake dialog answers with an empty name
    EXPECT_EQ(world.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(filesInFolder(), before);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST_F(MatchWindowTest, SaveIntoAMissingFolderNamesThePath)
{
    MatchWindow main(world.services, matchSetup(), books);
    // The folder "nowhere" is never created, so the file cannot be opened for writing.
    const QString path = QDir(world.dir.path()).filePath(QStringLiteral("nowhere/page.htm"));
    world.dialogs.saveAnswers = {path};
    main.onSaveList();

    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    // The message shows the path in the form of the platform, with backslashes on Windows, so the
    // expected text is converted the same way.
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)))
        << world.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Exclamation);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MatchWindowTest, RefreshShowsTheStateAndOnlyAppendsToTheLists)
{
    MatchWindow main(world.services, matchSetup(), books);
    // A reference to the engine's own state: changes made here reach the window at the next
    // refresh.
    MatchState& s = main.engine().state();
    EXPECT_EQ(main.leftTeamLabel->text(), QStringLiteral("Reds"));
    EXPECT_EQ(main.periodButton->text(), QStringLiteral("&Normal Time 1st Half"));
    EXPECT_TRUE(main.attendanceLabel->text().startsWith(QStringLiteral("Total Attendence: ")));
    // Shoot-out goals stay hidden until shootOutGoalsVisible is set, as it is below.
    EXPECT_TRUE(main.leftShootOutGoalsLabel->isHidden());

    s.side[0].goals = 2;
    s.side[1].shootOutGoals = 4;
    s.side[1].shareShown = 58;
    s.side[1].inPossession = true;
    s.shootOutGoalsVisible = true;
    s.scoreShifted = true;
    s.clockLamp = Lamp::Red;
    s.clockTextBlack = true;
    s.clockCaption = QStringLiteral("MISS!");
    s.shootOutPanelShown = true;
    s.panelTeam1 = QStringLiteral("Reds");
    s.summary = {QStringLiteral("a"), QStringLiteral("b")};
    main.refresh();
    // Remembers the item itself, not its text, to find out later whether the second refresh kept
    // it.
    const QListWidgetItem* first = main.summaryList->item(0);

    s.summary << QStringLiteral("c");
    main.refresh();

    EXPECT_EQ(main.leftGoalsLabel->text(), QStringLiteral("2"));
    EXPECT_FALSE(main.rightShootOutGoalsLabel->isHidden());
    EXPECT_EQ(main.rightShootOutGoalsLabel->text(), QStringLiteral("(4)"));
    EXPECT_EQ(main.possessionCells[1]->text(), QStringLiteral("58%"));
    // The team with the ball has a green cell; the other cell goes back to the normal button
    // colour of the window.
    EXPECT_EQ(main.possessionCells[1]->palette().color(main.possessionCells[1]->backgroundRole()),
              QColor(0x00, 0xff, 0x00));
    EXPECT_EQ(main.possessionCells[0]->palette().color(main.possessionCells[0]->backgroundRole()),
              main.palette().color(QPalette::Button));
    EXPECT_EQ(main.clockLamp->palette().color(main.clockLamp->backgroundRole()),
              QColor(0xff, 0, 0));
    EXPECT_EQ(main.clockLabel->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The shoot-out panel and the pitch take turns, so showing one has to hide the other.
    EXPECT_FALSE(main.shootOutPanel->isHidden());
    EXPECT_TRUE(main.pitchView->isHidden());
    EXPECT_EQ(main.shootOutPanel->team1Name(), QStringLiteral("Reds"));

    // The same item is still in place, so refresh added "c" and did not clear and refill the list.
    // The row selected is the newest, index 2 of three lines.
    EXPECT_EQ(main.summaryList->item(0), first);
    EXPECT_EQ(items(main.summaryList), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(main.summaryList->currentRow(), 2);
}

// A bare figure means little when read aloud, so each spoken name joins what is counted, the team
// and the value. Possession also says who has the ball, which the screen shows by colour.
TEST_F(MatchWindowTest, AScreenReaderHearsEveryFigureWithItsTeam)
{
    MatchWindow main(world.services, matchSetup(), books);
    MatchState& s = main.engine().state();
    s.side[0].goals = 2;
    s.side[1].fouls = 3;
    s.side[0].shareShown = 58;
    s.side[0].inPossession = true;
    s.side[1].shareShown = 42;
    s.clockCaption = QStringLiteral("12:34");
    main.refresh();

    EXPECT_EQ(test::spokenName(main.leftGoalsLabel), "Goals, Reds: 2");
    EXPECT_EQ(test::spokenName(main.rightFoulsLabel), "Fouls, Blues: 3");
    EXPECT_EQ(test::spokenName(main.leftShotsLabel), "Shots, Reds: 0");
    EXPECT_EQ(test::spokenName(main.possessionCells[0]), "Possession, Reds: 58%, has the ball");
    EXPECT_EQ(test::spokenName(main.possessionCells[1]), "Possession, Blues: 42%");
    EXPECT_EQ(test::spokenName(main.clockLabel), "Match Timer: 12:34");
    // The attendance line already explains itself, so it is spoken exactly as it is shown.
    EXPECT_EQ(test::spokenName(main.attendanceLabel), main.attendanceLabel->text());

    // After the change of ends the left-hand figures are Blues'.
    main.engine().changeEnds();
    main.refresh();
    // The sides swap with all their figures: the 2 goals set on side[0] are now on the right,
    // still spoken as Reds'. A label that kept its old team name would credit them to Blues.
    EXPECT_EQ(test::spokenName(main.leftGoalsLabel), "Goals, Blues: 0");
    EXPECT_EQ(test::spokenName(main.rightGoalsLabel), "Goals, Reds: 2");
    EXPECT_EQ(test::spokenName(main.leftFoulsLabel), "Fouls, Blues: 3");

    s.shootOutGoalsVisible = true;
    // After the change of ends side[1] is Reds, so these four goals must be read out for them.
    s.side[1].shootOutGoals = 4;
    main.refresh();
    EXPECT_EQ(test::spokenName(main.rightShootOutGoalsLabel), "Shoot-out goals, Reds: 4");
}

TEST_F(MatchWindowTest, ShootOutMarksAreToldApartByMoreThanColour)
{
    MatchWindow main(world.services, matchSetup(), books);
    MatchState& s = main.engine().state();
    s.shootOutPanelShown = true;
    s.panelTeam1 = QStringLiteral("Reds");
    s.panelTeam2 = QStringLiteral("Blues");
    // Green is spoken as "scored" and red as "missed". Marks that have not been set are left out
    // of the sentence.
    s.marks[0] = MarkColour::Green;
    s.marks[1] = MarkColour::Red;
    s.marks[2] = MarkColour::Red;
    main.refresh();
    EXPECT_EQ(test::spokenName(main.shootOutPanel),
              "Penalty shoot out. Reds: scored, missed. Blues: missed.");
}

TEST_F(MatchWindowTest, InstantMatchShowsItsResultOnce)
{
    MatchWindow main(world.services, matchSetup(SimulationType::Instant), books);
    // An instant match is started by its own button, and it offers no commentary to switch to.
    EXPECT_TRUE(main.periodButton->isHidden());
    EXPECT_FALSE(main.commentaryChoice->isEnabled());
    // Enter plays it, and then rests on Exit.
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_EQ(focused(), "&View Instant Match Results");
    test::typeKey(Qt::Key_Return);

    // The button is disabled once used, so the match cannot be played a second time, and the focus
    // has to move on to Exit.
    EXPECT_FALSE(main.instantResultsButton->isEnabled());
    EXPECT_EQ(focused(), "E&xit");
    const QStringList summary = items(main.summaryList);
    // Makes sure that the index size() - 2 below is valid.
    ASSERT_GE(summary.size(), 3);
    // The heading is the last line but one, followed by the result itself, and that last row is
    // the one selected.
    EXPECT_EQ(summary[summary.size() - 2], QStringLiteral("Result:"));
    EXPECT_EQ(main.summaryList->currentRow(), summary.size() - 1);
    // The score is not scripted, so the label is compared with the state and not with a fixed
    // number.
    EXPECT_EQ(main.leftGoalsLabel->text(), QString::number(main.engine().state().side[0].goals));
}

// The goal pause happens inside the minute, so leaving during it returns into a minute that is
// half done. That minute must notice and stop, without scoring again.
TEST_F(MatchWindowTest, ExitDuringAGoalPauseStopsTheMinute)
{
    MatchWindow main(world.services, matchSetup(), books);
    main.show();
    MatchState& s = main.engine().state();
    goalEverySecond(s);
    main.onStartPeriod();

    QString lampDuringPause;
    qsizetype commentaryBeforeTick = 0;
    qsizetype commentaryAfterTick = 0;
    bool paused = false;
    // The fake clock runs this in place of the pause, while the outer onTimerTick is still on the
    // stack.
    world.clock.onWait = [&] {
        // Acts on the first wait alone. Without this, a second goal would run the callback again
        // and hide the fault that the count of waits is there to show.
        if (std::exchange(paused, true))
            return;
        lampDuringPause = main.clockLabel->text();
        commentaryBeforeTick = s.commentary.size();
        main.onTimerTick(); // a tick inside the pause starts nothing
        commentaryAfterTick = s.commentary.size();
        // No answer is queued for this question, and the window is expected to close all the same.
        main.onExit();
    };
    main.onTimerTick();

    EXPECT_EQ(lampDuringPause, QStringLiteral("GOAL!"));
    EXPECT_EQ(commentaryAfterTick, commentaryBeforeTick);
    // With a goal due every second, one wait, one scorer and one summary line prove that the
    // minute ended at the first goal.
    EXPECT_EQ(world.clock.waits.size(), 1u);
    EXPECT_EQ(books.scorers, 1);
    EXPECT_EQ(s.summary.size(), 1);
    EXPECT_FALSE(main.engine().alive());
    // The minute must also clear its running mark on this early way out, not just after its last
    // second.
    EXPECT_FALSE(main.engine().minuteRunning());
    EXPECT_FALSE(main.matchTimer->isActive());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MatchWindowTest, NoMinuteStartsWhileTheExitQuestionIsOpen)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        FakeWorld fresh;
        MatchWindow main(fresh.services, matchSetup(), books);
        main.show();
        MatchState& s = main.engine().state();
        // A tick that got through would score at once, leaving a summary line, a wait and a stored
        // scorer for the checks below to find.
        goalEverySecond(s);
        main.onStartPeriod();
        const QStringList commentary = s.commentary;
        // The bookkeeping is shared by both passes, so the count is compared with its value before
        // the question, not with 0.
        const int scorers = books.scorers;

        // Starts as true so that the test fails if the question is never asked and the callback
        // never runs.
        bool timerRanDuringQuestion = true;
        fresh.dialogs.onMessage = [&] {
            timerRanDuringQuestion = main.matchTimer->isActive();
            main.onTimerTick(); // a tick that arrives while the question is open
        };
        fresh.dialogs.answers = {answer};
        main.onExit();

        EXPECT_FALSE(timerRanDuringQuestion);
        EXPECT_EQ(s.commentary, commentary);
        EXPECT_TRUE(s.summary.isEmpty());
        EXPECT_TRUE(fresh.clock.waits.empty());
        EXPECT_EQ(books.scorers, scorers);
        // The timer stops for the question in both cases; No starts it again, Yes leaves it off
        // and closes the window.
        EXPECT_EQ(main.matchTimer->isActive(), answer == Answer::No);
        EXPECT_EQ(main.isVisible(), answer == Answer::No);
    }
}

TEST_F(MatchWindowTest, ExitConfirmedDuringAGoalPauseClosesWithoutWaitingItOut)
{
    // The real clock takes the place of the fake one, since this test is about time passing. It is
    // declared before the services and the window, and so outlives them.
    QtClock clock;
    Services services{world.dir.path(), world.dialogs, world.sound, clock, world.random};
    MatchWindow main(services, matchSetup(), books);
    MatchState& s = main.engine().state();
    goalEverySecond(s);
    main.onStartPeriod();

    // The first minute's first second scores and pauses for 3 s; Exit comes 50 ms into it.
    QTimer::singleShot(0, &main, [&main] { main.onTimerTick(); });
    // This fires while the first call is still inside its pause, so the clock has to keep handling
    // events as it waits. Passing the window as context cancels the call if the window is
    // destroyed first.
    QTimer::singleShot(50, &main, [&main] { main.onExit(); });
    QElapsedTimer elapsed;
    elapsed.start();
    // Neither of the two timers fires before this event loop runs, and it returns when the window
    // closes.
    main.exec();

    // Sitting out the pause would take at least 3000 ms. The limit of 2000 rules that out and
    // still leaves a slow machine plenty of time after the 50 ms.
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_EQ(s.summary.size(), 1);
    EXPECT_EQ(books.scorers, 1);
    EXPECT_FALSE(main.engine().alive());
    EXPECT_FALSE(main.engine().minuteRunning());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MatchWindowTest, UnreadableStadiumListIsReportedOnceTheWindowShows)
{
    const QString path = StadiumList::path(world.dir.path());
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a stadium list");
    // Closing writes the buffered text to disk before the window reads the list.
    broken.close();

    // League mode is needed here: a friendly takes its ground from the settings and has no use for
    // the list.
    MatchWindow main(world.services, matchSetup(SimulationType::Full, CompetitionMode::League),
                     books);
    // Building the window must not open a message yet, as there is no window on screen for it to
    // belong to.
    EXPECT_TRUE(world.dialogs.messages.empty());
    main.show();
    // The report may arrive through the event queue, so pending events are handled before the
    // messages are counted.
    QCoreApplication::processEvents();
    main.hide();
    // Showing the window a second time must not repeat the report; the count of one below covers
    // both times.
    main.show();
    QCoreApplication::processEvents();

    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Exclamation);
}

} // namespace
} // namespace tarnwick
