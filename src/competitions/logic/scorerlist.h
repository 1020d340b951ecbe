#pragma once

#include "competitions/data/competitionfiles.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwick {

// "<competition> Goal Scorers", whether or not there is anything to list.
QString scorersHeading(const QString& competitionName);

// Descending goals; players with equal goals keep their order (the order they first scored in).
void sortScorers(QList<ScorerRecord>& rows);

// The scorers of the competition from the folder of its mode, sorted; none in a friendly or
// when the file is missing. Throws FileError for a malformed file.
QList<ScorerRecord> readScorerList(const QString& programFolder,
                                   const CompetitionState& competition);

// The four texts of a scorers row: rank, player, team, goals.
QStringList scorerRowTexts(int rank, const ScorerRecord& row);

} // namespace tarnwick
