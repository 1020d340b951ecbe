#pragma once

#include "match/engine/matchstate.h"

#include <QString>
#include <QStringList>

namespace tarnwick {

class Dialogs;

// The HTML page shared by the match summary, the match commentary and the competition results:
// four header lines, the body lines as given, four footer lines; a UnicodeTextFile. The body is
// markup: whoever builds it escapes every text from data or the user with htmlEscape.
namespace ReportPage {

inline const QString kFilter = QStringLiteral("HTML File (*.htm)|*.htm");
inline const QString kSummaryTitle = QStringLiteral("<title>Tarnwick Match Summary</title>");
inline const QString kCommentaryTitle = QStringLiteral("<title>Tarnwick Match Commentary</title>");
inline const QString kResultsTitle = QStringLiteral("<title>Tarnwick Results</title>");

QStringList lines(const QString& titleLine, const QStringList& body, const QString& webAddress);
// Writes the whole page atomically; throws FileError naming the path when it cannot.
void write(const QString& path, const QString& titleLine, const QStringList& body,
           const QString& webAddress);

} // namespace ReportPage

// The Save dialog of the exports: program title, proposed name, the HTML filter. Empty when
// cancelled.
QString ExportDialog(Dialogs& dialogs, const QString& proposedName);

// The two match pages, from the window's state as it stands.
QString matchSummaryFileName(const MatchState& match);    // t1_t2_Summary
QString matchCommentaryFileName(const MatchState& match); // t1_t2_Commentary
QStringList matchSummaryBody(const MatchState& match);
QStringList matchCommentaryBody(const MatchState& match);

} // namespace tarnwick
