#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

// The default world: the readable text files of the world folder written out as the program's
// files. The user's data (teams, stadiums, leagues, knock-outs) is written only into a program
// folder that holds none of it yet, so whatever the editors removed stays removed; the program's
// own pages (Help.htm, History.txt) are written wherever they are absent.
namespace DefaultWorld {

// The entries of the program folder that hold the user's data: "Teams", "stadiums.twk", "Leagues"
// and "Tournies". Any one of them present, as a file or a folder, even empty, means the folder
// has its data.
const QStringList& dataEntries();
bool holdsData(const QString& programFolder);

// Writes the world into the program folder by the rule above and gives the number of files
// written. Data files and HTML pages become UTF-16LE text with a byte-order mark (the one format of
// every data file and page); .txt files are copied as they are, plain UTF-8 for every text
// viewer. Throws FileError for a file that cannot be read or written.
int write(const QString& worldFolder, const QString& programFolder);

} // namespace DefaultWorld

} // namespace tarnwick
