#pragma once

#include <QString>

namespace tarnwick {

// What the program knows about itself; the folder is set once at start (tests use a temporary one).
struct ProgramInfo {
    static QString title() { return QStringLiteral("Tarnwick"); }
    static int versionMajor() { return 4; }
    static int versionMinor() { return 0; }
    // "Tarnwick v4.0", the caption of the opening window.
    static QString titleWithVersion();
};

} // namespace tarnwick
