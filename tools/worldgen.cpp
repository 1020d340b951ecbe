// Writes the default world into the program folder: every file under the world folder (readable
// UTF-8, one value per line) becomes a data file of the same relative path, but only where that
// file is absent, so a user's edited data is never overwritten.

#include "platform/fileerror.h"
#include "shell/data/unicodetextfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WORLD_FOLDER PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir world(QString::fromLocal8Bit(argv[1]));
    const QDir program(QString::fromLocal8Bit(argv[2]));
    int written = 0;
    QDirIterator it(world.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = world.relativeFilePath(source);
        const QString target = program.filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
            return 1;
        }
        QString text = QString::fromUtf8(in.readAll());
        text.remove(u'\r');
        QStringList lines = text.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QDir().mkpath(QFileInfo(target).path());
        try {
            tarnwick::UnicodeTextFile::writeLines(target, lines);
        } catch (const tarnwick::FileError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        ++written;
    }
    std::printf("default world: %d file(s) written to %s\n", written, qPrintable(program.path()));
    return 0;
}
