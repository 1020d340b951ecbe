#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

// The mkstemp template of the temporary that a whole-file write of `path` fills before renaming
// it over `path`: ".<name>.XXXXXX" in the same folder. A hidden name, so that a write cut short
// at any moment (a crash, a kill, a power cut) never adds an entry to a listing.
QString temporaryTemplate(const QString& path);

// Writes `bytes` to `path` as a whole: to the temporary, flushed to the disk, then renamed over
// the old file, which stays as it was if anything fails. Returns 0, or the errno of the failure
// (the temporary is then removed).
int writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace tarnwick
