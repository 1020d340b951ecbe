/*
 * Paints a football pitch seen from the stand with one ball marker on it, all in fixed pitch
 * units. setBall() stores a position and asks for a repaint; paintEvent() then maps kCanvas onto
 * the widget and paints from back to front: stands, grass, lines, marker. That order matters,
 * since later layers cover parts of earlier ones. The drawing helpers share one painter and leave
 * their pen and brush behind, so code that draws after them has to set its own.
 */
#include "match/ui/pitchview.h"

#include "match/ui/unitcanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tarnwick {

namespace {

// Pitch units. The marker's left/top range puts its centre 60 units in; the touchlines and goal
// lines are drawn so that the centre spot of the range (2520, 390) is the centre of the pitch.
constexpr int kMarker = 120;
// Its centre is (2580, 450), which is where a 120-unit marker at left 2520, top 390 has its own
// centre.
constexpr QRectF kField{60, 60, 5040, 780};
// Stands and surround around the field.
constexpr QRectF kCanvas{-240, -360, 5640, 1420};

// The field is 105 m by 68 m.
constexpr double kPerMetreX = 5040.0 / 105.0;
// The scales differ: 48 units a metre along the pitch but about 11.5 across it, which gives the
// flattened view. A length in metres has to be multiplied by the scale of its own axis.
constexpr double kPerMetreY = 780.0 / 68.0;

void drawStands(QPainter& p)
{
    p.fillRect(kCanvas, QColor(0x2b, 0x30, 0x38));
    // The crowd behind the far touchline: a fixed scatter of shirts, the same on every repaint.
    const QRectF stand(kCanvas.left() + 60, kCanvas.top() + 30, kCanvas.width() - 120, 260);
    p.fillRect(stand, QColor(0x3a, 0x41, 0x4e));
    static const std::array<QColor, 5> shirts{QColor(0xc8, 0x3a, 0x3a), QColor(0x3a, 0x62, 0xc8),
                                              QColor(0xe0, 0xe0, 0xe0), QColor(0xe0, 0xb8, 0x3a),
                                              QColor(0x5a, 0x64, 0x74)};
    p.setPen(Qt::NoPen);
    unsigned seed = 7;
    for (double y = stand.top() + 24; y < stand.bottom() - 10; y += 46) {
        for (double x = stand.left() + 20; x < stand.right() - 10; x += 38) {
            // Unsigned overflow wraps by definition, so the sequence is repeatable. The shirt is
            // picked from bit 16 upwards because the low bits of such a generator repeat quickly.
            seed = seed * 1103515245u + 12345u;
            p.setBrush(shirts[(seed >> 16) % shirts.size()]);
            p.drawEllipse(QPointF(x + ((seed >> 8) % 12), y), 15, 15);
        }
    }
    // Advertising boards and the grass around the field.
    const QRectF surround = kField.adjusted(-170, -110, 170, 110);
    p.fillRect(surround, QColor(0x1d, 0x5e, 0x2c));
    p.setBrush(QColor(0xe8, 0xe4, 0xd0));
    // The boards span y -100 to -50 and cover the bottom 30 units of the stand; the lowest shirts
    // end at -107, just clear of them.
    p.drawRect(QRectF(surround.left(), surround.top() - 50, surround.width(), 50));
}

void drawGrass(QPainter& p)
{
    constexpr int stripes = 14;
    const double w = kField.width() / stripes;
    for (int i = 0; i < stripes; ++i) {
        const QColor c = i % 2 ? QColor(0x2f, 0x8f, 0x3c) : QColor(0x38, 0x9e, 0x46);
        // A stripe is 360 units wide plus one that its neighbour overpaints, so no seam shows
        // after scaling. The last stripe's extra unit ends up under the goal line.
        p.fillRect(QRectF(kField.left() + i * w, kField.top(), w + 1, kField.height()), c);
    }
}

void drawLines(QPainter& p)
{
    QPen line(QColor(0xf4, 0xf4, 0xf4), 12);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(kField);
    const QPointF centre = kField.center();
    p.drawLine(QPointF(centre.x(), kField.top()), QPointF(centre.x(), kField.bottom()));
    // A circle in metres becomes an ellipse here, with radii of about 439 and 105 units.
    p.drawEllipse(centre, 9.15 * kPerMetreX, 9.15 * kPerMetreY);

    const double boxDepth = 16.5 * kPerMetreX;
    const double boxHalf = 20.16 * kPerMetreY;
    const double smallDepth = 5.5 * kPerMetreX;
    const double smallHalf = 9.16 * kPerMetreY;
    const double goalHalf = 3.66 * kPerMetreY;
    const double goalDepth = 2.0 * kPerMetreX;
    const double spot = 11.0 * kPerMetreX;
    for (const int end : {0, 1}) {
        const double x = end == 0 ? kField.left() : kField.right();
        const double dir = end == 0 ? 1 : -1;
        // Gives a rectangle that starts on the goal line and is centred across the pitch. A
        // negative depth puts it behind the line, as the goal needs. At the right end dir is -1,
        // so a positive depth gives a negative width, which normalized() turns round.
        const auto box = [&](double depth, double half) {
            return QRectF(QPointF(x, centre.y() - half),
                          QPointF(x + dir * depth, centre.y() + half))
                .normalized();
        };
        p.setPen(line);
        p.drawRect(box(boxDepth, boxHalf));
        p.drawRect(box(smallDepth, smallHalf));
        // The arc of the box: the part of the circle round the spot that lies outside the box.
        QPainterPath arc;
        const QRectF circle(
            QPointF(x + dir * spot - 9.15 * kPerMetreX, centre.y() - 9.15 * kPerMetreY),
            QPointF(x + dir * spot + 9.15 * kPerMetreX, centre.y() + 9.15 * kPerMetreY));
        arc.addEllipse(circle);
        QPainterPath inside;
        inside.addRect(box(boxDepth, boxHalf));
        // The circle reaches 528 + 439 = 967 units from the goal line and the box 792, so a cap
        // about 175 units deep remains. Its straight edge falls on the front line of the box.
        p.drawPath(arc.subtracted(inside));
        p.setBrush(line.color());
        p.drawEllipse(QPointF(x + dir * spot, centre.y()), 14, 14);
        p.setBrush(Qt::NoBrush);
        // The goal behind the line, with its net.
        const QRectF goal = box(-goalDepth, goalHalf);
        p.fillRect(goal, QColor(255, 255, 255, 60));
        p.setPen(QPen(QColor(255, 255, 255, 120), 4));
        for (double y = goal.top(); y < goal.bottom(); y += 24)
            p.drawLine(QPointF(goal.left(), y), QPointF(goal.right(), y));
        p.setPen(QPen(Qt::white, 16));
        p.drawRect(goal);
    }
    p.setBrush(line.color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 16, 16);
}

} // namespace

PitchView::PitchView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(tr("Pitch"));
}

void PitchView::setBall(BallPosition ball)
{
    if (ball == m_ball)
        return;
    m_ball = ball;
    update();
}

QSize PitchView::sizeHint() const
{
    // The width sets the scale at this size, as 900 / 5640 is less than 250 / 1420, so narrow
    // bands stay free above and below.
    return {900, 250};
}

QSize PitchView::minimumSizeHint() const
{
    return {480, 134};
}

void PitchView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Filled in widget pixels, before fit() switches the painter to pitch units, so the bands
    // outside the canvas take the background colour of the stands.
    p.fillRect(rect(), QColor(0x2b, 0x30, 0x38));
    p.setRenderHint(QPainter::Antialiasing);
    UnitCanvas::fit(p, rect(), kCanvas);
    drawStands(p);
    drawGrass(p);
    drawLines(p);

    // The position is the marker's top left corner, not its centre: at 0, 0 the ball is centred on
    // the field corner (60, 60).
    const QRectF marker(m_ball.left, m_ball.top, kMarker, kMarker);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 10));
    p.setBrush(Qt::white);
    p.drawEllipse(marker);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(marker.center(), kMarker * 0.18, kMarker * 0.18);
}

} // namespace tarnwick
