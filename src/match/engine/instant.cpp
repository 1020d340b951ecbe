/*
 * Plays a whole match in one call, second by second, with the same state the summary and result
 * are taken from. Normal time comes first, then golden-goal extra time and a shoot-out if they are
 * enabled and the sides are level. The remaining statistics are drawn only afterwards, because the
 * shots depend on the final goals.
 */
#include "match/engine/matchengine.h"

#include "match/engine/shootoutrule.h"
#include "platform/random.h"

namespace tarnwick {

namespace {

int goalsOf(const MatchState& s)
{
    return s.side[0].goals + s.side[1].goals;
}

bool level(const MatchState& s)
{
    return s.side[0].goals == s.side[1].goals;
}

// Before kick k of the instant shoot-out; unlike the live one it does not stop at 20.
bool instantStop(int k, int gap)
{
    if (decidedWithinFiveRounds(k, gap))
        return true;
    // An even k means both sides have taken equally many kicks: at k = 12 each has had six, and a
    // gap of 1 ends it. At k = 13 side 1 still has its reply to come.
    if (k >= 10 && k <= 28 && k % 2 == 0)
        return gap != 0;
    return k >= 30;
}

} // namespace

void MatchEngine::onInstantResults()
{
    // playInstantMatch clears the flag at its end, so a second call does nothing until it is set
    // again.
    if (!m_state.instantEnabled)
        return;
    playInstantMatch();

    MatchState& s = m_state;
    m_random.reseed();
    int share = m_random.draw(70);
    // Draws again until the share is at least 30: a 12 is thrown away, a 45 gives 45 and 55.
    while (share < 30 || share > 70)
        share = m_random.draw(70);
    s.PossessionShare = share;
    s.side[0].shareShown = share;
    s.side[1].shareShown = 100 - share;

    for (MatchSide& side : s.side) {
        m_random.reseed();
        side.fouls = m_random.draw(4);
        m_random.reseed();
        side.bookings = m_random.draw(side.fouls);
    }
    for (MatchSide& side : s.side) {
        m_random.reseed();
        side.corners = m_random.draw(5);
    }
    for (MatchSide& side : s.side) {
        m_random.reseed();
        // The goals are added so that every goal counts as a shot: 3 goals and a draw of 2 make 5.
        side.shots = m_random.draw(5) + side.goals;
    }
}

void MatchEngine::playInstantMatch()
{
    MatchState& s = m_state;
    for (int minute = 1; minute <= 89; ++minute) {
        s.MatchMinute = minute;
        for (int second = 0; second <= 59; ++second) {
            s.MatchSecond = second;
            playInstantSecond();
        }
    }

    if (s.extraTime && level(s)) {
        const int before = goalsOf(s);
        // The sum of goals stops both loops: the break leaves the seconds, and this condition then
        // ends the minutes.
        for (int minute = 91; minute <= 119 && goalsOf(s) == before; ++minute) {
            s.MatchMinute = minute;
            for (int second = 0; second <= 59; ++second) {
                s.MatchSecond = second;
                playInstantSecond();
                if (goalsOf(s) != before) {
                    addSummary(QStringLiteral("GOLDEN GOAL!"));
                    break;
                }
            }
        }
    }
    // Goals alone set the clock text during play, so it is brought up to the last second played
    // here.
    s.MatchClock = clockText(s.MatchMinute, s.MatchSecond);

    if (s.shootOut && level(s)) {
        addSummary(QStringLiteral("PENALTY SHOOT OUT!"));
        // The checked scores keep their set-up values, so the result reads as level.
        playInstantShootOut();
    } else {
        for (MatchSide& side : s.side)
            side.checkedScore = side.goals;
        recordResult();
    }
    s.instantEnabled = false;
}

void MatchEngine::playInstantSecond()
{
    MatchState& s = m_state;
    MatchSide& one = s.side[0];
    MatchSide& two = s.side[1];
    one.goalDraw = m_random.draw(one.goalOdds);
    two.goalDraw = m_random.draw(two.goalOdds);
    // Equal draws cancel out, even when both hit the target. With a GoalTarget of 5, draws of 5
    // and 5 give no goal, while 5 and 9 give one to side 0, so a second never brings two goals.
    if (one.goalDraw == two.goalDraw)
        return;
    MatchSide* scorer = nullptr;
    if (one.goalDraw == s.GoalTarget)
        scorer = &one;
    else if (two.goalDraw == s.GoalTarget)
        scorer = &two;
    if (!scorer)
        return;

    ++scorer->goals;
    // The clock text is needed only for a goal line, so it is built here and not every second.
    s.MatchClock = clockText(s.MatchMinute, s.MatchSecond);
    drawAndStoreScorer(scorer->name);
    addSummary(s.SummaryLine);
}

void MatchEngine::playInstantShootOut()
{
    MatchState& s = m_state;
    s.shootOutGoalsVisible = true;
    s.scoreShifted = true;
    for (int k = 0;; ++k) {
        // Tested before every kick, with the gap counted from side 0. A miss also moves k on, so
        // the turn passes to the other side.
        if (instantStop(k, s.side[0].shootOutGoals - s.side[1].shootOutGoals)) {
            recordResult();
            recordShootOutResult();
            return;
        }
        m_random.reseed();
        if (m_random.draw(2) != 1)
            continue;
        // Side 0 takes the even kicks, side 1 the odd ones.
        MatchSide& side = s.side[static_cast<std::size_t>(k % 2)];
        addSummary(drawShootOutTaker(side) + QStringLiteral(" (") + side.name + u')');
        ++side.shootOutGoals;
    }
}

} // namespace tarnwick
