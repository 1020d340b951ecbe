#pragma once

#include "data/sharedtypes.h"
#include "data/teamfile.h"
#include "friendly/logic/lineup.h"
#include "match/engine/matchengine.h"
#include "platform/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tarnwick {

// The team selection window: the eleven players of each team, their line ratings, the line-up
// checks and the hand-off to the match window.
class Selection : public QDialog {
    Q_OBJECT
public:
    // owner is the opening window: it owns the match window that Continue opens.
    Selection(Services& services, const CompetitionState& competition, SelectionRequest request,
              MatchSettings settings, MatchBookkeeping& bookkeeping, QWidget* owner);

    // The squad loader; runs once, on the first pass of the event loop after the window is shown.
    void Timer1_Timer();
    void Combo1_Click(int index); // a player chosen in team 1's slot index
    void Combo2_Click(int index); // the same for team 2
    void Command1_Click();
    void Command2_Click();

    // A team's name and slots as they stand; team is 0 or 1.
    TeamLineUp lineUp(int team) const;
    int goalkeeperCount(int team) const { return lineUpValues(m_lineUps[team]).goalkeepers; }
    // What Continue hands to the match window for the line-ups as they stand.
    MatchSetup matchSetup() const;

    QLabel* Team1 = nullptr;
    QLabel* Team2 = nullptr;
    QLabel* num = nullptr;     // hidden: the fixture number, 0 in a friendly
    QLabel* OSkill1 = nullptr; // reputation
    QLabel* OSkill2 = nullptr;
    QLabel* Formation1 = nullptr;
    QLabel* Formation2 = nullptr;
    QLabel* Skill1 = nullptr; // overall skill
    QLabel* Skill2 = nullptr;
    QLabel* Label11 = nullptr; // team 1 attack, defence, midfield, keeping
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr; // team 2 attack, defence, midfield, keeping
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* Combo1[kLineUpSize] = {}; // team 1's slot pickers
    QComboBox* Combo2[kLineUpSize] = {};
    QLabel* Post1[kLineUpSize] = {}; // slot positions
    QLabel* Post2[kLineUpSize] = {};
    QLabel* Sk1[kLineUpSize] = {}; // slot skills
    QLabel* Sk2[kLineUpSize] = {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls of one team's column, so the twin handlers share their work.
    struct Column {
        QLabel* name;
        QLabel* reputation;
        QLabel* formation;
        QLabel* skill;
        QLabel* attack;
        QLabel* defence;
        QLabel* midfield;
        QLabel* keeping;
        QComboBox** pickers;
        QLabel** positions;
        QLabel** skills;
    };

    QWidget* buildColumn(int team);
    Column column(int team);
    void loadSquad(int team);
    void slotChosen(int team, int index);
    void nameSlot(int team, int index);
    void showValues(int team);

    Services& m_services;
    const CompetitionState& m_competition;
    SelectionRequest m_request;
    MatchSettings m_settings;
    MatchBookkeeping& m_bookkeeping;
    QWidget* m_owner;
    bool m_loaderStarted = false;
    bool m_squadsRead = false;
    QList<PlayerRecord> m_squad[2]; // each team's players in file order
    LineUp m_lineUps[2];
    QLabel* m_numbers[2][kLineUpSize] = {}; // the slot numbers, each the label of its picker
};

} // namespace tarnwick
