/*
 * Plays single live minutes with scripted draws and checks the commentary, counters, ball and
 * clock they leave. A minute takes its commentary draw, then sixty seconds of possession and goal
 * draws, then ball position, a possible shot, foul and share; a test pushes its values in that
 * same order before the minute starts. During a goal pause control comes back out of the engine:
 * the changed handler runs before the wait and the clock's onWait inside it. Two tests use this to
 * tick or abandon the match in the middle of a minute.
 */
#include "match/casename.h"
#include "match/live_fixture.h"

#include <vector>

namespace tarnwick::test::live {
namespace {

using LiveMinute = LiveEngine;
using test::PrintTo;

TEST_F(LiveMinute, TakesItsDrawsInOrderWithAReseedBeforeEach)
{
    setUpMatch();
    // A 0 here makes it a commentary minute, in which a second without a goal takes one more draw,
    // below 30. The other tests push 1 and so need only three values for a quiet second.
    random.push({0});                // a commentary minute
    random.push({0, 0, 1, 0, 4, 2}); // second 1: play phrase about player 4, phrase 2
    // A 1 as the fourth value of these seconds means no play phrase, so no player or phrase draw
    // follows.
    for (int i = 1; i < 60; ++i)
        random.push({0, 0, 1, 1});
    random.push({4500, 100});      // ball in side 2's half with side 1 on it: a shot
    random.push({3, 1, 5});        // shooter 3, goal kick, miss phrase 5
    random.push({35, 6, 0, 1, 2}); // foul by side 2's player 6, phrase 0, no card, taker 2
    // The first 1 asks for a new share. Values below 30 are refused, so 5 and 29 are drawn again
    // and 30 stands, leaving 70 for the other side.
    random.push({1, 5, 29, 30});   // new share: 5 and 29 are redrawn
    engine.playMinute();

    std::vector<int> asked{4, 10, 6000, 8000, 30, 10, 23};
    for (int i = 1; i < 60; ++i)
        asked.insert(asked.end(), {10, 6000, 8000, 30});
    // Ball x and y, shooter, outcome of the shot, miss phrase, foul, fouling player, foul phrase,
    // card, free-kick taker, whether the share changes, and three tries at the share.
    asked.insert(asked.end(), {5091, 741, 10, 3, 8, 70, 10, 9, 3, 10, 3, 70, 70, 70});
    EXPECT_EQ(random.asked, asked);
    // The share loop reseeds once for its three draws.
    EXPECT_EQ(random.reseeds, static_cast<int>(asked.size()) - 2);

    EXPECT_EQ(
        st().commentary,
        (QStringList{"We're into minute 1 here...", "And the scoreline is 0-0",
                     "Reds O4 still has the ball", "A shot flies towards the target...",
                     "The ball just hits the bar on its way out", "And its a goal kick signalled",
                     "Not a good challenge there", "The referee awards a freekick",
                     "Reds O2 to take it", "The freekick nicely taken there"}));
    EXPECT_EQ(st().MatchClock, "01:00");
    EXPECT_EQ(st().clockCaption, "01:00");
    EXPECT_EQ(st().ball, (BallPosition{4500, 100}));
    EXPECT_EQ(st().side[0].shots, 1);
    EXPECT_EQ(st().side[1].fouls, 1);
    EXPECT_EQ(st().side[0].shareShown, 30);
    EXPECT_EQ(st().side[1].shareShown, 70);
}

TEST_F(LiveMinute, GoalInNormalTimeLetsTheMinuteRunOn)
{
    setUpMatch();
    int changes = 0;
    // The handler must run exactly once in this minute, and with no wait recorded yet; otherwise
    // the window would sit through the pause without showing the goal.
    engine.setChangedHandler([&] {
        // The window repaints the goal before the pause starts.
        EXPECT_TRUE(clock.waits.empty());
        EXPECT_EQ(st().clockCaption, "GOAL!");
        ++changes;
    });
    random.push({1});
    goalSecond(0, 2, 3);
    quietSeconds(59);
    quietEnd();
    engine.playMinute();

    EXPECT_EQ(st().summary, QStringList{"00:01 >> Reds S2 (Reds)"});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clock.waits, std::vector<double>{3});
    // The goal took second 1 and the 59 quiet seconds still ran, so the clock reaches the full
    // minute and its goal colours are gone again.
    EXPECT_EQ(st().MatchClock, "01:00");
    EXPECT_EQ(st().clockLamp, Lamp::Black);
    EXPECT_FALSE(st().clockTextBlack);
    EXPECT_TRUE(random.script.empty());
}

struct ShotCase {
    const char* name;
    // Ball x is drawn from 0 to 5090. Side 1 shoots from 4080 upwards and side 2 from 960
    // downwards, so the cases sit on both sides of each limit.
    int ballX;
    int roll;
    int shots1;
    int shots2;
};

class LiveShot : public LiveEngine, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(LiveShot, NeedsTheBallDeepInTheOtherHalf)
{
    const ShotCase& c = GetParam();
    setUpMatch();
    const bool shot = c.shots1 + c.shots2 > 0;
    random.push({1});
    // The same roll in every second keeps the ball with one side to the end of the minute, where
    // possession decides who may shoot.
    quietSeconds(60, c.roll);
    random.push({c.ballX, 300});
    // These three values may be pushed only when a shot is due. Without one they would be taken as
    // the foul and share draws that come next.
    if (shot)
        random.push({3, 2, 0}); // shooter 3, keeper, save phrase 0
    random.push({0, 0});
    engine.playMinute();

