/*
 * Apart from write, which does nothing and throws nothing, the functions here ignore their
 * arguments and return an empty string or list, so callers receive no page lines, body, file name
 * or chosen path.
 */
#include "match/engine/reportpage.h"

#include "platform/dialogs.h"

namespace tarnwick {

namespace ReportPage {

QStringList lines(const QString&, const QStringList&, const QString&)
{
    return {};
}

void write(const QString&, const QString&, const QStringList&, const QString&) {}

} // namespace ReportPage

QString ExportDialog(Dialogs&, const QString&)
{
    return {};
}

QString matchSummaryFileName(const MatchState&)
{
    return {};
}

QString matchCommentaryFileName(const MatchState&)
{
    return {};
}

QStringList matchSummaryBody(const MatchState&)
{
    return {};
}

QStringList matchCommentaryBody(const MatchState&)
{
    return {};
}

} // namespace tarnwick
