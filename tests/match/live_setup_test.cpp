/*
 * Runs the engine's Setup on prepared match settings and checks the state it leaves: team names,
 * goal odds, venue, weather, attendance, extra time, shoot-out and which buttons show. Random
 * draws are scripted with random.push before Setup is called, and random.asked then gives the
 * bound of each draw in order, so the tests pin down both the results and the sequence of draws.
 * That sequence is stadium, then weather, when a competition has to find them, followed by the
 * crowd percentage and the goal target. Table-driven suites cover crowds, deciders and venues.
 */
#include "match/casename.h"
#include "match/live_fixture.h"

#include "data/stadiumlist.h"
#include "data/unicodetextfile.h"

#include <optional>
#include <vector>

namespace tarnwick::test::live {
namespace {

using LiveSetup = LiveEngine;
using test::PrintTo;

// A friendly copies its venue and weather from the settings, so the two scripted draws go to the
// crowd (57) and the goal target (42). A draw added or moved inside Setup would shift these values
// and fail the checks on GoalTarget and random.asked.
TEST_F(LiveSetup, FriendlyTakesTeamsSettingsAndLists)
{
    MatchSetup setup = matchSetup(CompetitionMode::Friendly, true, false);
    // Skills near both ends of the scale, and different for the two teams, so that swapped sides
    // would show up in the odds.
    setup.team1.overallSkill = 99;
    setup.team2.overallSkill = 1;
    random.push({57, 42});
    engine.Setup(setup);

    EXPECT_EQ(st().Team1Name, "Reds");
    EXPECT_EQ(st().Team2Name, "Blues");
    EXPECT_EQ(st().side[0].name, "Reds");
    EXPECT_EQ(st().side[1].name, "Blues");
    // The expected odds fall by 100 for each point of skill, from 12000 at skill 0: 12000 - 99 *
    // 100 = 2100 here, and 12000 - 1 * 100 = 11900 for the other side. A smaller number means a
    // stronger team.
    EXPECT_EQ(st().side[0].goalOdds, 2100);
    EXPECT_EQ(st().side[1].goalOdds, 11900);
    EXPECT_TRUE(st().extraTime);
    EXPECT_FALSE(st().shootOut);
    EXPECT_EQ(st().venue, "Arena, Town");
    EXPECT_EQ(st().MatchWeather, "Clear Skies");
    EXPECT_EQ(st().GoalTarget, 42);
    EXPECT_EQ(st().ball, kCentreSpot);
    EXPECT_EQ(st().SimulationType, SimulationType::Full);
    EXPECT_EQ(st().timerInterval, 1000);
    EXPECT_FALSE(st().timerEnabled);
    EXPECT_TRUE(st().periodVisible);
    EXPECT_FALSE(st().instantVisible);
    EXPECT_TRUE(st().listChoiceEnabled);
    // Index 1 belongs to the second team, as with side[1]; the next check covers the first team's
    // outfield players.
    EXPECT_EQ(st().scorerCandidates[1], setup.team2.scorerCandidates);
    EXPECT_EQ(st().side[0].outfield, setup.team1.outfieldPlayers);
    EXPECT_EQ(st().matchNumber, 3);
    EXPECT_EQ(st().mode, CompetitionMode::Friendly);
    // Crowd percentage, then the goal target, each after a reseed.
    EXPECT_EQ(random.asked, (std::vector<int>{100, 100}));
    EXPECT_EQ(random.reseeds, 2);
}

TEST_F(LiveSetup, GoalOddsStayPositiveForAnySkill)
{
    // Pairs of skill and expected odds. Skill is held to 0..100 before the odds are worked out:
    // 150 counts as 100 and gives 2000, and -20 counts as 0 and gives 12000. Without the lower
    // bound on the odds, a skill of 120 or more would make them zero or negative.
    const std::pair<int, int> cases[] = {{100, 2000}, {0, 12000}, {150, 2000}, {-20, 12000}};
    for (const auto& [skill, odds] : cases) {
        MatchSetup setup = matchSetup();
        setup.team1.overallSkill = skill;
        setup.team2.overallSkill = skill;
        // The same engine is set up again on each pass, so Setup must overwrite the odds of the
        // pass before.
        engine.Setup(setup);
        EXPECT_EQ(st().side[0].goalOdds, odds) << skill;
        EXPECT_EQ(st().side[1].goalOdds, odds) << skill;
    }
}

// An instant match has no running clock, hence the interval of 0 where a full match has 1000. The
// choice between summary and commentary is disabled as well.
TEST_F(LiveSetup, InstantResultOffersOnlyTheInstantButton)
{
    MatchSetup setup = matchSetup();
    setup.settings.simulationType = SimulationType::Instant;
    random.push({57, 1});
    engine.Setup(setup);

    EXPECT_TRUE(st().instantVisible);
    EXPECT_FALSE(st().periodVisible);
    EXPECT_FALSE(st().listChoiceEnabled);
    EXPECT_EQ(st().timerInterval, 0);
}

// One crowd calculation: capacity and weather as the settings hold them, the scripted draws, and
// the attendance line they must give.
struct CrowdCase {
    const char* name;
    const char* capacity;
    const char* weather;
    // The percentages drawn in turn; the last one is accepted, and those before it are below 50
    // and rejected.
    std::vector<int> crowdDraws;
    const char* line;
    // The bound passed to each crowd draw, which depends on the weather. The highest possible
    // percentage is one less, such as 79 for a bound of 80.
    int factor;
};

class LiveCrowd : public LiveEngine, public ::testing::WithParamInterface<CrowdCase> {};

// A crowd below 50% is drawn again with the same bound. For Windy, 3 and 49 are rejected and 79 is
// kept, and 79% of 30000 is 23700.
TEST_P(LiveCrowd, DrawsPercentageFromWeatherAndFillsCapacity)
{
    const CrowdCase& c = GetParam();
    MatchSetup setup = matchSetup();
    setup.settings.capacity = QString::fromUtf8(c.capacity);
    setup.settings.weather = QString::fromUtf8(c.weather);
    for (int d : c.crowdDraws)
        random.push({d});
    // The goal target is drawn after the crowd is settled, so its value has to come last in the
    // script.
    random.push({kTarget});
    engine.Setup(setup);

    EXPECT_EQ(st().attendanceLine, QString::fromUtf8(c.line));
    // Rejected draws count too: the Windy case expects bounds of 80, 80, 80 and 100, and four
    // reseeds, one before each draw.
    std::vector<int> asked(c.crowdDraws.size(), c.factor);
    asked.push_back(100);
    EXPECT_EQ(random.asked, asked);
    EXPECT_EQ(random.reseeds, static_cast<int>(asked.size()));
}

// The cases mix ordinary weather with capacities that are hard to read. Empty text, words, "nan"
// and "1e308" count as 0 and still draw a percentage. 5000000 is cut to 1000000, so 60% gives
// 600000. A draw of exactly 50 is accepted, as the humid case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LiveCrowd,
    ::testing::Values(
        // 57 / 100 has no exact binary value: the whole part is taken after the product.
        CrowdCase{"ClearSkies", "25000", "Clear Skies", {57}, "Total Attendence: 14249 (57%)", 100},
        CrowdCase{"SmallGround", "100", "Clear Skies", {57}, "Total Attendence: 56 (57%)", 100},
        CrowdCase{"WindyDrawsAgainBelowHalf",
                  "30000",
                  "Windy",
                  {3, 49, 79},
                  "Total Attendence: 23700 (79%)",
                  80},
        CrowdCase{"Overcast", "1000", "Overcast", {94}, "Total Attendence: 940 (94%)", 95},
        CrowdCase{"WarmAndHumid", "1000", "Warm & Humid", {50}, "Total Attendence: 500 (50%)", 90},
        CrowdCase{"Rainy", "1000", "Rainy", {84}, "Total Attendence: 840 (84%)", 85},
        CrowdCase{"UnknownWeatherCountsAsClear",
                  "1000",
                  "Sunny",
                  {99},
                  "Total Attendence: 990 (99%)",
                  100},
        CrowdCase{"NoCapacity", "", "Clear Skies", {60}, "Total Attendence: 0 (60%)", 100},
        CrowdCase{
            "CapacityNotANumber", "lots", "Clear Skies", {60}, "Total Attendence: 0 (60%)", 100},
        CrowdCase{"CapacityNan", "nan", "Clear Skies", {60}, "Total Attendence: 0 (60%)", 100},
        CrowdCase{
            "CapacityWithExponent", "1e308", "Clear Skies", {60}, "Total Attendence: 0 (60%)", 100},
        CrowdCase{"CapacityBeyondTheModelIsBounded",
                  "5000000",
                  "Clear Skies",
                  {60},
                  "Total Attendence: 600000 (60%)",
                  100}),
    CaseName());

TEST_F(LiveSetup, CompetitionWithoutStadiumListStillFindsACrowd)
{
    // No venue and no weather: the crowd draw must still end, on the real generator.
    MatchSetup setup = matchSetup(CompetitionMode::League);
    engine.Setup(setup);

    EXPECT_TRUE(st().venue.isEmpty());
    EXPECT_TRUE(st().MatchWeather.isEmpty());
    // A stadium list that does not exist is a normal situation and must not be reported as a
    // problem.
    EXPECT_TRUE(st().venueProblem.isEmpty());
    // The percentage is left out of the check because this test scripts no draws; the capacity is
    // 0, so the total is known whatever is drawn.
    EXPECT_TRUE(st().attendanceLine.startsWith("Total Attendence: 0 ("));
    // Checks the first bound alone, since low percentages can add an unknown number of further
    // crowd draws.
    EXPECT_EQ(random.asked.front(), 100);
}

// The two settings flags are inputs; extraTime and shootOut are what the engine must hold after
// Setup.
struct DeciderCase {
    const char* name;
    CompetitionMode mode;
    bool settingsExtraTime;
    bool settingsShootOut;
    bool extraTime;
    bool shootOut;
};

class LiveDecider : public LiveEngine, public ::testing::WithParamInterface<DeciderCase> {};

TEST_P(LiveDecider, ComesFromSettingsOnlyInAFriendly)
{
    const DeciderCase& c = GetParam();
    random.push({57, 1});
    engine.Setup(matchSetup(c.mode, c.settingsExtraTime, c.settingsShootOut));
    EXPECT_EQ(st().extraTime, c.extraTime);
    EXPECT_EQ(st().shootOut, c.shootOut);
}

// The league and knock-out rows set the flags to the opposite of the expected result, so a Setup
// that copied them from the settings would fail. The friendly row uses different values for the
// two flags, which catches a swap.
INSTANTIATE_TEST_SUITE_P(Cases, LiveDecider,
                         ::testing::Values(DeciderCase{"FriendlyTakesTheSettings",
                                                       CompetitionMode::Friendly, true, false, true,
                                                       false},
                                           DeciderCase{"LeagueHasNeither", CompetitionMode::League,
                                                       true, true, false, false},
                                           DeciderCase{"KnockOutHasBoth", CompetitionMode::KnockOut,
                                                       false, false, true, true}),
                         CaseName());

struct VenueCase {
    const char* name;
    std::optional<QStringList> file; // stadiums.twk lines; none: no file
    // The order matters: a stadium index if one must be drawn, then the weather index, then crowd
    // and target.
    std::vector<int> script; // drawCompetitionVenueAndWeather's draws, then crowd and target
    const char* venue;
    const char* capacity;
    const char* weather;
    const char* attendance;
    // The bounds in order. They show which draws took place, which the resulting texts alone could
    // not prove.
    std::vector<int> asked;
    // False by default, so a row has to state it when the list must be reported as unusable.
    bool problem = false;
};

class LiveVenue : public LiveEngine, public ::testing::WithParamInterface<VenueCase> {};

TEST_P(LiveVenue, FindsHomeGroundOrDrawsOne)
{
    const VenueCase& c = GetParam();
    const QString path = StadiumList::path(folder.path());
    // The list has to be on disk before Setup runs. A row without a value leaves the folder
    // without one, which differs from a list whose count is 0.
    if (c.file)
        UnicodeTextFile::writeLines(path, *c.file);
    for (int d : c.script)
        random.push({d});
    engine.Setup(matchSetup(CompetitionMode::KnockOut));

    EXPECT_EQ(st().venue, QString::fromUtf8(c.venue));
    EXPECT_EQ(st().VenueCapacity, QString::fromUtf8(c.capacity));
    EXPECT_EQ(st().MatchWeather, QString::fromUtf8(c.weather));
    EXPECT_EQ(st().attendanceLine, QString::fromUtf8(c.attendance));
    EXPECT_EQ(random.asked, c.asked);
    EXPECT_EQ(!st().venueProblem.isEmpty(), c.problem);
    if (c.problem) {
        // The report must name the full path, so that the user can find the file concerned.
        EXPECT_TRUE(st().venueProblem.contains(path));
    }
}

// A count, then four lines per ground: team, ground, town and capacity. Reds own two grounds here,
// and the first, Park, must be taken.
const QStringList kThreeGrounds{"3",      "Neutral", "Bowl", "Hill", "9000", "Reds", "Park",
                                "Redton", "20000",   "Reds", "Pit",  "Mire", "500"};
// No entry for Reds, the home team, so a ground has to be drawn from the two listed.
const QStringList kNoRedsGround{"2",     "Neutral", "Bowl",    "Hill", "9000",
                                "Blues", "Dome",    "Blueton", "12000"};

// With a home ground the first draw is the weather, out of 5: index 4 is Windy, which bounds the
// crowd draw at 80. Without one, index 1 out of 2 picks Dome, and 57% of 12000 comes to 6839
// because the fraction is cut off. A count of 0 skips the stadium draw but keeps the weather draw.
// A list that ends too early or holds a capacity of 3e8 is rejected as a whole, and the match goes
// on without venue or weather.
INSTANTIATE_TEST_SUITE_P(Cases, LiveVenue,
                         ::testing::Values(VenueCase{"FirstHomeGroundWithoutDraw",
                                                     kThreeGrounds,
                                                     {4, 60, 1},
                                                     "Park, Redton",
                                                     "20000",
                                                     "Windy",
                                                     "Total Attendence: 12000 (60%)",
                                                     {5, 80, 100}},
                                           VenueCase{"NoHomeGroundDrawsAStadium",
                                                     kNoRedsGround,
                                                     {1, 0, 57, 1},
                                                     "Dome, Blueton",
                                                     "12000",
                                                     "Clear Skies",
                                                     "Total Attendence: 6839 (57%)",
                                                     {2, 5, 100, 100}},
                                           VenueCase{"CountZeroStillDrawsWeather",
                                                     QStringList{"0"},
                                                     {2, 57, 1},
                                                     "",
                                                     "",
                                                     "Rainy",
                                                     "Total Attendence: 0 (57%)",
                                                     {5, 85, 100}},
                                           VenueCase{"NoFileDrawsNothing",
                                                     std::nullopt,
                                                     {57, 1},
                                                     "",
                                                     "",
                                                     "",
                                                     "Total Attendence: 0 (57%)",
                                                     {100, 100}},
                                           VenueCase{"BrokenFileIsReportedAndPlayedAsMissing",
                                                     QStringList{"3", "Reds", "Park"},
                                                     {57, 1},
                                                     "",
                                                     "",
                                                     "",
                                                     "Total Attendence: 0 (57%)",
                                                     {100, 100},
                                                     true},
                                           VenueCase{
                                               "CapacityBeyondTheModelIsReported",
                                               QStringList{"1", "Reds", "Park", "Redton", "3e8"},
                                               {57, 1},
                                               "",
                                               "",
                                               "",
                                               "Total Attendence: 0 (57%)",
                                               {100, 100},
                                               true}),
                         CaseName());

} // namespace
} // namespace tarnwick::test::live
