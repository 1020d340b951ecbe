#pragma once

#include "data/sharedtypes.h"
#include "match/engine/declare.h"
#include "match/engine/matchstate.h"

#include <functional>

namespace tarnwick {

class Random;
class Sound;
class Clock;

// What a match hands to the competition bookkeeping. Each call reads the state as it stands at
// that moment (outcome, displayed names and goals, shoot-out goals, venue, attendance, match
// number). The friendly needs none; the competitions fill it in.
class MatchBookkeeping {
public:
    virtual ~MatchBookkeeping() = default;
    // Each goal as it is scored: ScorerName and ScorerTeam.
    virtual void storeScorer(const MatchState& match) = 0;
    // A competition match's result, once, when it is decided.
    virtual void storeResult(const MatchState& match) = 0;
};

class NoBookkeeping : public MatchBookkeeping {
public:
    void storeScorer(const MatchState&) override {}
    void storeResult(const MatchState&) override {}
};

// What the match window is set up from.
struct MatchSetup {
    TeamSheet team1;
    TeamSheet team2;
    MatchSettings settings; // in a competition only its simulation type is used
    CompetitionMode mode = CompetitionMode::Friendly;
    int matchNumber = 0;
    QString programFolder; // for the stadium list of a competition match
};

// The match engine of one match window: live minute by minute, shoot-outs, instant result and
// the end of the match. It never touches a widget: the window renders state() and forwards its
// events; changed() is called whenever the window must repaint before the engine goes on (the
// goal pause).
class MatchEngine {
public:
    MatchEngine(Random& random, Sound& sound, Clock& clock, MatchBookkeeping& bookkeeping,
                Declare& declare = Declare::instance());

    MatchState& state() { return m_state; }
    const MatchState& state() const { return m_state; }
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // Set-up when the window is created, then the team-sheet lists and number.
    void Setup(const MatchSetup& setup);
    void Reset();
    // A competition match is played at the home side's stadium, or a drawn one, in drawn weather.
    void drawCompetitionVenueAndWeather(const QString& programFolder);

    // Events the window forwards.
    void onTimerTick();
    void onStartPeriod();
    void onKickBall();
    void onNextPlayer();
    void onInstantResults();

    // The window is closing: a running goal pause ends at once, its minute unwinds and nothing
    // more of the match is shown or stored.
    void Abandon();
    bool alive() const { return m_alive; }
    bool minuteRunning() const { return m_minuteRunning; }

    // The match operations.
    void playMinute();
    // At a break, stops the timer, whistles and moves the period on or ends the match; a golden
    // goal ends it at once.
    void endPeriodIfDue();
    void recordResult();
    void recordShootOutResult();
    // One second's goal draws, and the whole goal with its pause when one falls.
    void playGoalSecond();
    void pauseAfterGoal();
    void changeEnds();
    void takePenalty();
    void playInstantMatch();
    // One second's goal draws of the instant match, and the goal's summary line.
    void playInstantSecond();
    void playInstantShootOut();
    void commentOnPlay();
    void resolveShot(const QString& shooter);
    void resolveFoul(const QString& fouler);
    // At every break and at the end of the match.
    void centreBallAndClearPossession();

    // The adding rules of the two lists.
    void say(const QString& line);        // CommentaryList
    void addSummary(const QString& line); // SummaryList, through the SummaryLine
    // The side in possession (0 or 1), or -1 when neither marker is green.
    int sideInPossession() const;
    // MatchClock text for the current minute and second: "09:05", "105:00".
    static QString clockText(int minute, int second);

private:
    void notifyChanged();
    // Copies the scoreboard into the checked score, on which the result is decided, and says
    // whether it is level.
    bool checkScore();
    // A fresh draw of one of the side's outfield players.
    QString drawOutfieldPlayer(int sideIndex);
    // Draws the scorer of a goal by the side whose name is shown as team, from that team's
    // candidates, writes the goal's summary line and hands the scorer to the bookkeeping.
    void drawAndStoreScorer(const QString& team);
    // Draws the side's next shoot-out taker from those who have not kicked in this round of
    // takers, sets TakerIndex to his position and returns his name.
    QString drawShootOutTaker(MatchSide& side);

    MatchState m_state;
    Random& m_random;
    Sound& m_sound;
    Clock& m_clock;
    MatchBookkeeping& m_bookkeeping;
    Declare& m_declare;
    std::function<void()> m_changed;
    bool m_alive = true;
    bool m_minuteRunning = false;
};

} // namespace tarnwick
