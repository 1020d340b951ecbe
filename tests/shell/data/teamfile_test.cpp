/*
 * Checks the team file, the stadium list, the folder listings and the position codes, nearly all
 * of it on real files in a temporary folder. The tests either write a value through its own type
 * and read it back, or plant raw lines with UnicodeTextFile to give the readers malformed input.
 * For malformed input they compare the line number carried by the FileError, since that is what
 * points to the bad entry.
 */
#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "shell/data/stadiumlist.h"
#include "shell/data/teamfile.h"
#include "shell/data/unicodetextfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty Teams folder inside.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { QDir(dir.path()).mkpath("Teams"); }
    QString teams(const QString& name) const { return dir.filePath("Teams/" + name); }
    void touch(const QString& path) { UnicodeTextFile::writeLines(path, {"50"}); }

    QTemporaryDir dir;
};

TEST_F(ProgramFolder, TeamFileRoundTrip)
{
    // Skills are kept as text, so "9.5" must come back unchanged, and so must the blanks around
    // the second name.
    TeamFile team{"80", {{"Ann Abbott", "75", "GK"}, {" Bo Brennan ", "9.5", "FDC"}}};
    team.write(teams("Lions"));
    EXPECT_EQ(TeamFile::read(teams("Lions")), team);

    TeamFile empty{"60", {}};
    empty.write(teams("New"));
    EXPECT_TRUE(TeamFile::read(teams("New")).players.isEmpty());
}

TEST_F(ProgramFolder, MalformedTeamFilesNameTheLine)
{
    struct Case {
        // Serves as the file name as well as the label, so it must be unique.
        const char* name;
        QStringList lines;
        int line;
    };
    const Case cases[] = {
        {"empty", {}, 1},
        {"skill not a number", {"high"}, 1},
        {"incomplete player", {"70", "Ann", "75", "GK", "Bo", "80"}, 5},
        {"player skill not a number", {"70", "Ann", "good", "GK"}, 3},
        {"player skill nan", {"70", "Ann", "75", "GK", "Bo", "nan", "GK"}, 6},
        {"player skill inf", {"70", "Ann", "-inf", "GK"}, 3},
        {"player skill too large", {"70", "Ann", "1e300", "GK"}, 3},
        {"player skill negative", {"70", "Ann", "-1", "GK"}, 3},
    };
    for (const Case& c : cases) {
        UnicodeTextFile::writeLines(teams(c.name), c.lines);
        try {
            TeamFile::read(teams(c.name));
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_EQ(e.path(), teams(c.name)) << c.name;
        }
    }
}

TEST_F(ProgramFolder, TeamListIsCaseInsensitiveAndSkipsHiddenFiles)
{
    for (const char* name : {"bees", "Ants", "Cats.old", ".hidden"})
        touch(teams(name));
    QDir(dir.path()).mkpath("Teams/Folder");
    // Plain character order would put "Cats.old" before "bees". The subfolder is left out as well
    // as the hidden file.
    EXPECT_EQ(readTeamList(dir.path()), (QStringList{"Ants", "bees", "Cats.old"}));
    EXPECT_TRUE(readTeamList(dir.filePath("nowhere")).isEmpty());
}

TEST_F(ProgramFolder, FolderListingPattern)
{
    QDir(dir.path()).mkpath("Leagues");
    for (const char* name : {"b.leg", "A.leg", "a.sco", "c.LEG.bak"})
        touch(dir.filePath(QStringLiteral("Leagues/") + name));
    // The pattern must match the whole name, so "c.LEG.bak" stays out.
    EXPECT_EQ(listFolder(dir.filePath("Leagues"), "*.leg"), (QStringList{"A.leg", "b.leg"}));
}

TEST_F(ProgramFolder, TeamPathsStayInsideTheTeamsFolder)
{
    // Refused are the empty name, names with a leading dot and names with either kind of slash.
    for (const char* bad :
         {"", "..", ".", "...", "../stadiums.twk", "a/b", "a\\b", "..Lions", ".hidden"})
        EXPECT_FALSE(teamFilePath(dir.path(), bad).has_value()) << bad;
    // A dot inside a name is accepted. So is a leading colon, although Qt reads a path that begins
    // with one as a resource; the check below shows that the result still lies in Teams.
    for (const char* good : {"Lions", "St. Mary's", "A.B", ":Reds"}) {
        const auto path = teamFilePath(dir.path(), good);
        ASSERT_TRUE(path.has_value()) << good;
        EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(teams("x")).absolutePath());
    }
}

TEST_F(ProgramFolder, StadiumListReadsExactlyItsCount)
{
    const QString path = StadiumList::path(dir.path());
    StadiumList list{{{"Neutral", "Bowl", "Tarnwick", "65000"}, {"Lions", "Den", "Ashford", "9"}}};
    list.write(path);
    EXPECT_EQ(StadiumList::read(path), list);

    UnicodeTextFile::writeLines(path, {"0", "Lions", "Den", "Ashford", "9"});
    EXPECT_TRUE(StadiumList::read(path).stadiums.isEmpty());

    UnicodeTextFile::writeLines(path, {"1", "Lions", "Den", "Ashford", "9", "stray"});
    EXPECT_EQ(StadiumList::read(path).stadiums.size(), 1);
}

TEST_F(ProgramFolder, MalformedStadiumListsNameTheLine)
{
    const QString path = StadiumList::path(dir.path());
    const std::pair<QStringList, int> cases[] = {
        {{"2", "Lions", "Den", "Ashford", "9"}, 6},
        {{"many"}, 1},
        {{}, 1},
    };
    for (const auto& [lines, line] : cases) {
        UnicodeTextFile::writeLines(path, lines);
        try {
            StadiumList::read(path);
            ADD_FAILURE() << lines.join('|').toStdString();
        } catch (const FileError& e) {
            EXPECT_EQ(e.line(), line);
        }
    }
}

TEST(PositionCode, Groups)
{
    using G = PositionCode::Group;
    // Codes must match exactly: the shortened "FD" and the lower-case "gk" belong to no group.
    const std::pair<const char*, G> cases[] = {
        {"GK", G::Goalkeeper}, {"DFL", G::Defender}, {"DFC", G::Defender}, {"MFR", G::Midfielder},
        {"FDC", G::Forward},   {"", G::None},        {"FD", G::None},      {"gk", G::None},
    };
    for (const auto& [code, group] : cases)
        EXPECT_EQ(PositionCode::groupOf(code), group) << code;
}

} // namespace
} // namespace tarnwick
