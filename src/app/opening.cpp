/*
 * Builds the hub window and opens the other windows from its menus, one at a time through exec. A
 * play command first resets m_competition to its mode with no name, sets the statistics menu to
 * match, and then hands m_competition to a settings dialog. When a league or knock-out dialog
 * signals competitionLoaded, showCompetitionName copies the name to the label. The statistics
 * windows are handed the same m_competition, so a play command has to come before them.
 */
#include "app/opening.h"

#include "competitions/ui/knockcharts.h"
#include "competitions/ui/knocksettings.h"
#include "competitions/ui/legeditor.h"
#include "competitions/ui/legresults.h"
#include "competitions/ui/legsettings.h"
#include "competitions/ui/table.h"
#include "competitions/ui/topscorers.h"
#include "editors/ui/stadeditor.h"
#include "editors/ui/teameditor.h"
#include "friendly/ui/settings.h"
#include "platform/dialogs.h"
#include "platform/programinfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>

namespace tarnwick {

namespace {

// Paints the opening picture behind the labels, scaled to the window.
class Backdrop : public QWidget {
public:
    // The picture is a compiled-in resource, so runProgram must have called startAssets before
    // this is built.
    explicit Backdrop(QWidget* parent) : QWidget(parent), m_svg(QStringLiteral(":/opening.svg")) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The picture is stretched to the whole widget, since the renderer does not keep
        // proportions unless told to.
        m_svg.render(&p, rect());
    }

private:
    QSvgRenderer m_svg;
};

QLabel* makeLabel(const QString& text, QWidget* parent, int pointSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    // The label hands out its font as read-only, so a copy is changed and set back.
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    // The transparent background lets the painted backdrop show through behind the text.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Opening::Opening(Services& services, QWidget* parent) : QMainWindow(parent), m_services(services)
{
    setWindowTitle(ProgramInfo::titleWithVersion());
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));

    // The backdrop carries all the labels, and Qt deletes them along with the window as its
    // children.
    auto* backdrop = new Backdrop(this);
    auto* grid = new QGridLayout(backdrop);
    grid->setContentsMargins(32, 24, 32, 32);
    titleLabel = makeLabel(ProgramInfo::titleWithVersion(), backdrop, 30, true);
    creditHeadingLabel = makeLabel(tr("Programming and Design"), backdrop, 11, true);
    creditLabel = makeLabel(tr("The Tarnwick team"), backdrop, 11, false);
    competitionHeadingLabel = makeLabel(tr("League/Tournament"), backdrop, 11, true);
    league = makeLabel(kNoCompetition, backdrop, 13, false);
    // The value reads as shown; its caption is its label.
    competitionHeadingLabel->setBuddy(league);
    // This label is in no layout and hidden; setCompetition keeps its text in step with the mode.
    mode = new QLabel(competitionModeText(CompetitionMode::Friendly), backdrop);
    mode->hide();
    // The credit and competition lines sit on a dark band so they read on the grass.
    auto* band = new QWidget(backdrop);
    band->setObjectName(QStringLiteral("band"));
    // A plain QWidget may not paint a style sheet background without this attribute.
    band->setAttribute(Qt::WA_StyledBackground);
    // The #band selector keeps the background and rounded corners to this widget; a bare rule
    // would pass to the labels inside it too.
    band->setStyleSheet(
        QStringLiteral("#band { background: rgba(10, 25, 40, 150); border-radius: 8px; }"));
    auto* bandGrid = new QGridLayout(band);
    bandGrid->setHorizontalSpacing(120);
    // Adding the labels to this layout also moves them from the backdrop to the band, which
    // becomes their parent.
    bandGrid->addWidget(creditHeadingLabel, 0, 0);
    bandGrid->addWidget(creditLabel, 1, 0);
    bandGrid->addWidget(competitionHeadingLabel, 0, 1);
    bandGrid->addWidget(league, 1, 1);
    grid->addWidget(titleLabel, 0, 0);
    // The empty middle row takes all the spare height, which keeps the title at the top and the
    // band at the bottom.
    grid->setRowStretch(1, 1);
    grid->addWidget(band, 2, 0, Qt::AlignHCenter);
    setCentralWidget(backdrop);

    // Must be done before a play handler runs, as those switch menus and actions that are null
    // until then.
    buildMenus();
    resize(720, 450);
}

