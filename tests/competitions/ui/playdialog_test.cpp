// The pixmap cache's size is only declared for tests.
#define Q_TEST_QPIXMAPCACHE

#include "app/opening.h"
#include "competitions/data/competitionfiles.h"
#include "competitions/ui/knocksettings.h"
#include "competitions/ui/legsettings.h"
#include "data/teamfile.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"
#include "fakes/readonlyfolder.h"
#include "friendly/ui/selection.h"
#include "match/ui/matchwindow.h"
#include "platform/systemerror.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>

namespace tarnwick {
namespace {

// The names stand in alphabetical order and begin with different letters, which PlayWorld uses to
// name each team's players apart.
const QStringList kTeams{"Bears", "Lions", "Tigers", "Wolves"};

// Seeded draws, except that a level-draws world never scores, misses every penalty and tosses
// for side 1.
class WorldRandom : public test::ScriptedRandom {
public:
    // With level set, a goal draw gets n - 1, the top of its range, and a toss gets 0. A draw of
    // another size still comes from the seeded sequence, so the rest of the match goes on as
    // usual.
    int draw(int n) override
    {
        if (level && n >= 2000)
            return n - 1; // goal draws never reach the target (at most 99)
        if (level && n == 2)
            return 0;
        return ScriptedRandom::draw(n);
    }
    bool level = false;
};

// A temporary folder with team files, and the fakes a play dialog runs on. The members are built
// in the order they are declared: services takes the folder's path and refers to the fakes, so it
// has to stay below them.
struct PlayWorld {
    explicit PlayWorld(CompetitionMode mode)
    {
        competition.mode = mode;
        QDir root(dir.path());
        for (const char* folder : {"Teams", "Leagues", "Tournies"})
            root.mkpath(folder);
        const QStringList positions{"GK",  "DFL", "DFR", "DFC", "DFC", "MFL",
                                    "MFR", "MFC", "MFC", "FDL", "FDR"};
        // Players are named by their team's letter and their place in the list, B1 to B11 for the
        // Bears, so no two of the four teams share a player's name.
        for (const QString& team : kTeams) {
            TeamFile file{"80", {}};
            for (int i = 0; i < positions.size(); ++i)
                file.players.append({team.left(1) + QString::number(i + 1), "75", positions[i]});
            file.write(*teamFilePath(dir.path(), team));
        }
    }
    QString leagues(const QString& file) const { return dir.filePath("Leagues/" + file); }
    QString tournies(const QString& file) const { return dir.filePath("Tournies/" + file); }
    // Fixture n pairs team n % 4 with the team 1 + n / 4 places further on. Fixture 0 is Bears v
    // Lions, fixture 3 wraps round to Wolves v Bears, and fixture 4 is Bears v Tigers. From n = 12
    // the offset is 4 and a team would meet itself, so at most twelve statuses make sense.
    void league(const QString& file, const QString& name, const QStringList& statuses)
    {
        LeagueFile f{name, kTeams, {}};
        for (int n = 0; n < statuses.size(); ++n)
            f.fixtures.append({statuses[n], kTeams[n % 4], kTeams[(n + 1 + n / 4) % 4], ""});
        f.write(leagues(file));
    }
    // Every home and away pairing twice over, as a generated league of four would hold.
    void fullLeague()
    {
        LeagueFile f{"Premier", kTeams, {}};
        for (const QString& home : kTeams)
            for (const QString& away : kTeams)
                if (home != away)
                    f.fixtures.append({"NP", home, away, ""});
        f.write(leagues("Premier.leg"));
    }
    // The final names its two sides by the winner lines of the matches before it. Playing match 1
    // puts a team's name where "Winner 1" stood, so the file on disk changes in two fixtures at
    // once.
    void cup()
    {
        KnockOutFile{"Cup",
                     4,
                     kTeams,
                     {{"NP", "Lions", "Tigers", "Winner 1"},
                      {"NP", "Bears", "Wolves", "Winner 2"},
                      {"NP", "Winner 1", "Winner 2", "Winner 3"}}}
            .write(tournies("Cup.trn"));
    }

