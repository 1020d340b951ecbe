/*
 * Decides whether a name may serve as a file name and joins it to a folder. nameToPath relies on
 * nameProblem for the characters, then checks the finished path's parent folder.
 */
#include "shell/data/namepath.h"

#include <QDir>
#include <QFileInfo>

namespace tarnwick {

QString nameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("the name is empty");
    if (name.startsWith(u'.'))
        return QStringLiteral("a name cannot begin with a dot");
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'/' || c == u'\\')
            return QStringLiteral("a name cannot hold a slash or a backslash");
        if (c == u'\r' || c == u'\n' || c.unicode() == 0)
            return QStringLiteral("a name cannot hold a line break or a NUL character");
        // A high surrogate must be followed by a low one; the pair is then skipped together, so
        // the low half is not taken for a stray.
        if (c.isHighSurrogate()) {
            if (i + 1 >= name.size() || !name[i + 1].isLowSurrogate())
                return QStringLiteral("a name cannot hold broken Unicode text");
            ++i;
        } else if (c.isLowSurrogate()) {
            return QStringLiteral("a name cannot hold broken Unicode text");
        }
    }
    return {};
}

std::optional<QString> nameToPath(const QString& folder, const QString& name,
                                  const QString& extension)
{
    // The name is tested alone too, since an extension could hide that it is empty.
    if (!nameProblem(name).isEmpty() || !nameProblem(name + extension).isEmpty())
        return std::nullopt;
    // Joined by hand: QDir::filePath would take ":x" for a Qt resource path.
    const QString base = QDir::cleanPath(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString path = base + u'/' + name + extension;
    // The parent of the result must be the cleaned folder itself, so nothing lands above or below
    // it.
    if (QDir::cleanPath(QFileInfo(path).path()) != base)
        return std::nullopt;
    return path;
}

} // namespace tarnwick
