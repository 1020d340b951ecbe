#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

// The mkstemp template of the temporary that a whole-file write of `path` fills before renaming
// it over `path`: ".<name>.XXXXXX" in the same folder. A hidden name, so that a write cut short
// at any moment (a crash, a kill, a power cut) never adds an entry to a listing.
QString temporaryTemplate(const QString& path);
// Whether `fileName` (a name without folder) has the shape of a temporary made for the file named
// `target` in the same folder.
bool isTemporaryOf(const QString& fileName, const QString& target);

// Writes `bytes` to a new temporary for `path` (temporaryTemplate), synced to the disk, with the
// permissions of the file it is to replace. Returns 0 and sets `temporary`, or the errno of the
// failure (nothing is then left behind).
int writeSyncedTemporary(const QString& path, const QByteArray& bytes, QString& temporary);

// Writes `bytes` to `path` as a whole: to the temporary, flushed to the disk, then renamed over
// the old file, which stays as it was if anything before the rename fails. Returns 0, or the errno
// of the failure (the temporary is then removed); a failed sync of the folder after the rename
// leaves the new file in place but is reported all the same.
int writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tarnwick
