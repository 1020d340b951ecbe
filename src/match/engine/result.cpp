/*
 * Turns the final score into summary and commentary lines, fills the outcome and hands competition
 * results to the bookkeeping. recordResult decides on checkedScore, so checkScore must run first,
 * as endPeriodIfDue ensures; recordShootOutResult decides on shootOutGoals instead. Both do
 * nothing once the match is abandoned.
 */
#include "match/engine/matchengine.h"

#include "platform/random.h"

namespace tarnwick {

namespace {

// Joined by concatenation: team names are user text and may hold "%1".
QString score(int a, int b)
{
    return QString::number(a) + u'-' + QString::number(b);
}

QString beats(const QString& winner, const QString& loser, int winnerGoals, int loserGoals)
{
    return winner + QStringLiteral(" beats ") + loser + u' ' + score(winnerGoals, loserGoals);
}

} // namespace

void MatchEngine::recordResult()
{
    // A window closed mid-match stores nothing more for it.
    if (!m_alive)
        return;
    MatchState& s = m_state;
    const MatchSide& one = s.side[0];
    const MatchSide& two = s.side[1];

    s.clockCaption.clear();
    s.clockLamp = Lamp::Black;
    // The empty entry sets the result apart from the goal lines above it.
    addSummary(QString());
    addSummary(QStringLiteral("Result:"));

    // The decision is on the checked score; the texts and goals come from the scoreboard.
    QString line;
    if (one.checkedScore != two.checkedScore) {
        const bool firstAhead = one.checkedScore > two.checkedScore;
        // The sides are display positions, not teams: changeEnds swaps name and goals together, so
        // each pair still belongs to one team. It does not swap checkedScore, which is why that
        // must be read again after a change of ends. With A on 1 and B on 2, the line is "B beats
        // A 2-1".
        const MatchSide& winner = firstAhead ? one : two;
        const MatchSide& loser = firstAhead ? two : one;
        line = beats(winner.name, loser.name, winner.goals, loser.goals);
        say(QStringLiteral("With that, ") + winner.name + QStringLiteral(" wins the match"));
        s.outcome.Winner = winner.name;
        s.outcome.Loser = loser.name;
        s.outcome.WinnerGoals = winner.goals;
        s.outcome.LoserGoals = loser.goals;
        s.outcome.WinnerText = winner.name;
    } else {
        line = QStringLiteral("The match was tied at ") + score(one.goals, two.goals);
        // A level result leaves LoserGoals as it was; the bookkeeping reads WinnerGoals only.
        s.outcome.Winner = one.name;
        s.outcome.Loser = two.name;
        s.outcome.WinnerGoals = one.goals;
        s.outcome.WinnerText = QStringLiteral("Match Tied");
    }
    addSummary(line);
    s.resultShown = true;
    s.periodEnabled = false;

    switch (s.mode) {
    case CompetitionMode::Friendly:
        break;
    case CompetitionMode::League:
        s.outcome.ShootOutFlag = false;
        // The bookkeeping reads the state during this call, so the outcome must be complete before
        // it.
        m_bookkeeping.storeResult(s);
        break;
    case CompetitionMode::KnockOut:
        // A level knock-out is stored by the shoot-out that follows.
        if (one.goals != two.goals) {
            s.outcome.ShootOutFlag = false;
            m_bookkeeping.storeResult(s);
        }
        break;
    }
}

void MatchEngine::recordShootOutResult()
{
    if (!m_alive)
        return;
    MatchState& s = m_state;
    const MatchSide& one = s.side[0];
    const MatchSide& two = s.side[1];

    QString line;
    if (one.shootOutGoals != two.shootOutGoals) {
        const bool firstAhead = one.shootOutGoals > two.shootOutGoals;
        const MatchSide& winner = firstAhead ? one : two;
        const MatchSide& loser = firstAhead ? two : one;
        line = beats(winner.name, loser.name, winner.shootOutGoals, loser.shootOutGoals) +
               QStringLiteral(" in PSO");
        say(QStringLiteral("That's it, ") + winner.name +
            QStringLiteral(" wins the match in a PSO"));
        // Of the outcome, this method sets only WinnerText and, in a knock-out, ShootOutFlag; the
        // other fields keep their earlier values.
        s.outcome.WinnerText = winner.name;
    } else {
        line = QStringLiteral("PSO was tied at ") + score(one.shootOutGoals, two.shootOutGoals);
        say(QStringLiteral("The match still remains undecided after the PSO"));
        m_random.reseed();
        // The draw gives 0 or 1, and is made only when the shoot-out is level. At 4-4 a 0 makes
        // side 0 the winner "(By Toss)", while the summary line still reports the tie.
        const int toss = m_random.draw(2);
        s.outcome.WinnerText = (toss == 0 ? one.name : two.name) + QStringLiteral(" (By Toss)");
    }
    addSummary(line);

    // Only a knock-out stores its shoot-out; in other modes the result stays in the lists and
    // WinnerText.
    if (s.mode == CompetitionMode::KnockOut) {
        s.outcome.ShootOutFlag = true;
        m_bookkeeping.storeResult(s);
    }
}

} // namespace tarnwick
