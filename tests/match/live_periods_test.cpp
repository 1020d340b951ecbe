/*
 * Follows a live match from period to period. The button starts a period, each timer tick plays a
 * minute, and the end of the period stops the timer and either readies the button for the next one
 * or shows the result. Some tests get there through playQuietPeriod; others set period, minute and
 * timer by hand to begin close to the moment they check. The two sides stand for ends of the
 * pitch, not for teams, so after a change of ends side 0 shows the other team.
 */
#include "match/casename.h"
#include "match/live_fixture.h"

#include <vector>

namespace tarnwick::test::live {
namespace {

using LivePeriods = LiveEngine;
using test::PrintTo;

int count(const QStringList& lines, const QString& line)
{
    return static_cast<int>(lines.count(line));
}

// True when `lines` holds `expected` in this order, other lines allowed in between.
bool inOrder(const QStringList& lines, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& line : expected) {
        // The search goes on from the entry after the last match, so a line expected twice must
        // occur twice. An empty list of expected lines gives true.
        at = lines.indexOf(line, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

struct PeriodStartCase {
    const char* name;
    MatchPeriod period;
    QStringList lines;
    int minute;
    // True for the periods that begin with a change of ends, which is every start here but the
    // first half.
    bool swapped;
};

class LivePeriodStart : public LiveEngine, public ::testing::WithParamInterface<PeriodStartCase> {};

TEST_P(LivePeriodStart, WhistlesSaysAndStartsTheTimer)
{
    const PeriodStartCase& c = GetParam();
    setUpMatch();
    st().period = c.period;
    st().MatchSecond = 0;
    // A minute that fits no period start, so the test fails if the button leaves the minute as it
    // was instead of setting 0, 45, 90 or 105.
    st().MatchMinute = 77;
    engine.onStartPeriod();

    EXPECT_EQ(sound.played, QStringList{"Sounds/whistle.wav"});
    EXPECT_EQ(st().commentary, c.lines);
    EXPECT_EQ(st().MatchMinute, c.minute);
    EXPECT_EQ(st().MatchSecond, 0);
    EXPECT_EQ(st().side[0].name, c.swapped ? "Blues" : "Reds");
    EXPECT_FALSE(st().periodEnabled);
    EXPECT_TRUE(st().timerEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, LivePeriodStart,
                         ::testing::Values(PeriodStartCase{"FirstHalf",
                                                           MatchPeriod::NormalFirst,
                                                           {"Here's the kick off",
                                                            "The match is between Reds and Blues"},
                                                           0,
                                                           false},
                                           PeriodStartCase{"SecondHalf",
                                                           MatchPeriod::NormalSecond,
                                                           {"Play for the 2nd half gets underway"},
                                                           45,
                                                           true},
                                           PeriodStartCase{"ExtraTimeFirstHalf",
                                                           MatchPeriod::ExtraFirst,
                                                           {"Referee starts the extra time"},
                                                           90,
                                                           true},
                                           PeriodStartCase{"ExtraTimeSecondHalf",
                                                           MatchPeriod::ExtraSecond,
                                                           {"Extra time 2nd half gets underway"},
                                                           105,
                                                           true}),
                         CaseName());

TEST_F(LivePeriods, DisabledOrHiddenPeriodButtonDoesNothing)
{
    setUpMatch();
    // Either flag alone must block the press, so each is switched off in turn while the other
    // stays on.
    st().periodEnabled = false;
    engine.onStartPeriod();
    st().periodEnabled = true;
    st().periodVisible = false;
    engine.onStartPeriod();

    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_FALSE(st().timerEnabled);
}

TEST_F(LivePeriods, SwapDataExchangesEndsButNotShootOutMarkersOrCheckedScore)
{
    setUpMatch();
    MatchSide& a = st().side[0];
    MatchSide& b = st().side[1];
    // No two of these counters share a value, so a field swapped with the wrong one, or not
    // swapped at all, shows up in the comparison.
    a.goals = 1, b.goals = 2;
    a.shots = 3, b.shots = 4;
    a.corners = 5, b.corners = 6;
    a.bookings = 7, b.bookings = 8;
    a.fouls = 9, b.fouls = 10;
    a.shareShown = 40, b.shareShown = 60;
    a.checkedScore = 11, b.checkedScore = 12;
    a.shootOutGoals = 13, b.shootOutGoals = 14;
    a.inPossession = true, b.inPossession = false;
    st().ball = {100, 100};
    const QStringList redsOutfield = a.outfield;
    const QStringList candidates1 = st().scorerCandidates[0];
    engine.changeEnds();

    EXPECT_EQ(a.name, "Blues");
    EXPECT_EQ(b.name, "Reds");
    EXPECT_EQ(a.goalOdds, 8000);
    EXPECT_EQ(b.goalOdds, 6000);
    EXPECT_EQ((std::vector<int>{a.goals, a.shots, a.corners, a.bookings, a.fouls, a.shareShown}),
              (std::vector<int>{2, 4, 6, 8, 10, 60}));
    EXPECT_EQ((std::vector<int>{b.goals, b.shots, b.corners, b.bookings, b.fouls, b.shareShown}),
              (std::vector<int>{1, 3, 5, 7, 9, 40}));
    EXPECT_EQ(b.outfield, redsOutfield);
    EXPECT_EQ(st().ball, kCentreSpot);
    // These stay where they were.
    EXPECT_EQ(a.checkedScore, 11);
    EXPECT_EQ(a.shootOutGoals, 13);
    EXPECT_TRUE(a.inPossession);
    EXPECT_FALSE(b.inPossession);
    // The candidate lists stay in the order of Team1Name and Team2Name. Code that picks a scorer
    // must therefore match the name on the side and not its index.
    EXPECT_EQ(st().scorerCandidates[0], candidates1);
    EXPECT_EQ(st().Team1Name, "Reds");
    EXPECT_EQ(st().Team2Name, "Blues");
}

TEST_F(LivePeriods, LevelLeagueMatchEndsAtNinetyWithoutExtraTime)
{
    setUpMatch(CompetitionMode::League);
    // One tick is one minute, so a half takes 45. A result near 200 would mean that the timer
    // never stopped.
    EXPECT_EQ(playQuietPeriod(), 45);
    EXPECT_EQ(st().commentary.last(), "Here comes the half time whistle");
    EXPECT_EQ(st().period, MatchPeriod::NormalSecond);
    EXPECT_TRUE(st().periodEnabled);
    EXPECT_EQ(st().ball, kCentreSpot);
    // Between periods nobody has the ball, so the marker of the last second must not stay on.
    EXPECT_FALSE(st().side[0].inPossession || st().side[1].inPossession);

    EXPECT_EQ(playQuietPeriod(), 45);
    EXPECT_EQ(st().MatchClock, "90:00");
    EXPECT_EQ(count(st().commentary, "Referee blows the full time whistle"), 1);
    EXPECT_EQ(count(st().commentary, "The match goes into extra time"), 0);
    EXPECT_TRUE(st().resultShown);
    EXPECT_FALSE(st().periodEnabled);
    EXPECT_FALSE(st().timerEnabled);
    // Two for the start and end of the first half and two for the second.
    EXPECT_EQ(count(sound.played, "Sounds/whistle.wav"), 4);
    EXPECT_TRUE(random.script.empty());
}

TEST_F(LivePeriods, LevelKnockOutRunsToThePenaltyShootOutButton)
{
    // Neither extra time nor shoot-out is switched on here: knock-out mode alone must lead a level
    // match through both.
    setUpMatch(CompetitionMode::KnockOut);
    EXPECT_EQ(playQuietPeriod(), 45);
    EXPECT_EQ(playQuietPeriod(), 45);
    EXPECT_EQ(st().period, MatchPeriod::ExtraFirst);
    EXPECT_EQ(playQuietPeriod(), 15);
    EXPECT_EQ(playQuietPeriod(), 15);

    EXPECT_TRUE(inOrder(st().commentary,
                        {"Referee blows the full time whistle", "The match goes into extra time",
                         "Referee starts the extra time", "Extra Time 1st half comes to an end",
                         "Extra time 2nd half gets underway",
                         "The match remains undecided after Extra Time 2nd half",
                         "The match goes into penalty shoot out"}));
    EXPECT_EQ(st().summary.last(), "PENALTY SHOOT OUT!");
    EXPECT_EQ(st().period, MatchPeriod::ShootOut);
    // The ampersand is Qt's mark for the shortcut letter and belongs to the caption.
    EXPECT_EQ(periodCaption(st().period), "&Penalty Shoot Out");
    EXPECT_TRUE(st().periodEnabled);
    EXPECT_FALSE(st().resultShown);
    // Three changes of ends: side 1 shows team 2.
    EXPECT_EQ(st().side[0].name, "Blues");

    // This press opens the shoot-out panel instead of a timed period: the timer stays off, the
    // period button gives way to the kick button, and the ends are not changed again. The panel
    // takes its names from the sides as they stand, so Blues come first.
    engine.onStartPeriod();
    EXPECT_EQ(st().commentary.last(), "Players getting ready for the shoot out");
    EXPECT_EQ(st().MatchMinute, 120);
    EXPECT_TRUE(st().shootOutPanelShown);
    EXPECT_TRUE(st().shootOutGoalsVisible);
    EXPECT_TRUE(st().scoreShifted);
    EXPECT_EQ(st().shootBall, kPenaltySpot);
    EXPECT_EQ(st().panelTeam1, "Blues");
    EXPECT_EQ(st().panelTeam2, "Reds");
    EXPECT_TRUE(st().clockCaption.isEmpty());
    EXPECT_FALSE(st().periodVisible);
    EXPECT_TRUE(st().kickVisible && st().kickEnabled);
    EXPECT_TRUE(st().nextPlayerVisible);
    // The next player must wait for a kick, so only the kick button can be pressed at first.
    EXPECT_FALSE(st().nextPlayerEnabled);
    EXPECT_FALSE(st().timerEnabled);
}

TEST_F(LivePeriods, ExtraTimeWithoutShootOutEndsLevelAtOneTwenty)
{
    setUpMatch(CompetitionMode::Friendly, true, false);
    // Two halves and two periods of extra time, without a goal that could end the match sooner.
    for (int i = 0; i < 4; ++i)
        playQuietPeriod();
    EXPECT_EQ(st().commentary.last(), "The match remains undecided after Extra Time 2nd half");
    EXPECT_TRUE(st().resultShown);
    EXPECT_FALSE(st().periodEnabled);
    // With the shoot-out switched off, a level score after 120 minutes is a final result, so the
    // button must not move on to kicks.
    EXPECT_NE(st().period, MatchPeriod::ShootOut);
}

struct GoldenGoalCase {
    const char* name;
    // The number of full minutes played before the tick. With 97 and goal second 12 the goal falls
    // at 97:12; with 104 and second 60 it falls at 105:00, where the half would end as well.
    int startMinute;
    int goalSecond; // 1 to 60
    const char* clock;
};

class LiveGoldenGoal : public LiveEngine, public ::testing::WithParamInterface<GoldenGoalCase> {};

TEST_P(LiveGoldenGoal, EndsTheMatchAtTheGoal)
{
    const GoldenGoalCase& c = GetParam();
    setUpMatch(CompetitionMode::KnockOut);
    st().period = MatchPeriod::ExtraFirst;
    // The button and timer are left as a press would leave them, but no whistle is blown and the
    // ends are not changed. Side 1 therefore still shows Blues, and a whistle count of 0 is exact.
    st().periodEnabled = false;
    st().timerEnabled = true;
    st().MatchMinute = c.startMinute;
    random.push({1});
    // No quiet seconds are pushed after the goal, because a golden goal cuts the minute short; a
    // second played beyond it would take the values of the ball draw.
    quietSeconds(c.goalSecond - 1);
    goalSecond(1, 4, 0);
    quietEnd();
    engine.onTimerTick();

    const QString clockText = QString::fromUtf8(c.clock);
    EXPECT_EQ(st().MatchClock, clockText);
    EXPECT_TRUE(inOrder(st().summary, {clockText + " >> Blues S4 (Blues)", "GOLDEN GOAL!"}));
    EXPECT_EQ(count(st().summary, "GOLDEN GOAL!"), 1);
    EXPECT_TRUE(inOrder(st().commentary,
                        {"Referee blows the final whistle", "The match ends with a Golden Goal"}));
    // In the case at 105:00 both endings are due at once. The golden goal has to win, so the half
    // must not be announced as over, nor the period move on.
    EXPECT_EQ(count(st().commentary, "Extra Time 1st half comes to an end"), 0);
    EXPECT_EQ(count(sound.played, "Sounds/whistle.wav"), 0);
    EXPECT_EQ(st().period, MatchPeriod::ExtraFirst);
    EXPECT_FALSE(st().timerEnabled);
    EXPECT_FALSE(st().periodEnabled);
    EXPECT_TRUE(st().resultShown);
    // The result is stored once, although the goal and the end of the minute could each lead to
    // it.
    EXPECT_EQ(books.results, 1);
    EXPECT_EQ(st().ball, kCentreSpot);
    // The ball, foul and share draws are still taken after the cut.
    EXPECT_TRUE(random.script.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveGoldenGoal,
                         ::testing::Values(GoldenGoalCase{"InTheLastSecondOfTheHalf", 104, 60,
                                                          "105:00"},
                                           GoldenGoalCase{"InTheMiddleOfTheHalf", 97, 12, "97:12"}),
                         CaseName());

TEST_F(LivePeriods, WholeFriendlyOnTheRealGeneratorKeepsItsInvariants)
{
    // No draws are scripted after the setup, so the course of the match is not known in advance
    // and the checks are limits rather than exact values.
    setUpMatch(CompetitionMode::Friendly, true, true);
    int ticks = 0;
    // The match is over when the button is disabled by a result or hidden by the shoot-out panel.
    // The cap of 200 ticks keeps a match that never ends from hanging the test.
    while (st().periodEnabled && st().periodVisible && ticks < 200) {
        engine.onStartPeriod();
        while (st().timerEnabled && ticks < 200) {
            engine.onTimerTick();
            ++ticks;
            for (const MatchSide& side : st().side) {
                // This holds at every tick because a goal raises the shots of the same side, and a
                // change of ends moves both counters together.
                ASSERT_GE(side.shots, side.goals);
                // A share of 0 means that none has been drawn yet. From then on one side has 30 to
                // 69 and the other the rest, 31 to 70, so both stay within the limits.
                if (side.shareShown != 0) {
                    ASSERT_GE(side.shareShown, 30);
                    ASSERT_LE(side.shareShown, 70);
                }
            }
        }
    }
    // Normal time takes 90 ticks. Extra time adds 30 at most, and fewer when a golden goal ends
    // it.
    EXPECT_GE(ticks, 90);
    EXPECT_LE(ticks, 120);
    EXPECT_TRUE(st().resultShown || st().shootOutPanelShown);
    // One pause per goal.
    EXPECT_EQ(clock.waits.size(),
              static_cast<std::size_t>(st().side[0].goals + st().side[1].goals));
}

} // namespace
} // namespace tarnwick::test::live
