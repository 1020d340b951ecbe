#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarnwick {

// Every data file: UTF-16LE with the byte-order mark FF FE, one value per line, CR LF after every
// line including the last. Files are read whole and written whole; writes are atomic.
namespace UnicodeTextFile {

bool exists(const QString& path);
// Throws FileError (with the line) for a missing BOM, an odd byte count or broken UTF-16.
QStringList readLines(const QString& path);
// Replaces the file through a temporary file and a rename; throws FileError on failure and then
// leaves any old file untouched.
void writeLines(const QString& path, const QStringList& lines);
// Removes the file; a missing file is no error. Throws FileError when it cannot be removed.
void remove(const QString& path);

QByteArray encode(const QStringList& lines);
QStringList decode(const QByteArray& bytes, const QString& path);

} // namespace UnicodeTextFile

// Reads the values of a file one after another and never past its end: a missing value or a
// number that is not a number is a FileError naming the file and the line.
class LineReader {
public:
    LineReader(QStringList lines, QString path);
    explicit LineReader(const QString& path);

    bool atEnd() const { return m_next >= m_lines.size(); }
    // Number (1-based) of the line that the next call reads.
    int lineNumber() const { return static_cast<int>(m_next) + 1; }
    int remaining() const { return static_cast<int>(m_lines.size() - m_next); }
    QString next(const char* what);
    int nextInt(const char* what);
    double nextNumber(const char* what);
    const QString& path() const { return m_path; }
    [[noreturn]] void fail(int line, const QString& reason) const;

private:
    QStringList m_lines;
    QString m_path;
    qsizetype m_next = 0;
};

// Reads a decimal number the way the data files hold them; nullopt-like false when it is none.
bool parseNumber(const QString& text, double* value);
bool parseInt(const QString& text, int* value);

} // namespace tarnwick
