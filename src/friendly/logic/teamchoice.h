#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

// The two team boxes of the settings dialog (team and opposition) over the same team list, with
// their same-team rule: choosing in one box the team the other box shows moves the other box on
// to its next team (wrapping to the first), and that move is a choice in the other box in turn.
class TeamChoice {
public:
    explicit TeamChoice(QStringList teams = {});

    const QStringList& teams() const { return m_teams; }
    // The chosen item of box 0 (team) or 1 (opposition); -1 before any choice.
    int index(int box) const { return m_index[box]; }
    QString team(int box) const;

    // Chooses item `index` in `box` and runs the rule, as a choice by the user or by the program.
    void choose(int box, int index);

private:
    QStringList m_teams;
    int m_index[2] = {-1, -1};
};

} // namespace tarnwick
