// A results file: parse, rewrite.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"

using namespace tarnwick;

namespace {

void readResults(const QStringList& lines, const QString& path)
{
    const ResultsFile results = ResultsFile::parse(lines, path);
    // No text of a result is used as a path here, so the round trip is the one check after
    // parsing.
    fuzz::checkRoundTrip(results, QStringLiteral("Leagues/Rewritten.lrs"), &ResultsFile::read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::runLines(data, size, QStringLiteral("Leagues/Input.lrs"), readResults);
}
