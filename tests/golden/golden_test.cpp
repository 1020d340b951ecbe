// Seeded matches and walks, played through the engine, the bookkeeping and the windows on a fake
// clock, leave a hash of every file and page they write and of every list they show. The hashes
// are kept in golden.tsv beside this file, so that any change of behaviour, however small, names
// the case it changed. A change made on purpose rewrites the table:
//     TARNWICK_GOLDEN_UPDATE=1 ./tarnwick.sh test
// and the table's diff goes into the same commit, with the reason.

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bracket.h"
#include "competitions/logic/scorerlist.h"
#include "competitions/logic/standings.h"
#include "competitions/ui/knocksettings.h"
#include "competitions/ui/legeditor.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/legsettings.h"
#include "data/stadiumlist.h"
#include "data/teamfile.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"
#include "friendly/logic/lineup.h"
#include "friendly/ui/selection.h"
#include "match/ui/matchwindow.h"
#include "platform/random.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace tarnwick {
namespace {

const QString kTablePath = QStringLiteral(TARNWICK_GOLDEN_TABLE);

bool updating()
{
    return qEnvironmentVariable("TARNWICK_GOLDEN_UPDATE") == QStringLiteral("1");
}

// Every row is "case/what": the first sixteen hex digits of the SHA-256 of what was written or
// shown.
class GoldenRecord {
public:
    void add(const QString& row, const QByteArray& bytes)
    {
        rows[row] = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
    }
    void addLines(const QString& row, const QStringList& lines)
    {
        add(row, lines.join(u'\n').toUtf8());
    }
    void addFile(const QString& row, const QString& path)
    {
        QFile file(path);
        add(row, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>"));
    }

    std::map<QString, QString> rows;
};

const QStringList kTeams{"Ashford",  "Bears & Cubs", "Calder", "Dunmore",
                         "Elmstead", "Fairley",      "Granby", "Hollins"};
// Eleven in the order the selection window takes them, then two on the bench.
const QStringList kPositions{"GK",  "DFL", "DFR", "DFC", "DFC", "MFL", "MFR",
                             "MFC", "MFC", "FDL", "FDR", "MFC", "GK"};

// A program folder of eight teams of different strength and three stadiums, with a generator
// seeded as told that mixes in the fake clock when the engine reseeds it, as the program does.
struct GoldenWorld {
    explicit GoldenWorld(quint64 seed) : random(seed, [this] { return clock.now; })
    {
        clock.now = 50000;
        QDir root(dir.path());
        for (const char* folder : {"Teams", "Leagues", "Tournies"})
            root.mkpath(folder);
        for (int t = 0; t < kTeams.size(); ++t) {
            TeamFile file{QString::number(50 + 6 * t), {}};
            for (int i = 0; i < kPositions.size(); ++i)
                file.players.append({kTeams[t].left(3) + u' ' + QString::number(i + 1),
                                     QString::number(40 + (7 * t + 13 * i) % 55), kPositions[i]});
            file.write(*teamFilePath(dir.path(), kTeams[t]));
        }
        StadiumList{{{"Neutral", "Central Park", "Midtown", "30000"},
                     {"Ashford", "Ashford Road", "Ashford", "12000"},
                     {"Neutral", "Harbour <Dome>", "Port & Bay", "54000"}}}
            .write(StadiumList::path(dir.path()));
    }

    // The folder's own path stands in no hash: it differs from run to run.
    QStringList normalised(QStringList lines) const
    {
        lines.replaceInStrings(dir.path(), QStringLiteral("<program folder>"));
        return lines;
    }
    QStringList messages() const
    {
        QStringList out;
        for (const test::FakeDialogs::Message& m : dialogs.messages)
            out << QString::number(static_cast<int>(m.style)) + u' ' + m.text;
        return normalised(out);
    }

