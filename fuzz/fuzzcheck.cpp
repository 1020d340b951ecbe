/*
 * Puts one fuzz input through a reader and turns a broken expectation into an abort. runLines and
 * runFile both end in runInput, which accepts a FileError if it names the input's path and a line
 * the input can have. The reader callbacks of the fuzz targets call the name and round-trip
 * checks, which work on real files under one temporary folder shared by the whole run. WatchedFile
 * works on its own: construct it before an operation that may write, then pass checkAfter the
 * messages that the operation showed.
 */
#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "data/unicodetextfile.h"
#include "platform/folderlisting.h"
#include "platform/namepath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace tarnwick::fuzz {

void fail(const QString& what)
{
    // An exception could be caught on its way out, by runInput among others. An abort cannot, and
    // libFuzzer reports it as a crash.
    std::fprintf(stderr, "fuzz check failed: %s\n", qUtf8Printable(what));
    std::abort();
}

const QString& programFolder()
{
    // Both statics are set up at the first call, dir first because the path is taken from it. The
    // folder is deleted at a normal exit, but an abort skips destructors and leaves it on disk.
    static QTemporaryDir dir;
    static const QString path = [] {
        if (!dir.isValid())
            fail(QStringLiteral("no temporary folder"));
        // Names is kept apart for checkNameLands, which needs a folder that holds no other file.
        for (const char* sub : {"Teams", "Leagues", "Tournies", "Names"})
            QDir(dir.path()).mkpath(QLatin1String(sub));
        return dir.path();
    }();
    return path;
}

QString scratchPath(const QString& relativePath)
{
    return QDir(programFolder()).filePath(relativePath);
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

namespace {

int runInput(const QByteArray& bytes, const QString& path, const std::function<void()>& body)
{
    try {
        body();
    } catch (const FileError& e) {
        // The line must be one the file has, or the line just after its last (a missing value).
        qsizetype lines = bytes.size() / 2;
        try {
            lines = UnicodeTextFile::decode(bytes, path).size();
        } catch (const FileError&) {
        }
        if (e.path() != path)
            fail(QStringLiteral("the error names %1, not the file read: %2").arg(e.path(), path));
        // Zero passes too, for a fault of the file as a whole, such as StandingsFile::parse
        // finding too few lines for its teams. With 3 lines, 4 passes and 5 fails.
        if (e.line() < 0 || e.line() > lines + 1)
            fail(QStringLiteral("the error names line %1 of a file of %2 lines: %3")
                     .arg(e.line())
                     .arg(lines)
                     .arg(e.message()));
        if (e.message().isEmpty())
            fail(QStringLiteral("an error without a message"));
    } catch (const std::exception& e) {
        fail(QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()));
    }
    return 0;
}

} // namespace

int runLines(const std::uint8_t* data, std::size_t size, const QString& relativePath,
             const std::function<void(const QStringList& lines, const QString& path)>& read)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString path = scratchPath(relativePath);
    // Decoding happens inside the body, so a FileError from it is judged like one from the parser.
    // No input file is written here.
    return runInput(bytes, path, [&] { read(UnicodeTextFile::decode(bytes, path), path); });
}

int runFile(const std::uint8_t* data, std::size_t size, const QString& relativePath,
            const std::function<void(const QString& path)>& read)
{
    const QByteArray bytes = bytesOf(data, size);
    const QString path = scratchPath(relativePath);
    // Must come before the body, since the reader is given nothing but the path. The bytes still
    // go to runInput for its line count.
    storeBytes(path, bytes);
    return runInput(bytes, path, [&] { read(path); });
}

void storeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncating drops the tail of a longer input stored earlier at the same path.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot store the input at ") + path);
}

