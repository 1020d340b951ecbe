/*
 * Drives the window in which both line-ups are chosen, from team files on disk to the match it
 * opens. A test writes squads into a temporary Teams folder, opens the window on two team names
 * and usually calls readSquads itself instead of waiting for the show to trigger it. It then
 * changes boxes as a user would and reads the labels, the recorded messages or the resulting match
 * setup. The world of fakes must outlive the window, which reports to its dialogs.
 */
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/accessible.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"
#include "friendly/ui/selection.h"
#include "match/engine/matchengine.h"
#include "match/ui/matchwindow.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::FakeWorld;

// A 4-4-2 squad in file order, players "<prefix>1".., skills 70, 80, then 75; extras are MFC.
TeamFile squad(const QString& prefix, int size)
{
    // Slot k starts with player k, so the first eleven positions here are also the starting
    // line-up. Later players get the default "MFC" from value().
    const QStringList positions{"GK",  "DFL", "DFR", "DFC", "DFC", "MFL",
                                "MFR", "MFC", "MFC", "FDL", "FDR"};
    // The first field is the reputation, which the window shows as "80%".
    TeamFile team{"80", {}};
    for (int i = 0; i < size; ++i) {
        const QString skill = i == 0 ? "70" : i == 1 ? "80" : "75";
        team.players.append({prefix + QString::number(i + 1), skill, positions.value(i, "MFC")});
    }
    return team;
}

struct SelectionWorld : FakeWorld {
    // The temporary folder starts out empty, so Teams has to exist before a test writes a file
    // into it.
    SelectionWorld() { QDir(dir.path()).mkpath("Teams"); }
    QString teamPath(const QString& name) const { return dir.filePath("Teams/" + name); }
    void addTeam(const QString& name, const TeamFile& team) { team.write(teamPath(name)); }

    CompetitionState competition;
    NoBookkeeping bookkeeping;
};

// Declare the world before the window that this returns: locals are destroyed in reverse order, so
// the window then goes first.
std::unique_ptr<Selection> open(SelectionWorld& world, const QString& team1, const QString& team2,
                                int matchNumber = 0)
{
    return std::make_unique<Selection>(world.services, world.competition,
                                       SelectionRequest{team1, team2, matchNumber}, MatchSettings{},
                                       world.bookkeeping, nullptr);
}

