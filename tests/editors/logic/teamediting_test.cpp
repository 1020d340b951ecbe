/*
 * Drives the team editor's logic without a window, on a real Teams folder and with dialogs that
 * record messages and give set answers. load reads the folder and opens the first team; chooseTeam
 * then swaps in another file, and the player operations work on whichever team was last loaded.
 * Each successful change is written at once, so tests check the file as well as the lists in
 * memory. Much of the care goes to the cases where the chosen team and the loaded one differ,
 * because a write then would put one team's players into another's file.
 */
#include "editors/logic/teamediting.h"
#include "editorworld.h"
#include "platform/folderlisting.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::EditorWorld;
using test::pasted;
using test::squadOf;

// Reduces a squad to its names, so that a failed comparison of order prints something readable.
QStringList names(const QList<PlayerRecord>& players)
{
    QStringList out;
    for (const PlayerRecord& p : players)
        out << p.name;
    return out;
}

TEST(TeamEditing, LoadListsTheFolderAndLoadsTheFirstTeam)
{
    EditorWorld world;
    world.addTeam("lions", squadOf("L", 3));
    world.addTeam("Bears");
    // A name that begins with a dot must stay out of the list, as the temporaries of interrupted
    // writes begin that way too.
    world.addTeam(".hidden");
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    EXPECT_EQ(e.teams(), (QStringList{"Bears", "lions"}));
    EXPECT_EQ(e.currentTeam(), 0);
    EXPECT_TRUE(e.players().isEmpty());
    // Bears has no players, and -1 stands for no selection. Choosing lions below selects its first
    // player, 0.
    EXPECT_EQ(e.currentPlayer(), -1);

    e.chooseTeam(1);
    EXPECT_EQ(e.teamSkill(), "60");
    EXPECT_EQ(names(e.players()), (QStringList{"L1", "L2", "L3"}));
    EXPECT_EQ(e.currentPlayer(), 0);
    EXPECT_TRUE(world.dialogs.messages.empty());
}

