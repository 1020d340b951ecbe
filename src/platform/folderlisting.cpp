#include "platform/folderlisting.h"

#include <QDir>

#include <algorithm>

namespace tarnwick {

QStringList listFolder(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    const QStringList filters = pattern.isEmpty() ? QStringList() : QStringList{pattern};
    QStringList names = dir.entryList(filters, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    // Ties in case-insensitive order fall back to exact order so the listing is stable.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace tarnwick
