/*
 * Puts one broken file into an otherwise valid competition, then stores a scorer and a result
 * through the bookkeeping. The broken file must keep its exact bytes, and a dialog message must
 * name it, with the line at fault where there is one. Each case supplies the mode, the extension
 * of the file to break, its lines and the expected line number.
 */
#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace tarnwick {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The kinds of broken file the bookkeeping's own tests leave out: standings short of the league's
// teams or cut inside a record (no line of the file is at fault), numbers past the files' 16 bits,
// competition files cut inside a fixture (named at the count that promised it). Each is met by the
// whole bookkeeping of one result.
struct Malformed {
    const char* name;
    CompetitionMode mode;
    QString extension;
    QStringList lines;
    int line; // the line the message names; 0 for the file as a whole
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const Malformed& m, std::ostream* out)
{
    *out << m.name;
}

// The seven numbers that follow a team's name in the standings, so one team takes eight lines.
const QStringList kRecord{"0", "0", "0", "0", "0", "0", "0"};
// Sixteen lines, with Tigers missing. It is built from the constant above, which must therefore
// stay defined first.
const QStringList kTwoOfThree = QStringList{"Bears"} + kRecord + QStringList{"Lions"} + kRecord;

class MalformedCompanion : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedCompanion, IsLeftAsItWasAndNamedWithItsLine)
{
    const Malformed& c = GetParam();
    test::FakeWorld w;
    QDir(w.dir.path()).mkpath("Leagues");
    QDir(w.dir.path()).mkpath("Tournies");
    const CompetitionState competition{c.mode, "Premier"};
    const auto path = [&](CompetitionMode mode, const QString& extension) {
        return *competitionFilePath(w.dir.path(), mode, competition.name, extension);
    };
    // A sound competition file is written first, so that the broken one is the only thing at
    // fault.
    if (c.mode == CompetitionMode::League)
        LeagueFile{"Premier", {"Bears", "Lions", "Tigers"}, {{"NP", "Lions", "Tigers", ""}}}.write(
            path(CompetitionMode::League, CompetitionExtension::League));
    else
        KnockOutFile{"Premier", 2, {"Lions", "Tigers"}, {{"NP", "Lions", "Tigers", "Winner 1"}}}
            .write(path(CompetitionMode::KnockOut, CompetitionExtension::KnockOut));
    // When the case breaks the competition file itself, this is the path just written, and the
    // sound file is overwritten; otherwise the broken file lies beside it.
    const QString broken = path(c.mode, c.extension);
    UnicodeTextFile::writeLines(broken, c.lines);
    const QByteArray before = bytesOf(broken);

    CompetitionBookkeeping books(w.dir.path(), competition, w.dialogs);
    MatchState s;
    s.mode = c.mode;
    // Match 1 is the only fixture written above, and the state below describes it as a 1-0 win for
    // Lions.
    s.matchNumber = 1;
    s.Team1Name = s.side[0].name = "Lions";
    s.Team2Name = s.side[1].name = "Tigers";
    s.side[0].goals = s.side[0].checkedScore = 1;
    s.outcome = {"Lions", "Tigers", 1, 0, "Lions", false};
    s.ScorerName = "Ann";
    s.ScorerTeam = "Lions";
    books.storeScorer(s);
    books.storeResult(s);

    EXPECT_EQ(bytesOf(broken), before);
    const QString named = "'" + QDir::toNativeSeparators(broken) +
                          (c.line > 0 ? QStringLiteral("' cannot be used (line %1)").arg(c.line)
                                      : QStringLiteral("' cannot be used:"));
    // The texts are joined because the bookkeeping may show more than one message; any of them may
    // name the file.
    EXPECT_TRUE(w.dialogs.texts().join('\n').contains(named))
        << w.dialogs.texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Bookkeeping, MalformedCompanion,
    testing::Values(Malformed{"StandingsShortOfTheTeams", CompetitionMode::League,
                              CompetitionExtension::Standings, kTwoOfThree, 0},
                    Malformed{"StandingsEndingInsideARecord", CompetitionMode::League,
                              CompetitionExtension::Standings,
                              kTwoOfThree + QStringList{"Tigers", "0", "0"}, 0},
                    Malformed{"StandingsNumberPast16Bits", CompetitionMode::League,
                              CompetitionExtension::Standings,
                              QStringList{"Bears"} + kRecord + QStringList{"Lions", "70000"} +
                                  kRecord.mid(1) + QStringList{"Tigers"} + kRecord,
                              10},
                    Malformed{"ScorerGoalsPast16Bits",
                              CompetitionMode::KnockOut,
                              CompetitionExtension::Scorers,
                              {"Ann", "Lions", "40000"},
                              3},
                    Malformed{"LeagueEndingInsideAFixture",
                              CompetitionMode::League,
                              CompetitionExtension::League,
                              {"Premier", "3", "Bears", "Lions", "Tigers", "1", "NP", "Lions"},
                              6},
                    Malformed{"LeagueFixtureCountPast16Bits",
                              CompetitionMode::League,
                              CompetitionExtension::League,
                              {"Premier", "3", "Bears", "Lions", "Tigers", "65536", "NP", "Lions",
                               "Tigers"},
                              6},
                    Malformed{"KnockOutEndingInsideAFixture",
                              CompetitionMode::KnockOut,
                              CompetitionExtension::KnockOut,
                              {"1", "Premier", "2", "Lions", "Tigers", "NP", "Lions", "Tigers"},
                              1},
                    Malformed{"KnockOutResultsWithoutTheEmptyLine",
                              CompetitionMode::KnockOut,
                              CompetitionExtension::Results,
                              {"Match 1:", "a", "b", "c", "d", "Match 2:", "a", "b", "c", "d", "e"},
                              6}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
