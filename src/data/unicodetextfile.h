#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// The same whole-file atomic rewrite from lines viewed in place.
void writeLineViews(const QString& path, const QList<QStringView>& lines);

QByteArray encode(const QStringList& lines);
QByteArray encodeViews(const QList<QStringView>& lines);
QStringList decode(const QByteArray& bytes, const QString& path);

} // namespace UnicodeTextFile

// A file's text decoded in one piece with its lines as views into it, checked as readLines
// checks them: for code that scans a file or copies most of its lines through, without a string
// for every line.
class TextLines {
public:
    TextLines(const QByteArray& bytes, const QString& path);
    // Throws FileError as readLines does.
    static TextLines read(const QString& path);

    const QList<QStringView>& lines() const { return m_lines; }

private:
    QString m_text;
    QList<QStringView> m_lines;
};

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

// LineReader over lines viewed in place (TextLines), with the same checks and messages.
class LineViewReader {
public:
    LineViewReader(const QList<QStringView>& lines, QString path);

    bool atEnd() const { return m_next >= m_lines.size(); }
    int lineNumber() const { return static_cast<int>(m_next) + 1; }
    int remaining() const { return static_cast<int>(m_lines.size() - m_next); }
    QStringView next(const char* what);
    int nextInt(const char* what);
    const QString& path() const { return m_path; }
    [[noreturn]] void fail(int line, const QString& reason) const;

private:
    const QList<QStringView>& m_lines;
    QString m_path;
    qsizetype m_next = 0;
};

// Reads a decimal number the way the data files hold them; nullopt-like false when it is none.
bool parseNumber(const QString& text, double* value);
bool parseInt(const QString& text, int* value);

} // namespace tarnwick
