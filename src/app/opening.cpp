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
    explicit Backdrop(QWidget* parent) : QWidget(parent), m_svg(QStringLiteral(":/opening.svg")) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_svg.render(&p, rect());
    }

private:
    QSvgRenderer m_svg;
};

QLabel* makeLabel(const QString& text, QWidget* parent, int pointSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Opening::Opening(Services& services, QWidget* parent) : QMainWindow(parent), m_services(services)
{
    setWindowTitle(ProgramInfo::titleWithVersion());
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));

    auto* backdrop = new Backdrop(this);
    auto* grid = new QGridLayout(backdrop);
    grid->setContentsMargins(32, 24, 32, 32);
    Label1 = makeLabel(ProgramInfo::titleWithVersion(), backdrop, 30, true);
    Label2 = makeLabel(tr("Programming and Design"), backdrop, 11, true);
    Label3 = makeLabel(tr("The Tarnwick team"), backdrop, 11, false);
    Label4 = makeLabel(tr("League/Tournament"), backdrop, 11, true);
    league = makeLabel(kNoCompetition, backdrop, 13, false);
    // The value reads as shown; its caption is its label.
    Label4->setBuddy(league);
    mode = new QLabel(competitionModeText(CompetitionMode::Friendly), backdrop);
    mode->hide();
    // The credit and competition lines sit on a dark band so they read on the grass.
    auto* band = new QWidget(backdrop);
    band->setObjectName(QStringLiteral("band"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(
        QStringLiteral("#band { background: rgba(10, 25, 40, 150); border-radius: 8px; }"));
    auto* bandGrid = new QGridLayout(band);
    bandGrid->setHorizontalSpacing(120);
    bandGrid->addWidget(Label2, 0, 0);
    bandGrid->addWidget(Label3, 1, 0);
    bandGrid->addWidget(Label4, 0, 1);
    bandGrid->addWidget(league, 1, 1);
    grid->addWidget(Label1, 0, 0);
    grid->setRowStretch(1, 1);
    grid->addWidget(band, 2, 0, Qt::AlignHCenter);
    setCentralWidget(backdrop);

    buildMenus();
    resize(720, 450);
}

void Opening::buildMenus()
{
    const auto add = [this](QMenu* menu, const QString& caption, void (Opening::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    FileMenu = menuBar()->addMenu(tr("&Play"));
    MatchMenu = add(FileMenu, tr("&Single Match"), &Opening::MatchMenu_Click);
    KnockLoad = add(FileMenu, tr("&Knock Out"), &Opening::KnockLoad_Click);
    LegLoad = add(FileMenu, tr("&League"), &Opening::LegLoad_Click);
    FileMenu->addSeparator();
    ExitMenu = add(FileMenu, tr("E&xit"), &Opening::ExitMenu_Click);

    EditMenu = menuBar()->addMenu(tr("&Editors"));
    TeamMenu = add(EditMenu, tr("&Team Editor"), &Opening::TeamMenu_Click);
    StadMenu = add(EditMenu, tr("&Stadium Editor"), &Opening::StadMenu_Click);
    LegMenu = add(EditMenu, tr("&Championship Editor"), &Opening::LegMenu_Click);

    StatMenu = menuBar()->addMenu(tr("&Statistics"));
    ScorerMenu = add(StatMenu, tr("&Top Scorers"), &Opening::ScorerMenu_Click);
    LeagueMenu = add(StatMenu, tr("&League Table"), &Opening::LeagueMenu_Click);
    LegRes = add(StatMenu, tr("&Match Results"), &Opening::LegRes_Click);
    KnockChart = add(StatMenu, tr("&Knock Out Table"), &Opening::KnockChart_Click);
    StatMenu->setEnabled(false);

    HelpMenu = menuBar()->addMenu(tr("&Help"));
    ReadMenu = add(HelpMenu, tr("&Contents"), &Opening::ReadMenu_Click);
    HistMenu = add(HelpMenu, tr("&History"), &Opening::HistMenu_Click);
}

void Opening::setCompetition(CompetitionMode newMode)
{
    m_competition.mode = newMode;
    m_competition.name = kNoCompetition;
    mode->setText(competitionModeText(newMode));
    league->setText(kNoCompetition);
}

void Opening::MatchMenu_Click()
{
    setCompetition(CompetitionMode::Friendly);
    StatMenu->setEnabled(false);
    Settings settings(m_services, m_competition, this);
    settings.exec();
}

void Opening::LegLoad_Click()
{
    setCompetition(CompetitionMode::League);
    StatMenu->setEnabled(true);
    KnockChart->setVisible(false);
    LeagueMenu->setVisible(true);
    LegSettings dialog(m_services, m_competition, this);
    connect(&dialog, &LegSettings::competitionLoaded, this, &Opening::showCompetitionName);
    dialog.exec();
}

void Opening::KnockLoad_Click()
{
    setCompetition(CompetitionMode::KnockOut);
    StatMenu->setEnabled(true);
    LeagueMenu->setVisible(false);
    KnockChart->setVisible(true);
    KnockSettings dialog(m_services, m_competition, this);
    connect(&dialog, &KnockSettings::competitionLoaded, this, &Opening::showCompetitionName);
    dialog.exec();
}

void Opening::showCompetitionName()
{
    league->setText(m_competition.name);
}

void Opening::ExitMenu_Click()
{
    QApplication::quit();
}

// Every editor and view is built afresh, so it reads the files as they stand now.
void Opening::TeamMenu_Click()
{
    TeamEditor window(m_services, this);
    window.exec();
}

void Opening::StadMenu_Click()
{
    StadEditor window(m_services, this);
    window.exec();
}

void Opening::LegMenu_Click()
{
    LegEditor window(m_services, this);
    window.exec();
}

void Opening::ScorerMenu_Click()
{
    TopScorers window(m_services, m_competition, this);
    window.exec();
}

void Opening::LeagueMenu_Click()
{
    Table window(m_services, m_competition, this);
    window.exec();
}

void Opening::LegRes_Click()
{
    LegResults window(m_services, m_competition, this);
    window.exec();
}

void Opening::KnockChart_Click()
{
    KnockCharts window(m_services, m_competition, this);
    window.exec();
}

void Opening::ReadMenu_Click()
{
    m_services.dialogs.message(tr("Read the file 'Help.htm' in your Tarnwick folder for help."),
                               MessageStyle::Information);
}

void Opening::HistMenu_Click()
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
