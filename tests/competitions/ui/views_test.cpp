/*
 * Opens the standings, scorers, results and knock-out views on files written to a temporary folder
 * and checks what they show, what a screen reader gets from them and how they answer keys and
 * clicks. A view reads its file while it is being built, so each test writes first and opens
 * afterwards, and opens a new view to see changed data. The two ranked views share a board of
 * slots: slot 0 holds the headers and slots 1 to 15 one page of rows. The helpers read a page both
 * as slots and as an accessible table, whose rows count from 0, so row 0 there is slot 1. Messages
 * and save requests land in the world's fake dialogs.
 */
#include "app/opening.h"
#include "competitions/ui/knockcharts.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/table.h"
#include "competitions/ui/topscorers.h"
#include "data/unicodetextfile.h"
#include "fakes/fakes.h"
#include "fakes/keys.h"
#include "fakes/modal.h"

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

// Makes the two folders up front, leagues in one and knock-outs in the other, so a test that
// writes no file still has a valid but empty place to look.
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
            // The points come from ties alone, so no two teams are level and the order is certain:
            // rank r is team n + 1 - r. With 16 teams rank 15 is T2 and rank 16 is T1. The records
            // are written lowest first, so the order shown cannot be the file's.
            table.records << StandingsRecord{file.teams.last(), i, 0, i, 0, i, 0, i};
        }
        file.write(league("Premier.leg"));
        table.write(league("Premier.rec"));
    }
};

// Mind the order of the arguments: text() takes the column first and the slot second.
QStringList slotTexts(const TableBoard& board, int slot, int columns)
{
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << board.text(c, slot);
    return texts;
}

QString accessibleName(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

void moveMouseOverSlot(TableBoard& board, int slot)
{
    // The rectangle's centre is used as a point in the viewport, which is where a scroll area
    // receives its mouse events. No button is held, so this is plain hovering.
    const QPointF at = board.slotRect(slot).center();
    QMouseEvent move(QEvent::MouseMove, at, board.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board.viewport(), &move);
}

// The table as a screen reader meets it: its rows, each cell's text with its column's header.
// Read afresh each time: with no screen reader running Qt sends no change events, so what it
// handed out before would not follow a new page.
QAccessibleTableInterface* spokenTable(QWidget* table)
{
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(table)));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
    return a && a->role() == QAccessible::Table ? a->tableInterface() : nullptr;
}

// The test of t in the loop's condition makes a widget that is no table give an empty list, so the
// comparison fails instead of crashing.
QStringList spokenRow(QWidget* table, int row)
{
    QAccessibleTableInterface* t = spokenTable(table);
    QStringList cells;
    for (int c = 0; t && c < t->columnCount(); ++c)
        cells << t->cellAt(row, c)->text(QAccessible::Name);
    return cells;
}

