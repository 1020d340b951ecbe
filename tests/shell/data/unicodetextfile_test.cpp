/*
 * Pins down the text format, UTF-16 little endian with a byte-order mark and CR LF after every
 * line, and the errors for input that breaks it. Several tests compare raw bytes or plant them by
 * hand, because a round trip alone would not notice a mistake shared by the writer and the reader.
 * The last test covers LineReader, which hands out lines one by one and reports where they run
 * out.
 */
#include "platform/fileerror.h"
#include "shell/data/unicodetextfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(UnicodeTextFile, WritesBomAndCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    UnicodeTextFile::writeLines(path, {"A", "b"});
    // The low byte comes first: FFFE is the mark U+FEFF, 4100 is "A" and 0D000A00 is CR LF, which
    // also follows the last line.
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
    // Blanks at both ends and the empty line must survive. The emoji lies above U+FFFF, so it is
    // stored as a surrogate pair.
    const QStringList values{"  leading", "trailing  ", "", "Zorić Grünwald", "ñ 😀", "75"};
    UnicodeTextFile::writeLines(path, values);
    EXPECT_EQ(UnicodeTextFile::readLines(path), values);
    // No lines at all leave just the mark, which reads back as an empty list and not as one empty
    // line.
    UnicodeTextFile::writeLines(path, {});
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("FFFE"));
    EXPECT_TRUE(UnicodeTextFile::readLines(path).isEmpty());
}

TEST(UnicodeTextFile, LastLineWithoutLineEndStillCounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    // Written by hand, since writeLines would end the last line too.
    writeBytes(path, QByteArray::fromHex("FFFE"
                                         "3100"
                                         "0D000A00"
                                         "3200"));
    EXPECT_EQ(UnicodeTextFile::readLines(path), (QStringList{"1", "2"}));
}

TEST(UnicodeTextFile, MalformedBytesGiveAnErrorWithPathAndLine)
{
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
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        writeBytes(path, c.bytes);
        try {
            UnicodeTextFile::readLines(path);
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
    // Without write permission on the folder no file can be created or renamed in it, so the write
    // must fail and leave the old content.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFileInfo(dir.path()).isWritable(); // root ignores the bits
    if (!writable) {
        EXPECT_THROW(UnicodeTextFile::writeLines(kept, {"new"}), FileError);
    }
    // Restored before the checks, and so that QTemporaryDir can delete the folder afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!writable) {
        EXPECT_EQ(UnicodeTextFile::readLines(kept), QStringList{"old"});
    }
    // Hidden files count here, so a temporary left by the failed write would make it more than the
    // one kept file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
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