    QTemporaryDir dir;
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    test::FakeClock clock;
    WorldRandom random;
    Services services{dir.path(), dialogs, sound, clock, random};
    CompetitionState competition;
    // Parent of the dialogs under test. They are declared after the world and so destroyed before
    // it, which takes them off the owner's list of children. An owner that went first would delete
    // objects living on the stack.
    QWidget owner; // stands for the opening window
};

// Plays every team selection window that comes up with an instant result, or leaves it as told,
// and records what each was asked to set up.
class Player {
public:
    // Cancel turns back at the team selection, so no match window follows. LeaveMatch goes on to
    // the match window and exits it without asking for a result.
    enum class Action { Play, Cancel, LeaveMatch };

    explicit Player(QWidget* owner) : m_owner(owner) {}

    std::map<int, Action> actions; // by match number; Play when not named
    bool paint = false;            // draw each window filled in, and its icon, as it is seen
    QStringList seen;              // "Lions v Tigers (1)"
    int wrongOwner = 0;

private:
    // Called with each modal window as it comes up. It only queues the closing step: a zero timer
    // fires in the event loop after meet has returned, and with the window as its context it is
    // dropped if the window goes first. A window of another type is left alone.
    void meet(QWidget* w)
    {
        if (w->parentWidget() != m_owner)
            ++wrongOwner;
        if (auto* selection = qobject_cast<Selection*>(w)) {
            const int number = selection->num->text().toInt();
            seen << QStringLiteral("%1 v %2 (%3)")
                        .arg(selection->team1NameLabel->text(), selection->team2NameLabel->text())
                        .arg(number);
            // The choice is kept for the match window that follows, since the match number is read
            // only here. count() is asked first because at() throws for a number that is not in
            // the map.
            m_current = actions.count(number) ? actions.at(number) : Action::Play;
            if (m_current == Action::Cancel) {
                QTimer::singleShot(0, selection, &Selection::onCancel);
                return;
            }
            selection->readSquads();
            if (paint)
                draw(selection);
            QTimer::singleShot(0, selection, &Selection::onContinue);
        } else if (auto* match = qobject_cast<MatchWindow*>(w)) {
            // Without the instant result only the exit below remains, which is how LeaveMatch
            // abandons a match that has been opened.
            if (m_current == Action::Play)
                match->onInstantResults();
            if (paint)
                draw(match);
            QTimer::singleShot(0, match, &MatchWindow::onExit);
        }
    }

    // The offscreen platform shows no icons; a window system asks for these sizes of each window's.
    static void draw(QWidget* window)
    {
        // repaint() draws at once. update() would merely queue the painting, and the window could
        // be closed before it took place.
        window->repaint();
        for (const int size : {16, 32, 64, 128})
            window->windowIcon().pixmap(size);
    }

    QWidget* m_owner;
    Action m_current = Action::Play;
    // Declared last, so that the members meet uses are ready before the first window arrives and
    // outlive the hook.
    test::EachModal m_modals{[this](QWidget* w) { meet(w); }};
};

// Match n stands at index n - 1 in both boxes, whatever the start: walk(dialog, 11, 40) picks
// indexes 10 and 39. onContinue returns only when the walk is over, so the caller can check files
// and windows straight after.
void walk(PlayDialog& dialog, int from, int to)
{
    dialog.rangeStartBox->setCurrentIndex(from - 1);
    dialog.rangeEndBox->setCurrentIndex(to - 1);
    dialog.onContinue();
}

// Every message but the match window's question on leaving.
QStringList shown(const test::FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& m : dialogs.messages)
        if (m.style != MessageStyle::YesNo)
            out << m.text;
    return out;
}

int windowsLeft()
{
    int n = 0;
    // allWidgets() lists hidden widgets too, so a window that was closed but not deleted is still
    // counted.
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<Selection*>(w) || qobject_cast<MatchWindow*>(w))
            ++n;
    return n;
}

