/*
 * Declares the hub window, which holds the current competition and hands it to the play and
 * statistics windows. The constructor creates the labels and then the menus, whose actions run the
 * handlers below. The play handlers change the competition, and the labels are brought up to date
 * by setCompetition and showCompetitionName.
 */
#pragma once

#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QMainWindow>

// Forward declarations are enough, since the class holds only pointers to these types.
class QAction;
class QLabel;
class QMenu;

namespace tarnwick {

// The start-up window and hub: its menus open every other window, modally, with it as owner.
class Opening : public QMainWindow {
    Q_OBJECT
public:
    explicit Opening(Services& services, QWidget* parent = nullptr);

    // Gives direct access to the state: a change made through it does not reach the labels until
    // showCompetitionName is called, and that updates the name alone.
    CompetitionState& competition() { return m_competition; }

    void onSingleMatch();
    void onPlayKnockOut();
    void onPlayLeague();
    void onExit();
    void onTeamEditor();
    void onStadiumEditor();
    void onChampionshipEditor();
    void onTopScorers();
    void onLeagueTable();
    void onMatchResults();
    void onKnockOutTable();
    void onHelpContents();
    void onHistory();
    // The league label follows the competition a play dialog loaded.
    void showCompetitionName();

    // These widgets belong to their Qt parents, so the class must not delete them.
    QLabel* titleLabel = nullptr;
    QLabel* creditHeadingLabel = nullptr;
    QLabel* creditLabel = nullptr;
    QLabel* competitionHeadingLabel = nullptr;
    QLabel* league = nullptr; // shows the competition name
    QLabel* mode = nullptr;   // hidden: the competition mode

    // The menus and actions are null until buildMenus has run.
    QMenu* playMenu = nullptr;
    QMenu* editorsMenu = nullptr;
    QMenu* statisticsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* singleMatchAction = nullptr;
    QAction* playKnockOutAction = nullptr;
    QAction* playLeagueAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* teamEditorAction = nullptr;
    QAction* stadiumEditorAction = nullptr;
    QAction* championshipEditorAction = nullptr;
    QAction* topScorersAction = nullptr;
    QAction* leagueTableAction = nullptr;
    QAction* matchResultsAction = nullptr;
    QAction* knockOutTableAction = nullptr;
    QAction* helpContentsAction = nullptr;
    QAction* historyAction = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setCompetition(CompetitionMode mode);
    void buildMenus();

    // Held by reference, so the services must outlive the window; runProgram creates them first.
    Services& m_services;
    CompetitionState m_competition;
};

} // namespace tarnwick