    QTemporaryDir dir;
    test::FakeDialogs dialogs;
    test::FakeSound sound;
    test::FakeClock clock;
    ClockRandom random;
    Services services{dir.path(), dialogs, sound, clock, random};
};

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList scoreboard(const MatchWindow& w)
{
    QStringList out;
    for (const QLabel* label :
         {w.leftTeamLabel, w.rightTeamLabel, w.leftGoalsLabel, w.rightGoalsLabel,
          w.leftShootOutGoalsLabel, w.rightShootOutGoalsLabel, w.clockLabel, w.attendanceLabel,
          w.venueLabel, w.leftShotsLabel, w.rightShotsLabel, w.leftCornersLabel,
          w.rightCornersLabel, w.leftBookingsLabel, w.rightBookingsLabel, w.leftFoulsLabel,
          w.rightFoulsLabel, w.possessionCells[0], w.possessionCells[1]})
        out << label->text();
    return out;
}

// Plays a full simulation as a user would: each period button, every tick of the timer, then each
// kick and next player of a shoot-out, until nothing is left to press.
void playLive(MatchWindow& w)
{
    const MatchState& s = w.engine().state();
    for (int presses = 0; presses < 10000; ++presses) {
        if (s.timerEnabled)
            w.onTimerTick();
        else if (s.periodVisible && s.periodEnabled)
            w.onStartPeriod();
        else if (s.kickVisible && s.kickEnabled)
            w.onKickBall();
        else if (s.nextPlayerVisible && s.nextPlayerEnabled)
            w.onNextPlayer();
        else
            return;
    }
    ADD_FAILURE() << "the match never ended";
}

void play(MatchWindow& w, const QString& simulationType)
{
    if (simulationType == SimulationType::Full)
        playLive(w);
    else
        w.onInstantResults();
}

TeamSheet firstEleven(const QString& programFolder, const QString& team)
{
    const TeamFile file = TeamFile::read(*teamFilePath(programFolder, team));
    TeamLineUp lineUp{team, {}};
    for (int i = 0; i < kLineUpSize; ++i)
        lineUp.lineUp[static_cast<std::size_t>(i)] = LineUpSlot::of(file.players[i]);
    return teamSheet(lineUp);
}

struct FriendlyCase {
    const char* name;
    quint64 seed;
    QString simulationType;
    bool extraTime;
    bool shootOut;
    const char* proof; // a summary line this seed must show, so the case keeps what it covers
};

// The seeds were picked so that each case shows what its name says.
const FriendlyCase kFriendlies[] = {
    {"friendly-instant", 1, SimulationType::Instant, false, false, " >> "},
    {"friendly-instant-golden-goal", 2, SimulationType::Instant, true, false, "GOLDEN GOAL!"},
    {"friendly-instant-shoot-out", 1, SimulationType::Instant, true, true, " in PSO"},
    {"friendly-instant-toss", 106464, SimulationType::Instant, true, true, "PSO was tied"},
    {"friendly-live", 1, SimulationType::Full, false, false, " >> "},
    {"friendly-live-golden-goal", 3, SimulationType::Full, true, false, "GOLDEN GOAL!"},
    {"friendly-live-shoot-out", 4, SimulationType::Full, true, true, " in PSO"},
    {"friendly-live-toss", 433, SimulationType::Full, true, true, "PSO was tied"},
};

// Plays one friendly in its match window and saves both of its pages.
QStringList playFriendly(const FriendlyCase& c, GoldenRecord& record)
{
    GoldenWorld world(c.seed);
    MatchSetup setup;
    setup.team1 = firstEleven(world.dir.path(), "Bears & Cubs");
    setup.team2 = firstEleven(world.dir.path(), "Calder");
    setup.settings = {"Harbour <Dome>", "Port & Bay", "54000",   "Windy",
                      c.simulationType, c.extraTime,  c.shootOut};
    setup.programFolder = world.dir.path();
    NoBookkeeping books;
    MatchWindow w(world.services, setup, books);
    play(w, c.simulationType);

    const QString name = QString::fromLatin1(c.name) + u'/';
    record.addLines(name + "summary list", texts(w.summaryList));
    record.addLines(name + "commentary list", texts(w.commentaryList));
    record.addLines(name + "scoreboard", scoreboard(w));
    for (QRadioButton* choice : {w.commentaryChoice, w.summaryChoice}) {
        choice->click();
        const QString page = world.dir.filePath(QStringLiteral("page.htm"));
        world.dialogs.saveAnswers.push_back(page);
        w.saveListButton->click();
        record.addFile(name + "page " + world.dialogs.saveRequests.back().proposedName, page);
        QFile::remove(page);
    }
    record.addLines(name + "sounds", world.sound.played);
    record.addLines(name + "messages", world.messages());
    return texts(w.summaryList);
}

// The play dialog's walk as a user plays it: each team selection window continues with its first
// elevens, each match window plays and is left. Whatever the windows showed is kept.
class WalkPlayer {
public:
    explicit WalkPlayer(QWidget* owner) : m_owner(owner) {}