QStringList spokenHeaders(QWidget* table, int row)
{
    QAccessibleTableInterface* t = spokenTable(table);
    QStringList headers;
    for (int c = 0; t && c < t->columnCount(); ++c) {
        const QList<QAccessibleInterface*> cells =
            t->cellAt(row, c)->tableCellInterface()->columnHeaderCells();
        // A cell with no header or with several gives an empty string, so the list keeps one entry
        // per column and the mismatch shows at its place. The text has to be read before the
        // interfaces are deleted below.
        headers << (cells.size() == 1 ? cells[0]->text(QAccessible::Name) : QString());
        // Qt hands these out new each time and keeps none of them.
        for (QAccessibleInterface* cell : cells)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
    return headers;
}

// What a screen reader reads as each row's header, row by row.
QStringList spokenRowHeaders(QWidget* table)
{
    QAccessibleTableInterface* t = spokenTable(table);
    QStringList headers;
    // Asks the cell in column 1, the name, because column 0 holds the rank, which is the header
    // itself.
    for (int r = 0; t && r < t->rowCount(); ++r) {
        const QList<QAccessibleInterface*> cells =
            t->cellAt(r, 1)->tableCellInterface()->rowHeaderCells();
        headers << (cells.size() == 1 ? cells[0]->text(QAccessible::Name) : QString());
        for (QAccessibleInterface* cell : cells)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
    return headers;
}

QStringList numbersFrom(int first, int count)
{
    QStringList numbers;
    for (int n = first; n < first + count; ++n)
        numbers << QString::number(n);
    return numbers;
}

TEST(TableView, SixteenTeamsOnTwoPagesWithTheHighlightBar)
{
    ViewWorld world;
    // One team more than a page holds: 15 rows on the first page and a single one on the second.
    world.writeLeague(16);
    Table table(world.services, {CompetitionMode::League, "Premier"});
    TableBoard& board = *table.board;
    const QStringList headers{"Rank", "Team", "Played", "Won",   "Tied",
                              "Lost", "GF",   "GA",     "Points"};
    EXPECT_EQ(table.windowTitle(), "Tarnwick League Table");
    EXPECT_EQ(table.headingLabel->text(), "Premier Standings");
    EXPECT_EQ(slotTexts(board, 0, 9), headers);
    // Rank 1 is T16 with 16 matches, all tied, so every count is either 16 or 0.
    EXPECT_EQ(slotTexts(board, 1, 9),
              (QStringList{"1", "T16", "16", "0", "16", "0", "16", "0", "16"}));
    // Slot 15 is the last of the page: 16 + 1 - 15 = 2.
    EXPECT_EQ(board.text(1, 15), "T2");
    // A screen reader reads a table of the fifteen rows shown, each cell under its header.
    ASSERT_NE(spokenTable(&board), nullptr);
    EXPECT_EQ(spokenTable(&board)->rowCount(), 15);
    EXPECT_EQ(spokenRow(&board, 0), slotTexts(board, 1, 9));
    EXPECT_EQ(spokenRow(&board, 14), slotTexts(board, 15, 9));
    EXPECT_EQ(spokenHeaders(&board, 14), headers);
    EXPECT_EQ(spokenRowHeaders(&board), numbersFrom(1, 15));
    EXPECT_TRUE(table.nextButton->isEnabled());
    EXPECT_FALSE(table.backButton->isEnabled());

    EXPECT_EQ(board.highlightSlot(), 1);
    // Moves the bar away from its starting place, so that its return to slot 1 on the next page
    // can be seen.
    moveMouseOverSlot(board, 7);
    EXPECT_EQ(board.highlightSlot(), 7);
    EXPECT_EQ(board.highlightRect(), board.slotRect(7));

    table.nextButton->click();
    EXPECT_EQ(board.highlightSlot(), 1);
    EXPECT_EQ(slotTexts(board, 1, 3), (QStringList{"16", "T1", "1"}));
    // The fourteen slots after the last team must be cleared, or teams of the first page would
    // still stand there.
    EXPECT_EQ(slotTexts(board, 2, 9), QStringList(9, QString()));
    EXPECT_FALSE(board.slotFilled(2));
    // The blank slots are no rows at all.
    EXPECT_EQ(spokenTable(&board)->rowCount(), 1);
    EXPECT_EQ(spokenRow(&board, 0), slotTexts(board, 1, 9));
    // Each row is headed by its rank, not by its place on the page.
    EXPECT_EQ(spokenRowHeaders(&board), QStringList{"16"});
    EXPECT_FALSE(table.nextButton->isEnabled());
    EXPECT_TRUE(table.backButton->isEnabled());
    // A blank slot does not take the bar.
    moveMouseOverSlot(board, 2);
    EXPECT_EQ(board.highlightSlot(), 1);

    moveMouseOverSlot(board, 1);
    table.backButton->click();
    EXPECT_EQ(board.text(1, 15), "T2");
    EXPECT_TRUE(board.slotFilled(15));
    // Going back has to restore the row count as well as the texts, since the short page had cut
    // it to one.
    EXPECT_EQ(spokenTable(&board)->rowCount(), 15);
    EXPECT_EQ(spokenRowHeaders(&board), numbersFrom(1, 15));
    EXPECT_FALSE(table.backButton->isEnabled());
    EXPECT_TRUE(table.nextButton->isEnabled());
}

TEST(TableView, TheHighlightBarFollowsTheCurrentRow)
{
    ViewWorld world;
    world.writeLeague(16);
    Table table(world.services, {CompetitionMode::League, "Premier"});
    TableBoard& board = *table.board;
    // Keys go to the widget with the focus, so the board needs it before any are typed.
    ASSERT_TRUE(test::focusOn(&board));
    EXPECT_EQ(board.highlightSlot(), 1);
    for (int k = 0; k < 3; ++k)
        test::typeKey(Qt::Key_Down);
    // Three steps down from row 0 reach row 3, which is slot 4 because the header takes slot 0.
    EXPECT_EQ(board.currentRow(), 3);
    EXPECT_EQ(board.highlightSlot(), 4);
    EXPECT_EQ(board.highlightRect(), board.slotRect(4));
    test::typeKey(Qt::Key_Up);
    EXPECT_EQ(board.highlightSlot(), 3);
    test::typeKey(Qt::Key_PageDown);
    // Fewer than a page of rows lie below, so the bar stops at the last one, slot 15.
    EXPECT_EQ(board.highlightSlot(), 15);
    // Across a row the bar stays put.
    test::typeKey(Qt::Key_Right);
    EXPECT_EQ(board.highlightSlot(), 15);

    // The one row of the last page takes the bar and the arrows cannot take it onto a blank slot.
    table.nextButton->click();
    ASSERT_TRUE(test::focusOn(&board));
    // This page has one row, so there is nowhere further down to go.
    test::typeKey(Qt::Key_Down);
    EXPECT_EQ(board.highlightSlot(), 1);
}

TEST(TableView, EmptyWithoutALeagueAndAfterABrokenFile)
{
    ViewWorld world;
    // A league that has no standings yet is no error: the view comes up with its general heading
    // and gives no message.
    Table none(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(none.headingLabel->text(), "Tarnwick Current League Standings");
    EXPECT_EQ(none.board->text(1, 1), QString());
    EXPECT_FALSE(none.board->slotFilled(1));
    EXPECT_EQ(spokenTable(none.board)->rowCount(), 0);
    EXPECT_FALSE(none.nextButton->isEnabled());
    EXPECT_FALSE(none.backButton->isEnabled());
    EXPECT_TRUE(world.dialogs.messages.empty());

    world.writeLeague(3);
    // The league file stays whole and only the standings are cut short, so the single message can
    // come from that file alone. Nothing of the broken table is shown.
    UnicodeTextFile::writeLines(world.league("Premier.rec"), {"T1", "1"});
    Table broken(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(broken.headingLabel->text(), "Tarnwick Current League Standings");
    EXPECT_EQ(broken.board->text(1, 1), QString());
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(world.league("Premier.rec")));
}

TEST(TopScorersView, SortedFromTheFolderOfTheMode)
{
    ViewWorld world;
    // Stored among the tournaments only, so the view finds it just when it looks in the folder
    // that belongs to the knock-out mode.
    ScorersFile{{{"A", "Lions", 2}, {"B", "Tigers", 5}, {"C", "Lions", 5}}}.write(
        world.tourney("Cup.sco"));
    TopScorers view(world.services, {CompetitionMode::KnockOut, "Cup"});
    EXPECT_EQ(view.windowTitle(), "Tarnwick Top Goal Scorers");
    EXPECT_EQ(view.headingLabel->text(), "Cup Goal Scorers");
    EXPECT_EQ(slotTexts(*view.board, 0, 4), (QStringList{"Rank", "Player", "Team", "Goals"}));
    // B and C both have 5 goals and B comes first, as in the file. A, written first with 2 goals,
    // drops to rank 3.
    EXPECT_EQ(slotTexts(*view.board, 1, 4), (QStringList{"1", "B", "Tigers", "5"}));
    EXPECT_EQ(slotTexts(*view.board, 3, 4), (QStringList{"3", "A", "Lions", "2"}));
    EXPECT_FALSE(view.board->slotFilled(4));
    EXPECT_EQ(spokenRow(view.board, 0), slotTexts(*view.board, 1, 4));
    EXPECT_EQ(spokenHeaders(view.board, 2), (QStringList{"Rank", "Player", "Team", "Goals"}));
    EXPECT_EQ(spokenTable(view.board)->rowCount(), 3);
    EXPECT_EQ(spokenRowHeaders(view.board), numbersFrom(1, 3));
    EXPECT_FALSE(view.nextButton->isEnabled());

    ScorersFile many;
    // P1 gets 99 goals and P17 gets 83, so the order of the file is already the ranking. Seventeen
    // players leave two for the second page, ranks 16 and 17.
    for (int i = 1; i <= 17; ++i)
        many.records << ScorerRecord{QStringLiteral("P%1").arg(i), "Lions", 100 - i};
    many.write(world.tourney("Cup.sco"));
    TopScorers twoPages(world.services, {CompetitionMode::KnockOut, "Cup"});
    twoPages.nextButton->click();
    EXPECT_EQ(spokenRowHeaders(twoPages.board), (QStringList{"16", "17"}));
    EXPECT_EQ(spokenRow(twoPages.board, 1), (QStringList{"17", "P17", "Lions", "83"}));

    // A friendly has no scorers file to read, so the heading still takes the name it is given but
    // the board stays blank.
    TopScorers friendly(world.services, {CompetitionMode::Friendly, "N/A"});
    EXPECT_EQ(friendly.headingLabel->text(), "N/A Goal Scorers");
    EXPECT_EQ(friendly.board->text(1, 1), QString());
}

TEST(LegResultsView, ListsTheFileAndSavesItsPage)
{
    ViewWorld world;
    const ResultBlock block{"Match 1:", "Lions 2 vs Tigers 1", "Venue: Oak Park, Tarnwick",
                            "Total Attendence: 9000 (75%)", "Winner: Lions"};
    ResultsFile{{block, block}}.write(world.league("Premier.lrs"));
    LegResults view(world.services, {CompetitionMode::League, "Premier"});
    EXPECT_EQ(view.windowTitle(), "Tarnwick League/Tournament Results");
    EXPECT_EQ(view.headingLabel->text(), "Premier Results");
    // Two blocks of five lines with one blank line between them: 5 + 1 + 5 = 11, the blank one at
    // index 5.
    ASSERT_EQ(view.resultList->count(), 11);
    EXPECT_EQ(view.resultList->item(5)->text(), QString());
    ASSERT_TRUE(view.saveButton->isEnabled());

    const QString page = world.dir.filePath("page.htm");
    // No answer has been set, so the fake dialog acts as if it was cancelled. The request is
    // recorded but no page is written, and the empty message list at the end shows that cancelling
    // is not treated as a failure.
    view.saveButton->click(); // cancelled
    world.dialogs.saveAnswers = {page};
    view.saveButton->click();
    ASSERT_EQ(world.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(world.dialogs.saveRequests[1].proposedName, "Premier Results");
    EXPECT_EQ(world.dialogs.saveRequests[1].filter, "HTML File (*.htm)|*.htm");
    const QStringList lines = UnicodeTextFile::readLines(page);
    // Four opening lines, the heading, the eleven lines of the list and four closing lines make
    // 20. The list starts at index 5, so its blank line, item 5, is found at index 10.
    ASSERT_EQ(lines.size(), 4 + 1 + 11 + 4);
    EXPECT_EQ(lines[1], "<title>Tarnwick Results</title>");
    EXPECT_EQ(lines[4], "<b><u>Premier Results:</u></b><br><br>");
    EXPECT_EQ(lines[10], "<br>");
    EXPECT_TRUE(world.dialogs.messages.empty());

    // The same name in friendly mode finds nothing although "Premier.lrs" exists. With an empty
    // list there is nothing to save, so the button is off.
    LegResults friendly(world.services, {CompetitionMode::Friendly, "Premier"});
    EXPECT_EQ(friendly.resultList->count(), 0);
    EXPECT_FALSE(friendly.saveButton->isEnabled());
}

// A name from the data is shown as it stands: '&' is no access key of the heading.
TEST(LegResultsView, AnAmpersandInTheNameIsShownAndNamesTheList)
{
    ViewWorld world;
    // No results file is written here, as the heading is made from the name alone.
    LegResults view(world.services, {CompetitionMode::League, "Rook & Raven Cup"});
    EXPECT_EQ(view.headingLabel->text(), "Rook & Raven Cup Results");
    // As a buddy it would show "Rook  Raven Cup Results", "& " taken for an access key.
    EXPECT_EQ(view.headingLabel->buddy(), nullptr);
    EXPECT_EQ(accessibleName(view.headingLabel), "Rook & Raven Cup Results");
    EXPECT_EQ(accessibleName(view.resultList), "Rook & Raven Cup Results");
}

// The table takes the focus first, Tab leaves it for the buttons, Enter presses the focused
// button and only that one, and Escape closes from anywhere.
TEST(CompetitionViews, WorkFromTheKeyboardAlone)
{
    ViewWorld world;
    world.writeLeague(16);
    {
        Table table(world.services, {CompetitionMode::League, "Premier"});
        ASSERT_TRUE(test::focusOn(table.board));
        test::typeKey(Qt::Key_Tab);
        // The first page has no way back and that button is disabled, so Tab skips it and lands on
        // the next one.
        EXPECT_EQ(QApplication::focusWidget(), table.nextButton);
        test::typeKey(Qt::Key_Return);
        EXPECT_EQ(table.board->text(1, 1), "T1");
        ASSERT_TRUE(test::focusOn(table.board));
        test::typeKey(Qt::Key_Down);
        test::typeKey(Qt::Key_Return);
        // On the last page only the back button could act. Had Enter on the board pressed it, T16
        // would stand in slot 1.
        EXPECT_EQ(table.board->text(1, 1), "T1");
        EXPECT_TRUE(table.isVisible());
        test::typeKey(Qt::Key_Escape);
        EXPECT_FALSE(table.isVisible());
    }
    const ResultBlock block{"Match 1:", "Lions 2 vs Tigers 1", "Venue: Oak Park, Tarnwick",
                            "Total Attendence: 9000 (75%)", "Winner: Lions"};
    ResultsFile{{block}}.write(world.league("Premier.lrs"));
    LegResults results(world.services, {CompetitionMode::League, "Premier"});
    ASSERT_TRUE(test::focusOn(results.resultList));
    test::typeKey(Qt::Key_Return);
    // Enter on the list must not reach the save button, not even as the dialog's default. Once the
    // button has the focus, the same key makes exactly one request.
    EXPECT_TRUE(world.dialogs.saveRequests.empty());
    ASSERT_TRUE(test::focusOn(results.saveButton));
    test::typeKey(Qt::Key_Return);
    EXPECT_EQ(world.dialogs.saveRequests.size(), 1u);
    test::typeKey(Qt::Key_Escape);
    EXPECT_FALSE(results.isVisible());
}

TEST(KnockChartsView, ShowsTheSlotsOfItsSize)
{
    ViewWorld world;
    // Match 1 is played and its winner B already stands in the final; match 2 is not, so its side
    // of the final is still "Winner 2".
    KnockOutFile{
        "Cup",
        4,
        {"A", "B", "C", "D"},
        {{"P", "A", "B", "B"}, {"NP", "C", "D", "Winner 2"}, {"NP", "B", "Winner 2", "Winner 3"}}}
        .write(world.tourney("Cup.trn"));
    // Opened in league mode on purpose: the chart reads the tournaments folder whatever the mode.
    KnockCharts view(world.services, {CompetitionMode::League, "Cup"});
    // Shown as stored: markup in a name is text, not formatting.
    EXPECT_EQ(view.team(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.windowTitle(), "Tarnwick Knock Out Table");
    EXPECT_EQ(view.headingLabel->text(), "Cup Table");
    // Slots run match by match, each pair followed by the place its winner moves to. A and B fill
    // slots 0 and 1 and their winner slot 2, C and D fill 3 and 4 and their winner 5, and slot 6
    // is for the winner of the final. Four teams thus need 2 * 4 - 1 = 7 slots.
    const QStringList shown{"A", "B", "B", "C", "D", "Winner 2", "Winner 3"};
    // A screen reader hears each slot's text, then where it stands.
    const QStringList where{"Semi-final, match 1", "Semi-final, match 1", "Final",
                            "Semi-final, match 2", "Semi-final, match 2", "Final",
                            "Winner of the final"};
    // 31 is the count for sixteen teams, 2 * 16 - 1, the largest bracket tested here.
    for (int slot = 0; slot < 31; ++slot) {
        SCOPED_TRACE(slot);
        // The slots of a larger bracket are not there at all, so nothing empty is announced.
        ASSERT_EQ(view.team(slot) != nullptr, slot < 7);
        if (slot < 7) {
            // The view itself is never shown, so isVisible() would be false for every slot.
            // isVisibleTo() asks whether the slot would appear along with the view.
            EXPECT_TRUE(view.team(slot)->isVisibleTo(&view));
            EXPECT_EQ(view.team(slot)->text(), shown.at(slot));
            EXPECT_EQ(accessibleName(view.team(slot)), shown.at(slot));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(view.team(slot))
                          ->text(QAccessible::Description),
                      where.at(slot));
        }
    }
    // Counts the accessible children of the widget that holds the slots, which would reveal an
    // extra one that team() does not return.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.team(0)->parentWidget())->childCount(), 7);

    UnicodeTextFile::writeLines(world.tourney("Cup.trn"), {"3", "Cup", "4", "A", "B"});
    KnockCharts broken(world.services, {CompetitionMode::KnockOut, "Cup"});
    EXPECT_EQ(broken.headingLabel->text(), "Knock Out Table");
    // A file that cannot be read leaves no slots at all, not a bracket of blank ones.
    EXPECT_EQ(broken.team(0), nullptr);
    ASSERT_EQ(world.dialogs.messages.size(), 1u);
    EXPECT_TRUE(world.dialogs.messages[0].text.contains(world.tourney("Cup.trn")));
}

// Each round is named by the teams it has left, each match by its number in the file.
TEST(KnockChartsView, EverySlotSaysItsRoundAndMatch)
{
    struct Case {
        int teams, slot;
        const char* where;
    };
    // Matches are numbered round by round. With eight teams 1 to 4 are the quarter-finals, 5 and 6
    // the semi-finals and 7 the final. Slots 7 and 8 hold the pair of match 3 and slot 9 its
    // winner, who goes on to match 6.
    const Case cases[] = {
        {2, 0, "Final"},
        {2, 1, "Final"},
        {2, 2, "Winner of the final"},
        {8, 0, "Quarter-final, match 1"},
        {8, 8, "Quarter-final, match 3"},
        {8, 9, "Semi-final, match 6"},
        {8, 14, "Winner of the final"},
        {16, 26, "Round of 16, match 8"},
        {16, 9, "Quarter-final, match 10"},
        {16, 28, "Semi-final, match 14"},
        {16, 29, "Final"},
        {16, 30, "Winner of the final"},
    };
    ViewWorld world;
    for (const int teams : {2, 8, 16}) {
        KnockOutFile file{"Cup", teams, {}, {}};
        for (int i = 0; i < teams; ++i)
            file.teams << QStringLiteral("T%1").arg(i + 1);
        // Each match puts one team out, so a bracket of n teams has n - 1 matches. The sides can
        // have any name, as the position is worked out from the slot and the size.
        for (int k = 1; k < teams; ++k)
            file.fixtures << FixtureRecord{"NP", "H", "A", QStringLiteral("Winner %1").arg(k)};
        file.write(world.tourney(QStringLiteral("Cup%1.trn").arg(teams)));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 teams, slot %2").arg(c.teams).arg(c.slot).toStdString());
        KnockCharts view(world.services,
                         {CompetitionMode::KnockOut, QStringLiteral("Cup%1").arg(c.teams)});
        ASSERT_NE(view.team(c.slot), nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view.team(c.slot))
                      ->text(QAccessible::Description),
                  QString::fromLatin1(c.where));
        // The last slot is 2 * teams - 2, for example 14 with eight teams, so the next one must be
        // missing.
        EXPECT_EQ(view.team(2 * c.teams - 1), nullptr);
    }
}

// Opened from the menu each view is built afresh, so it shows the files of that moment, and
// Escape closes it.
TEST(CompetitionViews, OpenedFromTheMenuReadTheFilesAndCloseOnEscape)
{
    ViewWorld world;
    Opening opening(world.services);
    opening.competition() = {CompetitionMode::League, "Premier"};
    // Sets up the answer for the next modal window only, so it has to be called before each
    // opening. The heading is taken as the first label found in the window, and Escape then lets
    // the blocking call return. Without a window the string is left as it was.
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
    opening.onLeagueTable();
    EXPECT_EQ(heading, "Tarnwick Current League Standings");

    // Written between two openings of the same view: the second heading can change only if the
    // file is looked for again.
    world.writeLeague(2);
    headingOnEscape(&heading);
    opening.onLeagueTable();
    EXPECT_EQ(heading, "Premier Standings");

    for (void (Opening::*open)() :
         {&Opening::onTopScorers, &Opening::onMatchResults, &Opening::onKnockOutTable}) {
        // Cleared first, so that a view which never comes up cannot pass with the heading of the
        // one before. None of the three has a file here, and each must still open with a heading.
        heading.clear();
        headingOnEscape(&heading);
        (opening.*open)();
        EXPECT_FALSE(heading.isEmpty());
    }
}

} // namespace
} // namespace tarnwick
