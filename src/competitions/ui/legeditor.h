#pragma once

#include "competitions/logic/championshipeditor.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace tarnwick {

// The controls both panels have, one set per panel.
struct ChampionshipPanelControls {
    QFrame* frame = nullptr;
    // The pool: the teams not yet in the championship.
    QListWidget* poolList = nullptr;
    QPushButton* intoChampionshipButton = nullptr;
    QPushButton* backToPoolButton = nullptr;
    // The championship's teams.
    QListWidget* championshipTeamList = nullptr;
    QLabel* teamCaption = nullptr;
    QLabel* teamCounter = nullptr;
    QLineEdit* nameEdit = nullptr;
    QListWidget* fixtureList = nullptr;
    QLabel* matchCaption = nullptr;
    QLabel* matchCounter = nullptr;
    // The saved championships of the panel's kind.
    QComboBox* savedChampionshipBox = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* autoFixturesButton = nullptr;
    QPushButton* deleteButton = nullptr;
};

// A league's fixtures can also be added one at a time.
struct LeaguePanelControls : ChampionshipPanelControls {
    QComboBox* homeTeamBox = nullptr;
    QComboBox* awayTeamBox = nullptr;
    QPushButton* addFixtureButton = nullptr;
};

// A knock-out's size is halved and doubled.
struct KnockOutPanelControls : ChampionshipPanelControls {
    QLabel* sizeCaption = nullptr;
    // The knock-out size: how many teams it takes.
    QLabel* sizeCounter = nullptr;
    QPushButton* halveSizeButton = nullptr;
    QPushButton* doubleSizeButton = nullptr;
};

// The championship editor: builds, saves, loads and deletes leagues and knock-outs, one panel for
// each kind. The panels' contents live in the ChampionshipEditor; the controls show them.
class LegEditor : public QDialog {
    Q_OBJECT
public:
    LegEditor(Services& services, QWidget* parent = nullptr);

    void onChampionshipTypeChosen();
    void onExit();
    void onMoveIntoChampionship(ChampionshipType type);
    void onMoveBackToPool(ChampionshipType type);
    void onDoubleSize();
    void onHalveSize();
    void onSavedChampionshipChosen(ChampionshipType type);
    void onSave(ChampionshipType type);
    void onAddFixture();
    void onAutoFixtures(ChampionshipType type);
    void onDelete(ChampionshipType type);

    const ChampionshipEditor& editor() const { return m_editor; }
    const ChampionshipPanelControls& controls(ChampionshipType type) const;

    QLabel* headingLabel = nullptr;
    // Picks the panel shown.
    QComboBox* championshipTypeBox = nullptr;
    QStackedWidget* panelStack = nullptr;
    LeaguePanelControls league;
    KnockOutPanelControls knockOut;
    QPushButton* exitButton = nullptr;

private:
    struct PanelCaptions;

    void loadPanels();
    void buildControls();
    void buildLeaguePanel();
    void buildKnockOutPanel();
    QVBoxLayout* buildTeamsColumn(ChampionshipPanelControls& c, const PanelCaptions& captions,
                                  QFormLayout* form);
    void buildFixturesAndFileColumns(ChampionshipPanelControls& c, const PanelCaptions& captions,
                                     QVBoxLayout* teamsColumn);
    void connectPanel(ChampionshipType type, const ChampionshipPanelControls& c);
    void setPanelTabOrder(const ChampionshipPanelControls& c, const QList<QWidget*>& ownControls);
    // What the user chose in the panel's controls, into the editor before one of its handlers.
    void takeInput(ChampionshipType type);
    // The editor's contents of the panel into its controls.
    void showPanel(ChampionshipType type);

    Services& m_services;
    ChampionshipEditor m_editor;
};

} // namespace tarnwick
