#include "shell/data/atomicwrite.h"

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

void syncFolder(const QByteArray& folder)
{
    // Makes the rename itself last; a folder that cannot be opened only loses that guarantee.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

int writeWholeFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = QFile::encodeName(temporaryTemplate(path));
    const mode_t mode = modeFor(target);
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;

    // A file system without permissions refuses fchmod; the file is written all the same.
    ::fchmod(fd, mode);
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // rename(2) replaces the old file in one step: a reader sees the old file or the new one.
    if (error == 0 && std::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    syncFolder(QFile::encodeName(QFileInfo(path).path()));
    return 0;
}

} // namespace tarnwick
