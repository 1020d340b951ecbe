/*
 * Checks the rules for a line-up: the ratings and formation worked out from its slots, the message
 * that stops two line-ups from meeting, and the names a team sheet passes on. Line-ups are written
 * as short text entries, and a variant is usually a copy of one 4-4-2 with a few slots changed.
 * Several problem cases give both teams a fault at once, because what they test is which fault
 * gets reported.
 */
#include "friendly/logic/lineup.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A line-up from "position:skill" entries, players named P1..P11 by slot; "-" is an empty slot.
LineUp lineUpOf(const QStringList& entries)
{
    // Slots without an entry stay default-constructed, like those marked "-", and entries past
    // kLineUpSize are ignored. Every other entry needs its colon, since parts[1] is read.
    LineUp lineUp;
    for (int k = 0; k < entries.size() && k < kLineUpSize; ++k) {
        if (entries[k] == "-")
            continue;
        const QStringList parts = entries[k].split(':');
        // The skill stays text, so a case can pass "0.5" or a number far too long for an int.
        lineUp[k] = {QStringLiteral("P%1").arg(k + 1), parts[0], parts[1]};
    }
    return lineUp;
}

// The defenders add up to 80 + 3 x 75 = 305, and Int(305 / 4) = 76 sets defence apart from the 75
// of midfield and attack.
const QStringList k442{"GK:70",  "DFL:80", "DFR:75", "DFC:75", "DFC:75", "MFL:75",
                       "MFR:75", "MFC:75", "MFC:75", "FDL:75", "FDR:75"};

