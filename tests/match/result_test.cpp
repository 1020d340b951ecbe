/*
 * Tests how the engine turns a finished match into summary lines, outcome fields and a store call.
 * A case sets scores and mode straight in the state of a fresh Rig, calls recordResult or
 * recordShootOutResult, then reads back that same state and the calls the recording double saw.
 * The tables pin down who stores: recordResult for a league match or a decided knock-out,
 * recordShootOutResult for a knock-out that went to penalties, and neither for a friendly.
 */
#include "fakes/fakes.h"
#include "match/recordingbookkeeping.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::RecordingBookkeeping;
using Kind = RecordingBookkeeping::Kind;

// One match window's engine, its side names chosen to break a format string built with arg().
struct Rig {
    Rig()
    {
        MatchState& s = engine.state();
        // With chained arg() calls, "%1 beats %2" would become "Reds %2 beats %2" and then "Reds
        // Blues %1 beats Blues %1", so an expected line with both names intact rules that out.
        s.side[0].name = QStringLiteral("Reds %2");
        s.side[1].name = QStringLiteral("Blues %1");
        // A filled caption and a lit lamp, so that the later checks for an empty caption and a
        // black lamp fail if recordResult leaves them alone.
        s.clockCaption = QStringLiteral("90:00");
        s.clockLamp = Lamp::Green;
        s.outcome.LoserGoals = -1; // shows whether a level result wrote it
        s.outcome.ShootOutFlag = true;
    }
    // Takes the checked score and the goals separately because a case may need them to differ,
    // such as 0-0 checked with 2-2 goals. Returns the engine's own state, not a copy, so a caller
    // can go on setting fields and later read the results through it.
    MatchState& score(int checked1, int checked2, int goals1, int goals2)
    {
        MatchState& s = engine.state();
        s.side[0].checkedScore = checked1;
        s.side[1].checkedScore = checked2;
        s.side[0].goals = goals1;
        s.side[1].goals = goals2;
        return s;
    }

    test::ScriptedRandom random;
    test::FakeSound sound;
    test::FakeClock clock;
    RecordingBookkeeping books;
    Declare declare;
    // Must stay below the members it is built from: members are initialised in declaration order
    // and destroyed in reverse.
    MatchEngine engine{random, sound, clock, books, declare};
};

// In a level row side 1 still stands as winner and side 2 as loser, winnerGoals is the shared
// score and loserGoals is the -1 from Rig because that field is not written. Only winnerText tells
// a tie from a win.
struct ShowCase {
    int checked1, checked2, goals1, goals2;
    const char* line;
    const char* commentary; // nullptr: none
    const char* winner;
    const char* loser;
    int winnerGoals, loserGoals;
    const char* winnerText;
};

TEST(Result, ShowResultDecidesOnCheckedScoreAndReadsTheScoreboard)
{
    const ShowCase cases[] = {
        {2, 1, 2, 1, "Reds %2 beats Blues %1 2-1", "With that, Reds %2 wins the match", "Reds %2",
         "Blues %1", 2, 1, "Reds %2"},
        {0, 3, 0, 3, "Blues %1 beats Reds %2 3-0", "With that, Blues %1 wins the match", "Blues %1",
         "Reds %2", 3, 0, "Blues %1"},
        {1, 1, 1, 1, "The match was tied at 1-1", nullptr, "Reds %2", "Blues %1", 1, -1,
         "Match Tied"},
        // The instant shoot-out leaves the set-up values in the checked score.
        {0, 0, 2, 2, "The match was tied at 2-2", nullptr, "Reds %2", "Blues %1", 2, -1,
         "Match Tied"},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.line);
        Rig rig;
        MatchState& s = rig.score(c.checked1, c.checked2, c.goals1, c.goals2);
        // A line from earlier in the match, to show that the result is appended after it and does
        // not replace it.
        s.summary = QStringList{QStringLiteral("12:00 >> Ash (Reds %2)")};

        rig.engine.recordResult();

        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(s.summary, (QStringList{QStringLiteral("12:00 >> Ash (Reds %2)"), QString(),
                                          QStringLiteral("Result:"), QString::fromUtf8(c.line)}));
        EXPECT_EQ(s.SummaryLine, QString::fromUtf8(c.line));
        EXPECT_EQ(s.commentary,
                  c.commentary ? QStringList{QString::fromUtf8(c.commentary)} : QStringList{});
        EXPECT_EQ(s.outcome.Winner, QString::fromUtf8(c.winner));
        EXPECT_EQ(s.outcome.Loser, QString::fromUtf8(c.loser));
        EXPECT_EQ(s.outcome.WinnerGoals, c.winnerGoals);
        EXPECT_EQ(s.outcome.LoserGoals, c.loserGoals);
        EXPECT_EQ(s.outcome.WinnerText, QString::fromUtf8(c.winnerText));
        EXPECT_TRUE(s.clockCaption.isEmpty());
        EXPECT_EQ(s.clockLamp, Lamp::Black);
        EXPECT_TRUE(s.resultShown);
        EXPECT_FALSE(s.periodEnabled);
        EXPECT_TRUE(rig.books.calls.empty()); // a friendly stores nothing
    }
}

