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

    void onTeamChosen();
    void onOppositionChosen();
    void onVenueChosen();
    void onExtraTimeToggled();
    void onContinue();
    void onClose();

    // What the team selection window and the match window receive from the choices made here.
    SelectionRequest selectionRequest() const;
    MatchSettings matchSettings() const;

    QComboBox* teamBox = nullptr;
    QComboBox* oppositionBox = nullptr;
    QComboBox* venueBox = nullptr;
    QComboBox* simulationTypeBox = nullptr;
    QComboBox* weatherBox = nullptr;
    // Extra time with golden goal.
    QCheckBox* extraTimeCheckBox = nullptr;
    QCheckBox* shootOutCheckBox = nullptr; // penalty shoot-out, only with extra time
    QPushButton* continueButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* venueLabel = nullptr;
    QLabel* simulationTypeLabel = nullptr;
    QLabel* teamLabel = nullptr;
    QLabel* oppositionLabel = nullptr;
    QLabel* weatherLabel = nullptr;
    QLabel* resultDeciderLabel = nullptr;

    // The stadiums of the venue box, index-aligned with it.
    const QList<StadiumRecord>& stadiumTable() const { return m_stadiums; }

private:
    void loadChoices();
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
