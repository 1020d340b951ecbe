#include "data/atomicwrite.h"
#include "data/filecommit.h"
#include "data/unicodetextfile.h"
#include "fakes/readonlyfolder.h"
#include "platform/durablefiles.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tarnwick {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Three files stored together: two that exist and one that the commit creates.
struct CommitFolder {
    CommitFolder()
    {
        writeBytes(path("a"), "old a");
        writeBytes(path("b"), "old b");
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString record() const { return path(".commit"); }
    QList<FileReplacement> files() const
    {
        return {{path("a"), "new a"}, {path("b"), "new b, longer"}, {path("c"), "new c"}};
    }
    std::map<QString, QByteArray> contents() const
    {
        std::map<QString, QByteArray> out;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            out[name] = bytesOf(path(name));
        return out;
    }
    std::map<QString, QByteArray> before() const { return {{"a", "old a"}, {"b", "old b"}}; }
    std::map<QString, QByteArray> after() const
    {
        return {{"a", "new a"}, {"b", "new b, longer"}, {"c", "new c"}};
    }

    QTemporaryDir dir;
};

const CommitStep kSteps[] = {
    CommitStep::TemporaryWritten,  CommitStep::TemporaryWritten, CommitStep::TemporaryWritten,
    CommitStep::TemporariesSynced, CommitStep::RecordWritten,    CommitStep::FileReplaced,
    CommitStep::FileReplaced,      CommitStep::FileReplaced,     CommitStep::RecordRemoved,
};
constexpr int kRecordWritten = 4;

TEST(CommitFiles, StoresTheWholeSetAndLeavesNothingBeside)
{
    CommitFolder folder;
    std::vector<CommitStep> seen;
    commitFiles(folder.record(), folder.files(), [&seen](CommitStep s) { seen.push_back(s); });
    EXPECT_EQ(seen, std::vector<CommitStep>(std::begin(kSteps), std::end(kSteps)));
    EXPECT_EQ(folder.contents(), folder.after());
}

// A failure after any step (a full disk, an error of the disk): before the record is synced
// nothing of the set is stored and nothing is left beside it; from then on the record stays and
// completing it stores the whole set.
TEST(CommitFiles, AFailureAtAnyStepStoresAllOrNothing)
{
    for (int k = 0; k < static_cast<int>(std::size(kSteps)); ++k) {
        SCOPED_TRACE(k);
        CommitFolder folder;
        int step = 0;
        const auto failAtK = [&step, k, &folder](CommitStep) {
            if (step++ == k)
                throw FileError(folder.path("b"), 0, "it cannot be written (the disk is full)");
        };
        EXPECT_THROW(commitFiles(folder.record(), folder.files(), failAtK), FileError);
        if (k < kRecordWritten) {
            EXPECT_EQ(folder.contents(), folder.before());
            continue;
        }
        EXPECT_EQ(QFile::exists(folder.record()), k < static_cast<int>(std::size(kSteps)) - 1);
        completeCommit(folder.record());
        EXPECT_EQ(folder.contents(), folder.after());
    }
}

TEST(CommitFiles, RefusesAFolderInAFilesPlaceBeforeWritingAnything)
{
    CommitFolder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath("c/inside"));
    try {
        commitFiles(folder.record(), folder.files());
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), folder.path("c"));
        EXPECT_TRUE(e.message().contains("cannot be written")) << e.message().toStdString();
    }
    EXPECT_EQ(folder.contents(), folder.before());
}

// A folder that may be written but not opened for reading (or an error of the disk) cannot be
// synced: the write or commit that needs the sync says so.
TEST(CommitFiles, AFolderThatCannotBeSyncedIsReportedLikeAFailedWrite)
{
    CommitFolder folder;
    {
        test::FolderPermissions writeOnly(folder.dir.path(), 0300);
        if (QDir(folder.dir.path()).entryList(QDir::Files).size() > 0)
            GTEST_SKIP() << "this user reads every folder";
        EXPECT_EQ(syncFolder(folder.dir.path()), EACCES);
        EXPECT_EQ(writeWholeFile(folder.path("a"), "new a"), EACCES);
        try {
            commitFiles(folder.record(), folder.files());
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), folder.dir.path());
            EXPECT_TRUE(e.message().contains("cannot be written")) << e.message().toStdString();
        }
    }
    // The whole-file write had renamed its file into place; the commit stored nothing.
    auto expected = folder.before();
    expected["a"] = "new a";
    EXPECT_EQ(folder.contents(), expected);
}

TEST(CommitFiles, CompletesARecordLeftFromBeforeFirst)
{
    CommitFolder folder;
    int step = 0;
    EXPECT_THROW(commitFiles(folder.record(), folder.files(),
                             [&step](CommitStep) {
                                 if (++step == kRecordWritten + 2)
                                     throw FileError("x", 0, "stopped");
                             }),
                 FileError);
    // The earlier set is stored whole, and never over the later one.
    commitFiles(folder.record(), {{folder.path("c"), "newer c"}});
    std::map<QString, QByteArray> expected = folder.after();
    expected["c"] = "newer c";
    EXPECT_EQ(folder.contents(), expected);
    completeCommit(folder.record());
    EXPECT_EQ(folder.contents(), expected);
}

// A record is trusted only when it was written whole and names temporaries of files of its own
// folder; any other is removed and the files stay as they are.
TEST(CompleteCommit, TrustsOnlyARecordWrittenWholeThatNamesItsOwnFolder)
{
    CommitFolder model;
    int step = 0;
    EXPECT_THROW(commitFiles(model.record(), model.files(),
                             [&step](CommitStep) {
                                 if (++step == kRecordWritten + 1)
                                     throw FileError("x", 0, "stopped");
                             }),
                 FileError);
    const QByteArray whole = bytesOf(model.record());
    const QStringList lines = UnicodeTextFile::decode(whole, "record");
    ASSERT_EQ(lines.size(), 8);

    struct Case {
        QString name;
        QByteArray record;
    };
    std::vector<Case> cases;
    // Cut anywhere before its end line is whole.
    for (qsizetype cut = 0; cut < whole.size() - 6; cut += 2)
        cases.push_back({QStringLiteral("cut at %1").arg(cut), whole.left(cut)});
    const auto changed = [&lines](int line, const QString& text) {
        QStringList l = lines;
        l[line] = text;
        return UnicodeTextFile::encode(l);
    };
    cases.push_back({"a count too large", changed(0, "4")});
    cases.push_back({"no end line", changed(7, "en")});
    cases.push_back({"a file outside the folder", changed(2, "../a")});
    cases.push_back({"a hidden file", changed(2, ".b")});
    cases.push_back({"a temporary of another file", changed(1, lines[3])});
    cases.push_back({"a temporary in another folder", changed(1, "x/" + lines[1])});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        CommitFolder folder;
        // The temporaries the record would name, whole.
        for (int i = 0; i < 3; ++i)
            writeBytes(folder.path(lines[1 + 2 * i]), model.files()[i].bytes);
        writeBytes(folder.record(), c.record);
        completeCommit(folder.record());
        std::map<QString, QByteArray> expected = folder.before();
        for (int i = 0; i < 3; ++i)
            expected[lines[1 + 2 * i]] = model.files()[i].bytes;
        EXPECT_EQ(folder.contents(), expected);
    }
}

} // namespace
} // namespace tarnwick
