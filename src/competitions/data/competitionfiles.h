#pragma once

#include "data/sharedtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarnwick {

// Numbers in the competition files are 16-bit signed integers.
inline constexpr int kFileNumberMax = 32767;
inline constexpr int kFileNumberMin = -32768;

namespace PlayStatus {
inline const QString NotPlayed = QStringLiteral("NP");
inline const QString Played = QStringLiteral("P");
} // namespace PlayStatus

namespace CompetitionExtension {
inline const QString League = QStringLiteral(".leg");
inline const QString KnockOut = QStringLiteral(".trn");
inline const QString Standings = QStringLiteral(".rec");
inline const QString Scorers = QStringLiteral(".sco");
inline const QString Results = QStringLiteral(".lrs");
} // namespace CompetitionExtension

QString leaguesFolder(const QString& programFolder);
QString tourniesFolder(const QString& programFolder);
// Leagues for a league, Tournies for a knock-out, nothing in a friendly.
QString competitionFolder(const QString& programFolder, CompetitionMode mode);
// The file of a competition with the given extension in its folder, or nothing when the name
// cannot stand as a file name (or the mode is a friendly).
std::optional<QString> competitionFilePath(const QString& programFolder, CompetitionMode mode,
                                           const QString& competitionName,
                                           const QString& extension);

// "Winner " followed by a match number: stands for that match's winner in a later round.
QString winnerPlaceholder(int matchNumber);
// The match number k of a placeholder "Winner k" (decimal, no leading zero), else nothing.
std::optional<int> placeholderMatch(const QString& text);

// One match of a league or knock-out file; record n (from 1) is match number n.
struct FixtureRecord {
    QString status = PlayStatus::NotPlayed;
    QString home;       // team A in a knock-out
    QString away;       // team B in a knock-out
    QString winnerLine; // knock-out only: "Winner n" until played, then the winner's text

    bool operator==(const FixtureRecord&) const = default;
};

// .leg: name, T, T team names, M, then M records of status, home, away.
struct LeagueFile {
    QString name;
    QStringList teams;
    QList<FixtureRecord> fixtures;

    bool operator==(const LeagueFile&) const = default;
    // Throws FileError naming the file and line for a count that is not a number, is out of
    // range or promises more lines than follow.
    static LeagueFile read(const QString& path);
    static LeagueFile parse(const QStringList& lines, const QString& path);
    QStringList lines() const;
    void write(const QString& path) const;
};

// .trn: M, name, T (the size), T team names, then M records of status, team A, team B, winner.
struct KnockOutFile {
    QString name;
    int size = 0; // line 3; the number of team names that follow
    QStringList teams;
    QList<FixtureRecord> fixtures;

    bool operator==(const KnockOutFile&) const = default;
    static KnockOutFile read(const QString& path);
    static KnockOutFile parse(const QStringList& lines, const QString& path);
    QStringList lines() const;
    void write(const QString& path) const;
};

struct StandingsRecord {
    QString team;
    int played = 0;
    int won = 0;
    int tied = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int points = 0;

    bool operator==(const StandingsRecord&) const = default;
};

// .rec: records of eight lines, no count line; readers take the first T.
struct StandingsFile {
    QList<StandingsRecord> records;

    bool operator==(const StandingsFile&) const = default;
    // Reads exactly the first teamCount records; records after them are not read. Throws
    // FileError when the file holds fewer or one of them is malformed.
    static StandingsFile read(const QString& path, int teamCount);
    static StandingsFile parse(const QStringList& lines, const QString& path, int teamCount);
    QStringList lines() const;
    void write(const QString& path) const;
};

struct ScorerRecord {
    QString player;
    QString team;
    int goals = 0;

    bool operator==(const ScorerRecord&) const = default;
};

// .sco: records of three lines to the end of the file.
struct ScorersFile {
    QList<ScorerRecord> records;

    bool operator==(const ScorersFile&) const = default;
    // Throws FileError for a goals line that is not a number or a file ending inside a record.
    static ScorersFile read(const QString& path);
    static ScorersFile parse(const QStringList& lines, const QString& path);
    QStringList lines() const;
    void write(const QString& path) const;
};

// One stored match of a results file.
struct ResultBlock {
    QString match;      // "Match n:"
    QString score;      // "Lions 2 vs Tigers 1", or with the shoot-out goals in brackets
    QString venue;      // "Venue: ..."
    QString attendance; // the attendance line
    QString winner;     // "Winner: ..."

    bool operator==(const ResultBlock&) const = default;
    QStringList lines() const;
};

// .lrs: blocks of five lines, one empty line between two blocks.
struct ResultsFile {
    QList<ResultBlock> blocks;

    bool operator==(const ResultsFile&) const = default;
    // Throws FileError for a file that ends inside a block or lacks the empty line between two.
    static ResultsFile read(const QString& path);
    static ResultsFile parse(const QStringList& lines, const QString& path);
    QStringList lines() const;
    void write(const QString& path) const;
};

} // namespace tarnwick
