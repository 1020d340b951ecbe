/*
 * Checks the text files of a program folder and the parsing beneath them. Team and stadium files
 * are a head line followed by records of fixed length, so a fault can be pinned to one line; the
 * malformed cases write such lines with UnicodeTextFile and expect a FileError carrying that
 * line's number. The fixture gives each of its tests a fresh temporary folder with an empty Teams
 * inside, while number parsing and position codes need no files.
 */
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { QDir(dir.path()).mkpath("Teams"); }
    QString teams(const QString& name) const { return dir.filePath("Teams/" + name); }
    void touch(const QString& path) { UnicodeTextFile::writeLines(path, {"50"}); }

    QTemporaryDir dir;
};

TEST_F(ProgramFolder, TeamFileRoundTrip)
{
    // The name with spaces at both ends and the skill given as text would show any trimming or
    // reformatting on the way to the file and back.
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
        const char* name;
        QStringList lines;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, 1, "the file ends"},
        {"skill not a number", {"high"}, 1, "is not a number"},
        {"incomplete player", {"70", "Ann", "75", "GK", "Bo", "80"}, 5, "incomplete"},
        {"player skill not a number", {"70", "Ann", "good", "GK"}, 3, "is not a number"},
        {"team skill nan", {"nan"}, 1, "is not a number"},
        {"team skill inf", {"-inf"}, 1, "is not a number"},
        {"team skill huge", {"1e308"}, 1, "is not a number"},
        {"team skill above the range", {"101"}, 1, "is out of range (0 to 100)"},
        {"player skill nan", {"70", "Ann", "nan", "GK"}, 3, "is not a number"},
        {"player skill exponent",
         {"70", "Ann", "75", "GK", "Bo", "3e8", "FDC"},
         6,
         "is not a number"},
        {"player skill above the range",
         {"70", "Ann", "120", "GK"},
         3,
         "is out of range (0 to 100)"},
        {"player skill below the range",
         {"70", "Ann", "-1", "GK"},
         3,
         "is out of range (0 to 100)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnicodeTextFile::writeLines(teams(c.name), c.lines);
        try {
            TeamFile::read(teams(c.name));
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.path(), teams(c.name));
            EXPECT_TRUE(e.message().contains(QLatin1String(c.reason))) << e.message().toStdString();
        }
    }
    // The ends of the range are skills like any other.
    UnicodeTextFile::writeLines(teams("edges"), {"100", "Ann", "0", "GK", "Bo", "100", "FDC"});
    EXPECT_EQ(TeamFile::read(teams("edges")).players.size(), 2);
}

TEST_F(ProgramFolder, TeamListIsCaseInsensitiveAndSkipsHiddenFiles)
{
    for (const char* name : {"bees", "Ants", "Cats.old", ".hidden"})
        touch(teams(name));
    QDir(dir.path()).mkpath("Teams/Folder");
    // By plain character codes Cats.old would come before bees; ignoring case puts it last. The
    // subfolder and the hidden file are left out. A missing folder gives an empty list, not an
    // error.
    EXPECT_EQ(readTeamList(dir.path()), (QStringList{"Ants", "bees", "Cats.old"}));
    EXPECT_TRUE(readTeamList(dir.filePath("nowhere")).isEmpty());
}

TEST_F(ProgramFolder, FolderListingPattern)
{
    QDir(dir.path()).mkpath("Leagues");
    for (const char* name : {"b.leg", "A.leg", "a.sco", "c.LEG.bak"})
        touch(dir.filePath(QStringLiteral("Leagues/") + name));
    EXPECT_EQ(listFolder(dir.filePath("Leagues"), "*.leg"), (QStringList{"A.leg", "b.leg"}));
}

TEST_F(ProgramFolder, TeamPathsStayInsideTheTeamsFolder)
{
    // Refused are the empty name, a name starting with a dot and one holding a slash or backslash.
    // Dots further in are fine, and a leading colon, which Qt takes for a resource at the start of
    // a path, is plain text once the folder stands before it.
    for (const char* bad :
         {"", "..", ".", "...", "../stadiums.twk", "a/b", "a\\b", "..Lions", ".hidden"})
        EXPECT_FALSE(teamFilePath(dir.path(), bad).has_value()) << bad;
    for (const char* good : {"Lions", "St. Mary's", "A.B", ":Reds"}) {
        const auto path = teamFilePath(dir.path(), good);
        ASSERT_TRUE(path.has_value()) << good;
        EXPECT_EQ(QFileInfo(*path).absolutePath(), QFileInfo(teams("x")).absolutePath());
    }
}