TEST(PlayDialog, PlaysAWholeLeagueIntoStandingsThatAddUp)
{
    PlayWorld world(CompetitionMode::League);
    world.fullLeague();
    LegSettings dialog(world.services, world.competition, &world.owner);
    // The player has to exist before the walk begins, or the first modal window would wait with
    // nobody to answer it.
    Player player(&world.owner);
    walk(dialog, 1, 12);

    EXPECT_EQ(player.seen.size(), 12);
    // The inner loop of fullLeague skips Wolves v Wolves, which makes Wolves v Tigers the last
    // fixture. value() gives an empty string when the list is too short, so the check fails
    // instead of crashing.
    EXPECT_EQ(player.seen.value(11), "Wolves v Tigers (12)");
    EXPECT_EQ(player.wrongOwner, 0);
    EXPECT_EQ(windowsLeft(), 0) << "a fixture's windows outlive it";
    EXPECT_EQ(shown(world.dialogs), QStringList{});
    for (const FixtureRecord& r : LeagueFile::read(world.leagues("Premier.leg")).fixtures)
        EXPECT_EQ(r.status, "P");
    // The dialog has read the file again and set its range back.
    EXPECT_EQ(dialog.fixtures().last().status, "P");
    EXPECT_EQ(dialog.rangeStartBox->currentText(), "1");
    EXPECT_EQ(dialog.rangeEndBox->currentText(), "2");

    const StandingsFile table = StandingsFile::read(world.leagues("Premier.rec"), 4);
    int won = 0, lost = 0, tied = 0, goalsFor = 0, goalsAgainst = 0;
    for (const StandingsRecord& r : table.records) {
        // Each of the four teams meets the three others at home and away: 3 * 2 = 6 matches.
        EXPECT_EQ(r.played, 6) << r.team.toStdString();
        EXPECT_EQ(r.points, 3 * r.won + r.tied) << r.team.toStdString();
        won += r.won;
        lost += r.lost;
        tied += r.tied;
        goalsFor += r.goalsFor;
        goalsAgainst += r.goalsAgainst;
    }
    EXPECT_EQ(won, lost);
    // A win stands in one team's record but a tie in two, so the ties are halved to count matches.
    // Nine wins and three draws give won = 9 and tied = 6, and 9 + 6 / 2 = 12.
    EXPECT_EQ(won + tied / 2, 12);
    EXPECT_EQ(goalsFor, goalsAgainst);

    // Every goal of the results is a scorer's goal.
    const ResultsFile results = ResultsFile::read(world.leagues("Premier.lrs"));
    ASSERT_EQ(results.blocks.size(), 12);
    int resultGoals = 0;
    // Takes the number before " vs " and the one at the end: "Lions 2 vs Tigers 1" gives 2 and 1.
    // The greedy start lets a team's name hold spaces or digits. A score with penalties in
    // brackets, as a knock-out has, would not match.
    const QRegularExpression score("^.* (\\d+) vs .* (\\d+)$");
    for (const ResultBlock& b : results.blocks) {
        const QRegularExpressionMatch m = score.match(b.score);
        ASSERT_TRUE(m.hasMatch()) << b.score.toStdString();
        resultGoals += m.captured(1).toInt() + m.captured(2).toInt();
    }
    // Twelve goalless matches would let the sums below agree at zero without testing anything.
    EXPECT_GT(resultGoals, 0);
    EXPECT_EQ(resultGoals, goalsFor);
    int scorerGoals = 0;
    // A missing scorers file counts as no goals here. As the results hold at least one, the
    // comparison below then fails.
    if (UnicodeTextFile::exists(world.leagues("Premier.sco")))
        for (const ScorerRecord& r : ScorersFile::read(world.leagues("Premier.sco")).records)
            scorerGoals += r.goals;
    EXPECT_EQ(scorerGoals, resultGoals);
}

TEST(PlayDialog, CarriesBothKnockOutWinnersIntoTheFinal)
{
    PlayWorld world(CompetitionMode::KnockOut);
    world.cup();
    KnockSettings dialog(world.services, world.competition, &world.owner);
    Player player(&world.owner);
    walk(dialog, 1, 3);

    const KnockOutFile cup = KnockOutFile::read(world.tournies("Cup.trn"));
    // The draws may leave a semi-final level, and then the stored winner line carries the suffix.
    // The final's sides are bare names, so it is taken off before comparing. remove() changes the
    // string in place, hence the copy.
    const QString first = QString(cup.fixtures[0].winnerLine).remove(" (By Toss)");
    const QString second = QString(cup.fixtures[1].winnerLine).remove(" (By Toss)");
    EXPECT_TRUE(first == "Lions" || first == "Tigers") << first.toStdString();
    EXPECT_TRUE(second == "Bears" || second == "Wolves") << second.toStdString();
    EXPECT_EQ(player.seen, (QStringList{"Lions v Tigers (1)", "Bears v Wolves (2)",
                                        QStringLiteral("%1 v %2 (3)").arg(first, second)}));
    EXPECT_EQ(cup.fixtures[2].status, "P");
    EXPECT_EQ(ResultsFile::read(world.tournies("Cup.lrs")).blocks.size(), 3);
    // Only a league keeps standings, so a cup must leave no such file among the leagues.
    EXPECT_FALSE(QFile::exists(world.leagues("Cup.rec")));
}