    QString simulationType = SimulationType::Instant;
    QStringList selections; // "home v away (n)" as each selection window showed it
    QStringList matchLists; // each match window's lists and scoreboard, one after another
    int wrongOwner = 0;

private:
    void meet(QWidget* w)
    {
        if (w->parentWidget() != m_owner)
            ++wrongOwner;
        if (auto* selection = qobject_cast<Selection*>(w)) {
            selection->readSquads();
            selections << QStringLiteral("%1 v %2 (%3) %4 %5")
                              .arg(selection->team1NameLabel->text(),
                                   selection->team2NameLabel->text(), selection->num->text(),
                                   selection->team1FormationLabel->text(),
                                   selection->team2FormationLabel->text());
            QTimer::singleShot(0, selection, &Selection::onContinue);
        } else if (auto* match = qobject_cast<MatchWindow*>(w)) {
            play(*match, simulationType);
            matchLists << texts(match->summaryList) << texts(match->commentaryList)
                       << scoreboard(*match);
            QTimer::singleShot(0, match, &MatchWindow::onExit);
        }
    }

    QWidget* m_owner;
    test::EachModal m_modals{[this](QWidget* w) { meet(w); }};
};

// Every file of the folder (hidden ones too: a leftover must show) by name, with its bytes.
QByteArray folderSnapshot(const QString& folder)
{
    QByteArray out;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile file(dir.filePath(name));
        out += name.toUtf8() + '\n';
        if (file.open(QIODevice::ReadOnly))
            out += file.readAll();
        out += '\n';
    }
    return out;
}

void pickTeams(LegEditor& editor, ChampionshipType type, const QStringList& teams)
{
    const ChampionshipPanelControls& panel = editor.controls(type);
    for (const QString& team : teams) {
        panel.poolList->setCurrentRow(static_cast<int>(texts(panel.poolList).indexOf(team)));
        panel.intoChampionshipButton->click();
    }
}

// Builds a championship in the editor with its automatic fixtures and saves it.
void buildChampionship(GoldenWorld& world, ChampionshipType type, const QStringList& teams,
                       const QString& name, GoldenRecord& record, const QString& row)
{
    LegEditor editor(world.services);
    if (type == ChampionshipType::KnockOut) {
        const int index = editor.championshipTypeBox->findText("Knock Out Championship");
        editor.championshipTypeBox->setCurrentIndex(index);
        emit editor.championshipTypeBox->activated(index);
        for (int i = 0;
             i < 4 && editor.knockOut.sizeCounter->text() != QString::number(teams.size()); ++i)
            editor.knockOut.doubleSizeButton->click();
    }
    pickTeams(editor, type, teams);
    const ChampionshipPanelControls& panel = editor.controls(type);
    panel.autoFixturesButton->click();
    record.addLines(row + "editor fixture list", texts(panel.fixtureList));
    panel.nameEdit->setText(name);
    panel.saveButton->click();
}

void walk(PlayDialog& dialog, int from, int to, const QString& simulationType)
{
    dialog.rangeStartBox->setCurrentIndex(from - 1);
    dialog.rangeEndBox->setCurrentIndex(to - 1);
    dialog.simulationTypeBox->setCurrentIndex(dialog.simulationTypeBox->findText(simulationType));
    dialog.onContinue();
}

// What the statistics views show of the competition, and the results page they save.
void recordStatistics(GoldenWorld& world, const CompetitionState& competition, GoldenRecord& record,
                      const QString& row)
{
    QStringList scorers{scorersHeading(competition.name)};
    int rank = 0;
    for (const ScorerRecord& r : readScorerList(world.dir.path(), competition))
        scorers << scorerRowTexts(++rank, r).join(u'|');
    record.addLines(row + "scorers", scorers);

    if (competition.mode == CompetitionMode::League) {
        const LeagueTable table = readLeagueTable(world.dir.path(), competition.name);
        QStringList shown{table.heading};
        int position = 0;
        for (const StandingsRecord& r : table.rows)
            shown << standingsRowTexts(++position, r).join(u'|');
        record.addLines(row + "table", shown);
    } else {
        const BracketChart chart = readBracketChart(world.dir.path(), competition.name);
        QStringList shown{chart.heading};
        for (const std::optional<QString>& slot : chart.texts)
            shown << slot.value_or(QStringLiteral("<none>"));
        record.addLines(row + "bracket", shown);
    }

    LegResults results(world.services, competition);
    record.addLines(row + "results list", texts(results.resultList));
    const QString page = world.dir.filePath(QStringLiteral("results.htm"));
    world.dialogs.saveAnswers.push_back(page);
    results.saveButton->click();
    record.addFile(row + "results page", page);
}

// The walks' own record: the folder and the fixture list after every load of the play dialog
// (the first, then one after each stored result), each file at the end, and what was shown.
struct WalkRecorder {
    WalkRecorder(PlayDialog& dialog, const QString& folder) : dialog(dialog), folder(folder)
    {
        take();
        QObject::connect(&dialog, &PlayDialog::competitionLoaded, [this] { take(); });
    }
    void take()
    {
        snapshots += folderSnapshot(folder);
        snapshots += texts(dialog.fixtureList).join(u'\n').toUtf8() + '\n';
        ++loads;
    }
    void finish(GoldenRecord& record, const QString& row, const WalkPlayer& player,
                const GoldenWorld& world) const
    {
        record.add(row + "files after each result", snapshots);
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            record.addFile(row + "file " + name, dir.filePath(name));
        record.addLines(row + "selection windows", player.selections);
        record.addLines(row + "match windows", player.matchLists);
        record.addLines(row + "messages", world.messages());
        record.addLines(row + "sounds", world.sound.played);
    }

