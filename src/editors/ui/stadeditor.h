#pragma once

#include "data/sharedtypes.h"
#include "editors/logic/stadiumediting.h"
#include "platform/services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarnwick {

// The stadium editor: adds a stadium at the end of stadiums.twk or removes one. It is built afresh
// each time it opens, so every window opened after it reads the list it changed.
class StadEditor : public QDialog {
    Q_OBJECT
public:
    explicit StadEditor(Services& services, QWidget* parent = nullptr);

    void onStadiumChosen();
    void onAddStadium();
    void onRemoveStadium();
    void onExit();

    const StadiumEditing& editing() const { return m_editing; }

    QLabel* instructionsHeading = nullptr;
    QLabel* removeInstructionLabel = nullptr;
    QLabel* addInstructionLabel = nullptr;
    QLabel* removeStadiumsHeading = nullptr;
    QListWidget* stadiumList = nullptr;
    QListWidget* capacityList = nullptr; // hidden
    QListWidget* homeTeamList = nullptr; // hidden
    QListWidget* cityList = nullptr;     // hidden; a city or country
    QLabel* stadiumCountLabel = nullptr;
    QLabel* stadiumCountValue = nullptr;
    QPushButton* removeStadiumButton = nullptr;
    QLabel* addStadiumsHeading = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* cityLabel = nullptr;
    QLineEdit* cityEdit = nullptr;           // a city or country
    QLabel* capacityAndHomeToLabels[2] = {}; // [0] "Capacity:", [1] "Home To:"
    QComboBox* homeTeamBox = nullptr;
    QLineEdit* capacityEdit = nullptr;
    QPushButton* addStadiumButton = nullptr;
    QPushButton* exitButton = nullptr;

private:
    void loadStadiums();
    void buildControls();
    // Shows the stadiums and the count as the editing state holds them.
    void showStadiums();

    Services& m_services;
    StadiumEditing m_editing;
};

} // namespace tarnwick
