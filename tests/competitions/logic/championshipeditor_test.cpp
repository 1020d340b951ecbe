/*
 * Runs the championship editor against a program folder and compares the panel fields, the dialog
 * texts and the files on disk after its actions. A test builds an EditorWorld, writes its input
 * files, usually calls formLoad so that the lists reflect them, then selects through choose or
 * pick and runs the action under test. Dialog answers and random draws come from the fakes, so a
 * test can script them beforehand and read the shown messages afterwards. The order matters: files
 * written after formLoad are not in the lists, and loading overwrites the name field, so a test
 * that needs another name sets it after choose.
 */
#include "competitions/data/competitionfiles.h"
#include "competitions/logic/championshipeditor.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tarnwick {
namespace {

using test::FakeWorld;
constexpr auto League = ChampionshipType::League;
constexpr auto KnockOut = ChampionshipType::KnockOut;

// An unreadable file gives the same empty array as an empty one. In files() the two stay apart,
// because a missing file has no key in the map at all.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with the given teams, and the editor over it.
struct EditorWorld : FakeWorld {
    // The file name is the team name, with no extension, so the pool a test expects is simply this
    // list in sorted order. An empty list still creates the Teams folder.
    explicit EditorWorld(const QStringList& teams = {"A", "B", "C", "D"})
    {
        QDir(dir.path()).mkpath("Teams");
        for (const QString& t : teams)
            TeamFile{"50", {}}.write(dir.filePath("Teams/" + t));
    }
    QString league(const QString& file) const { return dir.filePath("Leagues/" + file); }
    QString tournie(const QString& file) const { return dir.filePath("Tournies/" + file); }
    void writeFile(const QString& path, const QStringList& lines) const
    {
        // Creates the parent folder on demand, so a test that writes no league or knock-out file
        // starts without the Leagues or Tournies folder.
        QDir().mkpath(QFileInfo(path).path());
        UnicodeTextFile::writeLines(path, lines);
    }
    // Every file under Leagues and Tournies with its bytes.
    std::map<QString, QByteArray> files() const
    {
        // Keyed by folder and file name, so two snapshots compare equal whatever order the
        // directory listing has. A folder that does not exist adds nothing, which makes an empty
        // map mean that nothing was saved.
        std::map<QString, QByteArray> out;
        for (const QString& folder : {QStringLiteral("Leagues"), QStringLiteral("Tournies")})
            for (const QString& f : QDir(dir.filePath(folder)).entryList(QDir::Files))
                out[folder + '/' + f] = bytesOf(dir.filePath(folder + '/' + f));
        return out;
    }
    ChampionshipPanel& panel(ChampionshipType t) { return editor.panel(t); }
    // Acts like a click in the file list: it sets the index first, then loads, because load is
    // given the type and no file name. An entry that is not listed gives -1; the assertion then
    // leaves this helper before the load, but the calling test runs on.
    void choose(ChampionshipType t, const QString& entry)
    {
        panel(t).chosenFile = static_cast<int>(panel(t).files.indexOf(entry));
        ASSERT_GE(panel(t).chosenFile, 0) << entry.toStdString();
        editor.load(t);
    }
    // Moves the named pool teams into the championship.
    void pick(ChampionshipType t, const QStringList& teams)
    {
        // The index is looked up again for each team because a move shrinks the pool and shifts
        // the later entries. A name that is not in the pool gives -1, and the move then does
        // nothing.
        for (const QString& team : teams) {
            panel(t).poolCurrent = static_cast<int>(panel(t).pool.indexOf(team));
            panel(t).moveIntoChampionship();
        }
    }