struct HandOffCase {
    CompetitionMode mode;
    int goals1, goals2;
    std::vector<Kind> calls;
    // The shoot-out flag expected in each stored call, in step with calls. Rig starts the flag as
    // true, so false here means recordResult cleared it before storing.
    std::vector<bool> flagSeen;
};

TEST(Result, ShowResultHandsOffByMode)
{
    const HandOffCase cases[] = {
        {CompetitionMode::Friendly, 2, 1, {}, {}},
        {CompetitionMode::Friendly, 1, 1, {}, {}},
        // The flag a shoot-out may have left is cleared for the results file.
        {CompetitionMode::League, 2, 1, {Kind::Result}, {false}},
        {CompetitionMode::League, 1, 1, {Kind::Result}, {false}},
        {CompetitionMode::KnockOut, 0, 1, {Kind::Result}, {false}},
        {CompetitionMode::KnockOut, 2, 2, {}, {}},
    };
    for (const HandOffCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.mode) << " " << c.goals1 << "-" << c.goals2);
        Rig rig;
        rig.score(c.goals1, c.goals2, c.goals1, c.goals2).mode = c.mode;

        rig.engine.recordResult();

        const auto& calls = rig.books.calls;
        EXPECT_EQ(rig.books.kinds(), c.calls);
        // Bounded by both lengths, so a wrong number of calls is reported by the check above and
        // does not index past the end.
        for (std::size_t i = 0; i < calls.size() && i < c.flagSeen.size(); ++i) {
            EXPECT_EQ(calls[i].outcome.ShootOutFlag, c.flagSeen[i]) << "call " << i;
            // Stored after the result lines are in the list.
            EXPECT_EQ(calls[i].summaryLines, 3);
        }
    }
}

struct PenCase {
    int pens1, pens2;
    int toss; // -1: no toss
    const char* line;
    const char* commentary;
    const char* winnerText;
};

