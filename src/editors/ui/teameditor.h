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

    void Combo3_Click();   // team load
    void Command7_Click(); // Add Team
    void Command5_Click(); // Delete Team
    void Command4_Click(); // exit
    void List1_Click();    // player display
    void Command8_Click(); // Add Player
    void Command6_Click(); // Delete Player
    void Command1_Click(); // Move Up
    void Command2_Click(); // Move Down

    const TeamEditing& editing() const { return m_editing; }

    QLabel* Label22 = nullptr; // "Warning Note"
    QLabel* Label23 = nullptr;
    QLabel* Label18 = nullptr; // "Remove Team"
    QLabel* Label2 = nullptr;
    QComboBox* Combo3 = nullptr; // the teams; the selected one is loaded
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr; // team skill as line 1 of the file reads
    QLabel* Label12 = nullptr;
    QLabel* Label14 = nullptr; // number of players
    QPushButton* Command5 = nullptr;
    QLabel* Label15 = nullptr; // "Add Team"
    QLabel* Label16 = nullptr;
    QLineEdit* Text1 = nullptr; // new team name
    QLabel* Label20 = nullptr;
    QLineEdit* Text5 = nullptr; // new team skill
    QPushButton* Command7 = nullptr;
    QLabel* Label17 = nullptr;       // "Remove Players"
    QListWidget* List1 = nullptr;    // player names
    QListWidget* List2 = nullptr;    // hidden: player skills
    QListWidget* List3 = nullptr;    // hidden: position codes
    QPushButton* Command1 = nullptr; // move up
    QPushButton* Command2 = nullptr; // move down
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr; // selected player's skill
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr; // selected player's position
    QPushButton* Command6 = nullptr;
    QLabel* Label19 = nullptr; // "Add Players"
    QLabel* Label6 = nullptr;
    QLineEdit* Text2 = nullptr; // new player name
    QLabel* Label8 = nullptr;
    QLineEdit* Text4 = nullptr; // new player skill
    QLabel* Label9 = nullptr;
    QComboBox* Combo1 = nullptr; // field position
    QLabel* Label10 = nullptr;
    QComboBox* Combo2 = nullptr; // side
    QPushButton* Command8 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    void Form_Load();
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
