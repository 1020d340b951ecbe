#pragma once

#include "match/engine/matchstate.h"

#include <QWidget>

namespace tarnwick {

// The pitch seen from the stand, with the ball marker placed in the engine's
// pitch units: left 0 to 5090, top 0 to 740. Drawn scaled to the widget, keeping its aspect.
class PitchView : public QWidget {
    Q_OBJECT
public:
    explicit PitchView(QWidget* parent = nullptr);

    void setBall(BallPosition ball);
    BallPosition ball() const { return m_ball; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BallPosition m_ball = kCentreSpot;
};

} // namespace tarnwick
