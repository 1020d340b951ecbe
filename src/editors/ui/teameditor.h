#pragma once

#include "data/sharedtypes.h"
#include "editors/logic/teamediting.h"
#include "platform/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarnwick {

// The team and player editor: adds and deletes teams, adds, deletes and reorders the players of
// the selected team. It is built afresh each time it opens, so it lists the Teams folder as it
// stands, and every window opened after it reads the files it changed.
class TeamEditor : public QDialog {
    Q_OBJECT
public:
    explicit TeamEditor(Services& services, QWidget* parent = nullptr);

    void onTeamChosen();
    void onAddTeam();
    void onDeleteTeam();
    void onExit();
    void onPlayerChosen();
    void onAddPlayer();
    void onDeletePlayer();
    void onMoveUp();
    void onMoveDown();

    const TeamEditing& editing() const { return m_editing; }

    QLabel* warningHeading = nullptr;
    QLabel* warningLabel = nullptr;
    QLabel* removeTeamHeading = nullptr;
    QLabel* teamNameLabel = nullptr;
    QComboBox* teamBox = nullptr; // loads the selected team
    QLabel* teamSkillLabel = nullptr;
    QLabel* teamSkillValue = nullptr; // as line 1 of the team file reads
    QLabel* playerCountLabel = nullptr;
    QLabel* playerCountValue = nullptr;
    QPushButton* deleteTeamButton = nullptr;
    QLabel* addTeamHeading = nullptr;
    QLabel* newTeamNameLabel = nullptr;
    QLineEdit* newTeamNameEdit = nullptr;
    QLabel* newTeamSkillLabel = nullptr;
    QLineEdit* newTeamSkillEdit = nullptr;
    QPushButton* addTeamButton = nullptr;
    QLabel* removePlayersHeading = nullptr;
    QListWidget* playerList = nullptr;
    QListWidget* playerSkillList = nullptr;    // hidden
    QListWidget* playerPositionList = nullptr; // hidden; position codes
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;
    QLabel* playerSkillLabel = nullptr;
    QLabel* playerSkillValue = nullptr; // of the selected player
    QLabel* positionLabel = nullptr;
    QLabel* positionValue = nullptr; // of the selected player
    QPushButton* deletePlayerButton = nullptr;
    QLabel* addPlayersHeading = nullptr;
    QLabel* newPlayerNameLabel = nullptr;
    QLineEdit* newPlayerNameEdit = nullptr;
    QLabel* newPlayerSkillLabel = nullptr;
    QLineEdit* newPlayerSkillEdit = nullptr;
    QLabel* fieldPositionLabel = nullptr;
    QComboBox* fieldPositionBox = nullptr;
    QLabel* sideLabel = nullptr;
    QComboBox* sideBox = nullptr;
    QPushButton* addPlayerButton = nullptr;
    QPushButton* exitButton = nullptr;

private:
    void loadTeams();
    void buildControls();
    QWidget* buildTeamGroup(bool remove);
    QWidget* buildPlayerGroup(bool remove);
    // Shows the team box, the loaded team and its players as the editing state holds them.
    void showTeams();
    void showPlayers();

    Services& m_services;
    TeamEditing m_editing;
};

} // namespace tarnwick
