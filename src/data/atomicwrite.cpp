#include "data/atomicwrite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// A file name holds at most 255 bytes; the dot and ".XXXXXX" take 8 of them.
constexpr qsizetype kLongestBase = 240;
// What mkstemp puts in place of the XXXXXX.
constexpr qsizetype kUniquePart = 6;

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

bool isUniqueCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString temporaryTemplate(const QString& path)
{
    const QFileInfo info(path);
    QString base = info.fileName();
    while (QFile::encodeName(base).size() > kLongestBase)
        base.chop(1);
    return info.path() + QStringLiteral("/.") + base + QStringLiteral(".XXXXXX");
}

bool isTemporaryOf(const QString& fileName, const QString& target)
{
    const QString pattern = QFileInfo(temporaryTemplate(target)).fileName();
    const QString prefix = pattern.chopped(kUniquePart);
    if (fileName.size() != pattern.size() || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i)
        if (!isUniqueCharacter(fileName[i]))
            return false;
    return true;
}

int syncFolder(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    // Some file systems cannot sync a folder at all; their renames are as durable as they get.
    if (error == EINVAL)
        error = 0;
    return error;
}

int writeSyncedTemporary(const QString& path, const QByteArray& bytes, QByteArray& temporary)
{
    QByteArray name = QFile::encodeName(temporaryTemplate(path));
    const mode_t mode = modeFor(QFile::encodeName(path));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno;

    // A file system without permissions refuses fchmod; the file is written all the same.
    ::fchmod(fd, mode);
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        return error;
    }
    temporary = name;
    return 0;
}

int writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QByteArray temporary;
    if (const int error = writeSyncedTemporary(path, bytes, temporary))
        return error;
    // rename(2) replaces the old file in one step: a reader sees the old file or the new one.
    if (std::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return error;
    }
    // The new file is in place, but a folder that cannot be synced may lose it in a power cut.
    return syncFolder(QFileInfo(path).path());
}

} // namespace tarnwick
