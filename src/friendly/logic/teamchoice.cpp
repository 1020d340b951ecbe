#include "friendly/logic/teamchoice.h"

#include <utility>

namespace tarnwick {

TeamChoice::TeamChoice(QStringList teams) : m_teams(std::move(teams)) {}

QString TeamChoice::team(int box) const
{
    const int i = m_index[box];
    return i < 0 ? QString() : m_teams.at(i);
}

void TeamChoice::choose(int box, int index)
{
    if (index < 0 || index >= m_teams.size())
        return;
    m_index[box] = index;
    // Each move hands the rule to the other box; a list of distinct names settles after one move,
    // and the bound keeps a list with repeated names from cycling.
    for (qsizetype moves = 0; moves < m_teams.size(); ++moves) {
        const int other = 1 - box;
        const int current = m_index[other];
        if (current < 0 || m_teams.at(m_index[box]) != m_teams.at(current))
            return;
        const int next = (current + 1) % static_cast<int>(m_teams.size());
        // With a single team the move would land where the box already is: nothing changes.
        if (next == current)
            return;
        m_index[other] = next;
        box = other;
    }
}

} // namespace tarnwick
