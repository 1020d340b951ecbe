#pragma once

#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tarnwick {

// The stored results of the competition last loaded, with their HTML page.
class LegResults : public QDialog {
    Q_OBJECT
public:
    LegResults(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

    void Command2_Click();
    void Command1_Click();

    QLabel* Label1 = nullptr;        // heading
    QListWidget* List1 = nullptr;    // the results file, line by line
    QPushButton* Command2 = nullptr; // Save
    QPushButton* Command1 = nullptr; // Close

private:
    void Form_Load();

    Services& m_services;
    const CompetitionState& m_competition;
    QStringList m_lines; // as loaded; every save writes these
};

} // namespace tarnwick
