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

    void Combo4_Click();
    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Command8_Click();
    void Command9_Click();
    void Combo3_Click(int Index);
    void Command4_Click(int Index);
    void Command5_Click(int Index);
    void Command6_Click(int Index);
    void Command7_Click(int Index);

    const ChampionshipEditor& editor() const { return m_editor; }

    QLabel* Label1 = nullptr;
    QComboBox* Combo4 = nullptr; // type of championship: picks the panel shown
    QStackedWidget* Frames = nullptr;
    QFrame* Frame1 = nullptr;               // league panel
    QFrame* Frame2 = nullptr;               // knock-out panel
    std::array<QListWidget*, 2> List1{};    // TeamPool
    std::array<QPushButton*, 2> Command2{}; // pool team into the championship
    std::array<QPushButton*, 2> Command3{}; // championship team back to the pool
    std::array<QListWidget*, 2> List2{};    // ChampionshipTeams
    std::array<QLabel*, 2> Label9{};        // team counter
    std::array<QLineEdit*, 2> Text1{};      // championship name
    std::array<QListWidget*, 2> List3{};    // fixture lines
    std::array<QLabel*, 2> Label12{};       // match counter
    std::array<QComboBox*, 2> Combo3{};     // saved championships of the panel's kind
    std::array<QPushButton*, 2> Command4{}; // save
    std::array<QPushButton*, 2> Command6{}; // auto fixtures
    std::array<QPushButton*, 2> Command7{}; // delete
    QComboBox* Combo1 = nullptr;            // league home team
    QComboBox* Combo2 = nullptr;            // league away team
    QPushButton* Command5 = nullptr;        // add fixture
    QLabel* Label13 = nullptr;              // KnockOutSize
    QPushButton* Command8 = nullptr;        // double the size
    QPushButton* Command9 = nullptr;        // halve the size
    QPushButton* Command1 = nullptr;        // exit

private:
    void Form_Load();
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
