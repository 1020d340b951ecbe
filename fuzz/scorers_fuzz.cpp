// A scorers file: parse, the scorers' teams as paths, rewrite.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "data/teamfile.h"

using namespace tarnwick;

namespace {

void readScorers(const QStringList& lines, const QString& path)
{
    const ScorersFile scorers = ScorersFile::parse(lines, path);
    // The team of a scorer is tried as a file name; the player's name is not.
    for (const ScorerRecord& r : scorers.records)
        fuzz::checkNamePath(teamsFolder(fuzz::programFolder()), r.team);
    // Shows that three lines for a scorer are written in the order in which they are read.
    fuzz::checkRoundTrip(scorers, QStringLiteral("Leagues/Rewritten.sco"), &ScorersFile::read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runLines(data, size, QStringLiteral("Leagues/Input.sco"), readScorers);
}
