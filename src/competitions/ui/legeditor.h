#pragma once

#include "competitions/logic/championshipeditor.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tarnwick {

// The championship editor: builds, saves, loads and deletes leagues and knock-outs. Each control
// array has one member per panel: index 0 the league panel, index 1 the knock-out panel. The
// panels' contents live in the ChampionshipEditor; the controls show them.
class LegEditor : public QDialog {
    Q_OBJECT
public:
    LegEditor(Services& services, QWidget* parent = nullptr);

    void onChampionshipTypeChosen();
    void onExit();
    void onMoveIntoChampionship(int Index);
    void onMoveBackToPool(int Index);
    void onDoubleSize();
    void onHalveSize();
    void onSavedChampionshipChosen(int Index);
    void onSave(int Index);
    void onAddFixture(int Index);
    void onAutoFixtures(int Index);
    void onDelete(int Index);

    const ChampionshipEditor& editor() const { return m_editor; }

    QLabel* headingLabel = nullptr;
    QComboBox* championshipTypeBox = nullptr;
    QStackedWidget* panelStack = nullptr;
    QFrame* leaguePanel = nullptr;
    QFrame* knockOutPanel = nullptr;
    std::array<QListWidget*, 2> poolLists{};
    std::array<QPushButton*, 2> intoChampionshipButtons{};
    std::array<QPushButton*, 2> backToPoolButtons{};
    std::array<QListWidget*, 2> championshipTeamLists{};
    std::array<QLabel*, 2> teamCounters{};
    std::array<QLineEdit*, 2> nameEdits{};
    std::array<QListWidget*, 2> fixtureLists{};
    std::array<QLabel*, 2> matchCounters{};
    std::array<QComboBox*, 2> savedChampionshipBoxes{};
    std::array<QPushButton*, 2> saveButtons{};
    std::array<QPushButton*, 2> autoFixturesButtons{};
    std::array<QPushButton*, 2> deleteButtons{};
    QComboBox* homeTeamBox = nullptr;
    QComboBox* awayTeamBox = nullptr;
    QPushButton* addFixtureButton = nullptr;
    QLabel* knockOutSizeCounter = nullptr;
    QPushButton* doubleSizeButton = nullptr;
    QPushButton* halveSizeButton = nullptr;
    QPushButton* exitButton = nullptr;

private:
    void loadPanels();
    void buildControls();
    QFrame* buildPanel(int i);
    // What the user chose in panel i's controls, into the editor before one of its handlers.
    void takeInput(int i);
    // The editor's contents of panel i into its controls.
    void showPanel(int i);
    ChampionshipPanel& panel(int i);

    Services& m_services;
    ChampionshipEditor m_editor;
    std::array<QLabel*, 2> m_teamCaptions{};
    std::array<QLabel*, 2> m_matchCaptions{};
    QLabel* m_sizeCaption = nullptr;
};

} // namespace tarnwick
