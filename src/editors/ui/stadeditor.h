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

    void List1_Click();
    void Command2_Click(); // Add Stadium
    void Command1_Click(); // Remove Stadium
    void Command3_Click(); // exit

    const StadiumEditing& editing() const { return m_editing; }

    QLabel* Label5 = nullptr; // "Instructions"
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label1 = nullptr;     // "Remove Stadiums"
    QListWidget* List1 = nullptr; // stadium names
    QListWidget* List2 = nullptr; // hidden: capacities
    QListWidget* List3 = nullptr; // hidden: home teams
    QListWidget* List4 = nullptr; // hidden: cities or countries
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr; // the stadium count
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr; // "Add Stadiums"
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr; // name
    QLabel* Label7 = nullptr;
    QLineEdit* Text2 = nullptr;  // city or country
    QLabel* Label4[2] = {};      // "Capacity:", "Home To:"
    QComboBox* Combo1 = nullptr; // home team
    QLineEdit* Text3 = nullptr;  // capacity
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void Form_Load();
    void buildControls();
    // Shows the stadiums and the count as the editing state holds them.
    void showStadiums();

    Services& m_services;
    StadiumEditing m_editing;
};

} // namespace tarnwick
