#include "fakes/fakes.h"
#include "match/live_fixture.h"
#include "match/recordingbookkeeping.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

namespace tarnwick {
namespace {

// The shoot-out panel as the period button opens it.
template <typename R> struct PanelRig {
    template <typename... Seed> explicit PanelRig(Seed... seed) : random(seed...)
    {
        MatchState& s = engine.state();
        s.side[0].name = QStringLiteral("Reds");
        s.side[1].name = QStringLiteral("Blues");
        for (int i = 0; i < 10; ++i) {
            s.side[0].outfield << QStringLiteral("R%1").arg(i);
            s.side[1].outfield << QStringLiteral("B%1").arg(i);
        }
        s.shootOutPanelShown = s.shootOutGoalsVisible = s.kickVisible = s.nextPlayerVisible = true;
        s.kickEnabled = true;
        s.nextPlayerEnabled = false;
    }

    R random;
    test::FakeSound sound;
    test::FakeClock clock;
    test::RecordingBookkeeping books;
    Declare declare;
    MatchEngine engine{random, sound, clock, books, declare};
};
using Rig = PanelRig<test::ScriptedRandom>;

struct KickCase {
    int kickIndex;
    std::initializer_list<int> draws;
    bool goal;
    BallPosition ball;
    QStringList commentary;
    QStringList summary;
    std::vector<int> asked;
    int reseeds;
};

TEST(ShootOut, KickDrawOf25MissesAnd26Scores)
{
    const KickCase cases[] = {
        {0,
         {25, 1, 3, 2},
         false,
         {480, 0},
         {"R3 steps up for Reds", "He shoots and...", "That's a poor penalty taken"},
         {},
         {45, 2, 10, 5},
         2},
        {0,
         {25, 0, 3, 0},
         false,
         {1040, 0},
         {"R3 steps up for Reds", "He shoots and...", "It's gone straight over the bar"},
         {},
         {45, 2, 10, 5},
         2},
        // Side 2 kicks the odd kicks, on the lower row.
        {1,
         {26, 4, 4},
         true,
         {1200, 0},
         {"B4 steps up for Blues", "He shoots and...", "Brilliant! great shot into the goal"},
         {"B4 (Blues)"},
         {45, 10, 5},
         1},
        {0,
         {44, 9, 0},
         true,
         {1200, 0},
         {"R9 steps up for Reds", "He shoots and...", "It's gone straight into the top corner"},
         {"R9 (Reds)"},
         {45, 10, 5},
         1},
    };
    for (const KickCase& c : cases) {
        SCOPED_TRACE(c.commentary.join(" / ").toStdString());
        Rig rig;
        MatchState& s = rig.engine.state();
        s.KickIndex = c.kickIndex;
        rig.random.push(c.draws);

        rig.engine.onKickBall();

        const int kicker = c.kickIndex % 2;
        EXPECT_EQ(s.KickDraw, *c.draws.begin());
        EXPECT_EQ(s.marks[static_cast<std::size_t>(c.kickIndex)],
                  c.goal ? MarkColour::Green : MarkColour::Red);
        EXPECT_EQ(s.marks[static_cast<std::size_t>(1 - c.kickIndex)], MarkColour::Yellow);
        EXPECT_EQ(s.clockLamp, c.goal ? Lamp::Green : Lamp::Red);
        EXPECT_TRUE(s.clockTextBlack);
        EXPECT_EQ(s.clockCaption, c.goal ? QStringLiteral("GOAL!") : QStringLiteral("MISS!"));
        EXPECT_EQ(s.shootBall, c.ball);
        EXPECT_EQ(rig.sound.played, QStringList{c.goal ? QStringLiteral("Sounds/goal.wav")
                                                       : QStringLiteral("Sounds/boo.wav")});
        EXPECT_EQ(s.side[static_cast<std::size_t>(kicker)].shootOutGoals, c.goal ? 1 : 0);
        EXPECT_EQ(s.side[static_cast<std::size_t>(1 - kicker)].shootOutGoals, 0);
        EXPECT_EQ(s.commentary, c.commentary);
        EXPECT_EQ(s.summary, c.summary);
        EXPECT_EQ(rig.random.asked, c.asked);
        EXPECT_EQ(rig.random.reseeds, c.reseeds);
        EXPECT_EQ(s.KickIndex, c.kickIndex + 1);
        EXPECT_FALSE(s.kickEnabled);
        EXPECT_TRUE(s.nextPlayerEnabled);
    }
}

// The stop rule of both shoot-outs, after `kicks` kicks at goals1-goals2. Side 1 kicks first, so
// after an odd number of kicks it has one kick fewer left than side 2.
struct StopCase {
    int kicks;
    int goals1, goals2;
    bool liveEnds;     // after the kick that makes it `kicks`; the live shoot-out never passes 20
    bool instantStops; // before the next kick; the instant one goes on to 30
};

std::ostream& operator<<(std::ostream& out, const StopCase& c)
{
    return out << c.goals1 << "-" << c.goals2 << " after " << c.kicks << " kicks";
}

const StopCase kStopCases[] = {
    {5, 3, 0, false, false},   {6, 3, 0, true, true},
    {6, 2, 0, false, false},   {6, 0, 3, true, true},
    {6, 0, 2, false, false},   {7, 4, 1, true, true},
    {7, 3, 1, false, false}, // side 2 has two kicks left
    {7, 1, 3, true, true},   // side 1 has one kick left: out of reach
    {7, 2, 3, false, false},   {8, 4, 2, true, true},
    {8, 3, 2, false, false},   {8, 2, 4, true, true},
    {8, 2, 3, false, false},   {9, 4, 3, false, false}, // side 2 has its fifth kick left
    {9, 3, 4, true, true},                              // side 1 has none left
    {9, 5, 3, true, true},     {9, 4, 4, false, false},
    {10, 4, 4, false, false},  {10, 5, 4, true, true},
    {10, 4, 5, true, true},    {11, 5, 4, false, false},
    {11, 4, 4, false, false},  {12, 5, 5, false, false},
    {12, 6, 5, true, true},    {18, 6, 6, false, false},
    {19, 7, 6, false, false},  {20, 7, 7, true, false},
    {20, 6, 7, true, true},    {28, 14, 14, false, false},
    {28, 14, 13, false, true}, {30, 15, 15, false, true},
};

TEST(ShootOut, LiveStopRuleAfterEachKick)
{
    for (const StopCase& c : kStopCases) {
        if (c.kicks > 20)
            continue;
        SCOPED_TRACE(testing::PrintToString(c));
        Rig rig;
        MatchState& s = rig.engine.state();
        s.KickIndex = c.kicks - 1;
        s.side[0].shootOutGoals = c.goals1;
        s.side[1].shootOutGoals = c.goals2;
        rig.random.push({0, 0, 0, 0}); // a miss keeps the score

        rig.engine.onKickBall();

        const bool suddenDeath = c.kicks >= 10 && c.kicks % 2 == 0 && !c.liveEnds;
        EXPECT_EQ(s.KickIndex, c.kicks);
        EXPECT_EQ(s.nextPlayerEnabled, !c.liveEnds);
        EXPECT_FALSE(s.kickEnabled);
        EXPECT_EQ(s.resultShown, c.liveEnds);
        for (int i = 10; i < 20; ++i)
            EXPECT_EQ(s.markVisible[static_cast<std::size_t>(i)],
                      suddenDeath && (i == c.kicks || i == c.kicks + 1))
                << "mark " << i;
        if (c.liveEnds) {
            ASSERT_FALSE(s.summary.isEmpty());
            const QString pso = s.summary.last();
            if (c.goals1 == c.goals2) {
                EXPECT_EQ(pso, QStringLiteral("PSO was tied at %1-%1").arg(c.goals1));
                EXPECT_TRUE(s.outcome.WinnerText.endsWith(QStringLiteral(" (By Toss)")));
            } else {
                EXPECT_TRUE(pso.endsWith(QStringLiteral(" in PSO"))) << pso.toStdString();
            }
        }
    }
}

// Kicks (1 scores) that reach goals1-goals2 after `kicks` kicks without an earlier stop: in the
// first five rounds the side behind scores first and the side ahead last; sudden death is level
// rounds of two goals until the last round or kick, which makes the gap.
std::vector<int> kicksReaching(const StopCase& c)
{
    const int gap = c.goals1 - c.goals2;
    std::vector<int> kicks(static_cast<std::size_t>(c.kicks), 1);
    int inFirstFive[2] = {c.goals1, c.goals2};
    if (c.kicks > 10) {
        const auto last = static_cast<std::size_t>(c.kicks - 1);
        if (c.kicks % 2 == 1) {
            kicks[last] = gap > 0 ? 1 : 0;
        } else if (gap != 0) {
            kicks[gap > 0 ? last : last - 1] = 0;
        }
        for (std::size_t k = 10; k < kicks.size(); ++k)
            inFirstFive[k % 2] -= kicks[k];
    }
    const int first = std::min(c.kicks, 10);
    for (int side = 0; side < 2; ++side) {
        const int taken = (first + 1 - side) / 2;
        const bool ahead =
            (side == 0 ? inFirstFive[0] - inFirstFive[1] : inFirstFive[1] - inFirstFive[0]) > 0;
        for (int i = 0; i < taken; ++i) {
            const int scoredSoFar = ahead ? i - (taken - inFirstFive[side]) : i;
            kicks[static_cast<std::size_t>(2 * i + side)] =
                scoredSoFar >= 0 && scoredSoFar < inFirstFive[side] ? 1 : 0;
        }
    }
    return kicks;
}

TEST(ShootOut, InstantStopRuleBeforeEachKick)
{
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(testing::PrintToString(c));
        Rig rig;
        MatchState& s = rig.engine.state();
        const std::vector<int> kicks = kicksReaching(c);
        int goals[2] = {};
        for (std::size_t k = 0; k < kicks.size(); ++k) {
            rig.random.push({kicks[k]});
            if (kicks[k] == 1)
                rig.random.push({0}); // the taker
            goals[k % 2] += kicks[k];
        }
        ASSERT_EQ(goals[0], c.goals1);
        ASSERT_EQ(goals[1], c.goals2);

        rig.engine.playInstantShootOut();

        // One reseed before every kick taken and one before the toss of a level shoot-out.
        const bool level = s.side[0].shootOutGoals == s.side[1].shootOutGoals;
        const int taken = rig.random.reseeds - (level ? 1 : 0);
        EXPECT_TRUE(rig.random.script.empty());
        EXPECT_TRUE(s.resultShown);
        if (c.instantStops) {
            EXPECT_EQ(taken, c.kicks);
            EXPECT_EQ(s.side[0].shootOutGoals, c.goals1);
            EXPECT_EQ(s.side[1].shootOutGoals, c.goals2);
        } else {
            EXPECT_GT(taken, c.kicks);
        }
        EXPECT_LE(taken, 30);
    }
}

TEST(ShootOut, KickNeedsNextPlayerBetween)
{
    Rig rig;
    MatchState& s = rig.engine.state();
    rig.random.push({30, 1, 0, 0, 1, 0});

    rig.engine.onKickBall();
    rig.engine.onKickBall();
    EXPECT_EQ(s.KickIndex, 1);
    EXPECT_EQ(rig.random.asked.size(), 3u);

    rig.engine.onNextPlayer();
    EXPECT_TRUE(s.kickEnabled);
    EXPECT_FALSE(s.nextPlayerEnabled);
    EXPECT_EQ(s.shootBall, kPenaltySpot);
    EXPECT_EQ(s.clockLamp, Lamp::Black);
    EXPECT_TRUE(s.clockCaption.isEmpty());
    EXPECT_EQ(s.marks[0], MarkColour::Green); // the marks stay as kicked

    rig.engine.onKickBall();
    EXPECT_EQ(s.KickIndex, 2);
    EXPECT_EQ(s.marks[1], MarkColour::Red);
}

TEST(ShootOut, NothingMoreAfterTheEnd)
{
    Rig rig;
    MatchState& s = rig.engine.state();
    s.mode = CompetitionMode::KnockOut;
    s.KickIndex = 5;
    s.side[0].shootOutGoals = 3;
    rig.random.push({0, 0, 0, 0});
    rig.engine.onKickBall();
    ASSERT_TRUE(s.resultShown);
    const MatchState ended = s;

    rig.engine.onNextPlayer();
    rig.engine.onKickBall();

    EXPECT_EQ(s.KickIndex, ended.KickIndex);
    EXPECT_FALSE(s.kickEnabled);
    EXPECT_FALSE(s.nextPlayerEnabled);
    EXPECT_EQ(s.summary, ended.summary);
    EXPECT_EQ(rig.books.calls.size(), 1u);
    EXPECT_EQ(s.summary.value(s.summary.size() - 1), QStringLiteral("Reds beats Blues 3-0 in PSO"));
}

// The program's generator from a fixed seed, counting the reseeds that come before each kick of
// the instant shoot-out.
class SeededRandom : public ClockRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : ClockRandom(seed) {}
    void reseed() override
    {
        ++reseeds;
        ClockRandom::reseed();
    }
    int reseeds = 0;
};
using SeededRig = PanelRig<SeededRandom>;

