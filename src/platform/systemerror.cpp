/*
 * Words an errno value for a message: a full disk and a used-up quota read alike, and 0 never
 * reaches strerror.
 */
#include "platform/systemerror.h"

#include <cerrno>
#include <cstring>

namespace tarnwick {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case 0:
        return QStringLiteral("the system gave no reason");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace tarnwick
