#include "fakes/readonlyfolder.h"
#include "platform/folderlisting.h"
#include "platform/programlock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace tarnwick {
namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every entry under a folder, hidden ones too, with its content (the program by its size only).
std::map<QString, QByteArray> everything(const QString& folder)
{
    std::map<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        QFile f(entry.filePath());
        if (entry.isDir())
            out[name] = "folder";
        else if (name == "tarnwick")
            out[name] = QByteArray::number(entry.size());
        else if (f.open(QIODevice::ReadOnly))
            out[name] = f.readAll();
    }
    return out;
}

std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->start(program, arguments);
    EXPECT_TRUE(process->waitForStarted(10000)) << program.toStdString();
    return process;
}

// A copy that came up keeps running: nothing sent it away.
void expectKeepsRunning(QProcess& copy)
{
    EXPECT_FALSE(copy.waitForFinished(1500))
        << copy.readAllStandardOutput().toStdString() << copy.readAllStandardError().toStdString();
    EXPECT_EQ(copy.readAllStandardOutput(), "");
    copy.terminate();
    if (!copy.waitForFinished(5000))
        copy.kill();
}

bool appears(const QString& path)
{
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    return QFile::exists(path);
}

// The real program holds its folder (its executable's folder, so a copy of it in a temporary
// one); further copies start through the program's own start on that folder.
TEST(OneCopyPerFolder, ASecondCopySaysSoAndTouchesNothingAKilledOneKeepsNobodyOut)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("tarnwick");
    ASSERT_TRUE(QFile::copy(TARNWICK_PROGRAM, program));
    ASSERT_TRUE(QDir(folder.path()).mkpath("Leagues"));
    // What the recovery of an interrupted result would remove.
    writeBytes(folder.filePath("Leagues/.Premier.leg.Ab12Cd"), "half a league");
    writeBytes(folder.filePath("Leagues/Premier.leg"), "a league");

    const std::unique_ptr<QProcess> holder = start(program);
    ASSERT_TRUE(appears(programLockPath(folder.path())));
    EXPECT_EQ(listFolder(folder.path()), QStringList{"tarnwick"});
    {
        // A copy may run for days: the age of its lock says nothing.
        QFile lock(programLockPath(folder.path()));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime));
    }
    const std::map<QString, QByteArray> before = everything(folder.path());

    const std::unique_ptr<QProcess> second = start(TARNWICK_LAUNCHER, {folder.path()});
    ASSERT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_EQ(second->readAllStandardOutput(), "Tarnwick is already running from this folder.\n")
        << second->readAllStandardError().toStdString();
    EXPECT_EQ(everything(folder.path()), before);

    QTemporaryDir otherFolder;
    expectKeepsRunning(*start(TARNWICK_LAUNCHER, {otherFolder.path()}));

    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(5000));
    // Its lock file stays behind, naming a process that is gone.
    ASSERT_TRUE(QFile::exists(programLockPath(folder.path())));
    expectKeepsRunning(*start(TARNWICK_LAUNCHER, {folder.path()}));
}

// The build's world writer is a writer too: while a copy runs from the folder it leaves it alone,
// and the next build writes the world.
TEST(OneCopyPerFolder, TheWorldWaitsForTheCopyRunningFromTheFolder)
{
    QTemporaryDir folder;
    const auto writeWorld = [&folder] {
        auto writer = start(TARNWICK_WORLDGEN, {TARNWICK_WORLD_DIR, folder.path()});
        EXPECT_TRUE(writer->waitForFinished(10000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    };
    {
        auto running = lockProgramFolder(folder.path());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<QLockFile>>(running));
        writeWorld();
        const std::map<QString, QByteArray> untouched = everything(folder.path());
        ASSERT_EQ(untouched.size(), 1u);
        EXPECT_EQ(untouched.begin()->first, QFileInfo(programLockPath(folder.path())).fileName());
    }
    writeWorld();
    EXPECT_TRUE(QFileInfo(folder.filePath("stadiums.twk")).isFile());
    EXPECT_TRUE(QFileInfo(folder.filePath("Teams")).isDir());
}

TEST(OneCopyPerFolder, AFolderThatTakesNoLockFileIsNamedInTheMessage)
{
    QTemporaryDir folder;
    test::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.holds())
        GTEST_SKIP() << "this user writes every folder";
    const auto lock = lockProgramFolder(folder.path());
    ASSERT_TRUE(std::holds_alternative<LockRefusal>(lock));
    EXPECT_FALSE(std::get<LockRefusal>(lock).heldByAnother);
    EXPECT_EQ(std::get<LockRefusal>(lock).message,
              "The file '" + QDir::toNativeSeparators(programLockPath(folder.path())) +
                  "' cannot be used: it cannot be created (permission denied).");
}

} // namespace
} // namespace tarnwick
