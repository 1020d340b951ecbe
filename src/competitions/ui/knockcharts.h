#pragma once

#include "competitions/logic/bracket.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tarnwick {

class BracketView;

// The bracket of the knock-out last loaded: each match's two teams joined to its winner in the
// next column, the slots at their fixed places.
class KnockCharts : public QDialog {
    Q_OBJECT
public:
    KnockCharts(Services& services, const CompetitionState& competition, QWidget* parent = nullptr);

    void onClose();

    // The label of bracket slot 0..30 (box and text in one); null unless the chart shows it.
    QLabel* team(int slot) const;

    QLabel* headingLabel = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void loadBracket();

    Services& m_services;
    const CompetitionState& m_competition;
    BracketView* m_view = nullptr;
};

} // namespace tarnwick
