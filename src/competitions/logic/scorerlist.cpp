/*
 * Loads a competition's goal scorers by mode and name, puts the highest scorers first and turns a
 * row into display texts.
 */
#include "competitions/logic/scorerlist.h"

#include "data/unicodetextfile.h"

#include <algorithm>

namespace tarnwick {

QString scorersHeading(const QString& competitionName)
{
    return competitionName + QStringLiteral(" Goal Scorers");
}

void sortScorers(QList<ScorerRecord>& rows)
{
    // The comparison must stay strict: two players on 5 goals then compare false both ways, which
    // is what lets the stable sort leave them as the file lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const ScorerRecord& a, const ScorerRecord& b) {
        return a.goals > b.goals;
    });
}

QList<ScorerRecord> readScorerList(const QString& programFolder,
                                   const CompetitionState& competition)
{
    const auto path = competitionFilePath(programFolder, competition.mode, competition.name,
                                          CompetitionExtension::Scorers);
    if (!path || !UnicodeTextFile::exists(*path))
        return {};
    QList<ScorerRecord> rows = ScorersFile::read(*path).records;
    sortScorers(rows);
    return rows;
}

QStringList scorerRowTexts(int rank, const ScorerRecord& row)
{
    return {QString::number(rank), row.player, row.team, QString::number(row.goals)};
}

} // namespace tarnwick
