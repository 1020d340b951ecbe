/*
 * Runs the file helpers against real entries in a temporary folder and checks both the error
 * number they return and what is left on disk. Each test builds its own set of entries, so an
 * earlier move or removal cannot affect a later test. Links matter throughout: a link counts as an
 * entry in its own right, even when its target is missing.
 */
#include "platform/durablefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace tarnwick {
namespace {

// A file that cannot be opened reads as empty, so comparing with "old" or "new" also proves that
// the file is there.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file, a folder, a link to each and a link to nothing.
struct Entries {
    Entries()
    {
        QFile f(path("file"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write("old") == 3);
        // Closing flushes the three bytes, so that later readers of the path find "old".
        f.close();
        EXPECT_TRUE(QDir().mkdir(path("folder")));
        EXPECT_TRUE(QFile::link(path("file"), path("fileLink")));
        EXPECT_TRUE(QFile::link(path("folder"), path("folderLink")));
        EXPECT_TRUE(QFile::link(path("nowhere"), path("danglingLink")));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST(DurableFiles, EntryTestsNeverFollowALink)
{
    const Entries e;
    struct Case {
        const char* name;
        bool exists;
        bool realFolder;
    };
    const Case cases[] = {
        {"missing", false, false},   {"file", true, false},         {"folder", true, true},
        {"folderLink", true, false}, {"danglingLink", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entryExists(e.path(c.name)), c.exists);
        EXPECT_EQ(isRealFolder(e.path(c.name)), c.realFolder);
    }
}

TEST(DurableFiles, AMoveThatMayNotReplaceLeavesBothEntriesAsTheyWere)
{
    const Entries e;
    QFile f(e.path("staged"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("new") == 3);
    f.close();

    // The dangling link is the harder case: a check that followed it would find nothing and take
    // the name for free.
    for (const char* taken : {"file", "danglingLink"}) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(moveWithoutReplacing(e.path("staged"), e.path(taken)), EEXIST);
        EXPECT_EQ(bytesOf(e.path("staged")), "new");
    }
    EXPECT_EQ(bytesOf(e.path("file")), "old");
    EXPECT_EQ(QFile::symLinkTarget(e.path("danglingLink")), e.path("nowhere"));

    EXPECT_EQ(moveWithoutReplacing(e.path("staged"), e.path("free")), 0);
    EXPECT_FALSE(entryExists(e.path("staged")));
    EXPECT_EQ(bytesOf(e.path("free")), "new");
}

TEST(DurableFiles, ASyncedFileIsNeverWrittenThroughALink)
{
    const Entries e;
    // ELOOP is the error for meeting the link itself; the target must keep "old" and the link must
    // survive.
    EXPECT_EQ(writeSyncedFile(e.path("fileLink"), "new"), ELOOP);
    EXPECT_EQ(bytesOf(e.path("file")), "old");
    EXPECT_TRUE(entryExists(e.path("fileLink")));

    EXPECT_EQ(writeSyncedFile(e.path("record"), "new"), 0);
    EXPECT_EQ(bytesOf(e.path("record")), "new");
}

TEST(DurableFiles, ATemporaryTakesThePermissionsOfTheFileItReplaces)
{
    const Entries e;
    // Owner-only access differs from the usual defaults, so equal permissions below point to
    // copying.
    ASSERT_TRUE(QFile::setPermissions(e.path("file"), QFile::ReadOwner | QFile::WriteOwner));
    QString temporary;
    ASSERT_EQ(createSyncedTemporary(e.path(".file.XXXXXX"), e.path("file"), "new", temporary), 0);
    EXPECT_TRUE(temporary.startsWith(e.path(".file.")));
    EXPECT_NE(temporary, e.path(".file.XXXXXX"));
    EXPECT_EQ(bytesOf(temporary), "new");
    EXPECT_EQ(QFile::permissions(temporary), QFile::permissions(e.path("file")));

    EXPECT_EQ(replaceEntry(temporary, e.path("file")), 0);
    EXPECT_EQ(bytesOf(e.path("file")), "new");
    EXPECT_EQ(removeFile(e.path("file")), 0);
    // The second removal finds no entry, which is reported as ENOENT and not as success.
    EXPECT_EQ(removeFile(e.path("file")), ENOENT);
}

} // namespace
} // namespace tarnwick
