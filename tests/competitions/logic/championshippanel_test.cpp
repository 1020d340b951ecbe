/*
 * Checks the panel's own state changes without files or dialogs: moving teams between pool and
 * championship, and stepping the knock-out size. Choices are indexes into sorted lists, with -1
 * for none, so a move has to shift the home and away choices along with the teams. The tests set
 * an index, call a move and then read back both the lists and the choices.
 */
#include "competitions/logic/championshippanel.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick {
namespace {

// Chooses the first pool team, or none for an empty pool, which is the state formLoad leaves
// behind.
ChampionshipPanel leaguePanel(const QStringList& pool)
{
    ChampionshipPanel p(ChampionshipType::League);
    p.pool = pool;
    p.poolCurrent = pool.isEmpty() ? -1 : 0;
    return p;
}

TEST(ChampionshipPanel, TeamsMoveInSortedOrderAndTheBoxesFollow)
{
    ChampionshipPanel p = leaguePanel({"Ash", "bay", "Cove", "Dale"});
    p.poolCurrent = 2; // Cove
    p.moveIntoChampionship();
    p.homeCurrent = 0; // Cove at home
    // poolCurrent is not set before this move. It takes Ash, so moving Cove must have put the
    // choice back on entry 0. Ash sorts before Cove and pushes the home choice from 0 to 1; bay
    // later pushes it to 2.
    p.moveIntoChampionship();
    p.awayCurrent = 0; // Ash away
    p.poolCurrent = 0;
    p.moveIntoChampionship(); // bay: between Ash and Cove, letter case aside
    EXPECT_EQ(p.teams, (QStringList{"Ash", "bay", "Cove"}));
    EXPECT_EQ(p.pool, (QStringList{"Dale"}));
    EXPECT_EQ(p.poolCurrent, 0);
    EXPECT_EQ(p.teamCounter, 3);
    EXPECT_EQ(p.homeText(), "Cove");
    EXPECT_EQ(p.awayText(), "Ash");

    // Taking out the second of three takes out the second entry of both boxes.
    p.teamsCurrent = 1;
    p.moveToPool();
    EXPECT_EQ(p.teams, (QStringList{"Ash", "Cove"}));
    EXPECT_EQ(p.pool, (QStringList{"bay", "Dale"}));
    EXPECT_EQ(p.teamsCurrent, 0);
    EXPECT_EQ(p.teamCounter, 2);
    EXPECT_EQ(p.homeText(), "Cove");
    EXPECT_EQ(p.awayText(), "Ash");

    // The chosen home team leaving empties the home box's choice.
    p.teamsCurrent = 1;
    p.moveToPool();
    EXPECT_EQ(p.homeText(), QString());
    EXPECT_EQ(p.awayText(), "Ash");
}

TEST(ChampionshipPanel, ArrowsWithNothingChosenDoNothing)
{
    ChampionshipPanel p = leaguePanel({"A"});
    p.moveIntoChampionship();
    EXPECT_EQ(p.pool, QStringList());
    EXPECT_EQ(p.poolCurrent, -1);
    p.moveIntoChampionship();
    EXPECT_EQ(p.teamCounter, 1);
    // No championship team was chosen after the move in, so A must stay where it is.
    p.moveToPool();
    EXPECT_EQ(p.teams, (QStringList{"A"}));
    EXPECT_EQ(p.teamCounter, 1);
}

// The panel lets three teams in at size 2. The editor compares the two numbers later, when it
// saves or generates fixtures.
TEST(ChampionshipPanel, KnockOutTeamsMayOutnumberItsSize)
{
    ChampionshipPanel p(ChampionshipType::KnockOut);
    p.pool = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        p.poolCurrent = 0;
        p.moveIntoChampionship();
    }
    EXPECT_EQ(p.teamCounter, 3);
    EXPECT_EQ(p.knockOutSize, 2);
}

TEST(ChampionshipPanel, SizeStepsBetweenTwoAndSixteen)
{
    ChampionshipPanel p(ChampionshipType::KnockOut);
    QList<int> sizes;
    for (int i = 0; i < 4; ++i) {
        p.doubleSize();
        sizes << p.knockOutSize;
    }
    for (int i = 0; i < 4; ++i) {
        p.halveSize();
        sizes << p.knockOutSize;
    }
    // Doubling stops at 16 and halving at 2; a further step at either end changes nothing.
    EXPECT_EQ(sizes, (QList<int>{4, 8, 16, 16, 8, 4, 2, 2}));
}

TEST(ChampionshipPanel, SizeFromAFileOffTheStepsGoesToTheNearestStep)
{
    struct Case {
        int loaded, up, down;
    };
    // The extremes of int show that the step is found without overflow: doubling the largest value
    // must give 16, and halving the smallest must give 2.
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // A step goes to the nearest allowed size in its own direction, so 6 becomes 8 or 4, not 12 or
    // 3. Values outside the range land on its end: 24 gives 16 both ways and 1 gives 2.
    const Case cases[] = {{6, 8, 4}, {3, 4, 2},  {12, 16, 8},     {24, 16, 16},  {1, 2, 2},
                          {0, 2, 2}, {-5, 2, 2}, {kMost, 16, 16}, {kLeast, 2, 2}};
    for (const Case& c : cases) {
        ChampionshipPanel p(ChampionshipType::KnockOut);
        p.knockOutSize = c.loaded;
        p.doubleSize();
        EXPECT_EQ(p.knockOutSize, c.up) << c.loaded;
        // Set again because doubleSize has just changed it.
        p.knockOutSize = c.loaded;
        p.halveSize();
        EXPECT_EQ(p.knockOutSize, c.down) << c.loaded;
    }
}

} // namespace
} // namespace tarnwick
