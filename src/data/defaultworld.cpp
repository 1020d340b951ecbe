#include "data/defaultworld.h"

#include "data/atomicwrite.h"
#include "data/unicodetextfile.h"
#include "platform/durablefiles.h"
#include "platform/fileerror.h"
#include "platform/systemerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace tarnwick {

namespace DefaultWorld {

namespace {

const QString kStagingName = QStringLiteral(".default-world");
const QString kRecordName = QStringLiteral(".record");
// The last line of a record, after the names it holds.
const QString kRecordEnd = QStringLiteral("end");

FileError cannotWrite(const QString& path, int error)
{
    return FileError(path, 0,
                     QStringLiteral("it cannot be written (%1)").arg(systemErrorText(error)));
}

FileError cannotDelete(const QString& path, int error)
{
    return FileError(path, 0,
                     QStringLiteral("it cannot be deleted (%1)").arg(systemErrorText(error)));
}

void syncOrThrow(const QString& folder)
{
    if (const int error = syncFolder(folder))
        throw cannotWrite(folder, error);
}

// Removes a file, a link or a whole folder of ours; a link is removed, never followed.
void removeEntry(const QString& path)
{
    if (!entryExists(path))
        return;
    if (isRealFolder(path)) {
        if (!QDir(path).removeRecursively())
            throw cannotDelete(path, EACCES);
        return;
    }
    if (const int error = removeFile(path); error != 0 && error != ENOENT)
        throw cannotDelete(path, error);
}

// Renames a staged entry into the program folder. A data entry never replaces one that is there:
// that one would be the user's, and ours is dropped.
void moveIntoPlace(const QString& staged, const QString& target, bool mayReplace)
{
    const int error =
        mayReplace ? replaceEntry(staged, target) : moveWithoutReplacing(staged, target);
    if (error != 0 && error != EEXIST && error != ENOTEMPTY)
        throw cannotWrite(target, error);
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

QByteArray recordBytes(const QStringList& entries)
{
    QStringList lines{QString::number(entries.size())};
    lines << entries << kRecordEnd;
    return UnicodeTextFile::encode(lines);
}

// The entries a record names, or none when it is not a whole record of ours.
QStringList readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    try {
        lines = UnicodeTextFile::decode(file.readAll(), path);
    } catch (const FileError&) {
        return {};
    }
    int count = 0;
    if (lines.isEmpty() || !parseInt(lines.first(), &count) || count < 0 ||
        lines.size() != static_cast<qsizetype>(count) + 2 || lines.last() != kRecordEnd)
        return {};
    QStringList entries = lines.mid(1, count);
    for (const QString& e : entries)
        if (!isPlainName(e))
            return {};
    return entries;
}

void reached(const WorldObserver& observer, WorldStep step)
{
    if (observer)
        observer(step);
}

// Moves the record's entries that are still staged into place, then removes the staging folder.
void moveAndFinish(const QString& program, const QString& staging, const QStringList& entries,
                   const WorldObserver& observer)
{
    for (const QString& e : entries) {
        const QString staged = staging + u'/' + e;
        // Gone: it was moved before the writer stopped.
        if (!entryExists(staged))
            continue;
        moveIntoPlace(staged, program + u'/' + e, !dataEntries().contains(e));
        reached(observer, WorldStep::EntryMoved);
    }
    // The moves last before the record that would repeat them goes.
    syncOrThrow(program);
    syncOrThrow(staging);
    const QString record = staging + u'/' + kRecordName;
    if (const int error = removeFile(record); error != 0 && error != ENOENT)
        throw cannotDelete(record, error);
    reached(observer, WorldStep::RecordRemoved);
    // Whatever stays in it is ours: an entry that the user's own took the place of.
    removeEntry(staging);
    syncOrThrow(program);
    reached(observer, WorldStep::StagingRemoved);
}

// Completes a write that has its record, or removes one stopped before it: either way the staging
// folder is gone afterwards.
void completeEarlierWrite(const QString& program, const WorldObserver& observer)
{
    const QString staging = program + u'/' + kStagingName;
    if (!entryExists(staging))
        return;
    const QStringList entries =
        isRealFolder(staging) ? readRecord(staging + u'/' + kRecordName) : QStringList();
    if (entries.isEmpty()) {
        removeEntry(staging);
        syncOrThrow(program);
        return;
    }
    moveAndFinish(program, staging, entries, observer);
}

QByteArray readSource(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(path, 0, QStringLiteral("it cannot be opened (%1)").arg(in.errorString()));
    return in.readAll();
}

// Data files and pages in the one format of every data file; .txt files as they are.
QByteArray programBytes(const QString& relative, const QByteArray& source)
{
    if (relative.endsWith(QLatin1String(".txt")))
        return source;
    QString text = QString::fromUtf8(source);
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return UnicodeTextFile::encode(lines);
}

// The world's top-level entries that go into the program folder: the data only into a folder
// without any, the pages wherever they are absent.
QStringList entriesToWrite(const QDir& world, const QString& program)
{
    const bool withData = !holdsData(program);
    QStringList entries;
    for (const QString& e : world.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        const bool isData = dataEntries().contains(e);
        if (isData ? withData : !QFileInfo::exists(program + u'/' + e))
            entries << e;
    }
    return entries;
}

void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw cannotWrite(folder, EACCES);
}

// Writes the files of the entries into the staging folder, each synced, then every folder of it;
// gives the number of files.
int stage(const QDir& world, const QStringList& entries, const QString& staging,
          const WorldObserver& observer)
{
    QStringList files;
    for (const QString& e : entries) {
        const QString source = world.filePath(e);
        if (!QFileInfo(source).isDir()) {
            files << e;
            continue;
        }
        QStringList inside;
        for (QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            inside << world.relativeFilePath(it.next());
        inside.sort();
        files << inside;
    }
    QStringList folders{staging};
    makeFolder(staging);
    for (const QString& relative : files) {
        const QString target = staging + u'/' + relative;
        const QString folder = QFileInfo(target).path();
        if (!folders.contains(folder)) {
            makeFolder(folder);
            folders << folder;
        }
        if (const int error = writeWholeFile(
                target, programBytes(relative, readSource(world.filePath(relative)))))
            throw cannotWrite(target, error);
        reached(observer, WorldStep::FileStaged);
    }
    // A folder's name lasts once its parent is synced: deepest first, the program folder last.
    folders.sort();
    for (qsizetype i = folders.size() - 1; i >= 0; --i)
        syncOrThrow(folders[i]);
    return static_cast<int>(files.size());
}

} // namespace

const QStringList& dataEntries()
{
    static const QStringList entries{"Teams", "stadiums.twk", "Leagues", "Tournies"};
    return entries;
}

bool holdsData(const QString& programFolder)
{
    for (const QString& entry : dataEntries())
        if (entryExists(programFolder + u'/' + entry))
            return true;
    return false;
}

int write(const QString& worldFolder, const QString& programFolder, const WorldObserver& observer)
{
    // Relative paths taken as they are would nest the program folder's path inside it.
    const QDir world(QFileInfo(worldFolder).absoluteFilePath());
    const QString program = QFileInfo(programFolder).absoluteFilePath();
    makeFolder(program);
    completeEarlierWrite(program, observer);

    // Decided once, before anything is written: the data goes in whole or not at all.
    const QStringList entries = entriesToWrite(world, program);
    if (entries.isEmpty())
        return 0;
    const QString staging = program + u'/' + kStagingName;
    int written = 0;
    try {
        written = stage(world, entries, staging, observer);
        syncOrThrow(program);
        reached(observer, WorldStep::StagingSynced);
        const QString record = staging + u'/' + kRecordName;
        if (const int error = writeWholeFile(record, recordBytes(entries)))
            throw cannotWrite(record, error);
    } catch (const FileError&) {
        // Nothing of it is visible yet: the folder stays as it was.
        removeEntry(staging);
        throw;
    }
    reached(observer, WorldStep::RecordWritten);
    moveAndFinish(program, staging, entries, observer);
    return written;
}

} // namespace DefaultWorld

} // namespace tarnwick