TEST(Result, PenResultReportsTheShootOutAndStoresOnlyAKnockOut)
{
    const PenCase cases[] = {
        {5, 4, -1, "Reds %2 beats Blues %1 5-4 in PSO",
         "That's it, Reds %2 wins the match in a PSO", "Reds %2"},
        {3, 4, -1, "Blues %1 beats Reds %2 4-3 in PSO",
         "That's it, Blues %1 wins the match in a PSO", "Blues %1"},
        {3, 3, 0, "PSO was tied at 3-3", "The match still remains undecided after the PSO",
         "Reds %2 (By Toss)"},
        {3, 3, 1, "PSO was tied at 3-3", "The match still remains undecided after the PSO",
         "Blues %1 (By Toss)"},
    };
    for (const CompetitionMode mode : {CompetitionMode::Friendly, CompetitionMode::KnockOut}) {
        for (const PenCase& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mode) << " " << c.line);
            Rig rig;
            // Only a level shoot-out gets a scripted draw: 0 gives the toss to side 1 and 1 gives
            // it to side 2.
            if (c.toss >= 0)
                rig.random.push({c.toss});
            MatchState& s = rig.score(2, 2, 2, 2);
            s.mode = mode;
            s.side[0].shootOutGoals = c.pens1;
            s.side[1].shootOutGoals = c.pens2;
            // Marker values that the 2-2 score would not produce, so any overwrite shows. The flag
            // starts false, so the true seen in a stored knock-out was set by
            // recordShootOutResult.
            s.outcome = {QStringLiteral("W"), QStringLiteral("L"), 2, 7, QString(), false};

            rig.engine.recordShootOutResult();

            EXPECT_EQ(s.summary, QStringList{QString::fromUtf8(c.line)});
            EXPECT_EQ(s.commentary, QStringList{QString::fromUtf8(c.commentary)});
            EXPECT_EQ(s.outcome.WinnerText, QString::fromUtf8(c.winnerText));
            // What the result left stays.
            EXPECT_EQ(s.outcome.Winner, QStringLiteral("W"));
            EXPECT_EQ(s.outcome.Loser, QStringLiteral("L"));
            EXPECT_EQ(s.outcome.WinnerGoals, 2);
            EXPECT_EQ(s.outcome.LoserGoals, 7);
            // The toss, and only the toss, draws after a reseed.
            EXPECT_EQ(rig.random.asked, c.toss >= 0 ? std::vector<int>{2} : std::vector<int>{});
            EXPECT_EQ(rig.random.reseeds, c.toss >= 0 ? 1 : 0);
            const auto& calls = rig.books.calls;
            if (mode == CompetitionMode::KnockOut) {
                // Has to stop the test on a mismatch, since the next lines read the first call.
                ASSERT_EQ(rig.books.kinds(), std::vector<Kind>{Kind::Result});
                EXPECT_TRUE(calls[0].outcome.ShootOutFlag);
                EXPECT_EQ(calls[0].outcome.WinnerText, QString::fromUtf8(c.winnerText));
            } else {
                EXPECT_TRUE(calls.empty());
            }
        }
    }
}

TEST(Result, LevelKnockOutWonOnPenaltiesIsStoredOnceAsAShootOut)
{
    Rig rig;
    MatchState& s = rig.score(2, 2, 2, 2);
    s.mode = CompetitionMode::KnockOut;
    s.side[0].shootOutGoals = 4;
    s.side[1].shootOutGoals = 5;

    // The order matters: recordResult adds the tie lines and stores nothing for a level knock-out,
    // then the shoot-out adds its line and makes the single store.
    rig.engine.recordResult();
    rig.engine.recordShootOutResult();

    EXPECT_EQ(s.summary, (QStringList{QString(), QStringLiteral("Result:"),
                                      QStringLiteral("The match was tied at 2-2"),
                                      QStringLiteral("Blues %1 beats Reds %2 5-4 in PSO")}));
    ASSERT_EQ(rig.books.kinds(), std::vector<Kind>{Kind::Result});
    const MatchOutcome& stored = rig.books.calls[0].outcome;
    EXPECT_TRUE(stored.ShootOutFlag);
    EXPECT_EQ(stored.WinnerText, QStringLiteral("Blues %1"));
    // Side 1 was put here for the 2-2 tie and the shoot-out leaves it, so after the 4-5 penalties
    // only WinnerText names the side that won.
    EXPECT_EQ(stored.Winner, QStringLiteral("Reds %2"));
    EXPECT_EQ(stored.WinnerGoals, 2);
}

TEST(Result, ClosedWindowStoresNothingMore)
{
    Rig rig;
    // A 1-0 league result would otherwise be stored once and add its lines, so the empty lists
    // below are the effect of Abandon.
    MatchState& s = rig.score(1, 0, 1, 0);
    s.mode = CompetitionMode::League;
    rig.engine.Abandon();

    rig.engine.recordResult();
    rig.engine.recordShootOutResult();

    EXPECT_TRUE(rig.books.calls.empty());
    EXPECT_TRUE(s.summary.isEmpty());
}

} // namespace
} // namespace tarnwick
