#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace tarnwick {

// The competition files checked line by line as their readers check them, without building the
// records: for code that copies most lines through and changes a few (the bookkeeping rewrites
// these files after every goal and result).

// Where the parts of a league file lie; lines after the last fixture are not part of it.
struct LeagueFileLayout {
    int teams = 0;
    int fixtures = 0;
    static constexpr qsizetype kFirstTeam = 2;
    qsizetype fixturesCountLine() const { return kFirstTeam + teams; }
    qsizetype firstFixture() const { return fixturesCountLine() + 1; }
    qsizetype end() const { return firstFixture() + 3 * static_cast<qsizetype>(fixtures); }
};

// Throws FileError as LeagueFile::read does.
LeagueFileLayout leagueFileLayout(const QList<QStringView>& lines, const QString& path);
// The goals of every scorer record in turn; throws FileError as ScorersFile::read does.
QList<int> scorersFileGoals(const QList<QStringView>& lines, const QString& path);
// True when `text` is the number as the files are written (QString::number): no sign but a
// minus, no blanks, no leading zero.
bool isWrittenNumber(QStringView text);

} // namespace tarnwick
