#pragma once

#include "data/sharedtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace tarnwick {

// Colours the match logic sets or tests: the clock lamp, the clock text and the kick marks.
enum class Lamp { Black, Green, Red };
enum class MarkColour { Yellow, Green, Red };

// The period button's state; its caption names the period the button starts.
enum class MatchPeriod { NormalFirst, NormalSecond, ExtraFirst, ExtraSecond, ShootOut };
QString periodCaption(MatchPeriod period);

// Positions in the pitch's units: left 0 to 5090, top 0 to 740.
struct BallPosition {
    int left = 2520;
    int top = 390;
    bool operator==(const BallPosition&) const = default;
};
inline constexpr BallPosition kCentreSpot{2520, 390};
// The ball of the shoot-out panel on the penalty spot, in the panel's units.
inline constexpr BallPosition kPenaltySpot{1250, 1400};

// What the end of a match leaves for the competition bookkeeping.
struct MatchOutcome {
    QString Winner;
    QString Loser;
    int WinnerGoals = 0;
    int LoserGoals = 0;
    QString WinnerText;
    bool ShootOutFlag = false;
};

// One of the two team positions of the match window as displayed. Side 1 starts as team 1; the
// change of ends exchanges most of this (not the shoot-out goals, markers or checked score).
struct MatchSide {
    QString name;         // t1 / t2
    int goals = 0;        // GoalCount, shown on the scoreboard
    int goalOdds = 0;     // range of the side's per-second goal draw
    int goalDraw = 0;     // this second's goal draw
    int checkedScore = 0; // the scoreboard as last read for a decision
    int shots = 0;
    int corners = 0;
    int bookings = 0;
    int fouls = 0;
    int shareShown = 0;        // possession caption, shown with "%"
    bool inPossession = false; // possession marker green; otherwise the button-face colour
    QStringList outfield;      // OutfieldPlayers, ten names
    QList<int> takersLeft;     // positions in outfield yet to kick in this round of takers
    int shootOutGoals = 0;     // shown as "(n)" beside the goals
};

// Everything the match window shows and works on; the window renders it, the engine changes it.
struct MatchState {
    std::array<MatchSide, 2> side;
    QString Team1Name;
    QString Team2Name;
    std::array<QStringList, 2> scorerCandidates; // team 1, team 2; never exchanged

    CompetitionMode mode = CompetitionMode::Friendly;
    int matchNumber = 0; // num
    QString SimulationType;
    bool extraTime = false; // et "1"
    bool shootOut = false;  // pso "1"

    QString venue; // ven: the venue text shown
    QString attendanceLine;
    QString MatchWeather;
    QString VenueText; // what drawCompetitionVenueAndWeather found
    QString VenueCapacity;
    QString VenueWeather;
    QString venueProblem; // a stadium list that could not be read, for the window to report
    int GoalTarget = 0;

    int MatchMinute = 0;
    int MatchSecond = 0;
    QString MatchClock;
    QString clockCaption;
    Lamp clockLamp = Lamp::Black;    // the clock lamp's colour
    bool clockTextBlack = false;     // clock text: green, or black while the lamp is lit
    BallPosition ball = kCentreSpot; // the ball on the pitch
    int BallX = 0;
    int BallY = 0;
    int PossessionRoll = 0;
    int PossessionShare = 0;

    QString SummaryLine;
    int ScorerIndex = 0;
    QString ScorerName;
    QString ScorerTeam;

    MatchPeriod period = MatchPeriod::NormalFirst; // the period button's caption
    bool periodEnabled = true;
    bool periodVisible = true;
    bool timerEnabled = false; // the match timer runs: a period is being played
    int timerInterval = 0;
    bool instantVisible = false;
    bool instantEnabled = true;
    bool listChoiceEnabled = true; // the Commentary / Match Summary choice

    // The shoot-out panel in place of the pitch.
    bool shootOutPanelShown = false;
    bool shootOutGoalsVisible = false;
    bool scoreShifted = false;             // the goals moved 360 units to the left
    BallPosition shootBall = kPenaltySpot; // the ball on the shoot-out panel
    std::array<MarkColour, 20> marks{};    // penalty(0) to penalty(19)
    std::array<bool, 20> markVisible{true, true, true, true, true, true, true, true, true, true};
    QString panelTeam1 = QStringLiteral("Team 1");
    QString panelTeam2 = QStringLiteral("Team 2");
    bool kickVisible = false;
    bool kickEnabled = true;
    bool nextPlayerVisible = false;
    bool nextPlayerEnabled = false;
    int KickRange = 45;
    int KickIndex = 0;
    int KickDraw = 0;
    int TakerIndex = 0;

    QStringList summary;    // SummaryList
    QStringList commentary; // CommentaryList

    MatchOutcome outcome;
    bool resultShown = false; // recordResult has run
};

} // namespace tarnwick
