/*
 * Converts between lines and UTF-16LE text with a byte-order mark, and reads numbers out of the
 * lines. TextLines checks the whole text once and keeps it in one string with views into it, while
 * decode copies those views into independent strings. LineReader and LineViewReader hand the lines
 * out in order and share the same helpers, so both report a missing line or a bad whole number in
 * the same words. Writing encodes everything in memory before the file is touched.
 */
#include "data/unicodetextfile.h"

#include "data/atomicwrite.h"
#include "platform/fileerror.h"
#include "platform/systemerror.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <cstring>

namespace tarnwick {

namespace UnicodeTextFile {

// A folder at this path does not count.
bool exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The competition files are rewritten after every goal and result, so both directions work on
// whole files in bulk rather than character by character.
template <typename Lines> QByteArray encodeLines(const Lines& lines)
{
    // One unit for the byte-order mark and two per line for CR LF: "ab" and an empty line take 1 +
    // 4 + 2 = 7 units, 14 bytes. The buffer starts uninitialized and is filled without bounds
    // checks, so this sum must match what the loop below writes.
    qsizetype units = 1;
    for (const auto& line : lines)
        units += line.size() + 2;
    QByteArray out(units * 2, Qt::Uninitialized);
    uchar* p = reinterpret_cast<uchar*>(out.data());
    *p++ = 0xFF;
    *p++ = 0xFE;
    const auto put = [&p](char16_t u) {
        *p++ = static_cast<uchar>(u & 0xFF);
        *p++ = static_cast<uchar>(u >> 8);
    };
    // A line must hold no LF of its own, or reading would split it in two.
    for (const auto& line : lines) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        const std::size_t bytes = static_cast<std::size_t>(line.size()) * 2;
        // An empty line may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (bytes != 0)
            std::memcpy(p, line.data(), bytes);
        p += bytes;
#else
        for (const QChar c : line)
            put(c.unicode());
#endif
        put(u'\r');
        put(u'\n');
    }
    return out;
}

QByteArray encode(const QStringList& lines)
{
    return encodeLines(lines);
}

QByteArray encodeViews(const QList<QStringView>& lines)
{
    return encodeLines(lines);
}

QStringList decode(const QByteArray& bytes, const QString& path)
{
    // The views die with this object, so each line is copied out before it goes.
    const TextLines text(bytes, path);
    QStringList lines;
    lines.reserve(text.lines().size());
    for (const QStringView line : text.lines())
        lines.append(line.toString());
    return lines;
}

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, 0,
                        QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    return file.readAll();
}

} // namespace

QStringList readLines(const QString& path)
{
    return decode(readBytes(path), path);
}

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    if (const int error = writeWholeFile(path, bytes))
        throw FileError(path, 0,
                        QStringLiteral("it cannot be written (%1)").arg(systemErrorText(error)));
}

} // namespace

void writeLines(const QString& path, const QStringList& lines)
{
    writeBytes(path, encode(lines));
}

void writeLineViews(const QString& path, const QList<QStringView>& lines)
{
    writeBytes(path, encodeViews(lines));
}

void remove(const QString& path)
{
    QFile file(path);
    // A file that is already absent counts as removed.
    if (file.exists() && !file.remove())
        throw FileError(path, 0,
                        QStringLiteral("it cannot be deleted (%1)").arg(file.errorString()));
}

} // namespace UnicodeTextFile

TextLines::TextLines(const QByteArray& bytes, const QString& path)
{
    // The size is tested first, so the two bytes can be looked at. A file of the mark alone passes
    // and has no lines.
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFE)
        throw FileError(path, 0,
                        QStringLiteral("it is not a UTF-16 text file (no byte-order mark)"));
    if (bytes.size() % 2 != 0)
        throw FileError(path, 0, QStringLiteral("it ends in the middle of a character"));

    // One string for the whole text; every line is a view into it.
    const qsizetype n = (bytes.size() - 2) / 2;
    m_text = QString(n, Qt::Uninitialized);
    // The views made below point into this buffer, so m_text must not be changed once they exist.
    char16_t* units = reinterpret_cast<char16_t*>(m_text.data());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (n != 0)
        std::memcpy(units, bytes.constData() + 2, static_cast<std::size_t>(n) * 2);
#else
    const uchar* d = reinterpret_cast<const uchar*>(bytes.constData()) + 2;
    for (qsizetype i = 0; i < n; ++i)
        units[i] = static_cast<char16_t>(d[2 * i] | (d[2 * i + 1] << 8));