// Seeds whose shoot-out runs deep into sudden death, with what they gave when every taker was
// drawn from all ten, which drawing without repeats must not change: the kicks (live: G or M per
// kick; instant: the scoring side of each goal), the number of instant kicks, the last summary
// line, the winner and the generator's next draw.
struct LongShootOut {
    std::uint64_t seed;
    const char* kicks;
    int instantKicks;
    const char* pso;
    const char* winner;
    int nextDraw;
};

std::ostream& operator<<(std::ostream& out, const LongShootOut& c)
{
    return out << "seed " << c.seed;
}

// The names before `suffix` in the lines that end with it, in order.
QStringList takersIn(const QStringList& lines, const QString& suffix)
{
    QStringList takers;
    for (const QString& line : lines) {
        if (line.endsWith(suffix))
            takers << line.chopped(suffix.size());
    }
    return takers;
}

// Each run of ten of a side's takers names ten different players, all of that side.
void expectEveryoneBeforeAnyoneAgain(const QStringList& takers, const QStringList& outfield)
{
    for (qsizetype first = 0; first < takers.size(); first += 10) {
        const QStringList round = takers.mid(first, 10);
        const std::set<QString> names(round.begin(), round.end());
        EXPECT_EQ(names.size(), static_cast<std::size_t>(round.size()))
            << "round from taker " << first << ": " << round.join(u' ').toStdString();
        for (const QString& name : round)
            EXPECT_TRUE(outfield.contains(name)) << name.toStdString();
    }
}

