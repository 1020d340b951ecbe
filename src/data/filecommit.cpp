#include "data/filecommit.h"

#include "data/atomicwrite.h"
#include "data/unicodetextfile.h"
#include "platform/durablefiles.h"
#include "platform/fileerror.h"
#include "platform/systemerror.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace tarnwick {

namespace {

// The last line of a record: what is before it was written whole.
const QString kRecordEnd = QStringLiteral("end");

struct Renaming {
    QString temporary; // file names inside the record's folder
    QString file;
};

FileError cannotWrite(const QString& path, int error)
{
    return FileError(path, 0,
                     QStringLiteral("it cannot be written (%1)").arg(systemErrorText(error)));
}

QString inFolder(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

// The temporaries of a commit until the record takes them over.
class Temporaries {
public:
    Temporaries() = default;
    Temporaries(const Temporaries&) = delete;
    Temporaries& operator=(const Temporaries&) = delete;
    ~Temporaries()
    {
        for (const QString& name : m_names)
            removeFile(name);
    }
    void add(const QString& name) { m_names.append(name); }
    void handOver() { m_names.clear(); }

private:
    QList<QString> m_names;
};

// A plain file name of the folder, as a record may name one: no folder part, not hidden.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.startsWith(u'.') &&
           !name.contains(QChar(0));
}

QByteArray recordBytes(const QList<Renaming>& renamings)
{
    QStringList lines{QString::number(renamings.size())};
    for (const Renaming& r : renamings)
        lines << r.temporary << r.file;
    lines << kRecordEnd;
    return UnicodeTextFile::encode(lines);
}

// The renamings of a record, or nothing when it was not written whole or names anything but
// temporaries of files of its own folder.
std::optional<QList<Renaming>> readRecord(const QString& recordPath)
{
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(recordPath, 0,
                        QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    QStringList lines;
    try {
        lines = UnicodeTextFile::decode(file.readAll(), recordPath);
    } catch (const FileError&) {
        return std::nullopt;
    }
    int count = 0;
    if (lines.isEmpty() || !parseInt(lines.first(), &count) || count < 0 ||
        lines.size() != 2 * static_cast<qsizetype>(count) + 2 || lines.last() != kRecordEnd)
        return std::nullopt;
    const QString folder = QFileInfo(recordPath).path();
    QList<Renaming> renamings;
    for (int i = 0; i < count; ++i) {
        const Renaming r{lines[1 + 2 * i], lines[2 + 2 * i]};
        if (!isPlainFileName(r.file) || r.temporary.contains(u'/') ||
            !isTemporaryOf(r.temporary, inFolder(folder, r.file)))
            return std::nullopt;
        renamings.append(r);
    }
    return renamings;
}

} // namespace

void completeCommit(const QString& recordPath)
{
    if (!entryExists(recordPath))
        return;
    const QString folder = QFileInfo(recordPath).path();
    if (const std::optional<QList<Renaming>> renamings = readRecord(recordPath)) {
        for (const Renaming& r : *renamings) {
            const QString temporary = inFolder(folder, r.temporary);
            // Gone: it was renamed before the commit stopped.
            if (!entryExists(temporary))
                continue;
            const QString file = inFolder(folder, r.file);
            if (const int error = replaceEntry(temporary, file))
                throw cannotWrite(file, error);
        }
        if (const int error = syncFolder(folder))
            throw cannotWrite(folder, error);
    }
    if (const int error = removeFile(recordPath); error != 0 && error != ENOENT) {
        throw FileError(recordPath, 0,
                        QStringLiteral("it cannot be deleted (%1)").arg(systemErrorText(error)));
    }
}

void commitFiles(const QString& recordPath, const QList<FileReplacement>& files,
                 const CommitObserver& observer)
{
    const auto reached = [&observer](CommitStep step) {
        if (observer)
            observer(step);
    };
    const QString folder = QFileInfo(recordPath).path();
    completeCommit(recordPath);
    // A folder in a file's place would only refuse its rename, after the others were done.
    for (const FileReplacement& f : files)
        if (QFileInfo(f.path).isDir())
            throw cannotWrite(f.path, EISDIR);

    Temporaries temporaries;
    QList<Renaming> renamings;
    for (const FileReplacement& f : files) {
        // The record names files of its own folder only.
        Q_ASSERT(QFileInfo(f.path).absolutePath() == QFileInfo(recordPath).absolutePath());
        QString temporary;
        if (const int error = writeSyncedTemporary(f.path, f.bytes, temporary))
            throw cannotWrite(f.path, error);
        temporaries.add(temporary);
        renamings.append({QFileInfo(temporary).fileName(), QFileInfo(f.path).fileName()});
        reached(CommitStep::TemporaryWritten);
    }
    // The temporaries' names are on the disk before a record can point at them.
    if (const int error = syncFolder(folder))
        throw cannotWrite(folder, error);
    reached(CommitStep::TemporariesSynced);

    if (const int error = writeSyncedFile(recordPath, recordBytes(renamings)))
        throw cannotWrite(recordPath, error);
    if (const int error = syncFolder(folder)) {
        // Not stored: without its record the temporaries go as well.
        removeFile(recordPath);
        throw cannotWrite(folder, error);
    }
    temporaries.handOver();
    reached(CommitStep::RecordWritten);

    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i].path;
        if (const int error = replaceEntry(inFolder(folder, renamings[i].temporary), file))
            throw cannotWrite(file, error);
        reached(CommitStep::FileReplaced);
    }
    // The renames last before the record that would repeat them goes; one that may not last keeps
    // the record for the next open to complete.
    if (const int error = syncFolder(folder))
        throw cannotWrite(folder, error);
    // A record that stays, or comes back after a power cut, names no temporary any more: the
    // next commit or open only removes it.
    removeFile(recordPath);
    reached(CommitStep::RecordRemoved);
}

} // namespace tarnwick