    EXPECT_EQ(st().side[0].shots, c.shots1);
    EXPECT_EQ(st().side[1].shots, c.shots2);
    const QStringList save{"Here's the shot and...", "The keeper collects the ball",
                           "A nice kick taken by the keeper"};
    EXPECT_EQ(st().commentary, shot ? save : QStringList{});
    EXPECT_TRUE(random.script.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveShot,
    ::testing::Values(ShotCase{"Side1At4080Shoots", 4080, kPossessionSide1, 1, 0},
                      ShotCase{"Side1At4079DoesNot", 4079, kPossessionSide1, 0, 0},
                      ShotCase{"Side2AtTheFarEndDoesNot", 5090, kPossessionSide2, 0, 0},
                      ShotCase{"Side2At960Shoots", 960, kPossessionSide2, 0, 1},
                      ShotCase{"Side2At961DoesNot", 961, kPossessionSide2, 0, 0},
                      ShotCase{"Side1AtItsOwnEndDoesNot", 0, kPossessionSide1, 0, 0}),
    CaseName());

struct FoulCase {
    const char* name;
    int roll;
    // Only 2 brings out the yellow card; 0 and 1 leave the foul unbooked.
    int booking;
    const char* fouler;
    const char* taker;
    int fouls1, fouls2, book1, book2;
};

class LiveFoul : public LiveEngine, public ::testing::WithParamInterface<FoulCase> {};

TEST_P(LiveFoul, IsChargedToTheSideWithoutTheBall)
{
    const FoulCase& c = GetParam();
    setUpMatch();
    random.push({1});
    quietSeconds(60, c.roll);
    // The ball at 2500 is too central for a shot by either side, so 35 goes to the foul draw and
    // makes it a foul, by player 4 with phrase 1.
    random.push({2500, 300, 35, 4, 1, c.booking});
    random.push({6, 0}); // free-kick taker 6, no new share
    engine.playMinute();

    const QString fouler = QString::fromUtf8(c.fouler);
    QStringList lines{fouler + " has been spotted by the referee"};
    if (c.booking == 2)
        lines << "Surely the referee is going to book him"
              << "Here's the yellow card for " + fouler;
    lines << "The referee awards a freekick" << QString::fromUtf8(c.taker) + " to take it"
          << "The freekick nicely taken there";
    EXPECT_EQ(st().commentary, lines);
    EXPECT_EQ(st().side[0].fouls, c.fouls1);
    EXPECT_EQ(st().side[1].fouls, c.fouls2);
    EXPECT_EQ(st().side[0].bookings, c.book1);
    EXPECT_EQ(st().side[1].bookings, c.book2);
    EXPECT_TRUE(random.script.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiveFoul,
    ::testing::Values(
        FoulCase{"BluesFoulAndAreBooked", kPossessionSide1, 2, "Blues O4", "Reds O6", 0, 1, 0, 1},
        FoulCase{"BluesFoulUnbooked", kPossessionSide1, 1, "Blues O4", "Reds O6", 0, 1, 0, 0},
        FoulCase{"RedsFoulAndAreBooked", kPossessionSide2, 2, "Reds O4", "Blues O6", 1, 0, 1, 0},
        FoulCase{"RedsFoulUnbooked", kPossessionSide2, 0, "Reds O4", "Blues O6", 1, 0, 0, 0}),
    CaseName());

TEST_F(LiveMinute, CornerIsTakenByTheShooterAndCountedOnce)
{
    setUpMatch();
    random.push({1});
    quietSeconds(60);
    // Outcome 0 is a corner, 1 a goal kick and 2 a ball for the keeper. No draw for a corner taker
    // follows, as the shooter O3 takes it himself; the last two zeros mean no foul and no new
    // share.
    random.push({5000, 300, 3, 0, 1, 0, 0}); // shooter 3, corner, block phrase 1
    engine.playMinute();

    EXPECT_EQ(st().commentary,
              (QStringList{"Here comes the shot...", "Powerful shot blocked by defender",
                           "A corner kick awarded by the referee", "Reds O3 to take it",
                           "He crosses it nicely"}));
    EXPECT_EQ(st().side[0].corners, 1);
    EXPECT_EQ(st().side[1].corners, 0);
}

struct GoalDrawCase {
    const char* name;
    int draw1;
    int draw2;
    int scorer; // -1: nobody
};

class LiveGoalDraw : public LiveEngine, public ::testing::WithParamInterface<GoalDrawCase> {};

TEST_P(LiveGoalDraw, ScoresOnlyWhenOneDrawHitsTheTarget)
{
    const GoalDrawCase& c = GetParam();
    setUpMatch();
    // Called directly, a goal second takes no possession draw. The last two values are for scorer
    // and phrase and stay unused when nobody scores, hence two draws or four.
    random.push({c.draw1, c.draw2, 0, 0});
    engine.playGoalSecond();

    EXPECT_EQ(st().side[0].goals, c.scorer == 0 ? 1 : 0);
    EXPECT_EQ(st().side[1].goals, c.scorer == 1 ? 1 : 0);
    EXPECT_EQ(random.asked.size(), c.scorer < 0 ? 2u : 4u);
    EXPECT_EQ(random.reseeds, static_cast<int>(random.asked.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, LiveGoalDraw,
                         ::testing::Values(GoalDrawCase{"BothOnTargetIsNoGoal", kTarget, kTarget,
                                                        -1},
                                           GoalDrawCase{"Side1OnTarget", kTarget, 3, 0},
                                           GoalDrawCase{"Side2OnTarget", 3, kTarget, 1},
                                           GoalDrawCase{"NeitherOnTarget", 3, 4, -1}),
                         CaseName());

TEST_F(LiveMinute, GoalAfterChangeOfEndsCreditsTheTeamShown)
{
    setUpMatch();
    // A change of ends swaps names and odds but not the candidate lists, so the scorer has to be
    // looked up by the team now shown on the side. Taking list 0 for side 0 would credit a Reds
    // player.
    engine.changeEnds(); // side 1 now shows Blues
    st().MatchClock = "23:07";
    random.push({kTarget, 0, 2, 3});
    engine.playGoalSecond();

    // Side 0 is still asked first, now with Blues' odds, followed by the six candidates and the
    // seven goal phrases.
    EXPECT_EQ(random.asked, (std::vector<int>{8000, 6000, 6, 7}));
    EXPECT_EQ(st().summary, QStringList{"23:07 >> Blues S2 (Blues)"});
    EXPECT_EQ(st().commentary, (QStringList{"Powerful shot towards the target by Blues S2",
                                            "And its a GOAL!!", "The players are celebrating"}));
    EXPECT_EQ(books.scorers, QStringList{"Blues S2 (Blues)"});
    EXPECT_EQ(st().ball, (BallPosition{5090, 390}));
    EXPECT_EQ(st().side[0].goals, 1);
    // A goal counts as a shot too, though no shot was drawn.
    EXPECT_EQ(st().side[0].shots, 1);
    EXPECT_TRUE(st().side[0].inPossession);
    EXPECT_FALSE(st().side[1].inPossession);
    EXPECT_EQ(sound.played, QStringList{"Sounds/goal.wav"});
    EXPECT_EQ(st().clockLamp, Lamp::Green);
    EXPECT_TRUE(st().clockTextBlack);
    EXPECT_EQ(st().clockCaption, "GOAL!");
    EXPECT_EQ(clock.waits, std::vector<double>{3});
}

TEST_F(LiveMinute, GoalBySideTwoGoesToTheLeftGoal)
{
    setUpMatch();
    st().MatchClock = "10:00";
    // Possession starts with the other side so that the test can see the goal move it to the
    // scorer.
    st().side[0].inPossession = true;
    random.push({0, kTarget, 5, 0});
    engine.playGoalSecond();

    EXPECT_EQ(st().summary, QStringList{"10:00 >> Blues S5 (Blues)"});
    EXPECT_EQ(st().commentary.last(), "It's celebration time");
    EXPECT_EQ(st().ball, (BallPosition{0, 390}));
    EXPECT_EQ(st().side[1].shots, 1);
    EXPECT_TRUE(st().side[1].inPossession);
    EXPECT_FALSE(st().side[0].inPossession);
}

TEST_F(LiveMinute, TickDuringGoalPauseStartsNothing)
{
    setUpMatch();
    engine.onStartPeriod();
    // Two quiet seconds, the goal and 57 more make up the sixty, so the goal pause falls inside
    // the minute.
    random.push({1});
    quietSeconds(2);
    goalSecond(0);
    quietSeconds(57);
    quietEnd();
    std::size_t askedAtPause = 0;
    std::size_t askedAfterTick = 0;
    clock.onWait = [&] {
        EXPECT_TRUE(engine.minuteRunning());
        askedAtPause = random.asked.size();
        // A timer may fire while the engine waits. A nested minute would take the values meant for
        // the rest of this one, so the tick must return without a single draw.
        engine.onTimerTick();
        askedAfterTick = random.asked.size();
    };
    engine.onTimerTick();

    EXPECT_EQ(askedAfterTick, askedAtPause);
    EXPECT_FALSE(engine.minuteRunning());
    EXPECT_EQ(st().MatchClock, "01:00");
    EXPECT_TRUE(random.script.empty());

    // The next tick plays the next minute.
    quietMinute();
    engine.onTimerTick();
    EXPECT_EQ(st().MatchClock, "02:00");
}

TEST_F(LiveMinute, ClosingDuringGoalPauseStopsTheMinuteAndStoresNothingMore)
{
    // The goal falls in the last second of a league match, just before the result would be stored.
    setUpMatch(CompetitionMode::League);
    // Period, minute and timer are set by hand to arrive at the final minute without playing the
    // 89 before it.
    st().period = MatchPeriod::NormalSecond;
    st().MatchMinute = 89;
    st().timerEnabled = true;
    random.push({1});
    quietSeconds(59);
    goalSecond(0);
    quietEnd();
    // Abandoning from inside the wait means the scorer is already stored, while the rest of the
    // minute and the result are still to come and must be dropped.
    clock.onWait = [&] { engine.Abandon(); };
    engine.onTimerTick();

    EXPECT_EQ(books.scorers, QStringList{"Reds S0 (Reds)"});
    EXPECT_EQ(books.results, 0);
    EXPECT_FALSE(st().resultShown);
    EXPECT_EQ(st().summary, QStringList{"90:00 >> Reds S0 (Reds)"});
    EXPECT_EQ(st().ball, (BallPosition{5090, 390}));
    EXPECT_EQ(sound.played, QStringList{"Sounds/goal.wav"});
    EXPECT_EQ(random.script.size(), 4u); // ball, foul and share never drawn
    EXPECT_FALSE(engine.minuteRunning());

    // An abandoned match must also ignore later ticks, although its script still holds values.
    engine.onTimerTick();
    EXPECT_EQ(random.script.size(), 4u);
}

} // namespace
} // namespace tarnwick::test::live