#endif

    // A guess of 16 units per line; the list still grows when lines are shorter.
    m_lines.reserve(n / 16);
    int lineNo = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = units[i];
        if (u == u'\n') {
            // A line ends at LF; the CR before it belongs to the line end, not the value.
            const bool cr = i > lineStart && units[i - 1] == u'\r';
            // For "ab\r\n" the LF is at i = 3: the view covers 2 units and the next line starts at
            // 4. An LF right at lineStart gives an empty line.
            m_lines.append(QStringView(units + lineStart, (cr ? i - 1 : i) - lineStart));
            lineStart = i + 1;
            ++lineNo;
        } else if ((u & 0xF800) == 0xD800) {
            // The mask matches both halves of a surrogate pair, so a low half met here has no high
            // half before it and is refused. The bound is tested before the next unit is read.
            if (!QChar::isHighSurrogate(u) || i + 1 >= n || !QChar::isLowSurrogate(units[i + 1]))
                throw FileError(path, lineNo, QStringLiteral("it holds broken UTF-16 text"));
            // Steps over the low half, which the next round would otherwise refuse as a stray one.
            ++i;
        }
    }
    // A last line without its CR LF still counts; a file ending in CR LF yields no empty value.
    if (lineStart < n)
        m_lines.append(QStringView(units + lineStart, n - lineStart));
}

TextLines TextLines::read(const QString& path)
{
    return TextLines(UnicodeTextFile::readBytes(path), path);
}

bool parseNumber(const QString& text, double* value)
{
    // Plain decimal text only: an optional sign, digits and at most one point. No exponent, no
    // "nan" or "inf", so every value that passes is finite and no larger than its digits say.
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    // Turns away what the scan lets through without a digit: empty text, a lone sign or a lone
    // point.
    if (!digits)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A row of several hundred digits passes the scan but is too large for a double.
    if (!ok || !std::isfinite(v))
        return false;
    // Written only on success, so a caller's default survives a failure; a null pointer just asks
    // whether the text is a number.
    if (value)
        *value = v;
    return true;
}

namespace {

bool parseIntView(QStringView text, int* value)
{
    bool ok = false;
    // Surrounding spaces are allowed; empty text, "2.5" and a value beyond int such as
    // "3000000000" are refused.
    const int v = text.trimmed().toInt(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

[[noreturn]] void endOfFile(const QString& path, int line, const char* what)
{
    throw FileError(path, line,
                    QStringLiteral("the file ends where %1 was expected").arg(QLatin1String(what)));
}

// The line at `next` (0-based), moving on; a FileError past the end.
template <typename Lines>
const auto& takeLine(const Lines& lines, qsizetype& next, const QString& path, const char* what)
{
    if (next >= lines.size())
        endOfFile(path, static_cast<int>(next) + 1, what);
    return lines[next++];
}

int wholeNumber(QStringView text, int line, const char* what, const QString& path)
{
    int v = 0;
    if (!parseIntView(text, &v))
        throw FileError(path, line,
                        QStringLiteral("%1 \"%2\" is not a whole number")
                            .arg(QLatin1String(what), text.toString()));
    return v;
}

} // namespace

bool parseInt(const QString& text, int* value)
{
    return parseIntView(text, value);
}

LineReader::LineReader(QStringList lines, QString path)
    : m_lines(std::move(lines)), m_path(std::move(path))
{
}

LineReader::LineReader(const QString& path) : LineReader(UnicodeTextFile::readLines(path), path) {}

void LineReader::fail(int line, const QString& reason) const
{
    throw FileError(m_path, line, reason);
}

QString LineReader::next(const char* what)
{
    return takeLine(m_lines, m_next, m_path, what);
}

int LineReader::nextInt(const char* what)
{
    // Taken first, because next() moves the reader on and the order in which a call's arguments
    // are evaluated is not fixed.
    const int line = lineNumber();
    return wholeNumber(next(what), line, what, m_path);
}

double LineReader::nextNumber(const char* what)
{
    // Kept for the error, which must name the line just read and not the one after it.
    const int line = lineNumber();
    const QString text = next(what);
    double v = 0;
    if (!parseNumber(text, &v))
        fail(line, QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), text));
    return v;
}

// The views own no characters: the text behind them, such as a TextLines, must outlive the reader.
LineViewReader::LineViewReader(const QList<QStringView>& lines, QString path)
    : m_lines(lines), m_path(std::move(path))
{
}

void LineViewReader::fail(int line, const QString& reason) const
{
    throw FileError(m_path, line, reason);
}

// The view handed out stays valid only as long as that text does.
QStringView LineViewReader::next(const char* what)
{
    return takeLine(m_lines, m_next, m_path, what);
}

int LineViewReader::nextInt(const char* what)
{
    const int line = lineNumber();
    return wholeNumber(next(what), line, what, m_path);
}

} // namespace tarnwick
