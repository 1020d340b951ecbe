#pragma once

#include "competitions/data/competitionfiles.h"
#include "data/sharedtypes.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace tarnwick {

// What a play dialog shows of its competition file: the name inside it and its fixtures.
struct PlayFile {
    QString name;
    QList<FixtureRecord> fixtures;
};

// Reads a league (.leg) or knock-out (.trn) file for a play dialog. Throws FileError for a
// malformed file, and for a name inside it that cannot stand as a file name, since every
// companion file is named after it.
PlayFile readPlayFile(const QString& path, CompetitionMode mode);

// "Match n: home v away".
QString fixtureLine(int matchNumber, const FixtureRecord& record);

// What one number of a walk asks for: a message (the fixture was played), the team selection
// window for the fixture, or the end of the walk when the table holds no such row.
struct WalkStep {
    std::optional<QString> message;
    std::optional<SelectionRequest> request;
};

// The walk of a play dialog's Continue over a range of match numbers. It keeps its own start, end
// and current number, so the dialog may reload its fixtures under it between two numbers.
class MatchWalk {
public:
    // From the range boxes as shown; the message when they cannot start a walk. fileShown is
    // whether the file box shows an entry; an empty text is a box that shows no number.
    static std::variant<MatchWalk, QString> begin(bool fileShown, const QString& startText,
                                                  const QString& endText);

    int start() const { return m_start; }
    int end() const { return m_end; }
    int current() const { return m_current; }
    bool atEnd() const { return m_current > m_end; }
    void advance() { ++m_current; }

    // The current number against the fixtures as they stand now.
    WalkStep step(const QList<FixtureRecord>& fixtures) const;

private:
    MatchWalk(int start, int end) : m_start(start), m_end(end), m_current(start) {}

    int m_start;
    int m_end;
    int m_current;
};

} // namespace tarnwick
