#pragma once

#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

namespace tarnwick {

// The start-up window and hub: its menus open every other window, modally, with it as owner.
class Opening : public QMainWindow {
    Q_OBJECT
public:
    explicit Opening(Services& services, QWidget* parent = nullptr);

    CompetitionState& competition() { return m_competition; }

    void MatchMenu_Click();
    void KnockLoad_Click();
    void LegLoad_Click();
    void ExitMenu_Click();
    void TeamMenu_Click();
    void StadMenu_Click();
    void LegMenu_Click();
    void ScorerMenu_Click();
    void LeagueMenu_Click();
    void LegRes_Click();
    void KnockChart_Click();
    void ReadMenu_Click();
    void HistMenu_Click();
    // The league label follows the competition a play dialog loaded.
    void showCompetitionName();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* league = nullptr; // shows the competition name
    QLabel* mode = nullptr;   // hidden: the competition mode

    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* StatMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* MatchMenu = nullptr;
    QAction* KnockLoad = nullptr;
    QAction* LegLoad = nullptr;
    QAction* ExitMenu = nullptr;
    QAction* TeamMenu = nullptr;
    QAction* StadMenu = nullptr;
    QAction* LegMenu = nullptr;
    QAction* ScorerMenu = nullptr;
    QAction* LeagueMenu = nullptr;
    QAction* LegRes = nullptr;
    QAction* KnockChart = nullptr;
    QAction* ReadMenu = nullptr;
    QAction* HistMenu = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setCompetition(CompetitionMode mode);
    void buildMenus();

    Services& m_services;
    CompetitionState m_competition;
};

} // namespace tarnwick
