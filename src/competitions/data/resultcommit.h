#pragma once

#include "data/sharedtypes.h"

#include <QString>

namespace tarnwick {

// The hidden record of the result being stored in a competition folder (Leagues or Tournies):
// one result is stored at a time, whichever competition of the folder it belongs to.
QString resultRecordPath(const QString& competitionFolder);

// What whoever opens a competition of the mode does before reading any of its files: completes
// a result whose storing a crash, a kill or a power cut interrupted, then removes the hidden
// temporaries of competition files that no record names, without asking. Throws FileError when
// the interrupted result cannot be completed; its files are then left for the next try.
void completeInterruptedResults(const QString& programFolder, CompetitionMode mode);

} // namespace tarnwick
