/*
 * Drives the stadium editor's logic without a window: each test builds a program folder, loads a
 * StadiumEditing on it, calls the operation and compares three things, the messages the fake
 * dialogs recorded, the list in memory and the bytes on disk. load has to come first, as it fills
 * the home teams, the stadiums and the selection that the other calls work from. An operation that
 * is refused or declined must leave both memory and file as they were, and one that succeeds must
 * change both alike.
 */
#include "editors/logic/stadiumediting.h"
#include "editorworld.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::EditorWorld;
using test::pasted;

// The fields are home team, stadium name, city and capacity, in the order of their lines in the
// file. Capacity stays text, so it can be written back as it was typed.
const QList<StadiumRecord> kTwo{{"Neutral", "Oak Park", "Tarnwick", "12000"},
                                {"Lions", "Mill Lane", "Brackley", "800"}};

// Teams Lions and Bears are there in each test, so the home team box holds Neutral at 0, Bears at
// 1 and Lions at 2. An empty list writes no stadium file at all, which lets a test start without
// one or write its own lines.
struct StadiumWorld : EditorWorld {
    explicit StadiumWorld(const QList<StadiumRecord>& stadiumList = kTwo)
    {
        addTeam("Lions");
        addTeam("Bears");
        if (!stadiumList.isEmpty())
            StadiumList{stadiumList}.write(stadiums());
    }
};

