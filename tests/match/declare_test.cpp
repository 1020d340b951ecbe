/*
 * Checks the phrase lists that Declare builds. A fill method writes its phrases into PhraseTable
 * from entry 0, splices in the name held in PhrasePlayer and returns how many it wrote, so only
 * entries below that count belong to the latest fill. The parameterized test looks at one phrase
 * per case on a fresh object. The two plain tests reuse one object, because the table keeps what
 * earlier fills left and goes stale when the player changes.
 */
#include "match/engine/declare.h"

#include "match/casename.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

using test::PrintTo;

struct PhraseCase {
    const char* name;
    int (Declare::*fill)();
    int n;
    int k;
    const char* text; // "%1" stands for the player
};

class DeclarePhrases : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(DeclarePhrases, FillsListAndSplicesPlayer)
{
    const PhraseCase& c = GetParam();
    Declare d;
    d.PhrasePlayer = QStringLiteral("Okafor");
    EXPECT_EQ(std::invoke(c.fill, d), c.n);
    EXPECT_EQ(d.PhraseTable[static_cast<std::size_t>(c.k)],
              QString::fromUtf8(c.text).replace(QStringLiteral("%1"), QStringLiteral("Okafor")));
    // The count is checked from both sides: for 23 play phrases entry 22 must hold text and entry
    // 23 must be empty. The second check needs a fresh Declare, since an earlier, longer fill
    // would leave text there.
    EXPECT_FALSE(d.PhraseTable[static_cast<std::size_t>(c.n - 1)].isEmpty());
    EXPECT_TRUE(d.PhraseTable[static_cast<std::size_t>(c.n)].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Declare, DeclarePhrases,
    ::testing::Values(
        PhraseCase{"play0", &Declare::PlayPhrases, 23, 0, "%1 dribbles it upfield"},
        PhraseCase{"play19", &Declare::PlayPhrases, 23, 19, "The pass to %1 goes through nicely"},
        PhraseCase{"play20", &Declare::PlayPhrases, 23, 20, "It's %1's ball"},
        PhraseCase{"play22", &Declare::PlayPhrases, 23, 22, "Nice run here by %1"},
        PhraseCase{"goal2", &Declare::GoalPhrases, 7, 2, "A brilliant shot by %1 into the goal"},
        PhraseCase{"goal6", &Declare::GoalPhrases, 7, 6, "Here's the accurate shot from %1"},
        PhraseCase{"miss1", &Declare::MissPhrases, 8, 1, "A poor shot, nowhere near the target"},
        PhraseCase{"miss7", &Declare::MissPhrases, 8, 7, "A powerful shot wide of target"},
        PhraseCase{"foul4", &Declare::FoulPhrases, 9, 4, "A tackle by %1 from behind"},
        PhraseCase{"foul8", &Declare::FoulPhrases, 9, 8, "%1 with a horrible challenge"},
        PhraseCase{"block0", &Declare::BlockPhrases, 6, 0,
                   "The ball hits defender on the back and goes out"},
        PhraseCase{"block5", &Declare::BlockPhrases, 6, 5,
                   "A slight touch by the keeper on its way out"},
        PhraseCase{"save4", &Declare::SavePhrases, 5, 4, "The keeper comes up with a fine save"},
        PhraseCase{"pengoal4", &Declare::PenaltyGoalPhrases, 5, 4,
                   "Brilliant! great shot into the goal"},
        PhraseCase{"penmiss2", &Declare::PenaltyMissPhrases, 5, 2, "That's a poor penalty taken"}),
    test::CaseName());

TEST(Declare, ShorterFillLeavesHigherEntriesUntouched)
{
    Declare d;
    d.PhrasePlayer = QStringLiteral("Brandt");
    d.PlayPhrases();
    // The block list writes entries 0 to 5, so 6 is the first entry it must leave alone, and 22 is
    // the last of the 23 play phrases.
    const QString sixth = d.PhraseTable[6];
    const QString last = d.PhraseTable[22];
    EXPECT_EQ(d.BlockPhrases(), 6);
    EXPECT_EQ(d.PhraseTable[5], QStringLiteral("A slight touch by the keeper on its way out"));
    EXPECT_EQ(d.PhraseTable[6], sixth);
    EXPECT_EQ(d.PhraseTable[22], last);
    EXPECT_EQ(d.PhrasePlayer, QStringLiteral("Brandt"));
}

TEST(Declare, PlayerIsReadAtFillTime)
{
    Declare d;
    d.PhrasePlayer = QStringLiteral("A");
    d.GoalPhrases();
    d.PhrasePlayer = QStringLiteral("B");
    // Entry 0 still names A because the name was spliced in as text during the fill; a new player
    // shows up only after another fill.
    EXPECT_EQ(d.PhraseTable[0], QStringLiteral("Great shot from a distance by A"));
    d.GoalPhrases();
    EXPECT_EQ(d.PhraseTable[0], QStringLiteral("Great shot from a distance by B"));
}

} // namespace
} // namespace tarnwick
