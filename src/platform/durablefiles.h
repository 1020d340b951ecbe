#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

// The file-system calls that durable writes are made of. Each returns 0, or the system's error
// number of the call that failed (systemErrorText puts it in words); a link is never followed.

// Whether an entry of any kind is at `path`, a link that points nowhere included.
bool entryExists(const QString& path);
// Whether `path` is a folder itself, not a link to one.
bool isRealFolder(const QString& path);

// Creates a new file from `pattern` (a name ending in "XXXXXX", which becomes a unique part),
// with the permissions of `permissionsOf` or, when that file is absent, what the umask allows;
// writes `bytes` to it and syncs it to the disk. Sets `temporary` to the file's path; on a
// failure nothing is left behind.
int createSyncedTemporary(const QString& pattern, const QString& permissionsOf,
                          const QByteArray& bytes, QString& temporary);

// Creates or empties `path` (never through a link), writes `bytes` to it and syncs it to the disk;
// on a failure the file is removed.
int writeSyncedFile(const QString& path, const QByteArray& bytes);

// Renames `from` over `to` in one step: a reader sees the old entry or the new one.
int replaceEntry(const QString& from, const QString& to);

// Renames `from` to `to` unless an entry is already there: EEXIST or ENOTEMPTY then, and both
// stay as they were.
int moveWithoutReplacing(const QString& from, const QString& to);

// Makes the entries of a folder (a rename, a removal) last. On a failure of the open or the sync
// the entries may be lost in a power cut.
[[nodiscard]] int syncFolder(const QString& folder);

// Removes a file or a link; ENOENT when there is none.
int removeFile(const QString& path);

} // namespace tarnwick