TEST(LineUpValues, ComeFromAllElevenSlots)
{
    // The total is 825 - 150 + 60 + 61 = 796, so overall is Int(796 / 11) = 72. Defence is Int(366
    // / 5) = 73, and attack is 0 without a forward.
    QStringList noForward = k442;
    noForward[9] = "MFC:60";
    noForward[10] = "DFC:61";
    QStringList twoKeepers = k442;
    twoKeepers[3] = "GK:81";
    const QStringList keeperOnly{"GK:99", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    QStringList fractions = k442;
    // Half a point rates as attack 0, yet slot 9 still counts as the one forward in 4-5-1.
    fractions[9] = "FDL:0.5";
    fractions[10] = "MFL:0.5";
    // A skill no team file lets through (it is refused there) still gives bounded ratings.
    QStringList huge = k442;
    huge[9] = "FDL:1" + QString(300, u'0');

    struct Case {
        const char* name;
        QStringList entries;
        // In order: overall skill, defenders, midfielders, forwards, goalkeepers, attack, defence,
        // midfield, keeping. The three outfield counts are checked through the formation text.
        LineUpValues expected;
        QString formation;
    };
    const Case cases[] = {
        // 70 + 80 + 9 x 75 = 825, and 825 / 11 = 75.
        {"4-4-2", k442, {75, 4, 4, 2, 1, 75, 76, 75, 70}, "4-4-2"},
        {"no forward", noForward, {72, 5, 5, 0, 1, 0, 73, 72, 70}, "5-5-0"},
        // Int(151 / 2) = 75.
        {"second goalkeeper", twoKeepers, {75, 3, 4, 2, 2, 75, 76, 75, 75}, "3-4-2"},
        // Empty slots count with skill 0 and no group.
        {"keeper only", keeperOnly, {9, 0, 0, 0, 1, 0, 0, 0, 99}, "0-0-0"},
        {"fractional skills", fractions, {61, 4, 5, 1, 1, 0, 76, 60, 70}, "4-5-1"},
        {"skill beyond the model", huge, {100, 4, 4, 2, 1, 100, 76, 75, 70}, "4-4-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineUpValues v = lineUpValues(lineUpOf(c.entries));
        EXPECT_EQ(v.overallSkill, c.expected.overallSkill);
        EXPECT_EQ(v.formation(), c.formation);
        EXPECT_EQ(v.goalkeepers, c.expected.goalkeepers);
        EXPECT_EQ(v.attack, c.expected.attack);
        EXPECT_EQ(v.defence, c.expected.defence);
        EXPECT_EQ(v.midfield, c.expected.midfield);
        EXPECT_EQ(v.keeping, c.expected.keeping);
    }
}

TEST(LineUpProblem, RepeatedPlayersFollowTheScanOrder)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> repeats1, repeats2; // slot b takes slot a's player
        QString expected;
    };
    // The last repeat found is the one named, and pairs are ordered by their lower slot: (2, 3)
    // comes after (0, 5). The order in which a case lists its repeats does not matter.
    const Case cases[] = {
        // Team 2's pair (2, 3) is scanned after team 1's pair (0, 5).
        {"later pair wins", {{0, 5}}, {{2, 3}}, "P3 of Away has been selected more than once."},
        // On the same pair team 2 is only looked at when team 1's slots differ.
        {"team 1 first on a shared pair",
         {{3, 4}},
         {{3, 4}},
         "P4 of Home has been selected more than once."},
        {"last of one team's repeats",
         {{6, 7}, {0, 1}},
         {},
         "P7 of Home has been selected more than once."},
        {"no repeats", {}, {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeamLineUp home{"Home", lineUpOf(k442)};
        TeamLineUp away{"Away", lineUpOf(k442)};
        // Only the name is copied. Position and skill stay, so the formation remains valid and
        // nothing but the repeat can be reported.
        for (auto [a, b] : c.repeats1)
            home.lineUp[b].name = home.lineUp[a].name;
        for (auto [a, b] : c.repeats2)
            away.lineUp[b].name = away.lineUp[a].name;
        EXPECT_EQ(lineUpProblem(home, away).value_or(QString()), c.expected);
    }
}

TEST(LineUpProblem, TeamWithoutPlayersIsARepeatOfTheEmptyName)
{
    // This team has no goalkeeper either, so the expected message also shows that repeats are
    // tested before positions.
    const TeamLineUp home{"Home", lineUpOf(k442)};
    const TeamLineUp missing{"Ghosts", LineUp{}};
    EXPECT_EQ(lineUpProblem(home, missing), " of Ghosts has been selected more than once.");
}

TEST(LineUpProblem, PositionTestsInTheirOrder)
{
    const auto with = [](std::initializer_list<std::pair<int, const char*>> changes) {
        QStringList entries = k442;
        for (auto [slot, entry] : changes)
            entries[slot] = entry;
        return entries;
    };
    const QStringList noKeeper = with({{0, "DFC:70"}});
    const QStringList twoKeepers = with({{1, "GK:70"}});
    const QStringList noForward = with({{9, "MFC:70"}, {10, "MFC:70"}});
    // The four defenders are split between the other groups, giving 0-6-4, so that just one group
    // is empty.
    const QStringList noDefender =
        with({{1, "MFC:70"}, {2, "MFC:70"}, {3, "FDC:70"}, {4, "FDC:70"}});
    const QStringList noMidfielder =
        with({{5, "DFC:70"}, {6, "DFC:70"}, {7, "FDC:70"}, {8, "FDC:70"}});

    struct Case {
        QStringList home, away;
        QString expected;
    };
    // Too many goalkeepers outranks none, even when the second is Home's. Missing forwards outrank
    // missing defenders, and those outrank missing midfielders.
    const Case cases[] = {
        {noKeeper, noKeeper, "There is no Goal Keeper for Home."},
        {noKeeper, twoKeepers, "There are more than one Goal Keeper for Away."},
        {twoKeepers, twoKeepers, "There are more than one Goal Keeper for Home."},
        {k442, noKeeper, "There is no Goal Keeper for Away."},
        {noDefender, noForward, "There are no Forwards for Away."},
        {noMidfielder, noDefender, "There are no Defenders for Away."},
        {noMidfielder, k442, "There are no Mid-Fielders for Home."},
        {k442, noMidfielder, "There are no Mid-Fielders for Away."},
        // A forward whose skill is a fraction rates 0 but is a forward all the same.
        {with({{9, "FDL:0.5"}, {10, "MFC:70"}}), k442, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const TeamLineUp home{"Home", lineUpOf(c.home)};
        const TeamLineUp away{"Away", lineUpOf(c.away)};
        EXPECT_EQ(lineUpProblem(home, away).value_or(QString()), c.expected);
    }
}

TEST(TeamSheet, ListsScorersAndOutfieldInSlotOrder)
{
    const TeamSheet sheet = teamSheet({"Home", lineUpOf(k442)});
    EXPECT_EQ(sheet.name, "Home");
    EXPECT_EQ(sheet.overallSkill, 75);
    EXPECT_EQ(sheet.scorerCandidates, (QStringList{"P6", "P7", "P8", "P9", "P10", "P11"}));
    EXPECT_EQ(sheet.outfieldPlayers,
              (QStringList{"P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11"}));

    QStringList keeperInSix = k442;
    // Names go by slot, so P1 is now the right midfielder and P7 the goalkeeper. P7 drops out of
    // both lists, which shows that position decides and not slot 0.
    std::swap(keeperInSix[0], keeperInSix[6]);
    const TeamSheet moved = teamSheet({"Home", lineUpOf(keeperInSix)});
    EXPECT_EQ(moved.scorerCandidates, (QStringList{"P1", "P6", "P8", "P9", "P10", "P11"}));
    EXPECT_EQ(moved.outfieldPlayers,
              (QStringList{"P1", "P2", "P3", "P4", "P5", "P6", "P8", "P9", "P10", "P11"}));
}

} // namespace
} // namespace tarnwick