    PlayDialog& dialog;
    QString folder;
    QByteArray snapshots;
    int loads = 0;
};

void recordLeague(GoldenRecord& record, QStringList& summaries)
{
    const QString row = QStringLiteral("league/");
    GoldenWorld world(7);
    buildChampionship(world, ChampionshipType::League, kTeams.first(4), "Premier", record, row);

    CompetitionState competition{CompetitionMode::League, kNoCompetition};
    QWidget owner;
    LegSettings dialog(world.services, competition, &owner);
    WalkRecorder recorder(dialog, world.dir.filePath("Leagues"));
    WalkPlayer player(&owner);
    walk(dialog, 1, 5, SimulationType::Instant);
    // The second walk finds the first five played and plays the rest in full.
    player.simulationType = SimulationType::Full;
    walk(dialog, 1, 12, SimulationType::Full);

    EXPECT_EQ(player.selections.size(), 12);
    EXPECT_EQ(player.wrongOwner, 0);
    EXPECT_EQ(recorder.loads, 13) << "one load, then one after each result";
    EXPECT_EQ(world.messages().filter("has been played already").size(), 5)
        << world.messages().join('\n').toStdString();
    recorder.finish(record, row, player, world);
    recordStatistics(world, competition, record, row);
    summaries << player.matchLists;
}

void recordKnockOut(GoldenRecord& record, QStringList& summaries)
{
    const QString row = QStringLiteral("knock-out/");
    GoldenWorld world(11);
    buildChampionship(world, ChampionshipType::KnockOut, kTeams, "Cup", record, row);

    CompetitionState competition{CompetitionMode::KnockOut, kNoCompetition};
    QWidget owner;
    KnockSettings dialog(world.services, competition, &owner);
    WalkRecorder recorder(dialog, world.dir.filePath("Tournies"));
    WalkPlayer player(&owner);
    walk(dialog, 1, 7, SimulationType::Instant);

    EXPECT_EQ(player.selections.size(), 7);
    EXPECT_EQ(player.wrongOwner, 0);
    const KnockOutFile cup = KnockOutFile::read(world.dir.filePath("Tournies/Cup.trn"));
    ASSERT_EQ(cup.fixtures.size(), 7);
    EXPECT_EQ(cup.fixtures.last().status, "P") << "the walk did not reach the final";
    EXPECT_FALSE(cup.fixtures.last().home.startsWith("Winner"));
    recorder.finish(record, row, player, world);
    recordStatistics(world, competition, record, row);
    summaries << player.matchLists;
}

std::map<QString, QString> readTable()
{
    std::map<QString, QString> rows;
    QFile file(kTablePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList cells = line.split(u'\t');
        if (cells.size() == 2 && !line.startsWith(u'#'))
            rows[cells[0]] = cells[1];
    }
    return rows;
}

void writeTable(const std::map<QString, QString>& rows)
{
    QByteArray out = "# case/what\tfirst 16 hex digits of its SHA-256; rewrite with "
                     "TARNWICK_GOLDEN_UPDATE=1 ./tarnwick.sh test\n";
    for (const auto& [row, hash] : rows)
        out += (row + u'\t' + hash + u'\n').toUtf8();
    QSaveFile file(kTablePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << kTablePath.toStdString();
    file.write(out);
    ASSERT_TRUE(file.commit()) << kTablePath.toStdString();
}

TEST(GoldenRecord, SeededMatchesAndWalksWriteAndShowWhatTheTableHolds)
{
    GoldenRecord record;
    for (const FriendlyCase& c : kFriendlies) {
        const QStringList summary = playFriendly(c, record);
        EXPECT_FALSE(summary.filter(QString::fromLatin1(c.proof)).isEmpty())
            << c.name << " no longer shows \"" << c.proof << "\"; pick another seed";
    }
    QStringList walkLists;
    recordLeague(record, walkLists);
    recordKnockOut(record, walkLists);
    EXPECT_FALSE(walkLists.filter("PENALTY SHOOT OUT!").isEmpty())
        << "no knock-out match went to penalties";

    if (updating()) {
        writeTable(record.rows);
        return;
    }
    const std::map<QString, QString> expected = readTable();
    ASSERT_FALSE(expected.empty()) << "no table at " << kTablePath.toStdString();
    QStringList changed;
    std::map<QString, QString> all = expected;
    all.insert(record.rows.begin(), record.rows.end());
    for (const auto& [row, hash] : all) {
        const auto want = expected.find(row);
        const auto got = record.rows.find(row);
        if (want == expected.end() || got == record.rows.end() || want->second != got->second)
            changed << row;
    }
    EXPECT_EQ(changed, QStringList{}) << "these cases changed (TARNWICK_GOLDEN_UPDATE=1 rewrites "
                                         "the table when the change is meant)";
}

} // namespace
} // namespace tarnwick