TEST(ShootOut, LiveTakerKicksAgainOnlyAfterEveryTeamMate)
{
    // Twenty kicks is as long as a live shoot-out runs: every outfield player kicks once.
    const LongShootOut cases[] = {
        {12, "MMMGGMMMMMMMMMGGMMGM", 0, "PSO was tied at 3-3", "Reds (By Toss)", 745459},
        {187, "MMMMGGGMMGGGMMMMMMGM", 0, "PSO was tied at 4-4", "Blues (By Toss)", 621547},
        {211, "MMGGMMGGGGMMGGMMGGGM", 0, "Reds beats Blues 6-5 in PSO", "Reds", 772669},
        {15, "MMMGMGGMGMMMGGGM", 0, "Reds beats Blues 4-3 in PSO", "Reds", 482101},
    };
    for (const LongShootOut& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        SeededRig rig(c.seed);
        MatchState& s = rig.engine.state();

        QString kicks;
        while (s.kickEnabled && kicks.size() < 20) {
            rig.engine.onKickBall();
            kicks += s.clockCaption == QStringLiteral("GOAL!") ? u'G' : u'M';
            rig.engine.onNextPlayer();
        }

        EXPECT_EQ(kicks, QString::fromLatin1(c.kicks));
        EXPECT_EQ(s.summary.last(), QString::fromLatin1(c.pso));
        EXPECT_EQ(s.outcome.WinnerText, QString::fromLatin1(c.winner));
        EXPECT_EQ(rig.random.draw(1 << 20), c.nextDraw);
        for (const MatchSide& side : s.side) {
            const QStringList takers =
                takersIn(s.commentary, QStringLiteral(" steps up for ") + side.name);
            EXPECT_EQ(takers.size(), (kicks.size() + (&side == &s.side[0] ? 1 : 0)) / 2);
            expectEveryoneBeforeAnyoneAgain(takers, side.outfield);
        }
    }
}