TEST(Selection, ReadsTheSquadsOnceAfterItIsShown)
{
    SelectionWorld world;
    world.addTeam("Lions", squad("L", 12));
    world.addTeam("Tigers", squad("T", 11));
    auto w = open(world, "Lions", "Tigers");
    // Runs whatever the constructor may have queued, so the empty box below shows that reading
    // waits for the show and not merely for the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->team1PlayerBoxes[0]->count(), 0) << "read before the window was shown";

    w->show();
    // The read happens in the event loop some time after show(), so the test polls for it, with
    // five seconds as the limit.
    const QDeadlineTimer deadline(5000);
    while (w->team1PlayerBoxes[0]->count() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A further call must change nothing: the boxes still hold 12 and 11 players, not a second
    // set, and no message appears.
    w->readSquads();
    for (int k = 0; k < kLineUpSize; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(w->team1PlayerBoxes[k]->count(), 12);
        EXPECT_EQ(w->team2PlayerBoxes[k]->count(), 11);
        EXPECT_EQ(w->team1PlayerBoxes[k]->currentIndex(), k);
        EXPECT_EQ(w->team2PlayerBoxes[k]->currentText(), QStringLiteral("T%1").arg(k + 1));
    }
    EXPECT_EQ(w->team1ReputationLabel->text(), "80%");
    EXPECT_EQ(w->team1PositionLabels[1]->text(), "DFL");
    EXPECT_EQ(w->team1SkillLabels[1]->text(), "80");
    EXPECT_EQ(w->team1OverallSkillLabel->text(), "75");
    EXPECT_EQ(w->team1FormationLabel->text(), "4-4-2");
    EXPECT_EQ(w->team1DefenceLabel->text(), "76"); // defence: Int(305 / 4)
    EXPECT_EQ(w->team2KeepingLabel->text(), "70");
    EXPECT_EQ(w->goalkeeperCount(0), 1);
    EXPECT_TRUE(w->continueButton->isEnabled());
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(Selection, SquadsThatCannotPlay)
{
    // Short is a readable file with ten players, one too few. Malformed has a skill that is no
    // number, OutOfRange one that is a number but too large, and Unsafe a name that leads out of
    // the Teams folder.
    enum Kind { Full, Short, Missing, Malformed, OutOfRange, Unsafe };
    struct Case {
        const char* name;
        Kind team1, team2;
        QStringList messages; // "@path:<team>" stands for a message naming that team's file
        bool continueEnabled;
        QString reputation1, reputation2;
    };
    // A missing file or an unsafe name gives no message and leaves Continue enabled, with
    // reputation 0. A short or unreadable team gives a message and disables Continue, but the
    // short one still shows its reputation, since its file could be read.
    const Case cases[] = {
        {"both short, team 1 first",
         Short,
         Short,
         {"Home don't have enough players to play.", "Away don't have enough players to play."},
         false,
         "80%",
         "80%"},
        {"missing file", Full, Missing, {}, true, "80%", "0"},
        {"name that is no file name", Unsafe, Full, {}, true, "0", "80%"},
        {"malformed file", Full, Malformed, {"@path:Away"}, false, "80%", "0"},
        {"skill beyond the model", OutOfRange, Full, {"@path:Home"}, false, "0", "80%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionWorld world;
        // Writes the file that a kind calls for and returns the name to ask the window for, which
        // differs from the plain name only for Unsafe.
        const auto make = [&world](Kind kind, const QString& name) {
            switch (kind) {
            case Full:
                world.addTeam(name, squad(name.left(1), 11));
                break;
            case Short:
                world.addTeam(name, squad(name.left(1), 10));
                break;
            case Malformed:
                // A file holds the reputation first, then name, skill and position for each
                // player, one to a line.
                UnicodeTextFile::writeLines(world.teamPath(name), {"80", "Ann", "fast", "GK"});
                break;
            case OutOfRange:
                // "3e8" reads as the number 300000000, so it is refused for its size and not for
                // its form.
                UnicodeTextFile::writeLines(world.teamPath(name), {"80", "Ann", "3e8", "GK"});
                break;
            case Unsafe:
                // The file that "../Home" would reach from the Teams folder.
                squad("X", 11).write(world.dir.filePath(name));
                break;
            case Missing:
                break;
            }
            // A full squad waits at the place this name leads to. Reputation 0 therefore shows
            // that the name was refused, not that nothing was found there.
            return kind == Unsafe ? "../" + name : name;
        };
        const QString home = make(c.team1, "Home");
        const QString away = make(c.team2, "Away");
        auto w = open(world, home, away);
        w->readSquads();

        QStringList expected = c.messages;
        // The path is known only once the temporary folder exists, so the marker is replaced here.
        // mid(6) drops the six characters of "@path:" and leaves the team name.
        for (QString& m : expected)
            if (m.startsWith("@path:"))
                m = QDir::toNativeSeparators(world.teamPath(m.mid(6)));
        // Stops the test on a wrong count, since the loop below indexes the messages by the
        // expected list.
        ASSERT_EQ(world.dialogs.messages.size(), size_t(expected.size()));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(world.dialogs.messages[i].text.contains(expected[i]))
                << world.dialogs.messages[i].text.toStdString();
            EXPECT_EQ(world.dialogs.messages[i].style, MessageStyle::Exclamation);
        }
        EXPECT_EQ(w->continueButton->isEnabled(), c.continueEnabled);
        EXPECT_EQ(w->team1ReputationLabel->text(), c.reputation1);
        EXPECT_EQ(w->team2ReputationLabel->text(), c.reputation2);
        // A team that cannot be used fills no box, not even a short one whose ten players could be
        // read, and its values stay at zero.
        if (c.team2 != Full) {
            EXPECT_EQ(w->team2PlayerBoxes[0]->count(), 0);
            EXPECT_EQ(w->team2SkillLabels[0]->text(), "0");
            EXPECT_EQ(w->team2FormationLabel->text(), "0-0-0");
        }
    }
}

TEST(Selection, ANameLikeAResourcePathIsAFileInTheTeamsFolder)
{
    SelectionWorld world;
    // Qt looks up a path that starts with a colon in the compiled-in resources. The squad is
    // therefore found only if the name is joined to the Teams folder before the file is opened.
    world.addTeam(":icon.svg", squad("R", 11));
    world.addTeam("Away", squad("A", 11));
    auto w = open(world, ":icon.svg", "Away");
    w->readSquads();

    EXPECT_TRUE(world.dialogs.messages.empty());
    EXPECT_EQ(w->team1ReputationLabel->text(), "80%");
    EXPECT_EQ(w->team1PlayerBoxes[0]->currentText(), "R1");
    EXPECT_TRUE(w->continueButton->isEnabled());
}

TEST(Selection, AScreenReaderHearsEveryValueAndNamesEveryBox)
{
    SelectionWorld world;
    world.addTeam("Lions", squad("L", 12));
    world.addTeam("Tigers", squad("T", 11));
    auto w = open(world, "Lions", "Tigers");
    w->readSquads();

    // A sample from both teams. Each caption must be tied to its value as a buddy, because that is
    // where spokenLabel gets its answer.
    const std::pair<QLabel*, const char*> values[] = {
        {w->team1ReputationLabel, "Reputation:"},
        {w->team1FormationLabel, "Formation:"},
        {w->team2OverallSkillLabel, "Overall Skill:"},
        {w->team1AttackLabel, "Attack:"},
        {w->team2DefenceLabel, "Defence:"},
        {w->team1MidfieldLabel, "Mid-Field:"},
        {w->team2KeepingLabel, "Keeping:"},
    };
    for (const auto& [value, caption] : values) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(test::spokenName(value), value->text());
        EXPECT_EQ(test::spokenLabel(value), caption);
    }
    // The loop compares each spoken name with the label's own text, so this pins one of them to a
    // known value.
    EXPECT_EQ(test::spokenName(w->team1ReputationLabel), "80%");

    // A box reads as its player, labelled by team, slot number and position; the player is also
    // its text, where a screen reader that speaks the label looks for the choice.
    EXPECT_EQ(test::spokenName(w->team1PlayerBoxes[0]), "L1");
    EXPECT_EQ(test::spokenLabel(w->team1PlayerBoxes[0]), "Lions, player 1, GK");
    EXPECT_EQ(test::spokenChoice(w->team1PlayerBoxes[0]), "L1");
    EXPECT_EQ(test::spokenLabel(w->team2PlayerBoxes[10]), "Tigers, player 11, FDR");
    // The label follows the position the slot now holds.
    w->team1PlayerBoxes[0]->setCurrentIndex(11);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // test emits it so that the window updates the slot.
    emit w->team1PlayerBoxes[0]->activated(11);
    EXPECT_EQ(test::spokenName(w->team1PlayerBoxes[0]), "L12");
    EXPECT_EQ(test::spokenLabel(w->team1PlayerBoxes[0]), "Lions, player 1, MFC");
    EXPECT_EQ(test::spokenChoice(w->team1PlayerBoxes[0]), "L12");
}

TEST(Selection, ColumnHeadingsAreReadable)
{
    SelectionWorld world;
    // The request is empty and no squad is read, because the headings are there from construction.
    Selection w(world.services, world.competition, {}, MatchSettings{}, world.bookkeeping, nullptr);
    int headings = 0;
    for (QLabel* label : w.findChildren<QLabel*>()) {
        if (!QStringList{"No.", "Player", "Pos.", "Skill"}.contains(label->text()))
            continue;
        ++headings;
        SCOPED_TRACE(label->text().toStdString());
        // A disabled label is drawn from another colour group, so the contrast is measured on the
        // colours in use.
        const QPalette::ColorGroup group =
            label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor text = label->palette().color(group, label->foregroundRole());
        const QColor back = label->palette().color(group, QPalette::Window);
        EXPECT_GE(test::contrastRatio(text, back), 4.5);
    }
    // Four headings for each of two teams. Without this count the test would pass if no label
    // matched.
    EXPECT_EQ(headings, 8);
}

TEST(Selection, SlotChoiceUpdatesTheTeamAndContinueChecksIt)
{
    SelectionWorld world;
    world.addTeam("Lions", squad("L", 12));
    world.addTeam("Tigers", squad("T", 11));
    auto w = open(world, "Lions", "Tigers");
    w->readSquads();

    // Player 12 (a midfielder) replaces the goalkeeper.
    w->team1PlayerBoxes[0]->setCurrentIndex(11);
    emit w->team1PlayerBoxes[0]->activated(11);
    EXPECT_EQ(w->team1PositionLabels[0]->text(), "MFC");
    // The goalkeeper's slot now counts as a fifth midfielder, so the formation adds up to eleven.
    EXPECT_EQ(w->team1FormationLabel->text(), "4-5-2");
    EXPECT_EQ(w->team1KeepingLabel->text(), "0");
    EXPECT_EQ(w->goalkeeperCount(0), 0);
    w->onContinue();
    ASSERT_EQ(world.dialogs.texts(), QStringList{"There is no Goal Keeper for Lions."});

    // The same player in two of team 2's slots.
    w->team2PlayerBoxes[4]->setCurrentIndex(3);
    emit w->team2PlayerBoxes[4]->activated(3);
    w->onContinue();
    // Lions still lack a goalkeeper, yet the repeat is reported, because repeats are tested before
    // positions. value(1) gives an empty string if there was no second message.
    EXPECT_EQ(world.dialogs.texts().value(1), "T4 of Tigers has been selected more than once.");
    EXPECT_NE(w->result(), QDialog::Accepted);
}

TEST(Selection, HandsOverTheTeamSheetsAndTheRequest)
{
    SelectionWorld world;
    world.competition.mode = CompetitionMode::League;
    world.addTeam("Lions", squad("L", 11));
    world.addTeam("Tigers", squad("T", 12));
    auto w = open(world, "Lions", "Tigers", 7);
    w->readSquads();
    // The goalkeeper moves to slot 6 of team 2; player 12 takes slot 0.
    w->team2PlayerBoxes[6]->setCurrentIndex(0);
    emit w->team2PlayerBoxes[6]->activated(0);
    w->team2PlayerBoxes[0]->setCurrentIndex(11);
    emit w->team2PlayerBoxes[0]->activated(11);

    EXPECT_EQ(w->num->text(), "7");
    // The window is not shown, so isVisible would be false for any child. isHidden tells that num
    // itself was hidden.
    EXPECT_TRUE(w->num->isHidden());
    // The names follow the new slots: T12 leads both lists from slot 0 as a midfielder, while T1
    // is left out as goalkeeper and T7 because he lost slot 6.
    const MatchSetup setup = w->matchSetup();
    EXPECT_EQ(setup.team1.name, "Lions");
    EXPECT_EQ(setup.team1.overallSkill, 75);
    EXPECT_EQ(setup.team1.scorerCandidates, (QStringList{"L6", "L7", "L8", "L9", "L10", "L11"}));
    EXPECT_EQ(setup.team1.outfieldPlayers,
              (QStringList{"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"}));
    EXPECT_EQ(setup.team2.name, "Tigers");
    EXPECT_EQ(setup.team2.outfieldPlayers,
              (QStringList{"T12", "T2", "T3", "T4", "T5", "T6", "T8", "T9", "T10", "T11"}));
    EXPECT_EQ(setup.team2.scorerCandidates, (QStringList{"T12", "T6", "T8", "T9", "T10", "T11"}));
    EXPECT_EQ(setup.mode, CompetitionMode::League);
    EXPECT_EQ(setup.matchNumber, 7);
    EXPECT_EQ(setup.programFolder, world.dir.path());
}

TEST(Selection, ContinueOpensTheMatchWindowThenCloses)
{
    SelectionWorld world;
    world.addTeam("Lions", squad("L", 11));
    world.addTeam("Tigers", squad("T", 11));
    // Declared before the window, which is its child and lives on the stack. The child goes first
    // and leaves its parent, so the owner does not delete it.
    QWidget owner;
    Selection w(world.services, world.competition, {"Lions", "Tigers", 0}, MatchSettings{},
                world.bookkeeping, &owner);
    w.readSquads();

    bool sawMatch = false;
    // This must be set up before onContinue, which does not return until the match window is
    // closed. The timer fires in that window's event loop. The parameter w hides the outer w, and
    // it is null if no modal window came within ten seconds.
    test::onNextModal([&](QWidget* w) {
        auto* match = qobject_cast<MatchWindow*>(w);
        if (!match) {
            ADD_FAILURE() << "no match window";
            if (w)
                w->close();
            return;
        }
        sawMatch = true;
        // The match window belongs to the owner of the selection window, not to the selection
        // window, which closes after it.
        EXPECT_EQ(match->parentWidget(), &owner);
        EXPECT_EQ(match->engine().state().Team1Name, "Lions");
        EXPECT_EQ(match->engine().state().Team2Name, "Tigers");
        // Ends the match as rejected, and the selection must still end as accepted: its result
        // does not depend on how the match window was closed.
        match->done(QDialog::Rejected);
    });
    w.onContinue();
    EXPECT_TRUE(sawMatch);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

} // namespace
} // namespace tarnwick