    // Built after the FakeWorld base, whose folder, dialogs and random source it is given, but
    // before the constructor body writes the team files. Tests therefore rely on formLoad, not on
    // construction, to fill the pool.
    ChampionshipEditor editor{dir.path(), dialogs, random};
};

// League file layout: name, number of teams, the teams, number of matches, then three lines per
// match with a flag, the home team and the away team. Here two teams are followed by two matches,
// A v C flagged NP and C v A flagged P.
const QStringList kLeagueAC{"L", "2", "A", "C", "2", "NP", "A", "C", "P", "C", "A"};

TEST(ChampionshipEditor, FormLoadListsTeamsAndSavedChampionships)
{
    // The mixed letter case tells the sort order apart: ignoring case gives a, B, C, while
    // comparing character codes would give B, C, a. The names Spring and autumn below do the same
    // for the file list.
    EditorWorld world({"C", "a", "B"});
    world.writeFile(world.league("Spring.leg"), kLeagueAC);
    world.writeFile(world.league("autumn.leg"), kLeagueAC);
    // Neither a hidden file nor the temporary file of an interrupted save is a championship.
    world.writeFile(world.league(".hidden.leg"), kLeagueAC);
    world.writeFile(world.league("Spring.leg.Xa12bC"), kLeagueAC);
    world.writeFile(world.league("notes.txt"), {"x"});
    world.writeFile(world.tournie("Cup.trn"), {"0", "Cup", "2", "A", "B"});
    world.editor.formLoad();
    for (ChampionshipType t : {League, KnockOut}) {
        EXPECT_EQ(world.panel(t).pool, (QStringList{"a", "B", "C"}));
        // After formLoad the first pool team is chosen already, but no championship is, so nothing
        // counts as loaded until the user picks a file.
        EXPECT_EQ(world.panel(t).poolCurrent, 0);
        EXPECT_EQ(world.panel(t).chosenFile, -1);
        EXPECT_TRUE(world.panel(t).teams.isEmpty());
    }
    EXPECT_EQ(world.panel(League).files, (QStringList{"autumn.leg", "Spring.leg"}));
    EXPECT_EQ(world.panel(KnockOut).files, (QStringList{"Cup.trn"}));

    // With no team there is no entry 0 to choose, so the index must be -1. The Leagues folder does
    // not exist here either and must simply give an empty list.
    EditorWorld empty{QStringList()};
    empty.editor.formLoad();
    EXPECT_EQ(empty.panel(League).poolCurrent, -1);
    EXPECT_TRUE(empty.panel(League).files.isEmpty());
}

TEST(ChampionshipEditor, LoadShowsTheLeagueAndPoolsTheOtherTeams)
{
    EditorWorld world;
    world.writeFile(world.league("L.leg"), kLeagueAC);
    world.editor.formLoad();
    // A copy of the other panel, compared after the load to show that loading a league leaves the
    // knock-out side alone.
    const ChampionshipPanel knockOutBefore = world.panel(KnockOut);
    // Fixtures added by hand before the load do not survive the next Add Fixture.
    world.pick(League, {"A", "B"});
    world.panel(League).homeCurrent = 0;
    world.panel(League).awayCurrent = 1;
    world.editor.addFixture();

    world.choose(League, "L.leg");
    // A reference, not a copy, so the checks after the second addFixture below read the changed
    // panel through the same name.
    const ChampionshipPanel& p = world.panel(League);
    EXPECT_EQ(p.name, "L");
    // The pool is rebuilt from the four team files less the league's own teams: A and C leave B
    // and D. A and B, picked by hand before, do not stay in the championship.
    EXPECT_EQ(p.pool, (QStringList{"B", "D"}));
    EXPECT_EQ(p.poolCurrent, -1);
    EXPECT_EQ(p.teams, (QStringList{"A", "C"}));
    EXPECT_EQ(p.teamsCurrent, -1);
    EXPECT_EQ(p.teamCounter, 2);
    EXPECT_EQ(p.fixtureLines, (QStringList{"Match 1: A v C", "Match 2: C v A"}));
    EXPECT_EQ(p.matchCounter, 2);
    EXPECT_EQ(p.homeCurrent, -1);
    EXPECT_EQ(p.awayCurrent, -1);
    // With the flag cleared, the next addFixture starts a fresh list. That is why C v A becomes
    // Match 1 below and not Match 3 after the two loaded matches.
    EXPECT_FALSE(p.fixtures.ManualFixtureFlag);
    EXPECT_EQ(world.panel(KnockOut), knockOutBefore);

    world.panel(League).homeCurrent = 1;
    world.panel(League).awayCurrent = 0;
    world.editor.addFixture();
    EXPECT_EQ(p.fixtureLines, (QStringList{"Match 1: C v A"}));
    EXPECT_EQ(p.matchCounter, 1);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(ChampionshipEditor, LoadKeepsTeamsWithoutTheirFileExactly)
{
    EditorWorld world({"A", "B"});
    // The stored team "a" differs from the team file "A" in letter case alone. Names are matched
    // exactly, so "a" stays in the league as written and "A" stays in the pool. "Gone" has no team
    // file and is kept as well.
    world.writeFile(world.league("L.leg"), {"L", "2", "a", "Gone", "0"});
    // The knock-out layout differs from a league's: the number of matches comes first, then the
    // name, the size and the teams, and a match takes four lines, the last one after the two
    // teams. The teams are stored from h to a to show that the panel sorts them, and the single
    // match shows that a list shorter than a full knock-out still loads.
    world.writeFile(world.tournie("K.trn"),
                    {"1", "K", "8", "h", "g", "f", "e", "d", "c", "b", "a", "NP", "a", "e", "P"});
    world.editor.formLoad();
    world.choose(League, "L.leg");
    EXPECT_EQ(world.panel(League).teams, (QStringList{"a", "Gone"}));
    EXPECT_EQ(world.panel(League).pool, (QStringList{"A", "B"}));

    world.choose(KnockOut, "K.trn");
    const ChampionshipPanel& k = world.panel(KnockOut);
    EXPECT_EQ(k.knockOutSize, 8);
    EXPECT_EQ(k.teamCounter, 8);
    EXPECT_EQ(k.teams, (QStringList{"a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(k.fixtureLines, (QStringList{"Match 1: a v e"}));
}

TEST(ChampionshipEditor, AMissingOrMalformedFileLeavesThePanel)
{
    EditorWorld world;
    world.writeFile(world.league("Bad.leg"), {"Bad", "3", "A", "B"});
    world.writeFile(world.league("L.leg"), kLeagueAC);
    world.editor.formLoad();
    world.choose(League, "L.leg");
    ChampionshipPanel before = world.panel(League);

    // choose moves the index before loading, so the expected copy needs the new index too: Bad.leg
    // sorts first and is 0, L.leg is 1. The other fields must still be those of the league loaded
    // before.
    before.chosenFile = 0;
    world.choose(League, "Bad.leg");
    EXPECT_EQ(world.panel(League), before);
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(world.league("Bad.leg")));
    EXPECT_TRUE(world.dialogs.messages[0].text.contains("(line 2)"));

    // A league file gone since the listing only resets the manual flag, without a message.
    QFile::remove(world.league("L.leg"));
    // The copy in before was taken after a good load, which leaves the flag false. Raising it here
    // lets the comparison below show that the failed load put it back.
    world.panel(League).fixtures.ManualFixtureFlag = true;
    before.chosenFile = 1;
    world.choose(League, "L.leg");
    EXPECT_EQ(world.panel(League), before);
    EXPECT_EQ(world.dialogs.messages.size(), 1u);
}

TEST(ChampionshipEditor, SaveChecksTeamsThenFixturesThenTheName)
{
    // One refused save: the first teams of the pool, a number of fixtures and a name, with the
    // single message expected. The what text serves just to label a failure.
    struct Case {
        const char* what;
        ChampionshipType type;
        int teams;
        int fixtures;
        QString name;
        QString message;
    };
    const QString teams = "Please select the championship teams properly";
    const QString fixtures = "Please add the championship fixtures properly";
    const QString name = "Please enter a name for the championship";
    const QString size = "Total teams selected doesn't match the number of teams";
    // Rows that break several rules pin the order of the checks. The first has too few teams, no
    // fixtures and no name, yet must report the teams. The knock-out of three without a name must
    // report the name, although three teams do not match its size of four either.
    QList<Case> cases = {
        {"one team, no fixtures, no name", League, 1, 0, "", teams},
        {"no fixtures, no name", League, 2, 0, "", fixtures},
        {"no name", League, 2, 1, "", name},
        {"knock-out no name before its size", KnockOut, 3, 1, "", name},
        {"knock-out teams other than its size", KnockOut, 3, 1, "Cup", size},
    };
    // Any other name that cannot be taken is refused with the reason.
    const QString slash = "a name cannot hold a slash or a backslash";
    const QString fileChars = "a name cannot hold any of \\ / : * ? \" < > |";
    const QString dot = "a name cannot begin with a dot";
    const QString lineEnd = "a name cannot hold a line break or a NUL character";
    const QString control = "a name cannot hold a tab or another control character";
    // Some names break two rules and fix which reason wins. "../x" is refused for its leading dot
    // before its slash, "Cup\r\n" for the line break before the control character, and three
    // blanks as blanks only before beginning or ending with one.
    const std::pair<QString, QString> refusedNames[] = {
        {"../x", dot},
        {"a\\b", slash},
        {"a/b", slash},
        {"C:x", fileChars},
        {"x*", fileChars},
        {"why?", fileChars},
        {"\"q\"", fileChars},
        {"<", fileChars},
        {">", fileChars},
        {"a|b", fileChars},
        {"...", dot},
        {".cup", dot},
        {"a\nb", lineEnd},
        {"Cup\r\n", lineEnd},
        {"Cup\t", control},
        {"   ", "a name cannot be blanks only"},
        {"Cup ", "a name cannot begin or end with a blank"},
        {" Cup", "a name cannot begin or end with a blank"},
    };
    // Two teams and one fixture pass the earlier checks, so the name is the one thing left to
    // refuse. The message quotes it unchanged, line breaks included.
    for (const auto& [bad, reason] : refusedNames)
        cases.append({"a name that cannot be taken", League, 2, 1, bad,
                      "The championship name \"" + bad + "\" cannot be used: " + reason + "."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + (": " + c.name.toStdString()));
        EditorWorld world;
        world.editor.formLoad();
        ChampionshipPanel& p = world.panel(c.type);
        // mid returns a new list, so pick can walk it while the moves take teams out of the pool
        // itself.
        world.pick(c.type, world.panel(c.type).pool.mid(0, c.teams));
        // Gives the three-team knock-out rows their mismatch. The league rows pass through the
        // same line, but the size plays no part in their messages.
        p.knockOutSize = 4;
        // Table and shown lines are filled together, as a real fixture step would leave them. This
        // works for both types, whereas addFixture takes no type.
        for (int i = 0; i < c.fixtures; ++i) {
            p.fixtures.append({"A", "B"});
            p.fixtureLines << FixtureLine(i, {"A", "B"});
        }
        p.name = c.name;
        // Copied once the setup is complete, so the comparison after save catches a refusal that
        // has already sorted, cleared or reloaded something.
        const ChampionshipPanel before = p;
        world.editor.save(c.type);
        // Comparing the whole list shows that one message appears and that no question about
        // adding or overwriting comes before or after it.
        EXPECT_EQ(world.dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Information);
        EXPECT_EQ(p, before);
        EXPECT_TRUE(world.files().empty());
    }
}

TEST(ChampionshipEditor, SavingOverAStoredNameWithBlanksKeepsIt)
{
    EditorWorld world;
    // "Cup " is refused as a new name in the test above for its final blank. Here a file of that
    // name is already stored, so it must remain possible to save over it.
    world.writeFile(world.league("Cup .leg"), {"Cup ", "2", "A", "C", "1", "P", "A", "C"});
    world.editor.formLoad();
    world.choose(League, "Cup .leg");
    world.panel(League).name = "Cup ";
    world.editor.save(League);
    EXPECT_EQ(world.dialogs.texts(), QStringList{"Do you want to overwrite Cup ?"});
    // Index 5 is the flag of the first match, after the name, the team count, two teams and the
    // match count. It was stored as P, so NP shows that the file was really rewritten and under
    // its exact name.
    EXPECT_EQ(UnicodeTextFile::readLines(world.league("Cup .leg"))[5], "NP");
}

TEST(ChampionshipEditor, ANewKnockOutOfFourIsWrittenByteForByte)
{
    EditorWorld world({"D", "B", "C", "A"});
    world.editor.formLoad();
    // Picked out of order on purpose: the panel keeps the teams sorted, so the file must list A,
    // B, C, D and the pairing gives A v C and B v D.
    world.pick(KnockOut, {"C", "A", "D", "B"});
    // A new knock-out panel has size 2. Without this step four teams would not match it and
    // autoFixtures would refuse.
    world.panel(KnockOut).doubleSize();
    world.random.push({0, 0, 1, 1}); // the shuffle leaves the pairing order
    world.editor.autoFixtures(KnockOut);
    world.panel(KnockOut).name = "Cup";
    // The expected file holds 3 matches, the name, the size 4 and the sorted teams, then four
    // lines per match. The fourth line names the winner by match number, so match 3 takes Winner 1
    // and Winner 2 and yields Winner 3. Comparing raw bytes with encode also fixes the text
    // encoding and the line ends.
    world.editor.save(KnockOut);

    EXPECT_EQ(world.dialogs.texts(), QStringList{"Are you sure you want to add Cup?"});
    EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::YesNo);
    // The Tournies folder did not exist before the save.
    EXPECT_EQ(bytesOf(world.tournie("Cup.trn")),
              UnicodeTextFile::encode({"3", "Cup", "4", "A", "B", "C", "D", "NP", "A", "C",
                                       "Winner 1", "NP", "B", "D", "Winner 2", "NP", "Winner 1",
                                       "Winner 2", "Winner 3"}));
    // A new save is listed last, chosen and loaded.
    const ChampionshipPanel& k = world.panel(KnockOut);
    EXPECT_EQ(k.files, QStringList{"Cup.trn"});
    EXPECT_EQ(k.chosenFile, 0);
    EXPECT_EQ(k.pool, QStringList());
    EXPECT_EQ(k.fixtureLines.last(), "Match 3: Winner 1 v Winner 2");
}

TEST(ChampionshipEditor, ANewLeagueOfThreeIsWrittenAfterAutoFixtures)
{
    EditorWorld world;
    // An existing league that sorts after Alpha. Since a new save goes to the end of the list, the
    // order Zeta, Alpha expected below differs from the alphabetical one.
    world.writeFile(world.league("Zeta.leg"), kLeagueAC);
    world.editor.formLoad();
    world.pick(League, {"B", "A", "C"});
    // No draws are scripted, so the test assumes no particular match order and compares the file
    // with the lines the panel shows. Three teams give 3 * 2 = 6 matches.
    world.editor.autoFixtures(League);
    EXPECT_EQ(world.panel(League).matchCounter, 6);
    world.panel(League).name = "Alpha";
    world.editor.save(League);

    const QStringList lines = UnicodeTextFile::readLines(world.league("Alpha.leg"));
    ASSERT_EQ(lines.size(), 1 + 1 + 3 + 1 + 6 * 3);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Alpha", "3", "A", "B", "C", "6"}));
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(lines[6 + 3 * r], "NP");
        EXPECT_EQ(FixtureLine(r, {lines[7 + 3 * r], lines[8 + 3 * r]}),
                  world.panel(League).fixtureLines[r]);
    }
    EXPECT_EQ(world.panel(League).files, (QStringList{"Zeta.leg", "Alpha.leg"}));
    EXPECT_EQ(world.panel(League).chosenFile, 1);
}

TEST(ChampionshipEditor, OverwriteDeletesTheCompanionFilesOnlyAfterYes)
{
    struct Case {
        ChampionshipType type;
        QString ext;
        QStringList gone, kept; // companion files of the saved name after Yes
    };
    // The two types clear different companion files: a league loses .rec, .sco and .lrs, while a
    // knock-out loses .lrs and .sco and leaves a .rec file of the same name in place.
    const Case cases[] = {
        {League, ".leg", {".rec", ".sco", ".lrs"}, {}},
        {KnockOut, ".trn", {".lrs", ".sco"}, {".rec"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext.toStdString());
        EditorWorld world;
        const auto path = [&](const QString& file) {
            return c.type == League ? world.league(file) : world.tournie(file);
        };
        world.writeFile(path("Old" + c.ext),
                        c.type == League
                            ? kLeagueAC
                            : QStringList{"1", "Old", "2", "A", "C", "P", "A", "C", "A"});
        // The files named Other belong to no saved championship here. They show that an overwrite
        // removes files by the saved name and not by extension.
        for (const QString& ext : QStringList{".rec", ".sco", ".lrs"}) {
            world.writeFile(path("Old" + ext), {"played"});
            world.writeFile(path("Other" + ext), {"played"});
        }
        world.editor.formLoad();
        world.choose(c.type, "Old" + c.ext);
        // Loading sets the name stored inside the file, which is L for the league row. Setting it
        // to Old makes save find the existing file and ask about overwriting it.
        world.panel(c.type).name = "Old";
        const auto before = world.files();
        const ChampionshipPanel panelBefore = world.panel(c.type);

        // One queued answer serves the first save. The second save finds the queue empty, and the
        // fake's reply then lets the overwrite go ahead.
        world.dialogs.answers = {Answer::No};
        world.editor.save(c.type);
        EXPECT_EQ(world.dialogs.texts(), QStringList{"Do you want to overwrite Old?"});
        // After No the bytes of the championship and of its companion files must be unchanged, so
        // nothing may be deleted before the answer is known.
        EXPECT_EQ(world.files(), before);

        world.editor.save(c.type);
        // In the knock-out row index 5 is the flag of its one match, after the match count, name,
        // size and two teams. It was stored as P, so NP there shows the rewrite.
        EXPECT_EQ(UnicodeTextFile::readLines(path("Old" + c.ext))[5], "NP");
        for (const QString& ext : c.gone)
            EXPECT_FALSE(QFile::exists(path("Old" + ext))) << ext.toStdString();
        for (const QString& ext : c.kept)
            EXPECT_TRUE(QFile::exists(path("Old" + ext))) << ext.toStdString();
        for (const QString& ext : QStringList{".rec", ".sco", ".lrs"})
            EXPECT_TRUE(QFile::exists(path("Other" + ext)));
        // Unlike a new save, an overwrite adds no list entry, and the chosen file, the teams and
        // the fixture lines stay as they were.
        EXPECT_EQ(world.panel(c.type), panelBefore);
    }
}

TEST(ChampionshipEditor, AddFixtureRefusals)
{
    struct Case {
        const char* what;
        QStringList teams;
        int home, away;
        QString message;
    };
    // The first row chooses entry 0 in both boxes, so it breaks the rule against playing itself
    // too; the team count must be checked first. The texts are compared exactly, so a change of
    // wording in the editor has to be made here as well.
    const Case cases[] = {
        {"one team", {"A"}, 0, 0, "There must be atleast two teams in the competition"},
        {"no home team", {"A", "B"}, -1, 1, "Select both the home and away teams properly"},
        {"no away team", {"A", "B"}, 0, -1, "Select both the home and away teams properly"},
        {"the same team", {"A", "B"}, 1, 1, "B can't play againt itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorWorld world;
        world.editor.formLoad();
        world.pick(League, c.teams);
        world.panel(League).homeCurrent = c.home;
        world.panel(League).awayCurrent = c.away;
        const ChampionshipPanel before = world.panel(League);
        world.editor.addFixture();
        EXPECT_EQ(world.dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(world.panel(League), before);
    }
}

TEST(ChampionshipEditor, AddFixtureAfterAutoFixturesStartsANewList)
{
    EditorWorld world;
    world.editor.formLoad();
    world.pick(League, {"A", "B", "C"});
    // Leaves six generated matches. The first addFixture must replace them and not append a
    // seventh, since a generated list and a list built by hand do not mix.
    world.editor.autoFixtures(League);
    ChampionshipPanel& p = world.panel(League);
    ASSERT_EQ(p.fixtureLines.size(), 6);
    p.homeCurrent = 1;
    p.awayCurrent = 2;
    world.editor.addFixture();
    EXPECT_EQ(p.fixtureLines, QStringList{"Match 1: B v C"});
    EXPECT_EQ(p.matchCounter, 1);
    // Later ones are appended, duplicates included; the boxes keep their choices.
    world.editor.addFixture();
    EXPECT_EQ(p.fixtureLines, (QStringList{"Match 1: B v C", "Match 2: B v C"}));
    EXPECT_EQ(p.homeText(), "B");

    // The 16-bit match count is the limit.
    p.fixtures.FixtureCount = kFixtureCountMax;
    world.editor.addFixture();
    EXPECT_EQ(p.fixtureLines.size(), 2);
    EXPECT_EQ(world.dialogs.texts(), QStringList{"A championship holds at most 32767 matches"});
}

TEST(ChampionshipEditor, AutoFixturesRefusals)
{
    struct Case {
        const char* what;
        ChampionshipType type;
        int teams;
        QString message;
    };
    // 182 is the smallest league that is too big: 182 * 181 = 32942 exceeds 32767, while 181 * 180
    // = 32580 still fits.
    const Case cases[] = {
        {"knock-out 3 teams for 4", KnockOut, 3,
         "Total teams selected doesn't match the number of teams"},
        {"league of one", League, 1, "There must be at least two teams in the competition"},
        {"league too big for the file", League, 182,
         "A league of 182 teams would have 32942 matches; a championship holds at most 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorWorld world;
        ChampionshipPanel& p = world.panel(c.type);
        // The teams go straight into the panel, without team files or formLoad. Padding the number
        // to three digits keeps T000 to T181 in sorted order, and teamCounter has to be set by
        // hand because no move updates it.
        for (int i = 0; i < c.teams; ++i)
            p.teams << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        p.teamCounter = c.teams;
        p.knockOutSize = 4;
        // An earlier fixture line, so that a refusal which clears the list before checking would
        // show up in the comparison.
        p.fixtureLines = {"Match 1: x v y"};
        const ChampionshipPanel before = p;
        world.editor.autoFixtures(c.type);
        EXPECT_EQ(world.dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(p, before);
    }
}

TEST(ChampionshipEditor, AutoFixturesRefusesALoadedKnockOutOfAnotherSize)
{
    // The stored size equals the number of teams, so the check for a mismatch passes and the size
    // itself must be refused. None of these sizes can be halved down to a single final pairing.
    for (const int size : {3, 6, 12}) {
        SCOPED_TRACE(size);
        EditorWorld world;
        QStringList lines{"0", "Odd Cup", QString::number(size)};
        for (int i = 1; i <= size; ++i)
            lines << QStringLiteral("T%1").arg(i);
        world.writeFile(world.tournie("Odd Cup.trn"), lines);
        world.editor.formLoad();
        world.choose(KnockOut, "Odd Cup.trn");
        ChampionshipPanel& p = world.panel(KnockOut);
        // Loading accepts such a size; the refusal comes only when fixtures are generated. Were
        // the load to fail, the message below would have another cause.
        ASSERT_EQ(p.teams.size(), size);
        const ChampionshipPanel before = p;
        world.editor.autoFixtures(KnockOut);
        EXPECT_EQ(
            world.dialogs.texts(),
            QStringList{"A knock out is for 2, 4, 8 or 16 teams, not " + QString::number(size)});
        EXPECT_EQ(p, before);
    }
}

TEST(ChampionshipEditor, DeleteRefusals)
{
    struct Case {
        const char* what;
        QStringList files;
        bool choose;
        QString name;
        QString message;
    };
    // In the first row the name A matches a listed file, yet nothing is chosen, so a name alone is
    // not enough. In the second a file is chosen but the name is empty. In the third both are
    // given, and the rule that one championship must remain refuses it.
    const Case cases[] = {
        {"nothing chosen", {"A.leg", "B.leg"}, false, "A", "Please load a championship to delete"},
        {"empty name", {"A.leg", "B.leg"}, true, "", "Please load a championship to delete"},
        {"the last one", {"A.leg"}, true, "A", "You can't delete any more championship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorWorld world;
        for (const QString& f : c.files)
            world.writeFile(world.league(f), kLeagueAC);
        world.editor.formLoad();
        if (c.choose)
            world.choose(League, c.files[0]);
        // Set after choose, because the load fills in the name from the file, which is L for these
        // leagues.
        world.panel(League).name = c.name;
        const auto before = world.files();
        world.editor.deleteChampionship(League);
        EXPECT_EQ(world.dialogs.texts(), QStringList{c.message});
        EXPECT_EQ(world.files(), before);
        EXPECT_EQ(world.panel(League).files, c.files);
    }
}

TEST(ChampionshipEditor, DeleteRemovesTheChosenChampionshipAndLoadsTheFirst)
{
    EditorWorld world;
    world.writeFile(world.tournie("Alpha.trn"),
                    {"1", "Alpha", "2", "A", "B", "NP", "A", "B", "Winner 1"});
    // Beta has other teams than Alpha, so the teams shown at the end reveal which of the two was
    // loaded after the delete.
    world.writeFile(world.tournie("Beta.trn"),
                    {"1", "Beta", "2", "C", "D", "NP", "C", "D", "Winner 1"});
    for (const QString& ext : QStringList{".sco", ".lrs"}) {
        world.writeFile(world.tournie("Alpha" + ext), {"x"});
        world.writeFile(world.tournie("Beta" + ext), {"x"});
    }
    world.editor.formLoad();
    world.choose(KnockOut, "Beta.trn");
    // An edited name box does not redirect the delete to another championship.
    world.panel(KnockOut).name = "Alpha";
    const auto before = world.files();

    // Covers the first delete alone. The second runs with no queued answer and goes through, and
    // as the texts add up, the same question is expected twice.
    world.dialogs.answers = {Answer::No};
    world.editor.deleteChampionship(KnockOut);
    EXPECT_EQ(world.files(), before);

    world.editor.deleteChampionship(KnockOut);
    EXPECT_EQ(world.dialogs.texts(), (QStringList{"Are you sure you want to remove Beta.trn?",
                                                  "Are you sure you want to remove Beta.trn?"}));
    QStringList left;
    for (const auto& [file, bytes] : world.files())
        left << file;
    EXPECT_EQ(left,
              (QStringList{"Tournies/Alpha.lrs", "Tournies/Alpha.sco", "Tournies/Alpha.trn"}));
    const ChampionshipPanel& k = world.panel(KnockOut);
    EXPECT_EQ(k.files, QStringList{"Alpha.trn"});
    EXPECT_EQ(k.chosenFile, 0);
    EXPECT_EQ(k.name, "Alpha");
    // The name field already read Alpha before the delete, so it is the teams A and B that prove
    // the first remaining championship was loaded.
    EXPECT_EQ(k.teams, (QStringList{"A", "B"}));
}

TEST(ChampionshipEditor, DeleteAlsoRemovesThePlayFilesOfTheNameInside)
{
    // "Copy.leg" holds the league "Main": play wrote Main.rec, Main.sco and Main.lrs.
    for (const bool mainStored : {false, true}) {
        SCOPED_TRACE(mainStored);
        EditorWorld world;
        world.writeFile(world.league("Copy.leg"), {"Main", "2", "A", "C", "1", "P", "A", "C"});
        // A second championship has to exist, because the last one cannot be deleted. Without it
        // the round in which Main.leg is absent would end in a refusal.
        world.writeFile(world.league("Zeta.leg"), kLeagueAC);
        if (mainStored)
            world.writeFile(world.league("Main.leg"), {"Main", "2", "A", "C", "1", "P", "A", "C"});
        // Play files exist under the file name and under the name inside. Those of Copy must go in
        // both rounds, while those of Main depend on whether Main.leg is stored.
        for (const QString& ext : QStringList{".rec", ".sco", ".lrs"}) {
            world.writeFile(world.league("Main" + ext), {"played"});
            world.writeFile(world.league("Copy" + ext), {"played"});
        }
        world.editor.formLoad();
        world.choose(League, "Copy.leg");
        world.editor.deleteChampionship(League);

        QStringList left;
        for (const auto& [file, bytes] : world.files())
            left << file;
        // A stored championship of that name keeps them: they are its files as well.
        QStringList expected{"Leagues/Zeta.leg"};
        if (mainStored)
            expected << "Leagues/Main.leg"
                     << "Leagues/Main.lrs"
                     << "Leagues/Main.rec"
                     << "Leagues/Main.sco";
        // The list taken from files() comes in key order, so the expected names, which start with
        // Zeta, are sorted before the comparison.
        expected.sort();
        EXPECT_EQ(left, expected);
    }
}

} // namespace
} // namespace tarnwick
