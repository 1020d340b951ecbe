/*
 * Checks that a result cut off halfway is finished by the next window to open the competition. The
 * helper builds a competition with one fixture, stops its bookkeeping just after the record is
 * written and adds a leftover hidden file. Each case then opens one window on that folder, and the
 * folder, the fixture and the results file must look as if nothing had been interrupted. The same
 * checks serve both competition modes, with different file sets.
 */
#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeepingworld.h"
#include "competitions/ui/knockcharts.h"
#include "competitions/ui/knocksettings.h"
#include "competitions/ui/legeditor.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/legsettings.h"
#include "competitions/ui/table.h"
#include "competitions/ui/topscorers.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"
#include "platform/fileerror.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace tarnwick {
namespace {

// A result stopped once its record was on the disk, and a temporary that a killed goal left.
void interruptResult(const QString& programFolder, CompetitionMode mode)
{
    // This world lasts only as long as the function, so the window opened later has nothing but
    // the files on disk to go by.
    test::BookkeepingWorld world(programFolder, mode, "Premier");
    const QString folder = competitionFolder(programFolder, mode);
    if (mode == CompetitionMode::League)
        LeagueFile{"Premier", {"Lions", "Tigers"}, {{"NP", "Lions", "Tigers", ""}}}.write(
            folder + "/Premier.leg");
    else
        KnockOutFile{"Premier", 2, {"Lions", "Tigers"}, {{"NP", "Lions", "Tigers", "Winner 1"}}}
            .write(folder + "/Premier.trn");
    // Must be set before the result is finished. Throwing at this step keeps the later steps from
    // running, which leaves the record and the new files waiting beside the old ones.
    world.books.observeCommitSteps([](CommitStep step) {
        if (step == CommitStep::RecordWritten)
            throw FileError("stop", 0, "stopped");
    });
    world.finish(1, "Lions", 2, "Tigers", 1);
    UnicodeTextFile::writeLines(folder + "/.Premier.sco.Ab12Cd", {"Ann"});
}

// Whoever opens a competition first completes the result a stop cut short and clears away the
// hidden files it left, without asking.
TEST(InterruptedResult, IsCompletedByWhicheverWindowOpensTheCompetitionFirst)
{
    struct Case {
        const char* name;
        CompetitionMode mode;
        std::function<void(test::FakeWorld&, CompetitionState&)> open;
    };
    // Each entry creates its window as a temporary that is destroyed at once, so the recovery has
    // to happen in the constructor. The editor is given no competition at all and must still
    // complete the result, in either mode.
    const Case cases[] = {
        {"league play dialog", CompetitionMode::League,
         [](test::FakeWorld& w, CompetitionState& c) { LegSettings(w.services, c); }},
        {"knock-out play dialog", CompetitionMode::KnockOut,
         [](test::FakeWorld& w, CompetitionState& c) { KnockSettings(w.services, c); }},
        {"league table", CompetitionMode::League,
         [](test::FakeWorld& w, CompetitionState& c) { Table(w.services, c); }},
        {"top scorers", CompetitionMode::KnockOut,
         [](test::FakeWorld& w, CompetitionState& c) { TopScorers(w.services, c); }},
        {"results", CompetitionMode::League,
         [](test::FakeWorld& w, CompetitionState& c) { LegResults(w.services, c); }},
        {"knock-out table", CompetitionMode::KnockOut,
         [](test::FakeWorld& w, CompetitionState& c) { KnockCharts(w.services, c); }},
        {"championship editor (league)", CompetitionMode::League,
         [](test::FakeWorld& w, CompetitionState&) { LegEditor(w.services); }},
        {"championship editor (knock-out)", CompetitionMode::KnockOut,
         [](test::FakeWorld& w, CompetitionState&) { LegEditor(w.services); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeWorld world;
        interruptResult(world.dir.path(), c.mode);
        // Counted with the fixture file, a league folder holds 1 + 3 + 1 + 1 = 6 files at this
        // point and a knock-out folder 1 + 2 + 1 + 1 = 5. A wrong count means the interruption
        // didn't happen as planned, so the case would prove nothing.
        const QString folder = competitionFolder(world.dir.path(), c.mode);
        // The league's three new files or the knock-out's two, the record and the stray one.
        ASSERT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::Files).size(),
                  c.mode == CompetitionMode::League ? 6 : 5);

        CompetitionState competition{c.mode, "Premier"};
        c.open(world, competition);

        // Hidden files are listed too, so an exact match also shows that the record, the new files
        // and the stray one are gone.
        EXPECT_EQ(QDir(folder).entryList(QDir::Hidden | QDir::Files),
                  c.mode == CompetitionMode::League
                      ? (QStringList{"Premier.leg", "Premier.lrs", "Premier.rec"})
                      : (QStringList{"Premier.lrs", "Premier.trn"}));
        const QList<FixtureRecord> fixtures =
            c.mode == CompetitionMode::League
                ? LeagueFile::read(folder + "/Premier.leg").fixtures
                : KnockOutFile::read(folder + "/Premier.trn").fixtures;
        // An empty fixture list gives a default record here, which fails the check instead of
        // reading out of range.
        EXPECT_EQ(fixtures.value(0).status, "P");
        // One block means the result was entered once: neither lost nor added a second time by the
        // recovery.
        EXPECT_EQ(ResultsFile::read(folder + "/Premier.lrs").blocks.size(), 1);
        EXPECT_EQ(world.dialogs.texts(), QStringList{});
    }
}

} // namespace
} // namespace tarnwick
