// A league file: parse, its name and team names as paths, rewrite.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "data/teamfile.h"

using namespace tarnwick;

namespace {

void readLeague(const QStringList& lines, const QString& path)
{
    // A FileError thrown here ends the callback and is judged by runInput, so the checks below see
    // parsed leagues only.
    const LeagueFile league = LeagueFile::parse(lines, path);
    fuzz::checkCompetitionName(CompetitionMode::League, league.name);
    for (const QString& team : league.teams)
        fuzz::checkNamePath(teamsFolder(fuzz::programFolder()), team);
    // Goes to another name than the input's, and is compared with the league parsed above.
    fuzz::checkRoundTrip(league, QStringLiteral("Leagues/Rewritten.leg"), &LeagueFile::read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runLines(data, size, QStringLiteral("Leagues/Input.leg"), readLeague);
}