TEST(PlayDialog, SettlesALevelKnockOutByToss)
{
    PlayWorld world(CompetitionMode::KnockOut);
    // Set before the walk, as the match reads its draws while it is played. Goals and penalties
    // both stay at 0, so only the toss can part the sides, and its 0 picks the home side, Lions.
    world.random.level = true;
    world.cup();
    KnockSettings dialog(world.services, world.competition, &world.owner);
    Player player(&world.owner);
    walk(dialog, 1, 1);

    const KnockOutFile cup = KnockOutFile::read(world.tournies("Cup.trn"));
    EXPECT_EQ(cup.fixtures[0].winnerLine, "Lions (By Toss)");
    // The suffix stays in the winner line and the results. The final gets the bare name, which has
    // to be that of a team.
    EXPECT_EQ(cup.fixtures[2].home, "Lions");
    const ResultBlock result = ResultsFile::read(world.tournies("Cup.lrs")).blocks.value(0);
    EXPECT_EQ(result.score, "Lions 0(0) vs Tigers 0(0)");
    EXPECT_EQ(result.winner, "Winner: Lions (By Toss)");
}

TEST(PlayDialog, WalksOnPastPlayedAndUnfinishedFixtures)
{
    using Action = Player::Action;
    // Statuses before and after the walk stand in file order, while actions are keyed by match
    // number, which starts at 1. In the first case matches 1 and 3 give a message each and no
    // window, so only 2 and 4 reach the team selection.
    struct Case {
        const char* name;
        QStringList statuses;
        std::map<int, Action> actions;
        QStringList messages;
        QStringList after;
        int selections;
    };
    const QString played = " has been played already";
    const Case cases[] = {
        {"played already",
         {"P", "NP", "P", "NP"},
         {},
         {"Match 1" + played, "Match 3" + played},
         {"P", "P", "P", "P"},
         2},
        {"cancelled", {"NP", "NP", "NP"}, {{2, Action::Cancel}}, {}, {"P", "NP", "P"}, 3},
        {"left before the result",
         {"NP", "NP", "NP"},
         {{2, Action::LeaveMatch}},
         {},
         {"P", "NP", "P"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world(CompetitionMode::League);
        world.league("Premier.leg", "Premier", c.statuses);
        LegSettings dialog(world.services, world.competition, &world.owner);
        Player player(&world.owner);
        player.actions = c.actions;
        walk(dialog, 1, static_cast<int>(c.statuses.size()));
        EXPECT_EQ(player.seen.size(), c.selections);
        QStringList infos;
        // Only information messages count here; the question asked on leaving a match has another
        // style.
        for (const auto& m : world.dialogs.messages)
            if (m.style == MessageStyle::Information)
                infos << m.text;
        EXPECT_EQ(infos, c.messages);
        QStringList after;
        // Read from the dialog and not from the file, so this also checks that what it holds
        // follows what was stored.
        for (const FixtureRecord& r : dialog.fixtures())
            after << r.status;
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(windowsLeft(), 0);
    }
}

// Fusion caches what it draws under the palette's key, and an icon its pixmaps under the icon's:
// windows that came with palettes or icons of their own filled the pixmap cache a little more with
// every fixture, and what it keeps beside its pixmaps with them.
TEST(PlayDialog, ALongWalkLeavesNoMoreBehindThanAShortOne)
{
    PlayWorld world(CompetitionMode::League);
    // Seven teams, so that none of the 40 fixtures repeats a pairing.
    const QStringList teams = kTeams + QStringList{"Eagles", "Foxes", "Hawks"};
    for (const QString& team : teams.mid(kTeams.size()))
        QFile::copy(*teamFilePath(world.dir.path(), "Bears"),
                    *teamFilePath(world.dir.path(), team));
    // Seven teams make 7 * 6 = 42 pairings with home and away told apart. The first 40 are taken
    // and the size test drops the other two.
    LeagueFile league{"Premier", teams, {}};
    for (const QString& home : teams)
        for (const QString& away : teams)
            if (home != away && league.fixtures.size() < 40)
                league.fixtures.append({"NP", home, away, ""});
    league.write(world.leagues("Premier.leg"));
    LegSettings dialog(world.services, world.competition, &world.owner);
    Player player(&world.owner);
    // Without painting hardly anything would enter the pixmap cache, and the comparison below
    // would prove nothing.
    player.paint = true;
    // The window icon and the cache limit belong to the whole application. Both are kept here and
    // put back before the first ASSERT, which returns from the test when it fails and would
    // otherwise leave them changed for later tests.
    const QIcon icon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg"))); // as the program starts
    // Far above the default limit, so that growth shows instead of pushing older pixmaps out.
    const int limit = QPixmapCache::cacheLimit();
    // The limit is given in kilobytes, so this is 256 MiB.
    QPixmapCache::setCacheLimit(256 * 1024);
    QPixmapCache::clear();

    // The short walk fills the cache with what every later window can share. The 30 fixtures after
    // it should add nothing, so anything kept per fixture shows as a difference between the two
    // readings.
    walk(dialog, 1, 10);
    const int cacheAfterShortWalk = QPixmapCache::totalUsed();
    const qsizetype widgetsAfterShortWalk = QApplication::allWidgets().size();
    walk(dialog, 11, 40);
    const int cacheAfterLongWalk = QPixmapCache::totalUsed();
    const qsizetype widgetsAfterLongWalk = QApplication::allWidgets().size();
    QPixmapCache::setCacheLimit(limit);
    QApplication::setWindowIcon(icon);

    ASSERT_EQ(player.seen.size(), 40);
    EXPECT_EQ(shown(world.dialogs), QStringList{});
    EXPECT_EQ(widgetsAfterLongWalk, widgetsAfterShortWalk);
    EXPECT_LE(cacheAfterLongWalk, cacheAfterShortWalk) << "MiB in the pixmap cache";
}

// A result that cannot be stored stores nothing of itself, gives one message naming the file and
// why, and ends the walk after its match; the dialog stays open.
TEST(PlayDialog, AFailedStoreStopsTheWalkWithOneMessage)
{
    struct Case {
        const char* name;
        CompetitionMode mode;
        // Either the whole folder refuses writes or a single file's name is taken, which shows
        // that a failure at a later file also leaves the earlier ones unwritten.
        QString blocked; // a folder made where this file goes; empty: the folder is read-only
        QString reason;
    };
    const Case cases[] = {
        {"read-only folder", CompetitionMode::League, "", systemErrorText(EACCES)},
        {"a folder in the results file's place", CompetitionMode::League, "Premier.lrs",
         systemErrorText(EISDIR)},
        {"a folder in the standings file's place", CompetitionMode::League, "Premier.rec",
         systemErrorText(EISDIR)},
        {"a folder in the knock-out results file's place", CompetitionMode::KnockOut, "Cup.lrs",
         systemErrorText(EISDIR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world(c.mode);
        const bool league = c.mode == CompetitionMode::League;
        if (league)
            world.fullLeague();
        else
            world.cup();
        const QString folder = league ? world.leagues("") : world.tournies("");
        const QString file = league ? world.leagues("Premier.leg") : world.tournies("Cup.trn");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes from before the walk, to be compared with a second reading after it.
        const QByteArray before = f.readAll();
        std::unique_ptr<PlayDialog> dialog;
        if (league)
            dialog = std::make_unique<LegSettings>(world.services, world.competition, &world.owner);
        else
            dialog =
                std::make_unique<KnockSettings>(world.services, world.competition, &world.owner);
        // Shown first, because a dialog that was never shown is not visible and the check that it
        // stays open would fail.
        dialog->show();
        // Made after the dialog has loaded its file, and declared below the world so that, if an
        // ASSERT returns early, it is released before the temporary folder is deleted.
        std::unique_ptr<test::ReadOnlyFolder> readOnly;
        if (c.blocked.isEmpty()) {
            readOnly = std::make_unique<test::ReadOnlyFolder>(folder);
            ASSERT_TRUE(readOnly->holds());
        } else {
            // The inner folder keeps the blocking one from being empty, so it cannot simply be
            // removed as an empty folder could.
            ASSERT_TRUE(QDir(folder).mkpath(c.blocked + "/inside"));
        }
        Player player(&world.owner);
        walk(*dialog, 1, 3);
        // The folder is released before the checks, so they read it in its normal state.
        readOnly.reset();

        // Three matches were asked for, but the first result cannot be stored, so the second
        // selection never comes up.
        EXPECT_EQ(player.seen.size(), 1);
        const QStringList messages = shown(world.dialogs);
        ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(folder)) &&
                    messages[0].contains("cannot be written (" + c.reason + ")"))
            << messages[0].toStdString();
        if (!c.blocked.isEmpty()) {
            EXPECT_TRUE(messages[0].contains(c.blocked)) << messages[0].toStdString();
        }
        EXPECT_TRUE(dialog->isVisible());
        // Nothing of the result: the fixture unmarked, no standings, no results, nothing hidden.
        ASSERT_TRUE(f.seek(0));
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(dialog->fixtures().value(0).status, "NP");
        // Lists files only, so the blocking folder does not appear. Hidden files are included to
        // catch a temporary file left by a write that was given up.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QFileInfo(file).fileName());
        // The goals of the match may have been stored as they were scored.
        left.removeAll(league ? "Premier.sco" : "Cup.sco");
        EXPECT_EQ(left, QStringList{});
    }
}

TEST(PlayDialog, LoadsTheFirstFileAndPresetsTheRange)
{
    // The range holds the entries of the end box. With five fixtures the preset is 1 to 2; with a
    // single one both ends are 1, as there is no second match to name.
    struct Case {
        const char* name;
        int fixtures; // -1: no file
        QStringList range;
        QString start, end, name_;
    };
    const Case cases[] = {
        {"no file", -1, {}, "", "", "N/A"},
        {"no fixtures", 0, {}, "", "", "Premier"},
        {"one fixture", 1, {"1"}, "1", "1", "Premier"},
        {"five fixtures", 5, {"1", "2", "3", "4", "5"}, "1", "2", "Premier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world(CompetitionMode::League);
        if (c.fixtures >= 0) {
            world.league("Premier.leg", "Premier", QStringList(c.fixtures, "NP"));
            // A second file, so that the checks show the first by name is loaded and not just the
            // only one.
            world.league("Second.leg", "Second", {"NP"});
        }
        LegSettings dialog(world.services, world.competition, &world.owner);
        EXPECT_EQ(dialog.windowTitle(), "Tarnwick League");
        EXPECT_EQ(dialog.simulationTypeBox->currentText(), "Instant Result");
        QStringList range;
        for (int i = 0; i < dialog.rangeEndBox->count(); ++i)
            range << dialog.rangeEndBox->itemText(i);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(dialog.rangeStartBox->currentText(), c.start);
        EXPECT_EQ(dialog.rangeEndBox->currentText(), c.end);
        EXPECT_EQ(world.competition.name, c.name_);
        EXPECT_EQ(dialog.fixtureList->count(), std::max(c.fixtures, 0));
        if (c.fixtures > 0) {
            EXPECT_EQ(dialog.fixtureList->item(0)->text(), "Match 1: Bears v Lions");
        }
        // With no match to choose the range boxes are empty, and continuing gives a message in
        // place of a walk.
        if (c.range.isEmpty()) {
            dialog.onContinue();
            EXPECT_EQ(world.dialogs.texts(), QStringList{"Please make all the settings properly"});
        }
    }
}

TEST(PlayDialog, RefusesFilesItCannotPlayAndShowsNoneOfThem)
{
    struct Case {
        const char* name;
        QStringList lines;
        QString message;
    };
    const Case cases[] = {
        {"a name that is a path", {"../x", "2", "A", "B", "1", "NP", "A", "B"}, "(line 1)"},
        {"a count that is no number", {"Cup", "two"}, "(line 2)"},
        {"fixtures cut short", {"Cup", "2", "A", "B", "2", "NP", "A", "B"}, "(line 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWorld world(CompetitionMode::League);
        // "A.leg" sorts before "B.leg", so the broken file is the one the dialog tries as it is
        // built.
        world.league("B.leg", "Fine", {"NP", "NP"});
        UnicodeTextFile::writeLines(world.leagues("A.leg"), c.lines);
        LegSettings dialog(world.services, world.competition, &world.owner);
        ASSERT_EQ(world.dialogs.messages.size(), 1u);
        EXPECT_TRUE(world.dialogs.messages[0].text.contains("A.leg"));
        EXPECT_TRUE(world.dialogs.messages[0].text.contains(c.message))
            << world.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(dialog.fixtureList->count(), 0);
        EXPECT_EQ(world.competition.name, "N/A");
        // The next file loads as usual.
        int loaded = 0;
        // Connected after the dialog is built, so only the second file is counted. A count of 1
        // also shows that setting the index by program does not load by itself; onFileChosen does.
        QObject::connect(&dialog, &PlayDialog::competitionLoaded, [&loaded] { ++loaded; });
        dialog.fileBox->setCurrentIndex(1);
        dialog.onFileChosen(1);
        EXPECT_EQ(world.competition.name, "Fine");
        EXPECT_EQ(loaded, 1);
    }
}

// A file whose name differs from the name inside it: the results go to the inner name, whose
// league file does not exist. Nothing is stored, the dialog is not reloaded and keeps what it
// shows, and the walk stops after the first match with one message.
TEST(PlayDialog, ReloadOfANameItsListDoesNotHoldChangesNothing)
{
    PlayWorld world(CompetitionMode::League);
    world.league("Foo.leg", "Bar", {"NP", "NP"});
    LegSettings dialog(world.services, world.competition, &world.owner);
    // The list holds only "Foo.leg", so there is nothing to select and the two fixtures shown
    // stay.
    dialog.PlayDialogReload("Bar.leg");
    EXPECT_EQ(dialog.fileBox->currentText(), "Foo.leg");
    EXPECT_EQ(dialog.fixtureList->count(), 2);

    Player player(&world.owner);
    walk(dialog, 1, 2);
    // One selection, not two: the first match is played, its result finds no league file to go to,
    // and the walk ends there.
    EXPECT_EQ(player.seen.size(), 1);
    EXPECT_EQ(dialog.rangeEndBox->currentText(), "2");
    EXPECT_EQ(dialog.fixtures().value(0).status, "NP");
    EXPECT_FALSE(QFile::exists(world.leagues("Bar.leg")));
    EXPECT_FALSE(QFile::exists(world.leagues("Bar.rec")));
    EXPECT_FALSE(QFile::exists(world.leagues("Bar.lrs")));
    const QStringList messages = shown(world.dialogs);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Bar.leg") && messages[0].contains("does not exist"))
        << messages[0].toStdString();
}

TEST(PlayDialog, NamesEveryControlAndClosesOnEscape)
{
    PlayWorld world(CompetitionMode::KnockOut);
    world.cup();
    KnockSettings dialog(world.services, world.competition, &world.owner);
    dialog.show();
    const std::pair<QWidget*, QString> named[] = {
        {dialog.fileBox, "Load Knock Out:"},
        {dialog.fixtureList, "Knock Out Fixtures:"},
        {dialog.rangeStartBox, "Play Matches:"},
        {dialog.rangeEndBox, "To"},
        {dialog.simulationTypeBox, "Match Simulation Type:"}};
    for (const auto& [widget, name] : named) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(name.toStdString());
        // Read out through the caption that labels it (a combo box names itself by its entry).
        QStringList labels;
        // Collects the names of the widgets that label this one. "To" has no colon, so it can pass
        // only through its label, while the others may also match by their own name with a colon
        // added.
        for (const auto& [other, relation] : a->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        EXPECT_TRUE(labels.contains(name) || a->text(QAccessible::Name) + ':' == name)
            << labels.join('|').toStdString();
    }
    // The cup has three fixtures, so the preset end is match 2. The combo box gives its entry as
    // its value, apart from its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.rangeEndBox)->text(QAccessible::Value),
              "2");
    EXPECT_EQ(dialog.windowTitle(), "Tarnwick Knock Out");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked on the next line.
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The opening window shows the name of the file its play dialog loads as it comes up.
TEST(PlayDialog, NamesItsFirstFileInTheOpeningWindow)
{
    PlayWorld world(CompetitionMode::Friendly);
    world.league("Premier.leg", "Premier", {"NP"});
    world.cup();
    Opening opening(world.services);
    for (const bool knockOut : {false, true}) {
        QString shown;
        // Runs while the play dialog is open, which is the moment to read the label. Closing the
        // dialog from here lets the blocking call below return. The hook serves one dialog, so it
        // is set again for the second round.
        test::onNextModal([&](QWidget* dialog) {
            shown = opening.league->text();
            if (dialog)
                dialog->close();
        });
        if (knockOut)
            opening.onPlayKnockOut();
        else
            opening.onPlayLeague();
        // The league goes first, so the cup's turn has to replace "Premier" in the same label.
        EXPECT_EQ(shown, knockOut ? "Cup" : "Premier");
        EXPECT_EQ(opening.league->text(), shown) << "kept after Close";
    }
}

} // namespace
} // namespace tarnwick
