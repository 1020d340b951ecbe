/*
 * Turns a competition's stored results into page text: mode and name give the file path, the file
 * is read into lines, and each line is escaped and ended with a break below a bold heading.
 */
#include "competitions/logic/resultspage.h"

#include "competitions/data/competitionfiles.h"
#include "data/htmlescape.h"
#include "data/unicodetextfile.h"

namespace tarnwick {

QString resultsHeading(const QString& competitionName)
{
    return competitionName + QStringLiteral(" Results");
}

QStringList readResultLines(const QString& programFolder, const CompetitionState& competition)
{
    const auto path = competitionFilePath(programFolder, competition.mode, competition.name,
                                          CompetitionExtension::Results);
    // No path or no file gives an empty list, so a body built from it holds the heading line
    // alone.
    if (!path || !UnicodeTextFile::exists(*path))
        return {};
    // Read as blocks so that a broken file is reported, then shown line by line as stored.
    return ResultsFile::read(*path).lines();
}

QStringList resultsPageBody(const QString& heading, const QStringList& lines)
{
    QStringList body;
    body.reserve(lines.size() + 1);
    body << QStringLiteral("<b><u>") + htmlEscape(heading) + QStringLiteral(":</u></b><br><br>");
    for (const QString& line : lines)
        body << htmlEscape(line) + QStringLiteral("<br>");
    return body;
}

} // namespace tarnwick
