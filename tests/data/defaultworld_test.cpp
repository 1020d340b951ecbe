/*
 * Checks how DefaultWorld::write fills a program folder from the source world. The tests prepare a
 * temporary folder (missing, empty, partly filled or holding links), call write, then read the
 * result back with readTeamList, TeamFile, StadiumList and plain byte comparison. Two kinds of
 * content behave differently: the data (teams, stadiums, Leagues, Tournies) goes in together or
 * not at all, while each of the two pages is added on its own where it is absent. The return value
 * is the number of files written, 0 when there was nothing to add.
 */
#include "data/defaultworld.h"
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

const QString kWorld = QStringLiteral(TARNWICK_WORLD_DIR);

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one look alike
// to the comparisons below.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DefaultWorld, AnEmptyFolderGetsTheWholeWorld)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("program"); // not there yet
    const QStringList teams = listFolder(kWorld + "/Teams");
    ASSERT_GE(teams.size(), 2);
    int sources = 0;
    // The iterator walks the subfolders too, so sources ends as the number of non-hidden files in
    // the world. write must return that same number: one file written for each source file.
    for (QDirIterator it(kWorld, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++sources;
    EXPECT_EQ(DefaultWorld::write(kWorld, program), sources);

    EXPECT_EQ(readTeamList(program), teams);
    for (const QString& t : teams) {
        SCOPED_TRACE(t.toStdString());
        const TeamFile team = TeamFile::read(*teamFilePath(program, t));
        EXPECT_GE(team.players.size(), 11);
    }
    const StadiumList stadiums = StadiumList::read(StadiumList::path(program));
    EXPECT_FALSE(stadiums.stadiums.isEmpty());
    EXPECT_EQ(listFolder(program + "/Leagues", "*.leg").size(), 1);
    EXPECT_EQ(listFolder(program + "/Tournies", "*.trn").size(), 1);

    // The help page is a UTF-16 page like every page the program writes; the history is plain
    // text for any viewer.
    const QStringList help = UnicodeTextFile::readLines(program + "/Help.htm");
    EXPECT_EQ(help.value(0), "<!DOCTYPE html>");
    EXPECT_EQ(help.last(), "</html>");
    EXPECT_EQ(bytesOf(program + "/History.txt"), bytesOf(kWorld + "/History.txt"));
}

TEST(DefaultWorld, DataIsWrittenOnlyIntoAFolderWithoutAny)
{
    struct Case {
        const char* name;
        QStringList files;   // present before, relative to the program folder
        QStringList folders; // likewise
        bool dataWritten;
    };
    // Any one of Teams, stadiums.twk, Leagues or Tournies marks the folder as holding data, even
    // an empty folder of that name, and then no teams or leagues are added. Sounds, the pages and
    // the hidden lock file do not count.
    const Case cases[] = {
        {"nothing", {}, {}, true},
        {"only a hidden lock file", {".tarnwick.lock"}, {}, true},
        {"only sounds and the pages", {"Help.htm", "History.txt", "Sounds/goal.wav"}, {}, true},
        {"an empty Teams folder", {}, {"Teams"}, false},
        {"only a stadium list", {"stadiums.twk"}, {}, false},
        {"only a Leagues folder", {}, {"Leagues"}, false},
        {"only a Tournies folder", {}, {"Tournies"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QDir program(dir.path());
        for (const QString& f : c.folders)
            program.mkpath(f);
        for (const QString& f : c.files) {
            program.mkpath(QFileInfo(program.filePath(f)).path());
            QFile out(program.filePath(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("mine");
        }
        DefaultWorld::write(kWorld, dir.path());
        EXPECT_EQ(!readTeamList(dir.path()).isEmpty(), c.dataWritten);
        EXPECT_EQ(QFile::exists(program.filePath("Leagues/Premier Division.leg")), c.dataWritten);
        // The pages go wherever they are absent, and what was there stays.
        for (const char* page : {"Help.htm", "History.txt"})
            EXPECT_TRUE(program.exists(page)) << page;
        for (const QString& f : c.files)
            EXPECT_EQ(bytesOf(program.filePath(f)), "mine") << f.toStdString();
    }
}

TEST(DefaultWorld, WhatTheEditorsRemovedStaysRemoved)
{
    QTemporaryDir dir;
    DefaultWorld::write(kWorld, dir.path());
    const QStringList teams = readTeamList(dir.path());
    ASSERT_TRUE(QFile::remove(*teamFilePath(dir.path(), teams[0])));
    StadiumList stadiums = StadiumList::read(StadiumList::path(dir.path()));
    stadiums.stadiums.removeLast();
    stadiums.write(StadiumList::path(dir.path()));
    QDir(dir.filePath("Tournies")).removeRecursively();

    // Teams, Leagues and the stadium list remain after these removals, so the folder still counts
    // as holding data, and the second write returns 0 instead of restoring the removed team,
    // stadium or Tournies.
    EXPECT_EQ(DefaultWorld::write(kWorld, dir.path()), 0);
    EXPECT_EQ(readTeamList(dir.path()), teams.mid(1));
    EXPECT_EQ(StadiumList::read(StadiumList::path(dir.path())), stadiums);
    EXPECT_FALSE(QFile::exists(dir.filePath("Tournies")));
}

TEST(DefaultWorld, NothingIsWrittenOutsideTheProgramFolder)
{
    // A link left where a page belongs points at nothing yet; writing through it would put the
    // page wherever the link says.
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    for (const char* page : {"Help.htm", "History.txt"})
        ASSERT_TRUE(QFile::link(elsewhere.filePath(page), program.filePath(page)));
    DefaultWorld::write(kWorld, program.path());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    for (const char* page : {"Help.htm", "History.txt"}) {
        SCOPED_TRACE(page);
        // isFile follows links, so by itself it would accept a link to a written page; isSymLink
        // being false shows that the link itself was replaced.
        EXPECT_FALSE(QFileInfo(program.filePath(page)).isSymLink());
        EXPECT_TRUE(QFileInfo(program.filePath(page)).isFile());
    }
    EXPECT_EQ(bytesOf(program.filePath("History.txt")), bytesOf(kWorld + "/History.txt"));
}

TEST(DefaultWorld, AWriteThatFailsBeforeItsRecordLeavesTheFolderAsItWas)
{
    // A program folder so deep that the pages can be staged but a league's temporary cannot:
    // a path holds at most 4,095 bytes.
    QTemporaryDir dir;
    QString program = dir.path();
    const QString step = u'/' + QString(200, u'd');
    // The loop adds steps of 201 characters and the last part fills up to exactly 4,060: a
    // 20-character start takes 20 steps to reach 4,040, then a slash and 19 more. That leaves 35
    // bytes for a slash and whatever is created inside.
    while (program.size() + step.size() <= 4060)
        program += step;
    program += u'/' + QString(4060 - program.size() - 1, u'p');
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_THROW(DefaultWorld::write(kWorld, program), FileError);
    EXPECT_TRUE(QDir(program).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(DefaultWorld, RelativeFoldersAreTakenFromTheCurrentFolder)
{
    QTemporaryDir dir;
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const int written = DefaultWorld::write(QDir(dir.path()).relativeFilePath(kWorld), "out");
    QDir::setCurrent(current);

    EXPECT_GT(written, 0);
    // Without IgnoreCase, QDir::Name puts capitals before small letters, so stadiums.twk comes
    // after Tournies. The list is exact and takes in hidden entries, so leftovers would show.
    const QStringList expected{"Help.htm", "History.txt", "Leagues",
                               "Teams",    "Tournies",    "stadiums.twk"};
    EXPECT_EQ(QDir(dir.filePath("out"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              expected);
}

} // namespace
} // namespace tarnwick