TEST(ShootOut, InstantScorerNamedAgainOnlyAfterEveryTeamMate)
{
    // More than ten goals for a side, so its round of takers starts again.
    const LongShootOut cases[] = {
        {13488, "RBRBRBRBRBRBRBRBRBRBRBRB", 30, "PSO was tied at 12-12", "Blues (By Toss)", 624526},
        {40743, "RBRRBBRBRBRBRBRBRBRBRB", 30, "PSO was tied at 11-11", "Reds (By Toss)", 117000},
        {57415, "RBRBRBRBRBRBRBRBRBRBRBRBRB", 30, "PSO was tied at 13-13", "Blues (By Toss)",
         737815},
        {10473, "RBRBRBRBRBRBRBRBRBRBR", 26, "Reds beats Blues 11-10 in PSO", "Reds", 960416},
    };
    for (const LongShootOut& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        SeededRig rig(c.seed);
        MatchState& s = rig.engine.state();

        rig.engine.playInstantShootOut();

        QString scoringSides;
        for (const QString& line : s.summary) {
            if (line.endsWith(QStringLiteral(" (Reds)")))
                scoringSides += u'R';
            else if (line.endsWith(QStringLiteral(" (Blues)")))
                scoringSides += u'B';
        }
        const bool level = s.side[0].shootOutGoals == s.side[1].shootOutGoals;
        EXPECT_EQ(scoringSides, QString::fromLatin1(c.kicks));
        EXPECT_EQ(rig.random.reseeds - (level ? 1 : 0), c.instantKicks); // the toss reseeds too
        EXPECT_EQ(s.summary.last(), QString::fromLatin1(c.pso));
        EXPECT_EQ(s.outcome.WinnerText, QString::fromLatin1(c.winner));
        EXPECT_EQ(rig.random.draw(1 << 20), c.nextDraw);
        EXPECT_GT(std::max(s.side[0].shootOutGoals, s.side[1].shootOutGoals), 10);
        for (const MatchSide& side : s.side) {
            const QStringList takers = takersIn(s.summary, QStringLiteral(" (") + side.name + u')');
            EXPECT_EQ(takers.size(), side.shootOutGoals);
            expectEveryoneBeforeAnyoneAgain(takers, side.outfield);
        }
    }
}

class ShootOutOfANewMatch : public test::live::LiveEngine {};

TEST_F(ShootOutOfANewMatch, StartsTheRoundOfTakersAfresh)
{
    setUpMatch(CompetitionMode::KnockOut);
    random.push({26, 0, 0}); // a goal by the first player left
    engine.onKickBall();
    engine.onNextPlayer();
    ASSERT_EQ(st().commentary.value(0), QStringLiteral("Reds O0 steps up for Reds"));

    setUpMatch(CompetitionMode::KnockOut);
    st().commentary.clear();
    random.push({26, 0, 0});
    engine.onKickBall();

    EXPECT_EQ(st().commentary.value(0), QStringLiteral("Reds O0 steps up for Reds"));
}

} // namespace
} // namespace tarnwick
