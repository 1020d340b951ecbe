#include "competitions/data/resultcommit.h"

#include "competitions/data/competitionfiles.h"
#include "data/atomicwrite.h"
#include "data/filecommit.h"

#include <QDir>
#include <QFile>

namespace tarnwick {

namespace {

// ".<name>.XXXXXX" left by a write of a file with one of the competition extensions.
bool isCompetitionTemporary(const QString& folder, const QString& entry)
{
    static const QStringList extensions{
        CompetitionExtension::League, CompetitionExtension::KnockOut,
        CompetitionExtension::Standings, CompetitionExtension::Scorers,
        CompetitionExtension::Results};
    // The dot before the name and ".XXXXXX" after it.
    if (entry.size() < 9 || !entry.startsWith(u'.'))
        return false;
    const QString file = entry.mid(1).chopped(7);
    for (const QString& extension : extensions)
        if (file.endsWith(extension, Qt::CaseInsensitive))
            return isTemporaryOf(entry, folder + u'/' + file);
    return false;
}

} // namespace

QString resultRecordPath(const QString& competitionFolder)
{
    return QDir(competitionFolder).filePath(QStringLiteral(".result-commit"));
}

void completeInterruptedResults(const QString& programFolder, CompetitionMode mode)
{
    if (mode == CompetitionMode::Friendly)
        return;
    const QString folder = competitionFolder(programFolder, mode);
    completeCommit(resultRecordPath(folder));
    // Only now: until the record is completed its temporaries are the new files.
    const QStringList hidden =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : hidden)
        if (isCompetitionTemporary(folder, entry))
            // One that cannot be removed stands in nobody's way: it is hidden and named by no
            // record.
            QFile::remove(QDir(folder).filePath(entry));
}

} // namespace tarnwick
