/*
 * Builds one sentence from a path, a line and a reason, used both for what() and for message().
 */
#include "platform/fileerror.h"

#include <QDir>

namespace tarnwick {

static QString describe(const QString& path, int line, const QString& reason)
{
    const QString where = QDir::toNativeSeparators(path);
    if (line > 0)
        return QStringLiteral("The file '%1' cannot be used (line %2): %3.")
            .arg(where)
            .arg(line)
            .arg(reason);
    return QStringLiteral("The file '%1' cannot be used: %2.").arg(where, reason);
}

// The base class is built before the members, so the text comes from the parameters; what() holds
// it as UTF-8.
FileError::FileError(const QString& path, int line, const QString& reason)
    : std::runtime_error(describe(path, line, reason).toStdString()), m_path(path), m_line(line),
      m_reason(reason)
{
}

QString FileError::message() const
{
    return describe(m_path, m_line, m_reason);
}

} // namespace tarnwick
