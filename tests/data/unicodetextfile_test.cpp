/*
 * Checks the text format and the replace-by-rename write under the program's data files, mostly by
 * comparing raw bytes in a fresh temporary folder. The two helpers go around the class under test,
 * so a mistake shared by its reader and writer cannot hide. The format tests come first, then
 * those that make a write fail at its start or at its rename and look at what stays in the folder.
 * The last ones check the texts for system errors and the line counting of LineReader, whose
 * FileError carries a path and a line.
 */
#include "data/atomicwrite.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/folderlisting.h"
#include "platform/systemerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace tarnwick {
namespace {

// Returns a value, so it can only use EXPECT: gtest's ASSERT needs a void function. If the open
// fails, the test is marked failed and goes on with an empty array.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A failed ASSERT leaves this helper, not the test that called it. The bytes reach the disk when f
// closes on return, so a caller can read the file straight afterwards.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(UnicodeTextFile, WritesBomAndCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    UnicodeTextFile::writeLines(path, {"A", "b"});
    // UTF-16 with the low byte first: the mark FF FE, then two bytes a character, so "A" is 41 00
    // and each line end takes four bytes. Two one-letter lines make 2 + 6 + 6 = 14 bytes.
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("FFFE"
                                                 "4100"
                                                 "0D000A00"
                                                 "6200"
                                                 "0D000A00"));
}

TEST(UnicodeTextFile, RoundTripKeepsBlanksAndLettersAndNothingMore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    const QStringList values{"  leading", "trailing  ", "", "Zorić Grünwald", "ñ 😀", "75"};
    UnicodeTextFile::writeLines(path, values);
    EXPECT_EQ(UnicodeTextFile::readLines(path), values);
    // No lines at all must stay distinct from one empty line: the first is the bare two-byte mark,
    // the second would have a line end after it.
    UnicodeTextFile::writeLines(path, {});
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("FFFE"));
    EXPECT_TRUE(UnicodeTextFile::readLines(path).isEmpty());
}

TEST(UnicodeTextFile, LastLineWithoutLineEndStillCounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    writeBytes(path, QByteArray::fromHex("FFFE"
                                         "3100"
                                         "0D000A00"
                                         "3200"));
    EXPECT_EQ(UnicodeTextFile::readLines(path), (QStringList{"1", "2"}));
}

TEST(UnicodeTextFile, MalformedBytesGiveAnErrorWithPathAndLine)
{
    // A line of 0 marks an error that belongs to the file as a whole, such as a missing mark or
    // half a character; the other cases count lines from 1.
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
    };
    const Case cases[] = {
        {"no byte-order mark", QByteArray("plain text\r\n"), 0},
        {"odd number of bytes", QByteArray::fromHex("FFFE410000"), 0},
        {"lone low surrogate on line 2",
         QByteArray::fromHex("FFFE"
                             "4100"
                             "0D000A00"
                             "00DC"),
         2},
        {"high surrogate at the end",
         QByteArray::fromHex("FFFE"
                             "3DD8"),
         1},
        {"lone high surrogate amid a long line",
         QByteArray::fromHex("FFFE"
                             "41004200430044003DD845004600470048000D000A00"),
         1},
        {"pair in the wrong order on line 2 of long lines",
         QByteArray::fromHex("FFFE"
                             "3DD800DE410042004300440045000D000A00"
                             "4100420043004400450000DE3DD80D000A00"),
         2},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        writeBytes(path, c.bytes);
        try {
            UnicodeTextFile::readLines(path);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path) << c.name;
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(path))) << c.name;
        }
    }
}

