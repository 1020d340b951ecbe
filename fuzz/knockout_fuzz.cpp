// A knock-out file: parse, its name and the teams of its list and fixtures as paths, rewrite.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "data/teamfile.h"

using namespace tarnwick;

namespace {

void readKnockOut(const QStringList& lines, const QString& path)
{
    const KnockOutFile cup = KnockOutFile::parse(lines, path);
    // The name is checked with the knock-out extensions, which include no standings file.
    fuzz::checkCompetitionName(CompetitionMode::KnockOut, cup.name);
    const QString teams = teamsFolder(fuzz::programFolder());
    for (const QString& team : cup.teams)
        fuzz::checkNamePath(teams, team);
    for (const FixtureRecord& r : cup.fixtures) {
        // A side may be a team or a placeholder such as "Winner 3"; both are put through the path
        // check.
        for (const QString& side : {r.home, r.away}) {
            fuzz::checkNamePath(teams, side);
            // The result is dropped on purpose: the call just has to cope with whatever text a
            // fixture holds.
            placeholderMatch(side);
        }
    }
    fuzz::checkRoundTrip(cup, QStringLiteral("Tournies/Rewritten.trn"), &KnockOutFile::read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Input.trn is not created; the path serves to name the input in errors.
    return fuzz::runLines(data, size, QStringLiteral("Tournies/Input.trn"), readKnockOut);
}
