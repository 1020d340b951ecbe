#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <variant>

namespace tarnwick {

// The hidden file in the program folder that the one running copy holds.
QString programLockPath(const QString& programFolder);

// Why the program folder could not be taken, as the message to show.
struct LockRefusal {
    bool heldByAnother = false; // else the lock file cannot be made
    QString message;
};

// Takes the program folder for this copy for as long as the returned lock lives, or says why it
// cannot: another copy holds it, or the file cannot be made. A lock left by a copy that was killed
// outright names a process that is gone, and is taken over.
std::variant<std::unique_ptr<QLockFile>, LockRefusal>
lockProgramFolder(const QString& programFolder);

} // namespace tarnwick
