#include "data/defaultworld.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

const QString kWorld = QStringLiteral(TARNWICK_WORLD_DIR);

// Every entry under the folder, hidden ones included: a file with its bytes, a folder as "/".
using Tree = std::map<QString, QByteArray>;

Tree treeOf(const QString& folder)
{
    Tree tree;
    const QDir dir(folder);
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        tree[dir.relativeFilePath(path)] =
            it.fileInfo().isDir() ? "/" : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return tree;
}

// What a program folder holds before the first write.
struct StartCase {
    const char* name;
    std::function<void(const QDir& program)> prepare;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const StartCase kStarts[] = {
    {"an empty folder", [](const QDir&) {}},
    // A lock or any other hidden file of the program's is no data of the user's.
    {"only a hidden lock file",
     [](const QDir& p) { writeFile(p.filePath(".tarnwick.lock"), "4242\ntarnwick\nhost\n"); }},
    {"the user's teams and history",
     [](const QDir& p) {
         p.mkpath("Teams");
         writeFile(p.filePath("Teams/Mine"), "mine");
         writeFile(p.filePath("History.txt"), "mine");
     }},
};

// Runs the writer in a child killed after step `stopAt` of its run (from 1; 0 before it starts);
// false when the writer ended without reaching that step.
bool writeKilledAfter(const QString& program, int stopAt)
{
    const pid_t child = fork();
    if (child == 0) {
        int step = 0;
        const auto stop = [&step, stopAt](DefaultWorld::WorldStep) {
            if (++step == stopAt)
                ::kill(::getpid(), SIGKILL);
        };
        if (stopAt == 0)
            ::kill(::getpid(), SIGKILL);
        DefaultWorld::write(kWorld, program, stop);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        ADD_FAILURE() << "the writer did not run";
    return WIFSIGNALED(status);
}

// Killed after any step, the next write leaves what one uninterrupted write leaves, byte for byte,
// with nothing hidden beside it; so does a next write killed in turn after its first step.
TEST(WorldKill, TheNextWriteLeavesWhatAWholeWriteLeaves)
{
    for (const StartCase& start : kStarts) {
        SCOPED_TRACE(start.name);
        QTemporaryDir reference;
        start.prepare(QDir(reference.path()));
        int steps = 0;
        DefaultWorld::write(kWorld, reference.path(),
                            [&steps](DefaultWorld::WorldStep) { ++steps; });
        const Tree whole = treeOf(reference.path());
        ASSERT_GT(steps, 3);

        for (int stopAt = 0; stopAt <= steps; ++stopAt) {
            for (const bool killedAgain : {false, true}) {
                SCOPED_TRACE(testing::Message() << "killed after step " << stopAt
                                                << (killedAgain ? ", then after one more" : ""));
                QTemporaryDir program;
                start.prepare(QDir(program.path()));
                EXPECT_TRUE(writeKilledAfter(program.path(), stopAt));
                if (killedAgain)
                    writeKilledAfter(program.path(), 1);
                DefaultWorld::write(kWorld, program.path());
                EXPECT_EQ(treeOf(program.path()), whole);
            }
        }
    }
}

} // namespace
} // namespace tarnwick
