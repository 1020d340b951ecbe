#pragma once

#include "match/engine/matchengine.h"
#include "platform/services.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace tarnwick {

class PitchView;
class ShootOutPanel;

// The list the match window shows in the place both lists share.
enum class MatchList { Commentary, Summary };

// The match window: renders the engine's state and forwards its events. Every event ends in one
// refresh() that writes all controls from the state, so the window never keeps a second copy.
class MatchWindow : public QDialog {
    Q_OBJECT
public:
    MatchWindow(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping,
                QWidget* parent = nullptr);

    MatchEngine& engine() { return m_engine; }

    void onTimerTick();
    void onStartPeriod();
    void onKickBall();
    void onNextPlayer();
    void onInstantResults();
    void onExit();
    void onListChosen(MatchList shown);
    void onSaveList();

    void refresh();

    // Escape and the close box ask like Exit.
    void reject() override;

    // Scoreboard.
    QLabel* leftTeamLabel = nullptr;
    QLabel* rightTeamLabel = nullptr;
    QLabel* leftGoalsLabel = nullptr;
    QLabel* rightGoalsLabel = nullptr;
    QLabel* leftShootOutGoalsLabel = nullptr;
    QLabel* rightShootOutGoalsLabel = nullptr;
    QLabel* clockHeading = nullptr;
    QFrame* clockLamp = nullptr;
    QLabel* clockLabel = nullptr; // the clock, or "GOAL!" / "MISS!"
    QLabel* attendanceLabel = nullptr;
    QLabel* venueLabel = nullptr;

    // Statistics per side.
    QLabel* leftShotsLabel = nullptr;
    QLabel* rightShotsLabel = nullptr;
    QLabel* leftCornersLabel = nullptr;
    QLabel* rightCornersLabel = nullptr;
    QLabel* leftBookingsLabel = nullptr;
    QLabel* rightBookingsLabel = nullptr;
    QLabel* leftFoulsLabel = nullptr;
    QLabel* rightFoulsLabel = nullptr;
    // Possession share; the green cell is the side with the ball.
    std::array<QLabel*, 2> possessionCells{};

    PitchView* pitchView = nullptr;
    ShootOutPanel* shootOutPanel = nullptr;

    // The two lists share one place; the choice buttons pick which of them is shown.
    QRadioButton* commentaryChoice = nullptr;
    QRadioButton* summaryChoice = nullptr;
    QListWidget* summaryList = nullptr;
    QListWidget* commentaryList = nullptr;

    QPushButton* periodButton = nullptr;
    QPushButton* instantResultsButton = nullptr;
    QPushButton* kickBallButton = nullptr;
    QPushButton* nextPlayerButton = nullptr;
    QPushButton* saveListButton = nullptr;
    QPushButton* exitButton = nullptr;

    QTimer* matchTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildScoreboard();
    QWidget* buildStatistics();
    QWidget* buildLists();
    QLayout* buildButtons();
    void forward(void (MatchEngine::*event)());
    bool confirmExit();
    void refreshList(QListWidget* list, const QStringList& lines);
    void syncTimer();
    void moveFocus();

    Services& m_services;
    MatchEngine m_engine;
    QStackedWidget* m_field = nullptr; // the pitch or, in its place, the shoot-out panel
    bool m_closing = false;
    bool m_asking = false; // the Exit question is open
    bool m_venueReported = false;

    // Which of the controls that carry the match on could be pressed at the last refresh.
    struct Usable {
        bool period = false;
        bool instant = false;
        bool kick = false;
        bool nextPlayer = false;
        bool playing = false;
        bool over = false;
    };
    Usable m_usable;
};

} // namespace tarnwick
