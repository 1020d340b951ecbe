/*
 * Fills the board once, during construction, with standings read from the program folder. The base
 * class pages through its own copy of the rows, so a result stored later does not show in an open
 * window.
 */
#include "competitions/ui/table.h"

#include "competitions/data/resultcommit.h"
#include "platform/dialogs.h"
#include "platform/fileerror.h"

#include <QLabel>
#include <QPushButton>

namespace tarnwick {

Table::Table(Services& services, const CompetitionState& competition, QWidget* parent)
    : PagedTable(tr("Tarnwick League Table"), kStandingsHeading,
                 {tr("Rank"), tr("Team"), tr("Played"), tr("Won"), tr("Tied"), tr("Lost"), tr("GF"),
                  tr("GA"), tr("Points")},
                 {1}, parent),
      m_services(services), m_competition(competition)
{
    tableCloseButton = closeButton;
    connect(tableCloseButton, &QPushButton::clicked, this, &Table::onClose);
    loadStandings();
}

void Table::loadStandings()
{
    LeagueTable table;
    try {
        // Runs before the read, so the standings come from files whose interrupted results are
        // dealt with. A FileError here skips the read as well.
        completeInterruptedResults(m_services.programFolder, CompetitionMode::League);
        table = readLeagueTable(m_services.programFolder, m_competition.name);
    } catch (const FileError& e) {
        // A broken file shows as no table at all rather than a half-read one.
        table = LeagueTable();
        m_services.dialogs.message(e.message(), MessageStyle::Exclamation);
    }
    // Must precede setRows, which copies this text into the board's accessible name.
    headingLabel->setText(table.heading);
    QList<QStringList> rows;
    for (int i = 0; i < table.rows.size(); ++i)
        rows << standingsRowTexts(i + 1, table.rows.at(i));
    setRows(rows);
}

void Table::onClose()
{
    reject();
}

} // namespace tarnwick
