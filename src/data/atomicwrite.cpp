#include "data/atomicwrite.h"

#include "platform/durablefiles.h"

#include <QFile>
#include <QFileInfo>

namespace tarnwick {

namespace {

// A file name holds at most 255 bytes; the dot and ".XXXXXX" take 8 of them.
constexpr qsizetype kLongestBase = 240;
// What mkstemp puts in place of the XXXXXX.
constexpr qsizetype kUniquePart = 6;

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

int writeSyncedTemporary(const QString& path, const QByteArray& bytes, QString& temporary)
{
    return createSyncedTemporary(temporaryTemplate(path), path, bytes, temporary);
}

int writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QString temporary;
    if (const int error = writeSyncedTemporary(path, bytes, temporary))
        return error;
    // A rename replaces the old file in one step: a reader sees the old file or the new one.
    if (const int error = replaceEntry(temporary, path)) {
        removeFile(temporary);
        return error;
    }
    // The new file is in place, but a folder that cannot be synced may lose it in a power cut.
    return syncFolder(QFileInfo(path).path());
}

} // namespace tarnwick
