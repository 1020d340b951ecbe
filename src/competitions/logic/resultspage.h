#pragma once

#include "data/sharedtypes.h"

#include <QString>
#include <QStringList>

namespace tarnwick {

// "<competition> Results": the results view's heading and the page's proposed file name.
QString resultsHeading(const QString& competitionName);

// The lines of the competition's results file as it holds them, blocks separated by one empty
// line; none in a friendly or when the file is missing. Throws FileError for a malformed file.
QStringList readResultLines(const QString& programFolder, const CompetitionState& competition);

// The body of the results page: the heading line, then each line followed by "<br>". Every text
// from the files is escaped; the page's own markup is not.
QStringList resultsPageBody(const QString& heading, const QStringList& lines);

} // namespace tarnwick
