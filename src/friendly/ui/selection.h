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
    void readSquads();
    void onTeam1PlayerChosen(int index); // a player chosen in team 1's slot index
    void onTeam2PlayerChosen(int index); // the same for team 2
    void onContinue();
    void onCancel();

    // A team's name and slots as they stand; team is 0 or 1.
    TeamLineUp lineUp(int team) const;
    int goalkeeperCount(int team) const { return lineUpValues(m_lineUps[team]).goalkeepers; }
    // What Continue hands to the match window for the line-ups as they stand.
    MatchSetup matchSetup() const;

    QLabel* team1NameLabel = nullptr;
    QLabel* team2NameLabel = nullptr;
    QLabel* num = nullptr; // hidden: the fixture number, 0 in a friendly
    QLabel* team1ReputationLabel = nullptr;
    QLabel* team2ReputationLabel = nullptr;
    QLabel* team1FormationLabel = nullptr;
    QLabel* team2FormationLabel = nullptr;
    QLabel* team1OverallSkillLabel = nullptr;
    QLabel* team2OverallSkillLabel = nullptr;
    QLabel* team1AttackLabel = nullptr;
    QLabel* team1DefenceLabel = nullptr;
    QLabel* team1MidfieldLabel = nullptr;
    QLabel* team1KeepingLabel = nullptr;
    QLabel* team2AttackLabel = nullptr;
    QLabel* team2DefenceLabel = nullptr;
    QLabel* team2MidfieldLabel = nullptr;
    QLabel* team2KeepingLabel = nullptr;
    QComboBox* team1PlayerBoxes[kLineUpSize] = {};
    QComboBox* team2PlayerBoxes[kLineUpSize] = {};
    QLabel* team1PositionLabels[kLineUpSize] = {};
    QLabel* team2PositionLabels[kLineUpSize] = {};
    QLabel* team1SkillLabels[kLineUpSize] = {};
    QLabel* team2SkillLabels[kLineUpSize] = {};
    QPushButton* continueButton = nullptr;
    QPushButton* cancelButton = nullptr;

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
