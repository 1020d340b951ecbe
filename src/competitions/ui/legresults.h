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

    void onSave();
    void onClose();

    QLabel* headingLabel = nullptr;
    QListWidget* resultList = nullptr; // the results file, line by line
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void loadResults();

    Services& m_services;
    const CompetitionState& m_competition;
    QStringList m_lines; // as loaded; every save writes these
};

} // namespace tarnwick
