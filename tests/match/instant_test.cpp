/*
 * Runs the engine's instant mode against fakes: a whole match, the shoot-out on its own, and the
 * match facts that follow a result. Rig wires the engine to the fakes and fills the match state by
 * hand. PlannedRandom places goals by simulated second, while the other draws come from a script
 * in the order the engine asks for them. That order is part of what is tested: a draw added,
 * dropped or moved in the engine hands later script values to the wrong question. Plans and
 * scripts must be set before the engine call.
 */
#include "fakes/fakes.h"
#include "match/recordingbookkeeping.h"

#include <gtest/gtest.h>

#include <set>

namespace tarnwick {
namespace {

// The two odds must differ from each other and from the bounds of the other draws, because
// PlannedRandom recognizes a side's goal draw by this number alone.
constexpr int kOdds1 = 5000;
constexpr int kOdds2 = 6000;
constexpr int kTarget = 50;
// 89 minutes of 60 seconds, as the instant clock starts at 01:00. Second index i of normal time
// therefore shows as 60 + i seconds: index 100 is 160 seconds, or 02:40.
constexpr int kNormalSeconds = 5340;

// Goal draws by plan: each call with a side's odds is the next simulated second of that side,
// which hits the target when planned and misses otherwise (and never equals the other side's
// miss). Every other draw comes from a script, then the largest value allowed.
class PlannedRandom : public test::ScriptedRandom {
public:
    PlannedRandom() { largestWhenEmpty = true; }
    float rnd() override { return 0.0f; }
    int draw(int n) override
    {
        // Goal draws return before they reach the base class, so they use up no script entry and
        // do not appear in asked. The counter moves on every call, hit or miss, which keeps both
        // sides on the same second.
        if (n == kOdds1)
            return plan1.count(seconds1++) ? kTarget : 0;
        if (n == kOdds2)
            return plan2.count(seconds2++) ? kTarget : 1;
        return ScriptedRandom::draw(n);
    }