TEST(UnicodeTextFile, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/f");
    EXPECT_THROW(UnicodeTextFile::writeLines(path, {"x"}), FileError);
    EXPECT_FALSE(QFile::exists(path));

    const QString kept = dir.filePath("kept");
    UnicodeTextFile::writeLines(kept, {"old"});
    // Without write permission on the folder no new entry can be made in it, though "kept" itself
    // stays writable. A write that goes through a temporary beside the file must therefore fail
    // before it touches the old content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFileInfo(dir.path()).isWritable(); // root ignores the bits
    if (!writable) {
        EXPECT_THROW(UnicodeTextFile::writeLines(kept, {"new"}), FileError);
    }
    // Restored before the checks, and so that QTemporaryDir can delete the folder's content at the
    // end.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!writable) {
        EXPECT_EQ(UnicodeTextFile::readLines(kept), QStringList{"old"});
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(UnicodeTextFile, FailedRenameRemovesTheTemporary)
{
    QTemporaryDir dir;
    // A folder holding a file where the file should go: the temporary is written, the rename fails.
    const QString path = dir.filePath("Reds");
    // A plain file cannot be renamed over a folder, so the failure comes after the temporary
    // exists and its removal can be tested.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Reds/inside"));
    try {
        UnicodeTextFile::writeLines(path, {"x"});
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_TRUE(e.message().contains("cannot be written")) << e.message().toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Reds"});
}

TEST(UnicodeTextFile, RewriteKeepsPermissionsAndLeavesNoOtherEntry)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Reds");
    UnicodeTextFile::writeLines(path, {"old"});
    // This is 0640, which differs both from the 0600 that mkstemp gives a new file and from the
    // 0644 usual under umask 022, so it survives only if the rewrite carries it over.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    UnicodeTextFile::writeLines(path, {"new"});

    EXPECT_EQ(UnicodeTextFile::readLines(path), QStringList{"new"});
    // Owner, group and others; the "user" bits only repeat the owner's for the test's user.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, mode & 0x7077);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Reds"});
}

// A write killed before its rename leaves its temporary, a whole file, beside the real one. No
// list the program shows may take it for a team, stadium list or competition.
TEST(UnicodeTextFile, TemporaryOfAKilledWriteShowsInNoListing)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Teams");
    QDir(dir.path()).mkpath("Leagues");
    const QString team = dir.filePath("Teams/Reds");
    const QString league = dir.filePath("Leagues/Cup.leg");
    for (const QString& path : {team, league}) {
        SCOPED_TRACE(path.toStdString());
        UnicodeTextFile::writeLines(path, {"50"});
        const QString pattern = temporaryTemplate(path);
        // The temporary has to sit in the target's own folder, because a rename cannot cross file
        // systems.
        EXPECT_EQ(QFileInfo(pattern).path(), QFileInfo(path).path());
        EXPECT_TRUE(QFileInfo(pattern).fileName().startsWith(u'.'));
        // mkstemp replaces the template's ending in place with the name it chose, so it needs a
        // writable copy in the file system's encoding.
        QByteArray name = QFile::encodeName(pattern);
        const int fd = ::mkstemp(name.data());
        ASSERT_GE(fd, 0);
        // A skill of 60 against the real file's 50 lets the later read tell which of the two files
        // was opened.
        const QByteArray whole = UnicodeTextFile::encode({"60"});
        ASSERT_EQ(::write(fd, whole.constData(), static_cast<size_t>(whole.size())),
                  static_cast<ssize_t>(whole.size()));
        ::close(fd);
    }
    EXPECT_EQ(readTeamList(dir.path()), QStringList{"Reds"});
    EXPECT_EQ(listFolder(dir.filePath("Leagues"), "*.leg"), QStringList{"Cup.leg"});
    EXPECT_EQ(listFolder(dir.filePath("Leagues")), QStringList{"Cup.leg"});
    EXPECT_EQ(UnicodeTextFile::readLines(team), QStringList{"50"});

    // A name as long as a file name may be still leaves room for the temporary's own part.
    const QString longest = dir.filePath(QString(255, u'n'));
    // The name is 255 bytes, the usual limit for one name on Linux file systems, so a temporary
    // name made by just adding to it could not be created.
    UnicodeTextFile::writeLines(longest, {"x"});
    EXPECT_EQ(UnicodeTextFile::readLines(longest), QStringList{"x"});
}

TEST(SystemError, AFullDiskSaysSo)
{
    // A used-up quota reads the same to the user as a full disk, so both codes share one text.
    EXPECT_EQ(systemErrorText(ENOSPC), "the disk is full");
    EXPECT_EQ(systemErrorText(EDQUOT), "the disk is full");
    for (const int error : {EACCES, ENOENT, EIO}) {
        const QString text = systemErrorText(error);
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(text.contains("Unknown error")) << text.toStdString();
    }
}

TEST(LineReader, NeverReadsPastTheEnd)
{
    LineReader in({"3", "x"}, "/tmp/list");
    EXPECT_EQ(in.nextInt("a count"), 3);
    EXPECT_EQ(in.next("a name"), "x");
    try {
        in.next("a capacity");
        ADD_FAILURE() << "read past the end";
    } catch (const FileError& e) {
        EXPECT_EQ(e.line(), 3);
    }
    LineReader bad({"seven"}, "/tmp/list");
    EXPECT_THROW(bad.nextInt("a count"), FileError);
}

} // namespace
} // namespace tarnwick