TEST(StadiumEditing, LoadShowsTheCountAsRead)
{
    StadiumWorld world(QList<StadiumRecord>{});
    // The blank before the 1 shows that the count is kept as text and not reformatted from the
    // parsed number.
    UnicodeTextFile::writeLines(world.stadiums(),
                                {" 1", "Neutral", "Oak Park", "Tarnwick", "12000"});
    StadiumEditing e(world.dir.path(), world.dialogs);
    e.load();
    EXPECT_EQ(e.homeTeams(), (QStringList{"Neutral", "Bears", "Lions"}));
    EXPECT_EQ(e.countText(), " 1");
    ASSERT_EQ(e.stadiums().size(), 1);
    EXPECT_EQ(e.stadiums()[0].name, "Oak Park");
    EXPECT_EQ(e.currentStadium(), 0);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(StadiumEditing, AddStadiumChecksInOrder)
{
    const QString details = "Please enter all the Stadium Details properly.";
    const QString numeric = "Please enter a numerical value for Capacity.";
    const QString range = "Please enter a capacity value from 1 to 99999.";
    struct Case {
        const char* name;
        QString stadium, city, capacity;
        QString message;
        MessageStyle style;
    };
    // Each case must give exactly one message, so the first check that fails ends the call. "Oak
    // Park " is refused for its blank and not as a duplicate; "oak park" differs in case from the
    // listed name and gets as far as the question.
    const Case cases[] = {
        {"all empty", "", "", "", details, MessageStyle::Exclamation},
        {"empty city", "Elm Road", "", "500", details, MessageStyle::Exclamation},
        {"empty capacity", "Elm Road", "Elmley", "", details, MessageStyle::Exclamation},
        {"a line break in the city", "Elm Road", "Elm\r\nley", "500",
         "The city or country cannot hold a line break, a tab or another control character, or "
         "broken Unicode text.",
         MessageStyle::Exclamation},
        {"blanks only", "   ", "Elmley", "500",
         "The stadium name \"   \" cannot be used: a name cannot be blanks only.",
         MessageStyle::Exclamation},
        {"a blank after the name", "Oak Park ", "Elmley", "500",
         "The stadium name \"Oak Park \" cannot be used: a name cannot begin or end with a "
         "blank.",
         MessageStyle::Exclamation},
        {"a blank before the name", " Elm Road", "Elmley", "500",
         "The stadium name \" Elm Road\" cannot be used: a name cannot begin or end with a "
         "blank.",
         MessageStyle::Exclamation},
        {"letters", "Elm Road", "Elmley", "5OO", numeric, MessageStyle::Exclamation},
        {"zero", "Elm Road", "Elmley", "0", range, MessageStyle::Exclamation},
        {"below zero", "Elm Road", "Elmley", "-5", range, MessageStyle::Exclamation},
        {"listed, same case", "Oak Park", "Elmley", "500", "Oak Park already exists",
         MessageStyle::Information},
        {"declined", "Elm Road", "Elmley", "500", "Are you sure you want to add this stadium?",
         MessageStyle::YesNo},
        {"other case passes", "oak park", "Elmley", "99999",
         "Are you sure you want to add this stadium?", MessageStyle::YesNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StadiumWorld world;
        // Matters just for the cases that reach the question; for the others the message comes
        // before anything is asked.
        world.dialogs.answers = {Answer::No};
        const QByteArray before = world.bytes(world.stadiums());
        StadiumEditing e(world.dir.path(), world.dialogs);
        e.load();
        EXPECT_FALSE(e.addStadium(c.stadium, c.city, 1, c.capacity));
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        EXPECT_EQ(world.dialogs.messages[0].text, c.message);
        EXPECT_EQ(world.dialogs.messages[0].style, c.style);
        EXPECT_EQ(e.stadiums(), kTwo);
        EXPECT_EQ(world.bytes(world.stadiums()), before);
    }
}

TEST(StadiumEditing, PastedLineEndsAndTabsAreRefusedInEveryBox)
{
    const QString line = " cannot hold a line break, a tab or another control character, or "
                         "broken Unicode text.";
    const QStringList names = pasted("Elm Road");
    const QStringList cities = pasted("Elmley");
    const QStringList capacities = pasted("500");
    // The three lists come from the same helper and have the same nine variants, so one index
    // walks them together: variant 0 adds a line feed, variant 5 puts one in front.
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        // A new world for each variant keeps the recorded messages down to the three calls below.
        StadiumWorld world;
        const QByteArray before = world.bytes(world.stadiums());
        StadiumEditing e(world.dir.path(), world.dialogs);
        e.load();
        EXPECT_FALSE(e.addStadium(names[i], "Elmley", 0, "500"));
        EXPECT_FALSE(e.addStadium("Elm Road", cities[i], 0, "500"));
        EXPECT_FALSE(e.addStadium("Elm Road", "Elmley", 0, capacities[i]));
        // The capacity box reports a bad number and not a bad line, because the number check
        // already refuses tabs and line ends.
        EXPECT_EQ(world.dialogs.texts(),
                  (QStringList{"The stadium name" + line, "The city or country" + line,
                               "Please enter a numerical value for Capacity."}));
        EXPECT_EQ(e.stadiums(), kTwo);
        EXPECT_EQ(world.bytes(world.stadiums()), before);
    }
}

TEST(StadiumEditing, AddStadiumGoesToTheEndOfTheFile)
{
    struct Case {
        int home;
        QString homeTeam;
    };
    // The index counts Neutral as entry 0, so 2 means the second team in sorted order, Lions and
    // not Bears.
    for (const Case& c : {Case{0, "Neutral"}, Case{2, "Lions"}}) {
        SCOPED_TRACE(c.homeTeam.toStdString());
        StadiumWorld world;
        StadiumEditing e(world.dir.path(), world.dialogs);
        e.load();
        ASSERT_TRUE(e.addStadium("Elm Road", "Elmley", c.home, " 500"));
        const QStringList lines = world.lines(world.stadiums());
        // One line for the count and four for each of three stadiums make 13. The new record
        // starts at line index 1 + 4 * 2 = 9.
        EXPECT_EQ(lines.size(), 1 + 4 * 3);
        EXPECT_EQ(lines[0], "3");
        // The blank in " 500" must reach the file: the capacity is checked as a number but stored
        // as typed.
        EXPECT_EQ(lines.mid(9), (QStringList{c.homeTeam, "Elm Road", "Elmley", " 500"}));
        EXPECT_EQ(e.countText(), "3");
        EXPECT_EQ(e.currentStadium(), 2);
    }
}

TEST(StadiumEditing, MissingListStartsEmptyAndTheFirstAddCreatesIt)
{
    // No stadium file exists here. That counts as an empty list and not as an unreadable one, or
    // the add below would be refused.
    StadiumWorld world(QList<StadiumRecord>{});
    StadiumEditing e(world.dir.path(), world.dialogs);
    e.load();
    EXPECT_TRUE(e.stadiums().isEmpty());
    EXPECT_EQ(e.countText(), "0");
    EXPECT_EQ(e.currentStadium(), -1);
    ASSERT_TRUE(e.addStadium("Elm Road", "Elmley", 0, "500"));
    // Entry 0 is written out as the word Neutral, and the count line goes from nothing to 1.
    EXPECT_EQ(world.lines(world.stadiums()),
              (QStringList{"1", "Neutral", "Elm Road", "Elmley", "500"}));
}

TEST(StadiumEditing, RemoveKeepsOneAndDeletesTheSettingsFileWhenThere)
{
    struct Case {
        const char* name;
        QList<StadiumRecord> stadiums;
        bool settingsFile;
        QString message;
        QList<StadiumRecord> left;
    };
    // The settings file goes along with a removed stadium. The case without one checks that its
    // absence brings no second message, and the last case that a refusal keeps it.
    const Case cases[] = {
        {"two, settings file there",
         kTwo,
         true,
         "Are you sure you want to remove Mill Lane?",
         {kTwo[0]}},
        {"two, no settings file",
         kTwo,
         false,
         "Are you sure you want to remove Mill Lane?",
         {kTwo[0]}},
        {"one", {kTwo[0]}, true, "You can't delete any more stadium.", {kTwo[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StadiumWorld world(c.stadiums);
        if (c.settingsFile)
            world.writeBytes(world.settingsFile(), "x");
        StadiumEditing e(world.dir.path(), world.dialogs);
        e.load();
        // Picks the last stadium, so that after a removal the selection has to move from 1 to 0 to
        // be valid.
        e.chooseStadium(static_cast<int>(c.stadiums.size()) - 1);
        e.removeStadium();
        EXPECT_EQ(world.onlyMessage(), c.message);
        EXPECT_EQ(e.stadiums(), c.left);
        // Read back from disk, so the file and the list in memory are compared with the same
        // expectation.
        EXPECT_EQ(StadiumList::read(world.stadiums()).stadiums, c.left);
        EXPECT_EQ(e.currentStadium(), 0);
        const bool removed = c.left.size() < c.stadiums.size();
        // With two stadiums and a settings file this is true && !true, so the file must be gone;
        // with one stadium it is true && !false, so it must still be there.
        EXPECT_EQ(QFile::exists(world.settingsFile()), c.settingsFile && !removed);
    }
}

TEST(StadiumEditing, RemoveDeclinedChangesNothing)
{
    StadiumWorld world;
    world.writeBytes(world.settingsFile(), "x");
    world.dialogs.answers = {Answer::No};
    const QByteArray before = world.bytes(world.stadiums());
    StadiumEditing e(world.dir.path(), world.dialogs);
    e.load();
    // The settings file is part of what a No protects: it may be deleted only after the answer.
    EXPECT_FALSE(e.removeStadium());
    EXPECT_EQ(e.stadiums(), kTwo);
    EXPECT_EQ(world.bytes(world.stadiums()), before);
    EXPECT_TRUE(QFile::exists(world.settingsFile()));
}

TEST(StadiumEditing, UnreadableListIsNamedAndNeverWrittenOver)
{
    const QStringList oakPark{"Neutral", "Oak Park", "Tarnwick", "1"};
    struct Case {
        const char* name;
        QStringList lines;
    };
    // A record takes four lines, so the count must match the number of lines exactly: "3" needs
    // twelve after it and finds four, and "1" needs four and finds eight or five.
    const Case cases[] = {
        {"a count above the records", QStringList{"3"} + oakPark},
        // The next rewrite would drop the records the count leaves out.
        {"a count below the records", QStringList{"1"} + oakPark + oakPark},
        {"a stray line after the records", QStringList{"1"} + oakPark + QStringList{"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StadiumWorld world(QList<StadiumRecord>{});
        UnicodeTextFile::writeLines(world.stadiums(), c.lines);
        const QByteArray before = world.bytes(world.stadiums());
        StadiumEditing e(world.dir.path(), world.dialogs);
        e.load();
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        // Leaves the line number open, since it differs between the cases.
        EXPECT_TRUE(world.dialogs.messages[0].text.contains(
            QDir::toNativeSeparators(world.stadiums()) + "' cannot be used (line "));
        EXPECT_TRUE(e.stadiums().isEmpty());
        EXPECT_FALSE(e.addStadium("Elm Road", "Elmley", 0, "500"));
        EXPECT_FALSE(e.removeStadium());
        // One message from load and one from each refused call. After a failed load the list in
        // memory is empty, and writing it would wipe out the file the user still has to repair.
        EXPECT_EQ(world.dialogs.messages.size(), 3u);
        EXPECT_EQ(world.bytes(world.stadiums()), before);
    }
}

} // namespace
} // namespace tarnwick