void Opening::buildMenus()
{
    // Ties a menu entry to its handler and returns the action, so that it can be kept in a field
    // and shown or hidden later.
    const auto add = [this](QMenu* menu, const QString& caption, void (Opening::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    playMenu = menuBar()->addMenu(tr("&Play"));
    singleMatchAction = add(playMenu, tr("&Single Match"), &Opening::onSingleMatch);
    playKnockOutAction = add(playMenu, tr("&Knock Out"), &Opening::onPlayKnockOut);
    playLeagueAction = add(playMenu, tr("&League"), &Opening::onPlayLeague);
    playMenu->addSeparator();
    exitAction = add(playMenu, tr("E&xit"), &Opening::onExit);

    editorsMenu = menuBar()->addMenu(tr("&Editors"));
    teamEditorAction = add(editorsMenu, tr("&Team Editor"), &Opening::onTeamEditor);
    stadiumEditorAction = add(editorsMenu, tr("&Stadium Editor"), &Opening::onStadiumEditor);
    championshipEditorAction =
        add(editorsMenu, tr("&Championship Editor"), &Opening::onChampionshipEditor);

    statisticsMenu = menuBar()->addMenu(tr("&Statistics"));
    topScorersAction = add(statisticsMenu, tr("&Top Scorers"), &Opening::onTopScorers);
    leagueTableAction = add(statisticsMenu, tr("&League Table"), &Opening::onLeagueTable);
    matchResultsAction = add(statisticsMenu, tr("&Match Results"), &Opening::onMatchResults);
    knockOutTableAction = add(statisticsMenu, tr("&Knock Out Table"), &Opening::onKnockOutTable);
    // No competition is chosen at the start, so this stays off until a league or knock-out is
    // played.
    statisticsMenu->setEnabled(false);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpContentsAction = add(helpMenu, tr("&Contents"), &Opening::onHelpContents);
    historyAction = add(helpMenu, tr("&History"), &Opening::onHistory);
}

// Changes the state and both labels together so that they cannot disagree. The play handlers call
// it before they build their dialog, which is thus handed the new mode.
void Opening::setCompetition(CompetitionMode newMode)
{
    m_competition.mode = newMode;
    // The earlier competition is dropped at this point, even if the dialog that follows loads
    // none.
    m_competition.name = kNoCompetition;
    mode->setText(competitionModeText(newMode));
    league->setText(kNoCompetition);
}

void Opening::onSingleMatch()
{
    setCompetition(CompetitionMode::Friendly);
    // Friendly matches have no competition files, so there is nothing for the statistics windows
    // to show.
    statisticsMenu->setEnabled(false);
    Settings settings(m_services, m_competition, this);
    settings.exec();
}

void Opening::onPlayLeague()
{
    setCompetition(CompetitionMode::League);
    statisticsMenu->setEnabled(true);
    // The two table entries take turns: this handler shows the league table and hides the
    // knock-out table, and onPlayKnockOut does the reverse.
    knockOutTableAction->setVisible(false);
    leagueTableAction->setVisible(true);
    LegSettings dialog(m_services, m_competition, this);
    // Must be connected before exec, which does not return until the dialog closes; a later
    // connection would miss the signal.
    connect(&dialog, &LegSettings::competitionLoaded, this, &Opening::showCompetitionName);
    dialog.exec();
}

void Opening::onPlayKnockOut()
{
    setCompetition(CompetitionMode::KnockOut);
    statisticsMenu->setEnabled(true);
    leagueTableAction->setVisible(false);
    knockOutTableAction->setVisible(true);
    KnockSettings dialog(m_services, m_competition, this);
    connect(&dialog, &KnockSettings::competitionLoaded, this, &Opening::showCompetitionName);
    dialog.exec();
}

void Opening::showCompetitionName()
{
    // Takes the name from m_competition, so the dialog must have stored it there before it emits
    // competitionLoaded.
    league->setText(m_competition.name);
}

void Opening::onExit()
{
    // Ends the event loop that runProgram waits in, whose result becomes the exit code.
    QApplication::quit();
}

// Every editor and view is built afresh, so it reads the files as they stand now.
void Opening::onTeamEditor()
{
    TeamEditor window(m_services, this);
    window.exec();
}

void Opening::onStadiumEditor()
{
    StadEditor window(m_services, this);
    window.exec();
}

void Opening::onChampionshipEditor()
{
    LegEditor window(m_services, this);
    window.exec();
}

// When reached from the menu the mode is League or KnockOut, as the menu is off at the start and
// for friendlies.
void Opening::onTopScorers()
{
    TopScorers window(m_services, m_competition, this);
    window.exec();
}

void Opening::onLeagueTable()
{
    Table window(m_services, m_competition, this);
    window.exec();
}

void Opening::onMatchResults()
{
    LegResults window(m_services, m_competition, this);
    window.exec();
}

// The menu offers this only after onPlayKnockOut, so the mode handed on is KnockOut.
void Opening::onKnockOutTable()
{
    KnockCharts window(m_services, m_competition, this);
    window.exec();
}

void Opening::onHelpContents()
{
    // Shows a text and opens no file itself.
    m_services.dialogs.message(tr("Read the file 'Help.htm' in your Tarnwick folder for help."),
                               MessageStyle::Information);
}

void Opening::onHistory()
{
    m_services.dialogs.message(
        tr("Read the file 'History.txt' in your Tarnwick folder for history."),
        MessageStyle::Information);
}

void Opening::closeEvent(QCloseEvent* event)
{
    // Closing the opening window ends the program at once, like Exit.
    event->accept();
    QApplication::quit();
}

} // namespace tarnwick
