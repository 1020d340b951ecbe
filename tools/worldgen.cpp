// Writes the default world into the program folder (see DefaultWorld for which files and when).

#include "data/defaultworld.h"
#include "platform/fileerror.h"
#include "platform/programlock.h"

#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WORLD_FOLDER PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const QString world = QString::fromLocal8Bit(argv[1]);
    const QString program = QString::fromLocal8Bit(argv[2]);
    // A copy of the program running from the folder is its one writer; the next build writes the
    // world if it is still wanted then.
    QDir().mkpath(program);
    const auto lock = tarnwick::lockProgramFolder(program);
    if (const auto* refusal = std::get_if<tarnwick::LockRefusal>(&lock)) {
        if (!refusal->heldByAnother) {
            std::fprintf(stderr, "%s\n", qPrintable(refusal->message));
            return 1;
        }
        std::printf("default world: not written to %s: %s\n",
                    qPrintable(QDir::toNativeSeparators(program)), qPrintable(refusal->message));
        return 0;
    }
    try {
        const int written = tarnwick::DefaultWorld::write(world, program);
        std::printf("default world: %d file(s) written to %s\n", written,
                    qPrintable(QDir::toNativeSeparators(program)));
    } catch (const tarnwick::FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
