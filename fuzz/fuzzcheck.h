#pragma once

#include "data/sharedtypes.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// What every fuzz target checks beyond "does not crash": bad input ends in a FileError that names
// the file and a line inside it, a file that reads writes back to the same records, and a name
// from a file becomes a path directly inside its folder or none.
namespace tarnwick::fuzz {

[[noreturn]] void fail(const QString& what);

// A program folder for the whole run, with its Teams, Leagues and Tournies folders.
const QString& programFolder();
// Our own path inside the program folder (never a name from the data).
QString scratchPath(const QString& relativePath);

// One input through a reader and what follows it. A FileError is the expected end of bad input
// and must name the file and a line of it; anything else thrown is a failure. Both return
// libFuzzer's 0.
// For the readers that parse decoded lines; the path is what the errors name.
int runLines(const std::uint8_t* data, std::size_t size, const QString& relativePath,
             const std::function<void(const QStringList& lines, const QString& path)>& read);
// For the readers that read only from a path: the input is stored there first.
int runFile(const std::uint8_t* data, std::size_t size, const QString& relativePath,
            const std::function<void(const QString& path)>& read);

// nameToPath(folder, name, extension) is nothing or folder/name+extension, directly inside.
void checkNamePath(const QString& folder, const QString& name, const QString& extension = {});
// The same in an empty folder, where a file created at that path must then be its one entry.
void checkNameLands(const QString& name, const QString& extension);

// A competition name as the path of its own file and of each companion file.
void checkCompetitionName(CompetitionMode mode, const QString& name);

// Writes the records through their writer and reads them back through the reader.
template <class File, class Read>
void checkRoundTrip(const File& file, const QString& relativePath, Read read)
{
    const QString path = scratchPath(relativePath);
    file.write(path);
    try {
        if (!(read(path) == file))
            fail(QStringLiteral("%1 reads back other records than were written").arg(path));
    } catch (const FileError& e) {
        fail(QStringLiteral("a written file does not read back: ") + e.message());
    }
}

// Message boxes as a window would show them: recorded, every question answered Yes.
class RecordingDialogs : public Dialogs {
public:
    Answer message(const QString& text, MessageStyle style) override;
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QStringList messages;
};

QByteArray bytesOf(const std::uint8_t* data, std::size_t size);
// The bytes of a file, or nothing when there is none.
std::optional<QByteArray> fileBytes(const QString& path);
void storeBytes(const QString& path, const QByteArray& bytes);

// A data file before an operation that may write it, judged by its reader: a file the reader
// refuses must be left byte for byte as it was and be named, with its line, in a message; a file
// it reads must still read after.
class WatchedFile {
public:
    WatchedFile(QString path, std::function<void(const QString& path)> read);
    void checkAfter(const QStringList& messages) const;
    bool readable() const { return !m_error && m_before; }

private:
    QString m_path;
    std::function<void(const QString&)> m_read;
    std::optional<QByteArray> m_before;
    std::optional<FileError> m_error;
};

} // namespace tarnwick::fuzz
