#include "platform/durablefiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

QByteArray nativeName(const QString& path)
{
    return QFile::encodeName(path);
}

mode_t modeFor(const QByteArray& target)
{
    // An existing file keeps its permissions; a new one gets what the umask allows.
    struct stat st {};
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += n;
        left -= n;
    }
    return 0;
}

// Writes, syncs and closes `fd`; removes `name` when any of it fails.
int fillAndClose(int fd, const QByteArray& name, const QByteArray& bytes)
{
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.constData());
    return error;
}

} // namespace

bool entryExists(const QString& path)
{
    struct stat st {};
    return ::lstat(nativeName(path).constData(), &st) == 0;
}

bool isRealFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(nativeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

int createSyncedTemporary(const QString& pattern, const QString& permissionsOf,
                          const QByteArray& bytes, QString& temporary)
{
    QByteArray name = nativeName(pattern);
    const mode_t mode = modeFor(nativeName(permissionsOf));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno;
    // A file system without permissions refuses fchmod; the file is written all the same.
    ::fchmod(fd, mode);
    if (const int error = fillAndClose(fd, name, bytes))
        return error;
    temporary = QFile::decodeName(name);
    return 0;
}

int writeSyncedFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = nativeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return errno;
    return fillAndClose(fd, name, bytes);
}

int replaceEntry(const QString& from, const QString& to)
{
    return std::rename(nativeName(from).constData(), nativeName(to).constData()) == 0 ? 0 : errno;
}

int moveWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = nativeName(from);
    const QByteArray target = nativeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system without RENAME_NOREPLACE: the check and the rename are a moment apart.
    if (entryExists(to))
        return EEXIST;
    return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

int syncFolder(const QString& folder)
{
    const int fd = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    // Some file systems cannot sync a folder at all; their renames are as durable as they get.
    if (error == EINVAL)
        error = 0;
    return error;
}

int removeFile(const QString& path)
{
    return ::unlink(nativeName(path).constData()) == 0 ? 0 : errno;
}

} // namespace tarnwick
