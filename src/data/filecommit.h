#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace tarnwick {

// A file of a set stored together, with its new content.
struct FileReplacement {
    QString path;
    QByteArray bytes;
};

// The moments of a commit, in the order they happen.
enum class CommitStep {
    TemporaryWritten,  // one file's new content is synced in its temporary (once per file)
    TemporariesSynced, // the folder is synced: every temporary's name is on the disk
    RecordWritten,     // the record is synced: from here on the set is stored
    FileReplaced,      // one temporary has been renamed over its file (once per file)
    RecordRemoved,     // the commit is over
};

// Called after each step of a commit; tests stop a commit there, or make it fail.
using CommitObserver = std::function<void(CommitStep)>;

// Stores files of the record's folder so that they become visible together or not at all, at
// whatever moment the program or the machine stops: each new content goes to a synced hidden
// temporary beside its file, then the record (a hidden file naming every temporary and its file)
// is written and synced, then the temporaries are renamed over their files and the record is
// removed. A record left from before is completed first.
//
// Throws FileError naming the file at fault (or the folder, when it cannot be synced) and the
// reason. Before the record is synced a failure leaves every file as it was and nothing beside
// them; after it, the record stays and completeCommit stores the rest.
void commitFiles(const QString& recordPath, const QList<FileReplacement>& files,
                 const CommitObserver& observer = {});

// Finishes the commit a record names: renames each of its temporaries that is still there over
// its file, then removes the record. A record that was not fully written belongs to a commit that
// never reached its renames: it is removed and the files stay as they are. Without a record
// there is nothing to do. Throws FileError when a rename, the sync of the folder or the removal
// fails; the record then stays for the next try.
void completeCommit(const QString& recordPath);

} // namespace tarnwick
