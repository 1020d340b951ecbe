#include "match/engine/matchengine.h"

#include "match/engine/shootoutrule.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace tarnwick {

namespace {

enum class StopRule { GoOn, SuddenDeath, End };

// After n kicks of the live shoot-out, with gap = side 1's goals minus side 2's.
StopRule liveStopRule(int n, int gap)
{
    if (decidedWithinFiveRounds(n, gap))
        return StopRule::End;
    switch (n) {
    case 10:
    case 12:
    case 14:
    case 16:
    case 18:
        return gap == 0 ? StopRule::SuddenDeath : StopRule::End;
    case 20:
        return StopRule::End;
    default:
        return StopRule::GoOn;
    }
}

} // namespace

QString MatchEngine::drawShootOutTaker(MatchSide& side)
{
    // Nobody kicks a second time before every team-mate has kicked; then all start again. Still
    // one draw per taker, so every later draw of the match stays where it was.
    if (side.takersLeft.isEmpty()) {
        for (int i = 0; i < side.outfield.size(); ++i)
            side.takersLeft << i;
    }
    const int pick = m_random.draw(static_cast<int>(side.takersLeft.size()));
    // A side without players names nobody, but its draw is still taken.
    if (side.takersLeft.isEmpty()) {
        m_state.TakerIndex = 0;
        return {};
    }
    m_state.TakerIndex = side.takersLeft.takeAt(pick);
    return side.outfield.value(m_state.TakerIndex);
}

void MatchEngine::onKickBall()
{
    // One kick per "Next Player": a disabled button takes no kick.
    if (!m_state.kickEnabled)
        return;
    m_state.kickEnabled = false;
    takePenalty();
}

void MatchEngine::onNextPlayer()
{
    if (!m_state.nextPlayerEnabled)
        return;
    m_state.nextPlayerEnabled = false;
    m_state.kickEnabled = true;
    m_state.shootBall = kPenaltySpot;
    m_state.clockLamp = Lamp::Black;
    m_state.clockCaption.clear();
}

void MatchEngine::takePenalty()
{
    MatchState& s = m_state;
    const int kicker = s.KickIndex % 2;
    MatchSide& side = s.side[static_cast<std::size_t>(kicker)];
    const auto mark = static_cast<std::size_t>(s.KickIndex);

    // Kick and taker come from the running sequence; direction and phrases after a reseed.
    s.KickDraw = m_random.draw(s.KickRange);
    const bool goal = s.KickDraw >= 26;
    if (!goal) {
        m_random.reseed();
        s.shootBall = {m_random.draw(2) == 1 ? 480 : 1040, 0};
        if (mark < s.marks.size())
            s.marks[mark] = MarkColour::Red;
        s.clockLamp = Lamp::Red;
        s.clockTextBlack = true;
        s.clockCaption = QStringLiteral("MISS!");
        m_sound.play(QStringLiteral("Sounds/boo.wav"));
    } else {
        s.shootBall = {1200, 0};
        m_sound.play(QStringLiteral("Sounds/goal.wav"));
        if (mark < s.marks.size())
            s.marks[mark] = MarkColour::Green;
        ++side.shootOutGoals;
        s.clockLamp = Lamp::Green;
        s.clockTextBlack = true;
        s.clockCaption = QStringLiteral("GOAL!");
    }

    const QString taker = drawShootOutTaker(side);
    if (goal)
        addSummary(taker + QStringLiteral(" (") + side.name + u')');
    say(taker + QStringLiteral(" steps up for ") + side.name);
    say(QStringLiteral("He shoots and..."));
    const int n = goal ? m_declare.PenaltyGoalPhrases() : m_declare.PenaltyMissPhrases();
    m_random.reseed();
    say(m_declare.PhraseTable[static_cast<std::size_t>(m_random.draw(n))]);

    ++s.KickIndex;
    const int kicks = s.KickIndex;
    switch (liveStopRule(kicks, s.side[0].shootOutGoals - s.side[1].shootOutGoals)) {
    case StopRule::SuddenDeath:
        s.markVisible[static_cast<std::size_t>(kicks)] = true;
        s.markVisible[static_cast<std::size_t>(kicks + 1)] = true;
        [[fallthrough]];
    case StopRule::GoOn:
        s.nextPlayerEnabled = true;
        break;
    case StopRule::End:
        s.nextPlayerEnabled = false;
        recordResult();
        recordShootOutResult();
        break;
    }
}

} // namespace tarnwick
