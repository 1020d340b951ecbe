/*
 * Checks names before they become file names, and builds the paths. The problem functions return
 * the end of a sentence, or an empty string when they find nothing, and nameRefusal() wraps such
 * an ending into a full message. nameToPath() applies nameProblem() itself, but not the stricter
 * checks for typed or blank names, which callers have to run on their own.
 */
#include "platform/namepath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
        if (c.isHighSurrogate()) {
            if (i + 1 >= name.size() || !name[i + 1].isLowSurrogate())
                return QStringLiteral("a name cannot hold broken Unicode text");
            // Steps over the low half of a valid pair, which would otherwise be refused as
            // unpaired on the next turn.
            ++i;
        } else if (c.isLowSurrogate()) {
            return QStringLiteral("a name cannot hold broken Unicode text");
        }
    }
    return {};
}

bool holdsControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString typedFileNameProblem(const QString& name)
{
    // Runs first, so a slash or line break gets its more specific message; a tab passes it and is
    // caught by the last check.
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return problem;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); }))
        return QStringLiteral("a name cannot hold any of \\ / : * ? \" < > |");
    if (holdsControlCharacter(name))
        return QStringLiteral("a name cannot hold a tab or another control character");
    return {};
}

QString blankNameProblem(const QString& name)
{
    const auto blank = [](QChar c) { return c.isSpace(); };
    // An empty name passes here and is left to nameProblem(). The guard is needed because all_of()
    // is true for an empty range.
    if (!name.isEmpty() && std::all_of(name.begin(), name.end(), blank))
        return QStringLiteral("a name cannot be blanks only");
    if (!name.isEmpty() && (blank(name.front()) || blank(name.back())))
        return QStringLiteral("a name cannot begin or end with a blank");
    return {};
}

QString nameRefusal(const QString& kind, const QString& name, const QString& problem)
{
    return QStringLiteral("The %1 \"%2\" cannot be used: %3.").arg(kind, name, problem);
}

std::optional<QString> nameToPath(const QString& folder, const QString& name,
                                  const QString& extension)
{
    // The joined text is checked too, so an extension holding a slash is refused.
    if (!nameProblem(name).isEmpty() || !nameProblem(name + extension).isEmpty())
        return std::nullopt;
    // Joined by hand: QDir::filePath would take ":x" for a Qt resource path.
    const QString base = QDir::cleanPath(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString path = base + u'/' + name + extension;
    // The folder part of the result must still be the base: "Teams/" with "Reds" and ".leg" gives
    // "Teams/Reds.leg", whose folder is "Teams".
    if (QDir::cleanPath(QFileInfo(path).path()) != base)
        return std::nullopt;
    return path;
}

} // namespace tarnwick