TEST_F(ProgramFolder, StadiumListRoundTrip)
{
    const QString path = StadiumList::path(dir.path());
    StadiumList list{{{"Neutral", "Bowl", "Tarnwick", "65000"}, {"Lions", "Den", "Ashford", "9"}}};
    list.write(path);
    EXPECT_EQ(StadiumList::read(path), list);

    UnicodeTextFile::writeLines(path, {"0"});
    EXPECT_TRUE(StadiumList::read(path).stadiums.isEmpty());
}

TEST_F(ProgramFolder, MalformedStadiumListsNameTheLine)
{
    const QString path = StadiumList::path(dir.path());
    struct Case {
        QStringList lines;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {{"2", "Lions", "Den", "Ashford", "9"}, 6, "the file ends"},
        {{"many"}, 1, "is not a whole number"},
        {{}, 1, "the file ends"},
        {{"1", "Lions", "Den", "Ashford", "lots"}, 5, "is not a number"},
        {{"1", "Lions", "Den", "Ashford", "nan"}, 5, "is not a number"},
        {{"2", "Lions", "Den", "Ashford", "9", "Bees", "Hive", "Ashford", "1e308"},
         9,
         "is not a number"},
        {{"1", "Lions", "Den", "Ashford", "1000001"}, 5, "is out of range (0 to 1000000)"},
        {{"1", "Lions", "Den", "Ashford", "-5"}, 5, "is out of range (0 to 1000000)"},
        // A count that leaves records out would have the next rewrite drop them.
        {{"0", "Lions", "Den", "Ashford", "9"},
         1,
         "the number of stadiums is 0, but the file goes on"},
        {{"1", "Lions", "Den", "Ashford", "9", "Bees", "Hive", "Ashford", "1"},
         1,
         "the number of stadiums is 1, but the file goes on"},
        {{"1", "Lions", "Den", "Ashford", "9", ""}, 1, "the number of stadiums is 1, but the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join('|').toStdString());
        UnicodeTextFile::writeLines(path, c.lines);
        try {
            StadiumList::read(path);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path)));
            EXPECT_TRUE(e.message().contains(QLatin1String(c.reason))) << e.message().toStdString();
        }
    }
}

TEST(ParseNumber, OnlyPlainFiniteDecimalText)
{
    const std::pair<const char*, double> numbers[] = {
        {"75", 75}, {" 9.5 ", 9.5}, {".5", 0.5}, {"5.", 5}, {"-3", -3}, {"+2", 2}, {"0", 0},
    };
    for (const auto& [text, value] : numbers) {
        // No expected value is -1, so a match shows that the parser stored its result.
        double v = -1;
        EXPECT_TRUE(parseNumber(QString::fromUtf8(text), &v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    for (const char* text : {"", " ", ".", "-", "nan", "NaN", "inf", "-inf", "infinity", "1e308",
                             "3e8", "1E2", "0x10", "1.2.3", "1,5", "75%", "- 3", "\xef\xbc\x97"}) {
        // Here -1 has to survive: refused text leaves the caller's value as it was.
        double v = -1;
        EXPECT_FALSE(parseNumber(QString::fromUtf8(text), &v)) << text;
        EXPECT_EQ(v, -1) << text;
    }
    // Digits beyond what a double holds are not a number either.
    EXPECT_FALSE(parseNumber(QString(400, u'9'), nullptr));
}

TEST(PositionCode, Groups)
{
    using G = PositionCode::Group;
    // Codes match whole and with their case: FD is not taken for FDC, nor gk for GK, and both give
    // None, as the empty code does.
    const std::pair<const char*, G> cases[] = {
        {"GK", G::Goalkeeper}, {"DFL", G::Defender}, {"DFC", G::Defender}, {"MFR", G::Midfielder},
        {"FDC", G::Forward},   {"", G::None},        {"FD", G::None},      {"gk", G::None},
    };
    for (const auto& [code, group] : cases)
        EXPECT_EQ(PositionCode::groupOf(code), group) << code;
}

} // namespace
} // namespace tarnwick
