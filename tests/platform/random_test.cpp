#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace tarnwick {
namespace {

TEST(ClockRandom, DrawsCoverTheirWholeRangeAndNoMore)
{
    ClockRandom random(42);
    for (int n : {1, 2, 7, 45, 11900}) {
        std::set<int> seen;
        for (int i = 0; i < 200000; ++i) {
            const int v = random.draw(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            seen.insert(v);
        }
        if (n <= 45) {
            EXPECT_EQ(static_cast<int>(seen.size()), n);
        }
    }
}

TEST(ClockRandom, ReseedWithAnUnchangedClockKeepsTheSequenceGoing)
{
    double now = 100.0;
    ClockRandom a(7, [&] { return now; });
    ClockRandom b(7, [&] { return now; });
    a.reseed();
    b.reseed();
    // Draws between reseeds within one clock reading must not repeat each other.
    int same = 0;
    int previous = -1;
    for (int i = 0; i < 1000; ++i) {
        a.reseed();
        const int v = a.draw(1000);
        same += v == previous;
        previous = v;
        EXPECT_EQ(v, b.draw(1000)); // a reseed at an unchanged reading changes nothing
    }
    EXPECT_LT(same, 10);
    now = 101.0;
    a.reseed();
    EXPECT_NE(a.draw(1 << 20), b.draw(1 << 20));
}

} // namespace
} // namespace tarnwick
