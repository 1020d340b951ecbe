#pragma once

#include "competitions/data/competitionfiles.h"
#include "competitions/logic/bookkeeping.h"
#include "data/sharedtypes.h"
#include "platform/services.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarnwick {

// What tells the league and the knock-out play dialogs apart.
struct PlayDialogKind {
    CompetitionMode mode;
    QString caption;   // "Tarnwick League"
    QString loadLabel; // "Load League:"
    QString listLabel; // "League Fixtures:"
    QString extension; // ".leg"
};

// A play dialog: lists the competition files of its folder, loads the chosen one (which names
// the competition), and plays a range of its fixtures one after another through the team
// selection window. Each stored result makes the bookkeeping reload the dialog under the walk.
class PlayDialog : public QDialog {
    Q_OBJECT
public:
    PlayDialog(Services& services, CompetitionState& competition, PlayDialogKind kind,
               QWidget* parent);

    void listFilesAndLoadFirst();
    void onFileChosen(int index); // loads the chosen file
    void onContinue();            // plays the range
    void onClose();
    // The bookkeeping's re-read: selects the entry named fileName and loads it, also when it was
    // selected already. A name the list does not hold reloads nothing.
    void PlayDialogReload(const QString& fileName);

    // The fixtures as last loaded; row r is match r + 1.
    const QList<FixtureRecord>& fixtures() const { return m_fixtures; }

    QComboBox* fileBox = nullptr;
    QListWidget* fixtureList = nullptr;
    QComboBox* rangeStartBox = nullptr;
    QComboBox* rangeEndBox = nullptr;
    QComboBox* simulationTypeBox = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* closeButton = nullptr;

signals:
    // competition.name has just been set by a load.
    void competitionLoaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void clearFixtures();

    Services& m_services;
    CompetitionState& m_competition;
    PlayDialogKind m_kind;
    QList<FixtureRecord> m_fixtures;
    bool m_shown = false;
    bool m_loadedUnseen = false; // a load ran before the dialog was first shown
    CompetitionBookkeeping m_bookkeeping;
};

} // namespace tarnwick
