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

// The match window: renders the engine's state and forwards its events. Every event ends in one
// refresh() that writes all controls from the state, so the window never keeps a second copy.
class Main : public QDialog {
    Q_OBJECT
public:
    Main(Services& services, const MatchSetup& setup, MatchBookkeeping& bookkeeping,
         QWidget* parent = nullptr);

    MatchEngine& engine() { return m_engine; }

    void Timer1_Timer();
    void halftime_Click();
    void kick_Click();
    void nextshot_Click();
    void instant_Click();
    void Command1_Click();
    void Option1_Click(int index);
    void ComSave_Click();

    void refresh();

    // Escape and the close box ask like Exit.
    void reject() override;

    // Scoreboard.
    QLabel* t1 = nullptr;
    QLabel* t2 = nullptr;
    QLabel* Inn1 = nullptr;
    QLabel* Inn2 = nullptr;
    QLabel* Pen1 = nullptr;
    QLabel* Pen2 = nullptr;
    QLabel* Label11 = nullptr; // "Match Timer"
    QFrame* Label2 = nullptr;  // the clock box, coloured as a lamp
    QLabel* Label3 = nullptr;  // the clock, or "GOAL!" / "MISS!"
    QLabel* Label1 = nullptr;  // attendance line
    QLabel* ven = nullptr;

    // Statistics per side.
    QLabel* Shots1 = nullptr;
    QLabel* Shots2 = nullptr;
    QLabel* Corner1 = nullptr;
    QLabel* Corner2 = nullptr;
    QLabel* Book1 = nullptr;
    QLabel* Book2 = nullptr;
    QLabel* Foul1 = nullptr;
    QLabel* Foul2 = nullptr;
    std::array<QLabel*, 2> PosMet{}; // possession share; green cell for the side with the ball

    PitchView* Picture2 = nullptr;
    ShootOutPanel* Picture1 = nullptr;

    std::array<QRadioButton*, 2> Option1{}; // 0 "&Commentary", 1 "&Match Summary"
    std::array<QListWidget*, 2> List1{};    // 0 SummaryList, 1 CommentaryList

    QPushButton* halftime = nullptr; // the period button
    QPushButton* instant = nullptr;
    QPushButton* kick = nullptr;
    QPushButton* nextshot = nullptr;
    QPushButton* ComSave = nullptr;
    QPushButton* Command1 = nullptr; // Exit

    QTimer* Timer1 = nullptr;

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

    Services& m_services;
    MatchEngine m_engine;
    QStackedWidget* m_field = nullptr; // the pitch or, in its place, the shoot-out panel
    bool m_closing = false;
    bool m_asking = false; // the Exit question is open
    bool m_venueReported = false;
};

} // namespace tarnwick
