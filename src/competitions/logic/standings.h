#pragma once

#include "competitions/data/competitionfiles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwick {

inline const QString kStandingsHeading = QStringLiteral("Tarnwick Current League Standings");

// The league table as the table view shows it: heading and rows in table order.
struct LeagueTable {
    QString heading = kStandingsHeading;
    QList<StandingsRecord> rows;
};

// Descending points, then goal difference, then goals for; rows equal in all three keep their
// order.
void sortStandings(QList<StandingsRecord>& rows);

// Reads the league's file and its standings from the Leagues folder, whatever is being played,
// and sorts them. A missing league file gives the empty table under the initial heading; a
// missing standings file every team of the league with zeros. Throws FileError for a malformed
// file.
LeagueTable readLeagueTable(const QString& programFolder, const QString& competitionName);

// The nine texts of a table row: position, team, Played, Won, Tied, Lost, GF, GA, Points.
QStringList standingsRowTexts(int position, const StandingsRecord& row);

} // namespace tarnwick
