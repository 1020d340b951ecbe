/*
 * Turns data files into lists of lines and back, and hands their values out one at a time. Reading
 * goes from readLines through decode to a LineReader, whose next calls step through the lines;
 * writing goes from encode to writeWholeFile. Failures to open, decode, write or delete become a
 * FileError, with a line number where one is known. parseNumber and parseInt report failure by
 * returning false, and LineReader turns that into a FileError.
 */
#include "shell/data/unicodetextfile.h"

#include "platform/fileerror.h"
#include "platform/systemerror.h"
#include "shell/data/atomicwrite.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <cstring>

namespace tarnwick {

namespace UnicodeTextFile {

bool exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The competition files are rewritten after every goal and result, so both directions work on
// whole files in bulk rather than character by character.
QByteArray encode(const QStringList& lines)
{
    // One unit for the byte-order mark, then each line plus CR and LF. The lines "GK" and "7" need
    // 1 + 4 + 3 = 8 units, or 16 bytes. The buffer starts uninitialized, so this count must match
    // exactly what is written below.
    qsizetype units = 1;
    for (const QString& line : lines)
        units += line.size() + 2;
    QByteArray out(units * 2, Qt::Uninitialized);
    uchar* p = reinterpret_cast<uchar*>(out.data());
    *p++ = 0xFF;
    *p++ = 0xFE;
    const auto put = [&p](char16_t u) {
        *p++ = static_cast<uchar>(u & 0xFF);
        *p++ = static_cast<uchar>(u >> 8);
    };
    for (const QString& line : lines) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // On a little-endian machine the text in memory already has the file's byte order and can
        // be copied whole. Values are copied unchecked: one holding a line feed would come back
        // from decode as two lines.
        const std::size_t bytes = static_cast<std::size_t>(line.size()) * 2;
        std::memcpy(p, line.constData(), bytes);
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

QStringList decode(const QByteArray& bytes, const QString& path)
{
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xFE)
        throw FileError(path, 0,
                        QStringLiteral("it is not a UTF-16 text file (no byte-order mark)"));
    // An even size also lets unitAt read the second byte of the last unit without passing the end.
    if (bytes.size() % 2 != 0)
        throw FileError(path, 0, QStringLiteral("it ends in the middle of a character"));

    const uchar* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto unitAt = [d](qsizetype i) { return static_cast<char16_t>(d[i] | (d[i + 1] << 8)); };
    // The line from byte begin up to byte end, as text.
    const auto lineText = [&](qsizetype begin, qsizetype end) {
        QString text(static_cast<qsizetype>((end - begin) / 2), Qt::Uninitialized);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        std::memcpy(text.data(), d + begin, static_cast<std::size_t>(end - begin));
#else
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = begin; i < end; i += 2)
            *out++ = unitAt(i);
#endif
        return text;
    };

    QStringList lines;
    // Only a first guess at 16 units a line; the list grows if there are more.
    lines.reserve(n / 32);
    int lineNo = 1;
    // Byte offsets, starting after the two bytes of the mark. For "A" with CR LF the LF is at 6
    // and the CR at 4, so the text is bytes 2 to 4; lineStart then becomes 8, the file's size, and
    // no further line is added.
    qsizetype lineStart = 2;
    for (qsizetype i = 2; i < n; i += 2) {
        const char16_t u = unitAt(i);
        if (u == u'\n') {
            // A line ends at LF; the CR before it belongs to the line end, not the value.
            const bool cr = i > lineStart && unitAt(i - 2) == u'\r';
            lines.append(lineText(lineStart, cr ? i - 2 : i));
            lineStart = i + 2;
            ++lineNo;
        } else if ((u & 0xF800) == 0xD800) {
            // The mask matches D800 to DFFF, both halves of a surrogate pair. A low half met
            // first, or a high half without its partner, is refused; the size is tested before the
            // partner is read.
            if (!QChar::isHighSurrogate(u) || i + 2 >= n || !QChar::isLowSurrogate(unitAt(i + 2)))
                throw FileError(path, lineNo, QStringLiteral("it holds broken UTF-16 text"));
            // Steps over the low half, which would otherwise be refused as a stray on the next
            // turn.
            i += 2;
        }
    }
    // A last line without its CR LF still counts; a file ending in CR LF yields no empty value.
    if (lineStart < n)
        lines.append(lineText(lineStart, n));
    return lines;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, 0,
                        QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();
    return decode(bytes, path);
}

void writeLines(const QString& path, const QStringList& lines)
{
    // writeWholeFile returns 0 on success, so the body runs only with an errno to put into words.
    if (const int error = writeWholeFile(path, encode(lines)))
        throw FileError(path, 0,
                        QStringLiteral("it cannot be written (%1)").arg(systemErrorText(error)));
}

void remove(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw FileError(path, 0,
                        QStringLiteral("it cannot be deleted (%1)").arg(file.errorString()));
}

} // namespace UnicodeTextFile

bool parseNumber(const QString& text, double* value)
{
    // Plain decimal text only: an optional sign, digits and at most one point. No exponent, no
    // "nan" or "inf", so every value that passes is finite and no larger than its digits say.
    const QString t = text.trimmed();
    // The sign is skipped here, so one further on fails in the loop: "-4.5" passes, "4-5" and
    // "1.2.3" do not.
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
    // Catches empty text, a lone sign and a lone point.
    if (!digits)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A number of several hundred digits gets through the loop but is too large for a double.
    if (!ok || !std::isfinite(v))
        return false;
    // Written only on success, so the caller's own default survives a failure; a null pointer asks
    // for the check alone.
    if (value)
        *value = v;
    return true;
}

bool parseInt(const QString& text, int* value)
{
    bool ok = false;
    // Text such as "3.0" and values outside the range of int make toInt fail, and value then stays
    // as it was.
    const int v = text.trimmed().toInt(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

LineReader::LineReader(QStringList lines, QString path)
    : m_lines(std::move(lines)), m_path(std::move(path))
{
}

// Reads the whole file at once, so an unreadable or broken file throws here and not at a later
// next().
LineReader::LineReader(const QString& path) : LineReader(UnicodeTextFile::readLines(path), path) {}

void LineReader::fail(int line, const QString& reason) const
{
    throw FileError(m_path, line, reason);
}

QString LineReader::next(const char* what)
{
    if (atEnd())
        fail(lineNumber(),
             QStringLiteral("the file ends where %1 was expected").arg(QLatin1String(what)));
    return m_lines[m_next++];
}

int LineReader::nextInt(const char* what)
{
    // Remembered first, because next() moves lineNumber() on to the following line.
    const int line = lineNumber();
    const QString text = next(what);
    int v = 0;
    if (!parseInt(text, &v))
        fail(line,
             QStringLiteral("%1 \"%2\" is not a whole number").arg(QLatin1String(what), text));
    return v;
}

double LineReader::nextNumber(const char* what)
{
    const int line = lineNumber();
    const QString text = next(what);
    double v = 0;
    if (!parseNumber(text, &v))
        fail(line, QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(what), text));
    return v;
}

} // namespace tarnwick
