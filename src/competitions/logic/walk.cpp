/*
 * Reads a competition file for a play dialog and walks through a range of its match numbers. A
 * walk starts only from checked numbers; step() then looks up the current match in the fixtures
 * handed to it and reports what to do, without moving on. The caller advances the walk and tests
 * its end.
 */
#include "competitions/logic/walk.h"

#include "data/unicodetextfile.h"
#include "platform/fileerror.h"
#include "platform/namepath.h"

namespace tarnwick {

namespace {

// The range boxes hold 16-bit numbers.
std::optional<int> rangeNumber(const QString& text)
{
    // An empty or non-numeric text leaves ok false and is turned down like a number out of range.
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < kFileNumberMin || v > kFileNumberMax)
        return std::nullopt;
    return v;
}

} // namespace

PlayFile readPlayFile(const QString& path, CompetitionMode mode)
{
    PlayFile file;
    // The name is line 1 of a league file and line 2 of a knock-out file.
    int nameLine = 1;
    if (mode == CompetitionMode::KnockOut) {
        KnockOutFile f = KnockOutFile::read(path);
        file = {f.name, f.fixtures};
        nameLine = 2;
    } else {
        LeagueFile f = LeagueFile::read(path);
        file = {f.name, f.fixtures};
    }
    // An empty problem text means the name is usable; otherwise the error points at the line the
    // name stands on.
    const QString problem = nameProblem(file.name);
    if (!problem.isEmpty())
        throw FileError(
            path, nameLine,
            QStringLiteral("its competition name cannot name its files (%1)").arg(problem));
    return file;
}

QString fixtureLine(int matchNumber, const FixtureRecord& record)
{
    return QStringLiteral("Match ") + QString::number(matchNumber) + QStringLiteral(": ") +
           record.home + QStringLiteral(" v ") + record.away;
}

std::variant<MatchWalk, QString> MatchWalk::begin(bool fileShown, const QString& startText,
                                                  const QString& endText)
{
    const std::optional<int> s = rangeNumber(startText);
    const std::optional<int> e = rangeNumber(endText);
    if (!fileShown || !s || !e)
        return QStringLiteral("Please make all the settings properly");
    // Equal numbers are allowed: 5 to 5 is a walk of one match, at its end once the current number
    // is 6.
    if (*e < *s)
        return QStringLiteral("Please select the match numbers properly");
    return MatchWalk(*s, *e);
}

WalkStep MatchWalk::step(const QList<FixtureRecord>& fixtures) const
{
    // Match 1 is row 0.
    const int row = m_current - 1;
    // Only a file changed behind the dialog's back can lose rows; nothing is left to play.
    if (row < 0 || row >= fixtures.size())
        return {};
    const FixtureRecord& r = fixtures.at(row);
    if (r.status != PlayStatus::NotPlayed)
        return {QStringLiteral("Match ") + QString::number(m_current) +
                    QStringLiteral(" has been played already"),
                std::nullopt};
    return {std::nullopt, SelectionRequest{r.home, r.away, m_current}};
}

} // namespace tarnwick
