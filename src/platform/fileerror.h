#pragma once

#include <QString>

#include <stdexcept>

namespace tarnwick {

// One error type for every unreadable or unwritable data file; the window that asked turns it
// into a message naming the file.
class FileError : public std::runtime_error {
public:
    // line is 1-based; 0 means the file as a whole.
    FileError(const QString& path, int line, const QString& reason);

    const QString& path() const { return m_path; }
    int line() const { return m_line; }
    const QString& reason() const { return m_reason; }
    // Text for a message box, e.g. "The file '/x/Teams/Lions' cannot be read (line 7): ...".
    QString message() const;

private:
    QString m_path;
    int m_line;
    QString m_reason;
};

} // namespace tarnwick
