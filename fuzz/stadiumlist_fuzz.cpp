// The stadium list: read, home teams as team file paths, rewrite.

#include "fuzzcheck.h"

#include "data/stadiumlist.h"
#include "data/teamfile.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // StadiumList reads from a path, so the input must be on disk before the callback runs.
    return fuzz::runFile(data, size, QStringLiteral("stadiums.twk"), [](const QString& path) {
        const StadiumList list = StadiumList::read(path);
        for (const StadiumRecord& s : list.stadiums)
            fuzz::checkNamePath(teamsFolder(fuzz::programFolder()), s.homeTeam);
        // An exception from the write falls outside checkRoundTrip's try block and reaches
        // runInput.
        fuzz::checkRoundTrip(list, QStringLiteral("rewritten.twk"), &StadiumList::read);
    });
}
