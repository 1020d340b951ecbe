// A standings file: the first byte is the league's team count (signed), the rest the file.

#include "fuzzcheck.h"

#include "competitions/data/competitionfiles.h"
#include "data/teamfile.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is no team count, and size - 1 below would wrap round to a huge
    // length.
    if (size == 0)
        return 0;
    // The signed cast lets negative counts reach the parser: the byte 0xFF becomes -1, which parse
    // must refuse, while 0x02 asks for 2 teams and so 16 lines.
    const int teamCount = static_cast<std::int8_t>(data[0]);
    return fuzz::runLines(data + 1, size - 1, QStringLiteral("Leagues/Input.rec"),
                          [teamCount](const QStringList& lines, const QString& path) {
                              const StandingsFile table =
                                  StandingsFile::parse(lines, path, teamCount);
                              // A negative count has already thrown in parse, so this compares
                              // counts from 0 to 127.
                              if (table.records.size() != teamCount)
                                  fuzz::fail(QStringLiteral("%1 standings read for %2 teams")
                                                 .arg(table.records.size())
                                                 .arg(teamCount));
                              for (const StandingsRecord& r : table.records)
                                  fuzz::checkNamePath(teamsFolder(fuzz::programFolder()), r.team);
                              fuzz::checkRoundTrip(table, QStringLiteral("Leagues/Rewritten.rec"),
                                                   [teamCount](const QString& p) {
                                                       // The file does not store its team count, so the
                                                       // reader needs a lambda that carries it.
                                                       return StandingsFile::read(p, teamCount);
                                                   });
                          });
}
