/*
 * Joins title and version numbers, so 1 and 4 end in "v1.4".
 */
#include "platform/programinfo.h"

namespace tarnwick {

QString ProgramInfo::titleWithVersion()
{
    return QStringLiteral("%1 v%2.%3").arg(title()).arg(versionMajor()).arg(versionMinor());
}

} // namespace tarnwick
