#include "match/engine/matchengine.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace tarnwick {

QString periodCaption(MatchPeriod period)
{
    switch (period) {
    case MatchPeriod::NormalFirst:
        return QStringLiteral("&Normal Time 1st Half");
    case MatchPeriod::NormalSecond:
        return QStringLiteral("&Normal Time 2nd Half");
    case MatchPeriod::ExtraFirst:
        return QStringLiteral("&Extra Time 1st Half");
    case MatchPeriod::ExtraSecond:
        return QStringLiteral("&Extra Time 2nd Half");
    case MatchPeriod::ShootOut:
        break;
    }
    return QStringLiteral("&Penalty Shoot Out");
}

MatchEngine::MatchEngine(Random& random, Sound& sound, Clock& clock, MatchBookkeeping& bookkeeping,
                         Declare& declare)
    : m_random(random), m_sound(sound), m_clock(clock), m_bookkeeping(bookkeeping), m_declare(declare)
{
}

void MatchEngine::notifyChanged()
{
    if (m_changed)
        m_changed();
}

void MatchEngine::say(const QString& line)
{
    m_state.commentary.append(line);
}

void MatchEngine::addSummary(const QString& line)
{
    m_state.SummaryLine = line;
    m_state.summary.append(m_state.SummaryLine);
}

int MatchEngine::sideInPossession() const
{
    if (m_state.side[0].inPossession)
        return 0;
    if (m_state.side[1].inPossession)
        return 1;
    return -1;
}

QString MatchEngine::clockText(int minute, int second)
{
    return QStringLiteral("%1:%2").arg(minute, 2, 10, QChar(u'0')).arg(second, 2, 10, QChar(u'0'));
}

void MatchEngine::Setup(const MatchSetup&) {}
void MatchEngine::Reset() {}
void MatchEngine::LeagueVenue(const QString&) {}
void MatchEngine::Timer1_Timer() {}
void MatchEngine::halftime_Click() {}
void MatchEngine::MainFunction() {}
void MatchEngine::TimeCheck() {}
void MatchEngine::CalculationMain() {}
void MatchEngine::PauseFunction() {}
void MatchEngine::SwapData() {}
void MatchEngine::BreakPosition() {}

} // namespace tarnwick
