#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

// The ordinary, non-hidden files of a folder, optionally matching a pattern such as "*.leg",
// sorted alphabetically without regard to letter case. A missing folder lists nothing.
QStringList listFolder(const QString& folder, const QString& pattern = QString());

} // namespace tarnwick
