#include "competitions/ui/knockcharts.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/table.h"
#include "competitions/ui/topscorers.h"
#include "fakes/fakes.h"
#include "fakes/modal.h"
#include "shell/data/unicodetextfile.h"
#include "shell/ui/opening.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using test::FakeWorld;

struct ViewWorld : FakeWorld {
    ViewWorld()
    {
        QDir(dir.path()).mkpath("Leagues");
        QDir(dir.path()).mkpath("Tournies");
    }
    QString league(const QString& file) const { return dir.filePath("Leagues/" + file); }
    QString tourney(const QString& file) const { return dir.filePath("Tournies/" + file); }

    // A league of n teams T1..Tn, team i with i points, so the table runs Tn down to T1.
    void writeLeague(int n)
    {
        LeagueFile file{"Premier", {}, {}};
        StandingsFile table;
        for (int i = 1; i <= n; ++i) {
            file.teams << QStringLiteral("T%1").arg(i);
            table.records << StandingsRecord{file.teams.last(), i, 0, i, 0, i, 0, i};
        }
        file.write(league("Premier.leg"));
        table.write(league("Premier.rec"));
    }
};

QStringList slotTexts(const TableBoard& board, int slot, int columns)
{
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << board.label(c, slot)->text();
    return texts;
}

QString accessibleName(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

void moveMouseOver(QWidget* w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

TEST(TableView, SixteenTeamsOnTwoPagesWithTheHighlightBar)
{
    ViewWorld world;
    world.writeLeague(16);
    Table table(world.services, {CompetitionMode::League, "Premier"});
    TableBoard& board = *table.board;
    EXPECT_EQ(table.windowTitle(), "Tarnwick League Table");
    EXPECT_EQ(table.Label1->text(), "Premier Standings");
    EXPECT_EQ(slotTexts(board, 0, 9),
              (QStringList{"Rank", "Team", "Played", "Won", "Tied", "Lost", "GF", "GA", "Points"}));
    EXPECT_EQ(slotTexts(board, 1, 9),
              (QStringList{"1", "T16", "16", "0", "16", "0", "16", "0", "16"}));
    EXPECT_EQ(board.label(1, 15)->text(), "T2");
    EXPECT_EQ(accessibleName(board.label(1, 15)), "T2");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(board.label(8, 15))->text(QAccessible::Description),
        "Points");
    EXPECT_TRUE(table.nextpage->isEnabled());
    EXPECT_FALSE(table.prevpage->isEnabled());

    EXPECT_EQ(board.highlightSlot(), 1);
    moveMouseOver(board.marker(7));
    EXPECT_EQ(board.highlightSlot(), 7);
    EXPECT_EQ(board.highlight()->y(), board.marker(7)->y());

    table.nextpage->click();
    EXPECT_EQ(board.highlightSlot(), 1);
    EXPECT_EQ(slotTexts(board, 1, 3), (QStringList{"16", "T1", "1"}));
    EXPECT_EQ(slotTexts(board, 2, 9), QStringList(9, QString()));
    EXPECT_FALSE(board.marker(2)->isEnabled());
    EXPECT_FALSE(table.nextpage->isEnabled());
    EXPECT_TRUE(table.prevpage->isEnabled());
    // A blank slot does not take the bar.
    moveMouseOver(board.marker(2));
    EXPECT_EQ(board.highlightSlot(), 1);

    moveMouseOver(board.marker(1));
    table.prevpage->click();
    EXPECT_EQ(board.label(1, 15)->text(), "T2");
    EXPECT_TRUE(board.marker(15)->isEnabled());
    EXPECT_FALSE(table.prevpage->isEnabled());
    EXPECT_TRUE(table.nextpage->isEnabled());
}

TEST(TableView, EmptyWithoutALeagueAndAfterABrokenFile)
{
    ViewWorld world;
    Table none(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(none.Label1->text(), "Tarnwick Current League Standings");
    EXPECT_EQ(none.board->label(1, 1)->text(), QString());
    EXPECT_FALSE(none.board->marker(1)->isEnabled());
    EXPECT_FALSE(none.nextpage->isEnabled());
    EXPECT_FALSE(none.prevpage->isEnabled());
    EXPECT_TRUE(world.dialogs.messages.empty());

    world.writeLeague(3);
    UnicodeTextFile::writeLines(world.league("Premier.rec"), {"T1", "1"});
    Table broken(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(broken.Label1->text(), "Tarnwick Current League Standings");
    EXPECT_EQ(broken.board->label(1, 1)->text(), QString());
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(world.league("Premier.rec")));
}

TEST(TopScorersView, SortedFromTheFolderOfTheMode)
{
    ViewWorld world;
    ScorersFile{{{"A", "Lions", 2}, {"B", "Tigers", 5}, {"C", "Lions", 5}}}.write(
        world.tourney("Cup.sco"));
    TopScorers view(world.services, {CompetitionMode::KnockOut, "Cup"});
    EXPECT_EQ(view.windowTitle(), "Tarnwick Top Goal Scorers");
    EXPECT_EQ(view.Label1->text(), "Cup Goal Scorers");
    EXPECT_EQ(slotTexts(*view.board, 0, 4), (QStringList{"Rank", "Player", "Team", "Goals"}));
    EXPECT_EQ(slotTexts(*view.board, 1, 4), (QStringList{"1", "B", "Tigers", "5"}));
    EXPECT_EQ(slotTexts(*view.board, 3, 4), (QStringList{"3", "A", "Lions", "2"}));
    EXPECT_FALSE(view.board->marker(4)->isEnabled());
    EXPECT_FALSE(view.nextpage->isEnabled());

    TopScorers friendly(world.services, {CompetitionMode::Friendly, "N/A"});
    EXPECT_EQ(friendly.Label1->text(), "N/A Goal Scorers");
    EXPECT_EQ(friendly.board->label(1, 1)->text(), QString());
}

TEST(LegResultsView, ListsTheFileAndSavesItsPage)
{
    ViewWorld world;
    const ResultBlock block{"Match 1:", "Lions 2 vs Tigers 1", "Venue: Oak Park, Tarnwick",
                            "Total Attendence: 9000 (75%)", "Winner: Lions"};
    ResultsFile{{block, block}}.write(world.league("Premier.lrs"));
    LegResults view(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(view.windowTitle(), "Tarnwick League/Tournament Results");
    EXPECT_EQ(view.Label1->text(), "Premier Results");
    ASSERT_EQ(view.List1->count(), 11);
    EXPECT_EQ(view.List1->item(5)->text(), QString());
    ASSERT_TRUE(view.Command2->isEnabled());

    const QString page = world.dir.filePath("page.htm");
    view.Command2->click(); // cancelled
    world.dialogs.saveAnswers = {page};
    view.Command2->click();
    ASSERT_EQ(world.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(world.dialogs.saveRequests[1].proposedName, "Premier Results");
    EXPECT_EQ(world.dialogs.saveRequests[1].filter, "HTML File (*.htm)|*.htm");
    const QStringList lines = UnicodeTextFile::readLines(page);
    ASSERT_EQ(lines.size(), 4 + 1 + 11 + 4);
    EXPECT_EQ(lines[1], "<title>Tarnwick Results</title>");
    EXPECT_EQ(lines[4], "<b><u>Premier Results:</u></b><br><br>");
    EXPECT_EQ(lines[10], "<br>");
    EXPECT_TRUE(world.dialogs.messages.empty());

    LegResults friendly(world.services, {CompetitionMode::Friendly, "Premier"});
    EXPECT_EQ(friendly.List1->count(), 0);
    EXPECT_FALSE(friendly.Command2->isEnabled());
}

TEST(KnockChartsView, ShowsTheSlotsOfItsSize)
{
    ViewWorld world;
    KnockOutFile{
        "Cup",
        4,
        {"A", "B", "C", "D"},
        {{"P", "A", "B", "B"}, {"NP", "C", "D", "Winner 2"}, {"NP", "B", "Winner 2", "Winner 3"}}}
        .write(world.tourney("Cup.trn"));
    KnockCharts view(world.services, {CompetitionMode::League, "Cup"});
    // Shown as stored: markup in a name is text, not formatting.
    EXPECT_EQ(view.team(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.windowTitle(), "Tarnwick Knock Out Table");
    EXPECT_EQ(view.Label1->text(), "Cup Table");
    const QStringList shown{"A", "B", "B", "C", "D", "Winner 2", "Winner 3"};
    for (int slot = 0; slot < 31; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(view.team(slot)->isVisibleTo(&view), slot < 7);
        if (slot < 7) {
            EXPECT_EQ(view.team(slot)->text(), shown.at(slot));
            EXPECT_EQ(accessibleName(view.team(slot)), shown.at(slot));
        }
    }

    UnicodeTextFile::writeLines(world.tourney("Cup.trn"), {"3", "Cup", "4", "A", "B"});
    KnockCharts broken(world.services, {CompetitionMode::KnockOut, "Cup"});
    EXPECT_EQ(broken.Label1->text(), "Knock Out Table");
    EXPECT_FALSE(broken.team(0)->isVisibleTo(&broken));
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(world.tourney("Cup.trn")));
}

// Opened from the menu each view is built afresh, so it shows the files of that moment, and
// Escape closes it.
TEST(CompetitionViews, OpenedFromTheMenuReadTheFilesAndCloseOnEscape)
{
    ViewWorld world;
    Opening opening(world.services);
    opening.competition() = {CompetitionMode::League, "Premier"};
    const auto headingOnEscape = [](QString* heading) {
        test::onNextModal([heading](QWidget* w) {
            if (!w)
                return;
            *heading = w->findChild<QLabel*>()->text();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &escape);
        });
    };
    QString heading;
    headingOnEscape(&heading);
    opening.LeagueMenu_Click();
    EXPECT_EQ(heading, "Tarnwick Current League Standings");

    world.writeLeague(2);
    headingOnEscape(&heading);
    opening.LeagueMenu_Click();
    EXPECT_EQ(heading, "Premier Standings");

    for (void (Opening::*open)() :
         {&Opening::ScorerMenu_Click, &Opening::LegRes_Click, &Opening::KnockChart_Click}) {
        heading.clear();
        headingOnEscape(&heading);
        (opening.*open)();
        EXPECT_FALSE(heading.isEmpty());
    }
}

} // namespace
} // namespace tarnwick
