// A team file: read, ratings of its default line-up as the selection window shows them, rewrite.

#include "fuzzcheck.h"

#include "data/teamfile.h"
#include "friendly/logic/lineup.h"

#include <algorithm>

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runFile(data, size, QStringLiteral("Teams/Input"), [](const QString& path) {
        const TeamFile team = TeamFile::read(path);
        LineUp lineUp;
        const qsizetype first = std::min<qsizetype>(team.players.size(), kLineUpSize);
        for (qsizetype i = 0; i < first; ++i)
            lineUp[static_cast<std::size_t>(i)] = LineUpSlot::of(team.players[i]);
        lineUpValues(lineUp);
        fuzz::checkRoundTrip(team, QStringLiteral("Teams/Rewritten"), &TeamFile::read);
    });
}