std::optional<QByteArray> fileBytes(const QString& path)
{
    QFile file(path);
    // An empty file gives an empty array, while a folder, a missing file or one that cannot be
    // opened gives nothing.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Answer RecordingDialogs::message(const QString& text, MessageStyle style)
{
    messages << text;
    return style == MessageStyle::YesNo ? Answer::Yes : Answer::Ok;
}

// m_before is read through m_path because path has been moved from by then. This relies on m_path
// being declared before m_before in the class.
WatchedFile::WatchedFile(QString path, std::function<void(const QString&)> read)
    : m_path(std::move(path)), m_read(std::move(read)), m_before(fileBytes(m_path))
{
    if (!m_before)
        return;
    try {
        m_read(m_path);
    } catch (const FileError& e) {
        m_error = e;
    }
}

void WatchedFile::checkAfter(const QStringList& messages) const
{
    if (!m_before)
        return;
    // The operation may have rewritten a readable file, so its bytes are not compared; it fails
    // only if the reader now refuses it.
    if (!m_error) {
        try {
            m_read(m_path);
        } catch (const FileError& e) {
            fail(QStringLiteral("a file that read before no longer reads: ") + e.message());
        }
        return;
    }
    // Comparing the optionals also catches a deleted file, as nothing differs from the stored
    // bytes.
    if (fileBytes(m_path) != m_before)
        fail(QStringLiteral("a file its reader refuses was written over: ") + m_error->message());
    // The one who wrote it may have found another fault than the reader, but on a line of it.
    const QString where = QDir::toNativeSeparators(m_path);
    // A line is asked of the message only if the reader's error had one, and then any line number
    // will do.
    const QString line = m_error->line() > 0 ? QStringLiteral("(line ") : QString();
    for (const QString& m : messages)
        if (m.contains(QStringLiteral("'") + where + QStringLiteral("'")) && m.contains(line))
            return;
    fail(QStringLiteral("no message names the refused file and line: %1\nmessages: %2")
             .arg(m_error->message(), messages.join(u'|')));
}

void checkNamePath(const QString& folder, const QString& name, const QString& extension)
{
    const std::optional<QString> path = nameToPath(folder, name, extension);
    // Turning a name down is a valid result; the rules below hold for names that got a path.
    if (!path)
        return;
    const QString fileName = name + extension;
    if (!nameProblem(name).isEmpty())
        fail(QStringLiteral("a refused name still became the path ") + *path);
    if (*path != QDir::cleanPath(folder) + u'/' + fileName)
        fail(QStringLiteral("the name %1 became the path %2").arg(fileName, *path));
    const QFileInfo info(*path);
    // The comparison above is of text and would let through "a/b", whose last part is "b" and not
    // the whole name. The names "." and ".." would equal their own last part, so they are tested
    // by themselves.
    if (info.fileName() != fileName || fileName == QLatin1String(".") ||
        fileName == QLatin1String("..") || fileName.contains(u'/') ||
        QDir::cleanPath(info.absolutePath()) !=
            QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        fail(QStringLiteral("the path %1 is not directly inside %2").arg(*path, folder));
}

void checkNameLands(const QString& name, const QString& extension)
{
    const QString folder = scratchPath(QStringLiteral("Names"));
    checkNamePath(folder, name, extension);
    const std::optional<QString> path = nameToPath(folder, name, extension);
    if (!path)
        return;
    QFile file(*path);
    // A name the file system cannot hold (too long, say) is refused by it, not by us.
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Closed before the removal below, since Windows does not delete a file that is still open.
    file.close();
    const QStringList listed = listFolder(folder);
    if (listed != QStringList{name + extension})
        fail(QStringLiteral("a file made for %1 lists as: %2")
                 .arg(name + extension, listed.join(u'|')));
    // The next name needs the folder empty again, or its listing would show two entries.
    if (!file.remove())
        fail(QStringLiteral("cannot remove ") + *path);
}

void checkCompetitionName(CompetitionMode mode, const QString& name)
{
    // Any mode but League is treated as a knock-out, so callers must pass one of those two.
    const bool league = mode == CompetitionMode::League;
    const QString folder = competitionFolder(programFolder(), mode);
    const QStringList extensions =
        league ? QStringList{CompetitionExtension::League, CompetitionExtension::Standings,
                             CompetitionExtension::Scorers, CompetitionExtension::Results}
               : QStringList{CompetitionExtension::KnockOut, CompetitionExtension::Scorers,
                             CompetitionExtension::Results};
    for (const QString& extension : extensions) {
        checkNamePath(folder, name, extension);
        // Both sides may be nothing, which counts as agreement: a refused name must be refused by
        // both.
        if (competitionFilePath(programFolder(), mode, name, extension) !=
            nameToPath(folder, name, extension))
            fail(
                QStringLiteral("the competition file path of %1 is not its name's path").arg(name));
    }
    // The first extension is that of the competition's own file, and it alone is tried on disk.
    checkNameLands(name, extensions.first());
}

} // namespace tarnwick::fuzz