TEST(TeamEditing, AddTeamChecksInOrder)
{
    const QString details = "Please enter all the Team Details properly.";
    const QString numeric = "Please enter a numerical value for Skill.";
    const QString range = "Please enter a skill value from 1 to 99.";
    struct Case {
        const char* name;
        QString team, skill;
        QString message;
        MessageStyle style;
    };
    // Some cases break two rules to fix the order of the checks: "A:B" with skill "ab" complains
    // about the name, while the listed "Lions" with "ab" complains about the skill. So the order
    // is empty boxes and file name, then skill, then duplicates, and the question last.
    const Case cases[] = {
        {"both empty", "", "", details, MessageStyle::Exclamation},
        {"empty name, bad skill", "", "ab", details, MessageStyle::Exclamation},
        {"empty skill", "Wolves", "", details, MessageStyle::Exclamation},
        {"a slash", "A/B", "50", details, MessageStyle::Exclamation},
        {"a colon, before the skill", "A:B", "ab", details, MessageStyle::Exclamation},
        {"a vertical bar", "A|B", "50", details, MessageStyle::Exclamation},
        {"dots only", "..", "50", details, MessageStyle::Exclamation},
        {"hidden", ".Wolves", "50", details, MessageStyle::Exclamation},
        {"a line break", "Wol\nves", "50",
         "The team name cannot hold a line break, a tab or another control character, or broken "
         "Unicode text.",
         MessageStyle::Exclamation},
        {"blanks only", "   ", "50",
         "The team name \"   \" cannot be used: a name cannot be blanks only.",
         MessageStyle::Exclamation},
        {"a blank after a listed name", "Lions ", "50",
         "The team name \"Lions \" cannot be used: a name cannot begin or end with a blank.",
         MessageStyle::Exclamation},
        {"a blank before the name", " Wolves", "50",
         "The team name \" Wolves\" cannot be used: a name cannot begin or end with a blank.",
         MessageStyle::Exclamation},
        {"two letters", "Wolves", "ab", numeric, MessageStyle::Exclamation},
        {"zero", "Wolves", "0", range, MessageStyle::Exclamation},
        {"below zero", "Wolves", "-5", range, MessageStyle::Exclamation},
        {"listed, same case", "Lions", "50", "Lions already exists", MessageStyle::Information},
        {"listed, same case, bad skill first", "Lions", "ab", numeric, MessageStyle::Exclamation},
        {"a folder the list leaves out", "Den", "50", "Den already exists",
         MessageStyle::Information},
        {"declined", "Wolves", "50", "Are you sure you want to add Wolves?", MessageStyle::YesNo},
        {"other case passes the list check", "lions", "50", "Are you sure you want to add lions?",
         MessageStyle::YesNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorWorld world;
        world.addTeam("Bears");
        world.addTeam("Lions");
        // A folder inside Teams is no team and is not listed, yet its name is taken. The duplicate
        // check therefore has to look at the disk and not just at the list.
        QDir(world.dir.path()).mkpath("Teams/Den");
        world.dialogs.answers = {Answer::No};
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        EXPECT_FALSE(e.addTeam(c.team, c.skill));
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        EXPECT_EQ(world.dialogs.messages[0].text, c.message);
        EXPECT_EQ(world.dialogs.messages[0].style, c.style);
        // Compared both in memory and on disk: a refusal must not add an entry to the one or a
        // file to the other.
        EXPECT_EQ(e.teams(), (QStringList{"Bears", "Lions"}));
        EXPECT_EQ(listFolder(world.dir.filePath("Teams")), (QStringList{"Bears", "Lions"}));
    }
}

TEST(TeamEditing, PastedLineEndsAndTabsAreRefusedInEveryBox)
{
    const QString skill = "Please enter a numerical value for Skill.";
    const QString teamName = "The team name cannot hold a line break, a tab or another control "
                             "character, or broken Unicode text.";
    const QString playerName = "The player name cannot hold a line break, a tab or another "
                               "control character, or broken Unicode text.";
    const QStringList skills = pasted("7");
    // Hides the helper function of the same name for the rest of this test.
    const QStringList names = pasted("Ann");
    for (qsizetype i = 0; i < skills.size(); ++i) {
        SCOPED_TRACE(i);
        EditorWorld world;
        world.addTeam("Bears", squadOf("B", 2));
        world.addTeam("Lions", squadOf("L", 3));
        const QByteArray before = world.bytes(world.team("Lions"));
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        // Lions is chosen so that the player calls aim at a team other than the one load opens.
        e.chooseTeam(1);
        EXPECT_FALSE(e.addTeam("Wolves", skills[i]));
        EXPECT_FALSE(e.addTeam(names[i], "50"));
        EXPECT_FALSE(e.addPlayer("Ann", skills[i], "MF", "C"));
        EXPECT_FALSE(e.addPlayer(names[i], "50", "MF", "C"));
        // The four messages follow the order of the calls. For a team the valid "Wolves" goes with
        // a bad skill and the other way round, so each box is refused for its own fault.
        EXPECT_EQ(world.dialogs.texts(), (QStringList{skill, teamName, skill, playerName}));
        EXPECT_EQ(listFolder(world.dir.filePath("Teams")), (QStringList{"Bears", "Lions"}));
        EXPECT_EQ(world.bytes(world.team("Lions")), before);
    }
}

TEST(TeamEditing, AddTeamWritesTheSkillAsTypedAndSelectsIt)
{
    // Three spellings that a number formatter would change: .5 might become 0.5 and +5 might
    // become 5. The file must hold them character for character.
    for (const char* skill : {".5", " 7 ", "+5"}) {
        SCOPED_TRACE(skill);
        EditorWorld world;
        world.addTeam("Bears", squadOf("B", 2));
        world.addTeam("Lions");
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        const QString name = "Sixteen Letters!";
        ASSERT_TRUE(e.addTeam(name, skill));
        // A team without players is a file of one line, the skill.
        EXPECT_EQ(world.lines(world.team(name)), QStringList{skill});
        // The new name sorts after the others, so the order here is the same whether the editor
        // appends it or reads the folder again.
        EXPECT_EQ(e.teams(), (QStringList{"Bears", "Lions", name}));
        EXPECT_EQ(e.currentTeam(), 2);
        EXPECT_EQ(e.teamSkill(), skill);
        EXPECT_TRUE(e.players().isEmpty());
        EXPECT_EQ(world.onlyMessage(), "Are you sure you want to add Sixteen Letters!?");

        // Reopened, the team takes its place in folder order.
        TeamEditing again(world.dir.path(), world.dialogs);
        again.load();
        EXPECT_EQ(again.teams(), (QStringList{"Bears", "Lions", name}));
    }
}

TEST(TeamEditing, FirstTeamIntoAMissingTeamsFolder)
{
    EditorWorld world;
    // EditorWorld creates the folder in its constructor, so it is taken away again here. load must
    // accept that as no teams, and the first add must create the folder.
    QDir(world.dir.filePath("Teams")).removeRecursively();
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    EXPECT_TRUE(e.teams().isEmpty());
    ASSERT_TRUE(e.addTeam("Lions", "50"));
    EXPECT_EQ(world.lines(world.team("Lions")), QStringList{"50"});
}

TEST(TeamEditing, DeleteTeamKeepsTwoAndSelectsTheFirst)
{
    struct Case {
        const char* name;
        QStringList teams;
        int chosen;
        Answer answer;
        QStringList left;
        QString firstMessage;
    };
    const QStringList abc{"A", "B", "C"};
    // Two teams is the lower limit: with three the delete goes through, with two it is refused
    // before any question. The cases delete the first and the last entry, since the selection has
    // to stay valid in both.
    const Case cases[] = {
        {"three teams, entry 0",
         abc,
         0,
         Answer::Yes,
         {"B", "C"},
         "Are you sure you want to delete A?"},
        {"three teams, entry 2",
         abc,
         2,
         Answer::Yes,
         {"A", "B"},
         "Are you sure you want to delete C?"},
        {"declined", abc, 1, Answer::No, abc, "Are you sure you want to delete B?"},
        {"two teams", {"A", "B"}, 1, Answer::Yes, {"A", "B"}, "You can't delete any more team."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorWorld world;
        // The team's name is the prefix of its players, so a player's name later tells which file
        // was loaded.
        for (const QString& t : c.teams)
            world.addTeam(t, squadOf(t, 2));
        world.dialogs.answers = {c.answer};
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        e.chooseTeam(c.chosen);
        // The result is not checked here, as it differs by case; the lists below show whether the
        // team went.
        e.deleteTeam();
        ASSERT_FALSE(world.dialogs.messages.empty());
        EXPECT_EQ(world.dialogs.messages[0].text, c.firstMessage);
        EXPECT_EQ(e.teams(), c.left);
        EXPECT_EQ(listFolder(world.dir.filePath("Teams")), c.left);
        // Holds only where a team was deleted. Selecting entry 0 must also load it: after A goes,
        // the players shown have to start with B1.
        if (c.left != c.teams) {
            EXPECT_EQ(e.currentTeam(), 0);
            // value(0) gives an empty string for an empty list, so a missing squad fails the
            // comparison and does not crash the test.
            EXPECT_EQ(names(e.players()).value(0), c.left[0] + "1");
        }
    }
}

TEST(TeamEditing, DeleteTeamRefusesAListedNameNoPathCanBeMadeOf)
{
    EditorWorld world;
    world.addTeam("Bears");
    world.addTeam("Lions");
    // Made outside the program: a backslash is an ordinary character of a file name here.
    world.addTeam("A\\B");
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    // With three teams the lower limit of two cannot be the reason for the refusal below.
    ASSERT_EQ(e.teams(), (QStringList{"A\\B", "Bears", "Lions"}));
    e.chooseTeam(0);
    // Drops whatever load and chooseTeam showed, so that onlyMessage sees just the answer of
    // deleteTeam.
    world.dialogs.messages.clear();
    EXPECT_FALSE(e.deleteTeam());
    EXPECT_EQ(world.onlyMessage(), "The team name \"A\\B\" cannot be used: a name cannot hold a "
                                   "slash or a backslash.");
    EXPECT_EQ(e.teams(), (QStringList{"A\\B", "Bears", "Lions"}));
    EXPECT_EQ(listFolder(world.dir.filePath("Teams")), (QStringList{"A\\B", "Bears", "Lions"}));
}

TEST(TeamEditing, SettingsFileGoesOnlyWhenThere)
{
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        EditorWorld world;
        // Three teams, so that one may be deleted.
        for (const char* t : {"A", "B", "C"})
            world.addTeam(t);
        if (present)
            world.writeBytes(world.settingsFile(), "x");
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        ASSERT_TRUE(e.deleteTeam());
        EXPECT_FALSE(QFile::exists(world.settingsFile()));
        // One message in both rounds: a settings file that is not there must not be reported as an
        // error.
        EXPECT_EQ(world.onlyMessage(), "Are you sure you want to delete A?");
    }
}

TEST(TeamEditing, AddPlayerChecksInOrder)
{
    const QString details = "Please enter all the Player Details properly.";
    struct Case {
        const char* name;
        QString player, skill;
        QString message;
        MessageStyle style;
    };
    // Names have to be unique within one team and with case counted: "L2" is refused in Lions,
    // while "l2" and the "B1" of Bears get as far as the question.
    const Case cases[] = {
        {"empty name, valid skill", "", "50", details, MessageStyle::Exclamation},
        {"empty skill", "Ann", "", details, MessageStyle::Exclamation},
        {"a NUL", QString("An") + QChar(0), "50",
         "The player name cannot hold a line break, a tab or another control character, or "
         "broken Unicode text.",
         MessageStyle::Exclamation},
        {"two letters", "Ann", "ab", "Please enter a numerical value for Skill.",
         MessageStyle::Exclamation},
        {"zero", "Ann", "0", "Please enter a skill value from 1 to 99.", MessageStyle::Exclamation},
        {"in the team, same case", "L2", "50", "L2 already exists", MessageStyle::Information},
        {"declined", "Ann", "50", "Are you sure you want to add Ann?", MessageStyle::YesNo},
        {"other case passes", "l2", "50", "Are you sure you want to add l2?", MessageStyle::YesNo},
        {"a name of another team passes", "B1", "50", "Are you sure you want to add B1?",
         MessageStyle::YesNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorWorld world;
        world.addTeam("Bears", squadOf("B", 2));
        world.addTeam("Lions", squadOf("L", 3));
        world.dialogs.answers = {Answer::No};
        const QByteArray before = world.bytes(world.team("Lions"));
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        // Without this the player would be tried against Bears, the first team, and both "L2" and
        // "B1" would give the opposite result.
        e.chooseTeam(1);
        EXPECT_FALSE(e.addPlayer(c.player, c.skill, "MF", "R"));
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        EXPECT_EQ(world.dialogs.messages[0].text, c.message);
        EXPECT_EQ(world.dialogs.messages[0].style, c.style);
        EXPECT_EQ(e.players().size(), 3);
        EXPECT_EQ(world.bytes(world.team("Lions")), before);
    }
}

TEST(TeamEditing, AddPlayerGoesToTheEndWithItsPositionCode)
{
    struct Case {
        QString field, side, code;
    };
    // The code is the field followed by the side, as in MF and R giving MFR. A goalkeeper has no
    // side, so GK stays GK even with R chosen.
    const Case cases[] = {
        {"GK", "R", "GK"}, {"MF", "R", "MFR"}, {"DF", "C", "DFC"}, {"FD", "L", "FDL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EditorWorld world;
        world.addTeam("Lions", squadOf("L", 4));
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        ASSERT_TRUE(e.addPlayer("Ann", " 7", c.field, c.side));
        const QStringList lines = world.lines(world.team("Lions"));
        // One line for the team's skill and three for each of five players make 16. The new player
        // starts at index 1 + 3 * 4 = 13.
        EXPECT_EQ(lines.size(), 1 + 3 * 5);
        EXPECT_EQ(lines.mid(13), (QStringList{"Ann", " 7", c.code}));
        EXPECT_EQ(e.players().size(), 5);
        // The added player becomes the selected one, at the last index.
        EXPECT_EQ(e.currentPlayer(), 4);
    }
}

TEST(TeamEditing, DeletePlayerRefusesNoneAndExactlyEleven)
{
    struct Case {
        int before;
        int after;
    };
    // The refusal is for exactly eleven, not for eleven or fewer: twelve may drop to eleven, and a
    // squad of ten, already below it, may still shrink to nine or down to none.
    const Case cases[] = {{0, 0}, {1, 0}, {10, 9}, {11, 11}, {12, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EditorWorld world;
        world.addTeam("Lions", squadOf("L", c.before));
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        // Selects the last player. For an empty squad this passes -1, which must leave nothing
        // selected.
        e.choosePlayer(c.before - 1);
        e.deletePlayer();
        EXPECT_EQ(e.players().size(), c.after);
        // Each player takes three lines after the skill, so the length shows whether the file was
        // rewritten: 12 players become 11 and leave 34 lines.
        EXPECT_EQ(world.lines(world.team("Lions")).size(), 1 + 3 * c.after);
        EXPECT_EQ(world.onlyMessage(),
                  c.before == c.after
                      ? QString("You can't delete any more players.")
                      : "Are you sure you want to delete L" + QString::number(c.before) + "?");
        // After a delete the first player is selected; a refusal leaves the selection alone.
        const int selected = c.before == c.after ? c.before - 1 : 0;
        // From 12 the selection goes to 0, at 11 it stays on 10, and for a squad that is or
        // becomes empty it is -1.
        EXPECT_EQ(e.currentPlayer(), c.after > 0 ? selected : -1);
    }
}

TEST(TeamEditing, DeletePlayerDeclinedChangesNothing)
{
    EditorWorld world;
    // Twelve players, because eleven would be refused before the question is asked.
    world.addTeam("Lions", squadOf("L", 12));
    const QByteArray before = world.bytes(world.team("Lions"));
    world.dialogs.answers = {Answer::No};
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    e.choosePlayer(5);
    EXPECT_FALSE(e.deletePlayer());
    EXPECT_EQ(e.players().size(), 12);
    EXPECT_EQ(e.currentPlayer(), 5);
    EXPECT_EQ(world.bytes(world.team("Lions")), before);
}

TEST(TeamEditing, MovesSwapNeighboursAndAlwaysRewrite)
{
    struct Case {
        const char* name;
        int selected, direction;
        QStringList order;
        int selectedAfter;
    };
    // The selection follows the moved player: L4 at index 3 moves up past L3 and is selected at 2.
    // At either end nothing can swap, so the order and selection stay, but the call still succeeds
    // and writes.
    const Case cases[] = {
        {"up from entry 3", 3, -1, {"L1", "L2", "L4", "L3", "L5"}, 2},
        {"down from entry 1", 1, +1, {"L1", "L3", "L2", "L4", "L5"}, 2},
        {"up from the first", 0, -1, {"L1", "L2", "L3", "L4", "L5"}, 0},
        {"down from the last", 4, +1, {"L1", "L2", "L3", "L4", "L5"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorWorld world;
        // Written without the last line end: only a rewrite adds it.
        world.addTeam("Lions", squadOf("L", 5));
        QByteArray bytes = world.bytes(world.team("Lions"));
        // The last line end is two characters of two bytes each. The reader accepts a last line
        // without it, so the squad still loads in full.
        bytes.chop(4);
        world.writeBytes(world.team("Lions"), bytes);
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        e.choosePlayer(c.selected);
        // A copy taken before the move, since afterwards the same index holds the neighbour.
        const PlayerRecord moved = e.players()[c.selected];
        ASSERT_TRUE(e.movePlayer(c.direction));
        EXPECT_EQ(names(e.players()), c.order);
        EXPECT_EQ(e.currentPlayer(), c.selectedAfter);
        EXPECT_EQ(e.players()[c.selectedAfter], moved);
        EXPECT_EQ(TeamFile::read(world.team("Lions")).players, e.players());
        // The length is given because the bytes contain zeros, at which a plain C string would
        // stop. At the two ends of the list this is the one sign that the file was written.
        EXPECT_TRUE(world.bytes(world.team("Lions")).endsWith(QByteArray("\r\0\n\0", 4)));
        EXPECT_TRUE(world.dialogs.messages.empty());
    }
}

TEST(TeamEditing, ChangesSurviveAnotherTeamAndReopening)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 12));
    world.addTeam("Lions", squadOf("L", 2));
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    // Player B12 goes from index 11 to 10. No save call follows before the team is changed, so the
    // move must already be in the file.
    e.choosePlayer(11);
    e.movePlayer(-1);
    e.chooseTeam(1);
    e.addPlayer("Ann", "50", "GK", "L");
    e.chooseTeam(0);
    EXPECT_EQ(e.players()[10].name, "B12");

    // A second editor shares nothing with the first except the folder, so whatever it shows came
    // from disk.
    TeamEditing again(world.dir.path(), world.dialogs);
    again.load();
    EXPECT_EQ(again.players()[10].name, "B12");
    again.chooseTeam(1);
    EXPECT_EQ(names(again.players()), (QStringList{"L1", "L2", "Ann"}));
}

TEST(TeamEditing, PlayerOperationsNeedALoadedTeam)
{
    // One refusal from each kind of change, with moves in both directions, run against both
    // situations below.
    const auto everyOperation = [](TeamEditing& e) {
        EXPECT_FALSE(e.addPlayer("Ann", "50", "GK", "L"));
        EXPECT_FALSE(e.deletePlayer());
        EXPECT_FALSE(e.movePlayer(-1));
        EXPECT_FALSE(e.movePlayer(+1));
    };
    {
        SCOPED_TRACE("an empty Teams folder");
        EditorWorld world;
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        everyOperation(e);
        // Four calls, four equal messages, which also means load itself said nothing about the
        // empty folder.
        EXPECT_EQ(world.dialogs.texts(),
                  QStringList(4, "There is no team to change. Please add a team first."));
        EXPECT_TRUE(listFolder(world.dir.filePath("Teams")).isEmpty());
    }
    {
        SCOPED_TRACE("a file gone since the list was read");
        EditorWorld world;
        world.addTeam("Bears", squadOf("B", 12));
        world.addTeam("Lions", squadOf("L", 12));
        TeamEditing e(world.dir.path(), world.dialogs);
        e.load();
        // Removed after load, so the list still offers Lions although its file is gone.
        QFile::remove(world.team("Lions"));
        e.chooseTeam(1);
        // The lists keep what they showed, but they are the other team's.
        EXPECT_EQ(e.players().size(), 12);
        // Lions is chosen while the players shown are still those of Bears. Writing now would
        // bring Lions back with the wrong squad, so each call has to be refused.
        everyOperation(e);
        ASSERT_EQ(world.dialogs.messages.size(), 4u);
        EXPECT_TRUE(
            world.dialogs.messages[0].text.contains(QDir::toNativeSeparators(world.team("Lions"))));
        EXPECT_FALSE(QFile::exists(world.team("Lions")));
        // The refused calls must not fall back on the team that was loaded before, either.
        EXPECT_EQ(TeamFile::read(world.team("Bears")), squadOf("B", 12));
    }
}

TEST(TeamEditing, UnreadableTeamFileIsNamedAndNeverWrittenOver)
{
    EditorWorld world;
    world.addTeam("Bears", squadOf("B", 2));
    const QByteArray broken = UnicodeTextFile::encode({"60", "Ann", "fifty", "GK"});
    world.writeBytes(world.team("Lions"), broken);
    TeamEditing e(world.dir.path(), world.dialogs);
    e.load();
    e.chooseTeam(1);
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(
        QDir::toNativeSeparators(world.team("Lions")) + "' cannot be used (line 3)"));
    EXPECT_EQ(world.dialogs.messages[0].style, MessageStyle::Exclamation);
    // Unlike a file that has gone, a broken one clears the lists, so the players of Bears are no
    // longer shown under Lions.
    EXPECT_TRUE(e.players().isEmpty());

    EXPECT_FALSE(e.addPlayer("Bo", "50", "GK", "L"));
    EXPECT_FALSE(e.movePlayer(+1));
    // One message from chooseTeam and one from each refused change. Keeping the broken bytes as
    // they are leaves the user a file that can still be repaired by hand.
    EXPECT_EQ(world.dialogs.messages.size(), 3u);
    EXPECT_EQ(world.bytes(world.team("Lions")), broken);
}

} // namespace
} // namespace tarnwick
