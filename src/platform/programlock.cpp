/*
 * Claims the program folder by way of a QLockFile inside it, so that a second copy started on the
 * same folder is turned away. The caller gets either the held lock or a refusal carrying its
 * message.
 */
#include "platform/programlock.h"

#include "platform/fileerror.h"
#include "platform/programinfo.h"

#include <QDir>

namespace tarnwick {

QString programLockPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral(".tarnwick.lock"));
}

std::variant<std::unique_ptr<QLockFile>, LockRefusal>
lockProgramFolder(const QString& programFolder)
{
    auto lock = std::make_unique<QLockFile>(programLockPath(programFolder));
    // Held for the program's life, so age says nothing: only a holder that is gone makes it stale.
    lock->setStaleLockTime(0);
    // With no timeout given, tryLock answers at once instead of waiting for the holder.
    if (lock->tryLock())
        return lock;
    if (lock->error() == QLockFile::LockFailedError)
        return LockRefusal{
            true,
            QStringLiteral("%1 is already running from this folder.").arg(ProgramInfo::title())};
    const QString reason = lock->error() == QLockFile::PermissionError
                               ? QStringLiteral("it cannot be created (permission denied)")
                               : QStringLiteral("it cannot be created");
    // FileError serves only to word the message and is not thrown; its second argument is a line
    // number, and no line applies here.
    return LockRefusal{false, FileError(lock->fileName(), 0, reason).message()};
}

} // namespace tarnwick
