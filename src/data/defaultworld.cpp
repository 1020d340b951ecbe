#include "data/defaultworld.h"

#include "data/atomicwrite.h"
#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/systemerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tarnwick {

namespace DefaultWorld {

namespace {

QByteArray readSource(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(path, 0, QStringLiteral("it cannot be opened (%1)").arg(in.errorString()));
    return in.readAll();
}

void copyAsItIs(const QByteArray& bytes, const QString& target)
{
    if (const int error = writeWholeFile(target, bytes))
        throw FileError(target, 0,
                        QStringLiteral("it cannot be written (%1)").arg(systemErrorText(error)));
}

void writeAsUnicodeText(const QByteArray& bytes, const QString& target)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    UnicodeTextFile::writeLines(target, lines);
}

} // namespace

const QStringList& dataEntries()
{
    static const QStringList entries{"Teams", "stadiums.twk", "Leagues", "Tournies"};
    return entries;
}

bool holdsData(const QString& programFolder)
{
    const QDir program(programFolder);
    for (const QString& entry : dataEntries())
        if (QFileInfo::exists(program.filePath(entry)))
            return true;
    return false;
}

int write(const QString& worldFolder, const QString& programFolder)
{
    const QDir world(worldFolder);
    const QDir program(programFolder);
    // Decided once, before anything is written: the data goes in whole or not at all.
    const bool withData = !holdsData(programFolder);
    int written = 0;
    QDirIterator it(world.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = world.relativeFilePath(source);
        const bool isData = dataEntries().contains(relative.section(u'/', 0, 0));
        const QString target = program.filePath(relative);
        if ((isData && !withData) || QFileInfo::exists(target))
            continue;
        const QByteArray bytes = readSource(source);
        QDir().mkpath(QFileInfo(target).path());
        if (relative.endsWith(QLatin1String(".txt")))
            copyAsItIs(bytes, target);
        else
            writeAsUnicodeText(bytes, target);
        ++written;
    }
    return written;
}

} // namespace DefaultWorld

} // namespace tarnwick
