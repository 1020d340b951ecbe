/*
 * Builds the league table for display from two files. The league file supplies the name and the
 * teams, the standings file the figures; without the latter, rows are made from the team names.
 * Sorting comes last, so both sources end up in the same order.
 */
#include "competitions/logic/standings.h"

#include "data/unicodetextfile.h"

#include <algorithm>

namespace tarnwick {

void sortStandings(QList<StandingsRecord>& rows)
{
    // Can be negative: 10 for and 14 against give -4, which ranks below 0.
    const auto goalDifference = [](const StandingsRecord& r) {
        return r.goalsFor - r.goalsAgainst;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const StandingsRecord& a, const StandingsRecord& b) {
                         // With 9 points each and a difference of 3 each, a team with 12 goals for
                         // goes above one with 10.
                         if (a.points != b.points)
                             return a.points > b.points;
                         if (goalDifference(a) != goalDifference(b))
                             return goalDifference(a) > goalDifference(b);
                         return a.goalsFor > b.goalsFor;
                     });
}

LeagueTable readLeagueTable(const QString& programFolder, const QString& competitionName)
{
    LeagueTable table;
    const auto leaguePath = competitionFilePath(programFolder, CompetitionMode::League,
                                                competitionName, CompetitionExtension::League);
    if (!leaguePath || !UnicodeTextFile::exists(*leaguePath))
        return table;
    // Read before the standings, because their reader needs the number of teams.
    const LeagueFile league = LeagueFile::read(*leaguePath);
    const auto standingsPath = competitionFilePath(
        programFolder, CompetitionMode::League, competitionName, CompetitionExtension::Standings);
    if (standingsPath && UnicodeTextFile::exists(*standingsPath)) {
        table.rows =
            StandingsFile::read(*standingsPath, static_cast<int>(league.teams.size())).records;
    } else {
        for (const QString& team : league.teams) {
            StandingsRecord row;
            row.team = team;
            table.rows.append(row);
        }
    }
    // Rows made from team names alone are all equal here, so they stay in the league file's order.
    sortStandings(table.rows);
    // Only once both files have been read, so a malformed one leaves the initial heading.
    table.heading = league.name + QStringLiteral(" Standings");
    return table;
}

QStringList standingsRowTexts(int position, const StandingsRecord& row)
{
    QStringList texts{QString::number(position), row.team};
    for (int v :
         {row.played, row.won, row.tied, row.lost, row.goalsFor, row.goalsAgainst, row.points})
        texts << QString::number(v);
    return texts;
}

} // namespace tarnwick
