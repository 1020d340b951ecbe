/*
 * Sends goals and match results through the bookkeeping and reads the files it leaves in a
 * temporary program folder. Results go by way of the engine, whose state is filled in and then
 * recorded, while goals go straight to the bookkeeping. The tests compare the scorers, standings,
 * results and fixture files, the messages and the reload requests. The later tests make a store
 * fail and check what stays on the disk, and that a new match can be stored again.
 */
#include "competitions/data/competitionfiles.h"
#include "competitions/data/resultcommit.h"
#include "competitions/logic/bookkeeping.h"
#include "competitions/logic/bookkeepingworld.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A missing file gives the same empty array as an empty one, so a comparison of two results cannot
// tell these apart.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Made before the world that works in it.
struct TemporaryFolder {
    // The directory sits in a base class of its own because bases are built in the order they are
    // listed, and before any member of Books. It therefore exists when BookkeepingWorld makes its
    // folders in it, and is deleted after that world is gone.
    QTemporaryDir dir;
};

// A program folder with one competition, the bookkeeping on it and an engine that ends matches.
struct Books : TemporaryFolder, test::BookkeepingWorld {
    // The competition starts as "Premier" in every mode; a test that wants another name changes
    // competition.name before it asks for a path.
    explicit Books(CompetitionMode mode = CompetitionMode::League)
        : test::BookkeepingWorld(dir.path(), mode, "Premier")
    {
    }

    QString path(const QString& extension) const
    {
        // League and standings files are looked up under the League mode whatever the mode of the
        // competition is. The other extensions, such as the scorers and the results, follow the
        // current mode.
        const CompetitionMode mode = extension == CompetitionExtension::Standings ||
                                             extension == CompetitionExtension::League
                                         ? CompetitionMode::League
                                         : competition.mode;
        // The optional is not checked, so ask only for a name and mode that have a file.
        return *competitionFilePath(folder, mode, competition.name, extension);
    }
    QStringList lines(const QString& extension) const
    {
        return UnicodeTextFile::readLines(path(extension));
    }
    // Bears play in none of these matches, so their row shows whether other teams are left alone.
    // The name, the count, three names and the fixture count fill indexes 0 to 5, so the first
    // fixture starts at index 6.
    void league(QList<FixtureRecord> fixtures = {})
    {
        LeagueFile{"Premier", {"Bears", "Lions", "Tigers"}, fixtures}.write(
            path(CompetitionExtension::League));
    }
};

TEST(StoreScorer, EachGoalRaisesThePlayersRecordOrAddsOne)
{
    Books w;
    w.goal("Ann", "Lions");
    EXPECT_EQ(w.lines(".sco"), (QStringList{"Ann", "Lions", "1"}));
    w.goal("Ann", "Lions");
    w.goal("Bob", "Tigers");
    // The same name for another team is the same record.
    w.goal("Ann", "Tigers");
    // Ann has 1 + 1 + 1 = 3, including the goal for Tigers, and the record keeps the team of her
    // first goal.
    EXPECT_EQ(w.lines(".sco"), (QStringList{"Ann", "Lions", "3", "Bob", "Tigers", "1"}));
    EXPECT_TRUE(w.dialogs.messages.empty());
}

TEST(StoreScorer, KeepsToTheFolderOfTheMode)
{
    for (const CompetitionMode mode :
         {CompetitionMode::Friendly, CompetitionMode::League, CompetitionMode::KnockOut}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Books w(mode);
        w.goal("Ann", "Lions");
        const QString dir = w.dir.path();
        // For a friendly both comparisons expect false: the goal leaves no scorers file in either
        // folder.
        EXPECT_EQ(QFile::exists(dir + "/Leagues/Premier.sco"), mode == CompetitionMode::League);
        EXPECT_EQ(QFile::exists(dir + "/Tournies/Premier.sco"), mode == CompetitionMode::KnockOut);
    }
}

