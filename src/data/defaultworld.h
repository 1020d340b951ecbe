#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tarnwick {

// The default world: the readable text files of the world folder written out as the program's
// files. The user's data (teams, stadiums, leagues, knock-outs) is written only into a program
// folder that holds none of it yet, so whatever the editors removed stays removed; the program's
// own pages (Help.htm, History.txt) are written wherever they are absent.
namespace DefaultWorld {

// The entries of the program folder that hold the user's data: "Teams", "stadiums.twk", "Leagues"
// and "Tournies". Any one of them present, as a file, a folder (even empty) or a link, means the
// folder has its data. A world that write left cut short is no data of the user's: write
// completes it before it asks this.
const QStringList& dataEntries();
bool holdsData(const QString& programFolder);

// The moments of a write, in the order they happen.
enum class WorldStep {
    FileStaged,     // one file is synced in the hidden staging folder (once per file)
    StagingSynced,  // every folder of the staging is synced
    RecordWritten,  // the record naming the entries to move is synced: the world is stored
    EntryMoved,     // one top-level entry has been renamed into the program folder (once each)
    RecordRemoved,  // every entry is in place
    StagingRemoved, // the write is over
};

// Called after each step of a write, including the steps of completing an earlier one; tests
// stop the writer there.
using WorldObserver = std::function<void(WorldStep)>;

// Writes the world into the program folder by the rule above and gives the number of files
// written. Data files and HTML pages become UTF-16LE text with a byte-order mark (the one format of
// every data file and page); .txt files are copied as they are, plain UTF-8 for every text
// viewer. Throws FileError for a file that cannot be read or written.
//
// The world appears whole or not at all, whenever the writer stops: every file is first written
// and synced in the hidden folder ".default-world" inside the program folder, then a record
// (".default-world/.record") names the top-level entries to move, and only then are they renamed
// into the program folder one by one, and the staging folder removed. The next write first
// completes a staging folder that has its record, and removes one without (a write stopped
// before anything became visible); either way nothing hidden is left behind. A data entry that
// appeared in the program folder meanwhile is never replaced.
int write(const QString& worldFolder, const QString& programFolder,
          const WorldObserver& observer = {});

} // namespace DefaultWorld

} // namespace tarnwick
