#pragma once

#include "match/engine/matchstate.h"

#include <QWidget>

namespace tarnwick {

// The shoot-out panel: the goal and its penalty area seen from above with the ball,
// the heading, the two kicking teams and a row of kick marks
// (penalty(0) to penalty(19)) under each. Laid out in the panel's fixed units, drawn scaled.
class ShootOutPanel : public QWidget {
    Q_OBJECT
public:
    explicit ShootOutPanel(QWidget* parent = nullptr);

    // Takes what the panel shows from the match state; repaints only on a change.
    void setMatch(const MatchState& match);

    QString team1Name() const { return m_team1; }
    QString team2Name() const { return m_team2; }
    BallPosition ball() const { return m_ball; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel's accessible name: the kicks of each team as words, the marks told apart by
    // more than their colour.
    QString spokenKicks() const;

    BallPosition m_ball = kPenaltySpot;
    std::array<MarkColour, 20> m_marks{};
    std::array<bool, 20> m_markVisible{};
    QString m_team1;
    QString m_team2;
};

} // namespace tarnwick
