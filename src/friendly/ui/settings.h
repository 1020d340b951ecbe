#pragma once

#include "data/sharedtypes.h"
#include "data/stadiumlist.h"
#include "friendly/logic/teamchoice.h"
#include "match/engine/matchengine.h"
#include "platform/services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tarnwick {

// The friendly match settings dialog: teams, venue, weather, simulation type and result decider.
class Settings : public QDialog {
    Q_OBJECT
public:
    Settings(Services& services, CompetitionState& competition, QWidget* parent = nullptr);

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();

    // What the team selection window and the match window receive from the choices made here.
    SelectionRequest selectionRequest() const;
    MatchSettings matchSettings() const;

    QComboBox* Combo1 = nullptr; // team
    QComboBox* Combo2 = nullptr; // opposition
    QComboBox* Combo3 = nullptr; // stadium
    QComboBox* Combo4 = nullptr; // simulation type
    QComboBox* Combo5 = nullptr; // weather
    QCheckBox* Check1 = nullptr; // extra time (golden goal)
    QCheckBox* Check2 = nullptr; // penalty shoot-out, only with extra time
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label19 = nullptr;

    // The stadiums of the venue box, index-aligned with it.
    const QList<StadiumRecord>& stadiumTable() const { return m_stadiums; }

private:
    void Form_Load();
    void buildControls();
    void showTeamChoice();

    Services& m_services;
    CompetitionState& m_competition;
    QList<StadiumRecord> m_stadiums;
    int m_venue = -1; // the stadium table entry the capacity and city follow
    TeamChoice m_teams;
    NoBookkeeping m_noBookkeeping; // a friendly stores nothing
};

} // namespace tarnwick