    std::set<int> plan1, plan2;
    int seconds1 = 0, seconds2 = 0;
};

template <typename R> struct Rig {
    Rig()
    {
        MatchState& s = engine.state();
        s.Team1Name = s.side[0].name = QStringLiteral("Reds");
        s.Team2Name = s.side[1].name = QStringLiteral("Blues");
        s.side[0].goalOdds = kOdds1;
        s.side[1].goalOdds = kOdds2;
        s.GoalTarget = kTarget;
        s.scorerCandidates[0] = QStringList{"Ash", "Birch", "Cedar"};
        s.scorerCandidates[1] = QStringList{"Dove", "Egret"};
        for (int i = 0; i < 10; ++i) {
            s.side[0].outfield << QStringLiteral("R%1").arg(i);
            s.side[1].outfield << QStringLiteral("B%1").arg(i);
        }
        s.SimulationType = QStringLiteral("Instant Result");
        s.instantVisible = true;
        s.periodVisible = false;
    }

    R random;
    test::FakeSound sound;
    test::FakeClock clock;
    test::RecordingBookkeeping books;
    Declare declare;
    // Declared last so that the fakes it is given are built before it and destroyed after it.
    MatchEngine engine{random, sound, clock, books, declare};
};

using Kind = test::RecordingBookkeeping::Kind;

TEST(Instant, NormalTimeRunsFrom0100To8959)
{
    Rig<PlannedRandom> rig;
    MatchState& s = rig.engine.state();
    s.mode = CompetitionMode::League;
    // Both on target in the first second is no goal; then Blues at 02:40, Reds at 89:59.
    rig.random.plan1 = {0, kNormalSeconds - 1};
    rig.random.plan2 = {0, 100};
    // Candidate indexes in the order the goals fall: 1 of Blues' two names is Egret, then 2 of
    // Reds' three names is Cedar. The shared goal in second 0 takes no entry.
    rig.random.script = {1, 2};

    rig.engine.playInstantMatch();

    EXPECT_EQ(rig.random.seconds1, kNormalSeconds);
    EXPECT_EQ(rig.random.seconds2, kNormalSeconds);
    EXPECT_EQ(s.summary, (QStringList{"02:40 >> Egret (Blues)", "89:59 >> Cedar (Reds)", "",
                                      "Result:", "The match was tied at 1-1"}));
    EXPECT_EQ(rig.random.asked, (std::vector<int>{2, 3}));
    // One reseed for each of the two scorer draws; the 10680 goal draws of the match add none.
    EXPECT_EQ(rig.random.reseeds, 2);
    // Each scorer is stored at once, before the result.
    EXPECT_EQ(rig.books.kinds(), (std::vector<Kind>{Kind::Scorer, Kind::Scorer, Kind::Result}));
    EXPECT_EQ(rig.books.calls[0].scorerName, QStringLiteral("Egret"));
    EXPECT_EQ(rig.books.calls[0].scorerTeam, QStringLiteral("Blues"));
    EXPECT_EQ(rig.books.calls[0].summaryLines, 0);
    EXPECT_EQ(rig.books.calls[1].scorerTeam, QStringLiteral("Reds"));
    EXPECT_EQ(s.side[0].goals, 1);
    EXPECT_EQ(s.side[0].checkedScore, 1);
    EXPECT_EQ(s.side[1].checkedScore, 1);
    EXPECT_EQ(s.MatchClock, QStringLiteral("89:59"));
    EXPECT_FALSE(s.instantEnabled);
    // No live presentation.
    EXPECT_TRUE(s.commentary.isEmpty());
    EXPECT_TRUE(rig.sound.played.isEmpty());
    EXPECT_EQ(s.side[0].shots, 0);
}

struct ExtraCase {
    const char* name;
    bool extraTime, shootOut;
    std::set<int> plan1, plan2;
    int seconds; // simulated
    QStringList summary;
};

TEST(Instant, ExtraTimeEndsWithTheGoldenGoal)
{
    // Extra time is 29 minutes, 1740 seconds, and its clock starts at 91:00, not at 90:00. Index
    // 5340 therefore shows as 91:00, and index 5340 + 1739 is 28:59 later, at 119:59. In normal
    // time the offset is one minute, so index 3 shows as 01:03.
    const int last = kNormalSeconds + 1739;
    const ExtraCase cases[] = {
        {"level without extra time", false, true, {}, {}, kNormalSeconds, {}},
        {"decided in normal time",
         true,
         true,
         {3},
         {},
         kNormalSeconds,
         {"01:03 >> Ash (Reds)", "", "Result:", "Reds beats Blues 1-0"}},
        {"golden goal at 91:00",
         true,
         false,
         {},
         {kNormalSeconds},
         kNormalSeconds + 1,
         {"91:00 >> Dove (Blues)", "GOLDEN GOAL!", "", "Result:", "Blues beats Reds 1-0"}},
        {"golden goal at 119:59",
         true,
         true,
         {last},
         {},
         last + 1,
         {"119:59 >> Ash (Reds)", "GOLDEN GOAL!", "", "Result:", "Reds beats Blues 1-0"}},
        {"goalless extra time",
         true,
         false,
         {},
         {},
         last + 1,
         {"", "Result:", "The match was tied at 0-0"}},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig<PlannedRandom> rig;
        MatchState& s = rig.engine.state();
        s.extraTime = c.extraTime;
        s.shootOut = c.shootOut;
        rig.random.plan1 = c.plan1;
        rig.random.plan2 = c.plan2;
        // At most one goal falls in a case, so one zero is enough to pick the first candidate, Ash
        // or Dove. Where a shoot-out follows, it takes what is left and then the largest values
        // allowed.
        rig.random.script = {0, 0};

        rig.engine.playInstantMatch();

        EXPECT_EQ(rig.random.seconds1, c.seconds);
        if (c.summary.isEmpty()) { // goes to the shoot-out
            EXPECT_EQ(s.summary.value(0), QStringLiteral("PENALTY SHOOT OUT!"));
        } else {
            EXPECT_EQ(s.summary, c.summary);
        }
    }
}

TEST(Instant, GoallessExtraTimeGoesToTheShootOut)
{
    Rig<PlannedRandom> rig;
    MatchState& s = rig.engine.state();
    // Goals at indexes 7 and 9 give 01:07 and 01:09 and leave the match level at 1-1, so it has to
    // pass through extra time before the kicks.
    s.mode = CompetitionMode::KnockOut;
    s.extraTime = s.shootOut = true;
    rig.random.plan1 = {7};
    rig.random.plan2 = {9};
    // Scorers, then kicks: Reds score, Blues miss, and so on to 3-0 after six kicks. Each taker
    // is the fifth of the players who have not kicked yet.
    rig.random.script = {0, 0, 1, 4, 0, 1, 4, 0, 1, 4, 0};

    rig.engine.playInstantMatch();

    EXPECT_EQ(rig.random.seconds1, kNormalSeconds + 1740);
    EXPECT_EQ(s.summary,
              (QStringList{"01:07 >> Ash (Reds)", "01:09 >> Dove (Blues)", "PENALTY SHOOT OUT!",
                           "R4 (Reds)", "R5 (Reds)", "R6 (Reds)", "",
                           "Result:", "The match was tied at 1-1", "Reds beats Blues 3-0 in PSO"}));
    EXPECT_TRUE(s.shootOutGoalsVisible);
    EXPECT_TRUE(s.scoreShifted);
    EXPECT_EQ(s.KickIndex, 0); // the instant shoot-out counts its own kicks
    // A level knock-out is stored once, as a shoot-out.
    EXPECT_EQ(rig.books.kinds(), (std::vector<Kind>{Kind::Scorer, Kind::Scorer, Kind::Result}));
    EXPECT_TRUE(rig.books.calls.back().outcome.ShootOutFlag);
    EXPECT_EQ(rig.books.calls.back().outcome.WinnerText, QStringLiteral("Reds"));
    EXPECT_FALSE(s.instantEnabled);
}

struct PenaltyCase {
    const char* name;
    std::vector<int> kicks; // 1 scores
    int goals1, goals2;
    bool toss;
};

TEST(Instant, ShootOutStopsBeforeTheKickThatCannotMatter)
{
    std::vector<int> level30;
    for (int k = 0; k < 30; ++k)
        level30.push_back(1);
    // Reds kick first and the sides alternate over five kicks each. At 3-0 after six Blues have
    // two kicks left and cannot catch up, while at 2-0 they still can, until their fourth miss at
    // kick eight. Beyond ten kicks a lead after both have kicked decides, as with 6-5 after
    // twelve; level after thirty, a toss does.
    const PenaltyCase cases[] = {
        {"3-0 after six", {1, 0, 1, 0, 1, 0}, 3, 0, false},
        {"2-0 after six goes on", {1, 0, 1, 0, 0, 0, 0, 0}, 2, 0, false},
        {"level after ten goes on", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, 6, 5, false},
        {"level after twenty goes on, thirty is the end", level30, 15, 15, true},
    };
    for (const PenaltyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig<test::ScriptedRandom> rig;
        MatchState& s = rig.engine.state();
        QStringList takers;
        int named[2] = {};
        // Even k is a Reds kick, odd k a Blues kick. Only a scored kick is followed by a taker
        // draw, so a miss uses up nobody. Once ten players of a side have scored, its list starts
        // again: the eleventh Reds scorer is R0.
        for (std::size_t k = 0; k < c.kicks.size(); ++k) {
            rig.random.push({c.kicks[k]});
            if (c.kicks[k] == 1) {
                // The first player left: each side's takers in squad order, then round again.
                rig.random.push({0});
                takers << QStringLiteral("%1%2 (%3)")
                              .arg(k % 2 ? "B" : "R")
                              .arg(named[k % 2]++ % 10)
                              .arg(k % 2 ? "Blues" : "Reds");
            }
        }
        if (c.toss)
            rig.random.push({1});

        rig.engine.playInstantShootOut();

        // An empty script shows that the shoot-out took exactly the planned kicks; stopping a kick
        // early would leave values behind.
        EXPECT_TRUE(rig.random.script.empty());
        EXPECT_EQ(s.side[0].shootOutGoals, c.goals1);
        EXPECT_EQ(s.side[1].shootOutGoals, c.goals2);
        EXPECT_EQ(s.summary.mid(0, takers.size()), takers);
        // After the takers come a blank line, the result heading, the tied score and the winner.
        // Called directly, the shoot-out writes no heading of its own before the takers.
        EXPECT_EQ(s.summary.size(), takers.size() + 4);
        // One reseed before each kick, one before the toss.
        EXPECT_EQ(rig.random.reseeds, static_cast<int>(c.kicks.size()) + (c.toss ? 1 : 0));
        if (c.toss) {
            EXPECT_EQ(s.outcome.WinnerText, QStringLiteral("Blues (By Toss)"));
        }
    }
}

struct FactsCase {
    const char* name;
    std::initializer_list<int> script;
    // Bounds the engine asks for, in order. A bound of 0 is listed here but takes no script value,
    // which is why the second case has ten bounds and nine values.
    std::vector<int> asked;
    int share, fouls1, books1, fouls2, books2, corners1, corners2, shots1, shots2;
};

// In the first case 0 picks Ash, 29 is refused as a share and 45 is taken. Then 3 fouls give a
// booking draw below 3, which yields 2, and 1 foul gives a draw below 1, which yields 0. Corners
// are 4 and 1. The last draws, 2 and 3, are shots besides goals, so Reds with their one goal end
// on 3 and Blues on 3.
TEST(Instant, MatchFactsAfterTheResult)
{
    // One Reds goal in normal time, whose scorer is the first scripted draw.
    const FactsCase cases[] = {
        {"fouls 3 and 1",
         {0, 29, 45, 3, 2, 1, 0, 4, 1, 2, 3},
         {3, 70, 70, 4, 3, 4, 1, 5, 5, 5, 5},
         45,
         3,
         2,
         1,
         0,
         4,
         1,
         3,
         3},
        {"fouls 0 and 1",
         {0, 69, 0, 1, 0, 0, 2, 1, 4},
         {3, 70, 4, 0, 4, 1, 5, 5, 5, 5},
         69,
         0,
         0,
         1,
         0,
         0,
         2,
         2,
         4},
    };
    for (const FactsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig<PlannedRandom> rig;
        MatchState& s = rig.engine.state();
        rig.random.plan1 = {42};
        rig.random.script = c.script;

        rig.engine.onInstantResults();

        EXPECT_EQ(rig.random.asked, c.asked);
        // A refused share is drawn again without another reseed, so both cases reach ten although
        // the first asks for eleven values.
        EXPECT_EQ(rig.random.reseeds, 10); // the scorer, then one before each fact draw
        EXPECT_EQ(s.PossessionShare, c.share);
        EXPECT_EQ(s.side[0].shareShown, c.share);
        EXPECT_EQ(s.side[1].shareShown, 100 - c.share);
        EXPECT_EQ(s.side[0].fouls, c.fouls1);
        EXPECT_EQ(s.side[0].bookings, c.books1);
        EXPECT_EQ(s.side[1].fouls, c.fouls2);
        EXPECT_EQ(s.side[1].bookings, c.books2);
        EXPECT_EQ(s.side[0].corners, c.corners1);
        EXPECT_EQ(s.side[1].corners, c.corners2);
        EXPECT_EQ(s.side[0].shots, c.shots1);
        EXPECT_EQ(s.side[1].shots, c.shots2);
        EXPECT_EQ(s.summary.value(0), QStringLiteral("01:42 >> Ash (Reds)"));

        // The button is spent: a second press plays nothing.
        const MatchState after = s;
        // The state is held by reference, so the comparison needs the copy taken before this
        // second press.
        rig.engine.onInstantResults();
        EXPECT_EQ(rig.random.seconds1, kNormalSeconds);
        EXPECT_EQ(s.summary, after.summary);
        EXPECT_EQ(s.side[0].fouls, after.side[0].fouls);
    }
}

} // namespace
} // namespace tarnwick