TEST(StoreResult, EachResultAddsToTheRowsOfItsTwoTeams)
{
    struct Case {
        int lionsGoals, tigersGoals;
        QStringList lions, tigers; // Played, Won, Tied, Lost, GF, GA, Points
    };
    // A win gives 3 points and a tie 1 to each side. In the 2-1 case Lions get played 1, won 1,
    // goals 2 and 1, points 3, and Tigers get the mirror image with lost 1 and no points.
    const Case cases[] = {
        {2, 1, {"1", "1", "0", "0", "2", "1", "3"}, {"1", "0", "0", "1", "1", "2", "0"}},
        {1, 2, {"1", "0", "0", "1", "1", "2", "0"}, {"1", "1", "0", "0", "2", "1", "3"}},
        {1, 1, {"1", "0", "1", "0", "1", "1", "1"}, {"1", "0", "1", "0", "1", "1", "1"}},
        {0, 0, {"1", "0", "1", "0", "0", "0", "1"}, {"1", "0", "1", "0", "0", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lionsGoals << "-" << c.tigersGoals);
        Books w;
        w.league();
        w.finish(1, "Lions", c.lionsGoals, "Tigers", c.tigersGoals);
        // The first result writes every team of the league.
        const QStringList zero{"0", "0", "0", "0", "0", "0", "0"};
        // Rows stand in the order of the league file, not in the order of play or of points, and
        // Bears get zeros without having played.
        EXPECT_EQ(w.lines(".rec"), QStringList{"Bears"} + zero + QStringList{"Lions"} + c.lions +
                                       QStringList{"Tigers"} + c.tigers);
    }
}

TEST(StoreResult, AddsOneBlockPerMatchAfterAnEmptyLine)
{
    Books w;
    w.league();
    w.finish(1, "Lions", 2, "Tigers", 1);
    // The venue gets its caption here, while the attendance line is stored just as the match state
    // holds it.
    EXPECT_EQ(w.lines(".lrs"), (QStringList{"Match 1:", "Lions 2 vs Tigers 1", "Venue: Park, Town",
                                            "Total Attendence: 900 (90%)", "Winner: Lions"}));
    w.finish(2, "Tigers", 1, "Lions", 1);
    const QStringList lines = w.lines(".lrs");
    // Indexes 0 to 4 are the first block and 5 is the empty line, so the second block starts at 6,
    // with its score at 7 and its winner at 10.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[7], "Tigers 1 vs Lions 1");
    EXPECT_EQ(lines[10], "Winner: Match Tied");
}

TEST(StoreResult, MarksTheFixtureByTheTeamsHandedOverAndReloads)
{
    Books w;
    // The same pair meets twice with home and away exchanged, so only a match on both names in
    // their order finds the right fixture.
    w.league({{"NP", "Lions", "Tigers", ""}, {"NP", "Tigers", "Lions", ""}});
    // After the change of ends side 1 shows the away team.
    w.finish(1, "Lions", 0, "Tigers", 3, true);
    // Lions were handed over as the home team, so the first fixture is the one played, although
    // side 1 shows Tigers at the end.
    EXPECT_EQ(w.lines(".leg").mid(6),
              (QStringList{"P", "Lions", "Tigers", "NP", "Tigers", "Lions"}));
    // The score line follows the sides as shown at the end, unlike the fixture.
    EXPECT_EQ(w.lines(".lrs")[1], "Tigers 3 vs Lions 0");
    // Tigers are the third record, so two records of 8 lines, 16 in all, are skipped.
    EXPECT_EQ(w.lines(".rec").mid(16), (QStringList{"Tigers", "1", "1", "0", "0", "3", "0", "3"}));
    EXPECT_EQ(w.reloads, QStringList{"Premier.leg"});
}

TEST(StoreResult, CarriesTheKnockOutWinnerToItsPlaceholderOnly)
{
    struct Case {
        const char* name;
        std::function<void(Books&)> play;
        QString score, winner, carried;
    };
    // The recorded winner and the carried name differ only for the toss: "Lions (By Toss)" goes
    // into the fixture and the results, but the next match needs the bare team name. In that case
    // the penalties are level at 2-2 and the scripted random value 0 picks side 1.
    const Case cases[] = {
        {"normal time", [](Books& w) { w.finish(1, "Lions", 2, "Tigers", 1); },
         "Lions 2 vs Tigers 1", "Lions", "Lions"},
        {"team 2 after the change of ends",
         [](Books& w) { w.finish(1, "Lions", 0, "Tigers", 1, true); }, "Tigers 1 vs Lions 0",
         "Tigers", "Tigers"},
        {"penalties", [](Books& w) { w.shootOut(1, "Lions", "Tigers", 1, 4, 3); },
         "Lions 1(4) vs Tigers 1(3)", "Lions", "Lions"},
        {"toss", [](Books& w) { w.shootOut(1, "Lions", "Tigers", 0, 2, 2); },
         "Lions 0(2) vs Tigers 0(2)", "Lions (By Toss)", "Lions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books w(CompetitionMode::KnockOut);
        // Paths are formed from the current name, so this has to come before the file is written.
        w.competition.name = "Cup";
        // "Winner 10" begins with the text "Winner 1". Replacing by prefix would turn it into
        // "Lions0"; only the placeholder that matches as a whole may change.
        KnockOutFile{"Cup",
                     4,
                     {"Bears", "Lions", "Tigers", "Wolves"},
                     {{"NP", "Lions", "Tigers", "Winner 1"},
                      {"NP", "Bears", "Wolves", "Winner 2"},
                      {"NP", "Winner 10", "Winner 1", "Winner 3"}}}
            .write(w.path(".trn"));
        c.play(w);
        const KnockOutFile after = KnockOutFile::read(w.path(".trn"));
        EXPECT_EQ(after.fixtures[0], (FixtureRecord{"P", "Lions", "Tigers", c.winner}));
        EXPECT_EQ(after.fixtures[1], (FixtureRecord{"NP", "Bears", "Wolves", "Winner 2"}));
        EXPECT_EQ(after.fixtures[2], (FixtureRecord{"NP", "Winner 10", c.carried, "Winner 3"}));
        const QStringList results = w.lines(".lrs");
        EXPECT_EQ(results.size(), 5);
        EXPECT_EQ(results.value(1), c.score);
        EXPECT_EQ(results.value(4), "Winner: " + c.winner);
        EXPECT_EQ(w.reloads, QStringList{"Cup.trn"});
        // A knock-out has no standings, so no such file may appear.
        EXPECT_FALSE(QFile::exists(w.dir.path() + "/Tournies/Cup.rec"));
    }
}

// A file the bookkeeping cannot use is named in a message and left byte for byte as it was.
TEST(CompetitionBookkeeping, LeavesFilesItCannotUseAsTheyWere)
{
    struct Case {
        const char* name;
        QString file;        // the file left alone
        QStringList content; // its lines; empty: the file is absent
        QString named;       // the file the message names, with its line
        std::function<void(Books&)> act;
    };
    const auto result = [](Books& w) { w.finish(1, "Lions", 2, "Tigers", 1); };
    const auto goal = [](Books& w) { w.goal("Ann", "Lions"); };
    const QStringList zero{"0", "0", "0", "0", "0", "0", "0"};
    const QStringList standings =
        QStringList{"Bears"} + zero + QStringList{"Lions"} + zero + QStringList{"Tigers"} + zero;
    QStringList badCounter = standings;
    badCounter[2] = "x";
    // Each field of a record names its own line: Lions win 2-1, Tigers' record starts at line 17.
    QStringList fullPoints = standings;
    // Index 15 is the last line of the Lions record, their points. The win would make 32767 + 3,
    // more than the 32767 the file can hold.
    fullPoints[15] = "32767";
    QStringList fullGoalsAgainst = standings;
    fullGoalsAgainst[22] = "32766";
    const Case cases[] = {
        {"league file missing", ".rec", standings, "Premier.leg'", result},
        {"a counter that is no number", ".rec", badCounter, "line 3", result},
        {"the winner's points at the file's limit", ".rec", fullPoints, "line 16", result},
        {"the loser's goals against at the file's limit", ".rec", fullGoalsAgainst, "line 23",
         result},
        {"a goals line that is no number", ".sco", {"Ann", "Lions", "two"}, "line 3", goal},
        {"a scorer cut short", ".sco", {"Ann", "Lions", "1", "Bob"}, "Premier.sco", goal},
        {"goals at the file's limit", ".sco", {"Ann", "Lions", "32767"}, "line 3", goal},
        {"a result block cut short", ".lrs", {"Match 1:", "x"}, "Premier.lrs", result},
        {"two results without an empty line", ".lrs",
         QStringList{"Match 1:", "a", "b", "c", "d", "Match 2:", "a", "b", "c", "d", "e"}, "line 6",
         result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books w;
        if (QString(c.name) != "league file missing")
            w.league({{"NP", "Lions", "Tigers", ""}});
        UnicodeTextFile::writeLines(w.path(c.file), c.content);
        // Taken after the bad content is written and before the match acts on it.
        const QByteArray before = bytesOf(w.path(c.file));
        c.act(w);
        EXPECT_EQ(bytesOf(w.path(c.file)), before);
        ASSERT_FALSE(w.dialogs.messages.empty());
        EXPECT_TRUE(w.dialogs.messages[0].text.contains(c.named))
            << w.dialogs.messages[0].text.toStdString();
    }
}

// A file that cannot be written (a full disk, a folder in its place) gives the match one message
// and nothing more of the match is stored, until the next match begins. Once the result's record
// is on the disk the result is stored: the reload's open completes it.
TEST(CompetitionBookkeeping, TheFirstFailureOfAMatchIsItsOnlyMessageAndStoresNothingMore)
{
    struct Case {
        std::string name;
        int failAtStep;  // the commit step that fails, from 1; 0: none
        QString blocked; // a folder made in this file's place
    };
    std::vector<Case> cases{{"a folder in the scorers file's place", 0, ".sco"}};
    // Three temporaries, the folder synced, the record, three renames.
    for (int k = 1; k <= 8; ++k)
        cases.push_back({"a failure at step " + std::to_string(k), k, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books w;
        w.league({{"NP", "Lions", "Tigers", ""}, {"NP", "Tigers", "Lions", ""}});
        const QByteArray league = bytesOf(w.path(".leg"));
        if (!c.blocked.isEmpty()) {
            // The inner folder keeps the blocking one from being empty, so it cannot simply be
            // removed to make room for the file.
            ASSERT_TRUE(QDir().mkpath(w.path(c.blocked) + "/inside"));
        }
        int step = 0;
        // The counter starts at 1 for the first step, so a case with failAtStep 0 does not throw.
        // The lambda holds references to locals of this loop and is taken out again before the
        // next match.
        w.books.observeCommitSteps([&step, &c, &w](CommitStep) {
            if (++step == c.failAtStep)
                throw FileError(w.path(".rec"), 0, "it cannot be written (the disk is full)");
        });
        // With the scorers file blocked, this goal is the first failure; Bo's goal and the result
        // after it must then stay silent and write nothing. In the other cases both goals succeed
        // and the result fails.
        w.goal("Ann", "Lions");
        w.goal("Bo", "Tigers");
        w.finish(1, "Lions", 2, "Tigers", 1);

        ASSERT_EQ(w.dialogs.messages.size(), 1u) << w.dialogs.texts().join('\n').toStdString();
        EXPECT_TRUE(w.dialogs.messages[0].text.contains(c.blocked.isEmpty() ? ".rec'" : c.blocked))
            << w.dialogs.messages[0].text.toStdString();
        EXPECT_TRUE(w.books.storeFailed());
        // Step 5 is the record itself. A failure reported there already counts as stored, so steps
        // 1 to 4 must leave the old files and steps 5 to 8 must lead to the new ones.
        const bool stored = c.failAtStep >= 5;
        EXPECT_EQ(w.reloads, stored ? QStringList{"Premier.leg"} : QStringList{});
        // The reload callback of this world only notes the file name, so the test does the
        // completion that opening the file would bring.
        completeInterruptedResults(w.folder, CompetitionMode::League);
        QStringList left{"Premier.leg"};
        if (c.blocked.isEmpty())
            left << "Premier.sco";
        if (stored) {
            left = QStringList{"Premier.leg", "Premier.lrs", "Premier.rec", "Premier.sco"};
            EXPECT_EQ(w.lines(".leg")[6], "P");
        } else {
            EXPECT_EQ(bytesOf(w.path(".leg")), league);
        }
        // Hidden files are listed too, so a forgotten temporary or record would show up. A folder
        // in the place of the scorers file is not listed, which is why that case expects only the
        // league file.
        EXPECT_EQ(QDir(w.folder + "/Leagues").entryList(QDir::Files | QDir::Hidden), left);

        // The next match is stored as usual.
        w.books.beginMatch();
        w.books.observeCommitSteps({});
        w.reloads.clear();
        w.finish(2, "Tigers", 0, "Lions", 0);
        EXPECT_FALSE(w.books.storeFailed());
        // Still the one message from before. The second match has no goals, so a blocked scorers
        // file is not touched again.
        EXPECT_EQ(w.dialogs.messages.size(), 1u);
        EXPECT_EQ(w.reloads, QStringList{"Premier.leg"});
        // Index 5 is the fixture count. The first fixture is played only if the failed match was
        // completed, the second is played in every case.
        EXPECT_EQ(w.lines(".leg").mid(5), (QStringList{"2", stored ? "P" : "NP", "Lions", "Tigers",
                                                       "P", "Tigers", "Lions"}));
        EXPECT_EQ(w.lines(".lrs").size(), stored ? 11 : 5);
    }
}

TEST(StoreResult, MakesUpNoCompetitionFileThatIsGone)
{
    for (const CompetitionMode mode : {CompetitionMode::League, CompetitionMode::KnockOut}) {
        // No league or tournament file is written here, so the result finds none to update.
        Books w(mode);
        w.finish(1, "Lions", 2, "Tigers", 1);
        const QString file = mode == CompetitionMode::League ? ".leg" : ".trn";
        EXPECT_FALSE(QFile::exists(w.path(file)));
        EXPECT_TRUE(w.dialogs.texts().join('\n').contains("Premier" + file));
        EXPECT_TRUE(w.reloads.isEmpty());
        // The result the window shows stays.
        EXPECT_EQ(w.engine.state().summary.last(), "Lions beats Tigers 2-1");
    }
}

} // namespace
} // namespace tarnwick
