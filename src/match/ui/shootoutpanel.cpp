/*
 * Paints a penalty shoot-out from above: the goal and penalty area on the left, a board with two
 * team names and their kick marks on the right. setMatch() copies what is shown out of the match
 * state and, on a change, renews the accessible name and asks for a repaint. paintEvent() works
 * from those copies alone, in fixed panel units that fit() maps onto the widget. It draws the
 * area, then the board, texts and marks, and the ball last so that nothing covers it.
 */
#include "match/ui/shootoutpanel.h"

#include "match/ui/unitcanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnwick {

namespace {

// Panel units. Marks are 255 units square, side 1's row at top 840, side 2's at 1560, one
// column of 360 units per round from left 2760.
constexpr QRectF kCanvas{0, 0, 6500, 2100};
constexpr int kMarkSize = 255;
constexpr int kBall = 160;
constexpr double kGoalLine = 190;
constexpr QRectF kGoal{1170, 30, 320, kGoalLine - 30};
constexpr QRectF kBox{250, kGoalLine, 2160, 1710};
// The goal, the box and this small box share the centre line x = 1330, so moving one sideways
// means moving the others too.
constexpr QRectF kSmallBox{900, kGoalLine, 860, 430};
constexpr QRectF kBoard{2600, 60, 3820, 1980};

// Even indexes belong to the upper row and odd ones to the lower, and i / 2 is the round. Mark 7
// is in column 3 of the lower row, at left 2760 + 3 * 360 = 3840, top 1560.
QRectF markRect(int i)
{
    return {2760.0 + 360.0 * (i / 2), i % 2 == 0 ? 840.0 : 1560.0, kMarkSize, kMarkSize};
}

QColor markColour(MarkColour c)
{
    switch (c) {
    case MarkColour::Green:
        return QColor(0x00, 0xff, 0x00);
    case MarkColour::Red:
        return QColor(0xff, 0x00, 0x00);
    case MarkColour::Yellow:
        break;
    }
    // Reached for Yellow by the break above, and for a value outside the enumeration.
    return QColor(0xff, 0xff, 0x80);
}

// A tick for a goal and a cross for a miss, so the marks read without their colours.
void drawMarkSymbol(QPainter& p, const QRectF& mark, MarkColour c)
{
    if (c == MarkColour::Yellow)
        return;
    const QRectF r = mark.adjusted(60, 60, -60, -60);
    QPen pen(QColor(0x10, 0x10, 0x10), 34);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The caller sets its outline pen once for all the marks, so the pen and brush used here must
    // not leak out.
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (c == MarkColour::Green) {
        const QPointF tick[] = {{r.left(), r.center().y()},
                                {r.left() + r.width() * 0.4, r.bottom()},
                                {r.right(), r.top()}};
        p.drawPolyline(tick, 3);
    } else {
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
    }
    p.restore();
}

void drawArea(QPainter& p)
{
    constexpr int stripes = 7;
    const double h = kCanvas.height() / stripes;
    for (int i = 0; i < stripes; ++i) {
        const QColor c = i % 2 ? QColor(0x2f, 0x8f, 0x3c) : QColor(0x38, 0x9e, 0x46);
        // Wider than the panel, so a wide widget shows grass right to its edges.
        p.fillRect(QRectF(-kCanvas.width(), i * h, 3 * kCanvas.width(), h + 1), c);
    }
    const QPen line(QColor(0xf4, 0xf4, 0xf4), 14);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, kGoalLine), QPointF(kBoard.left() - 60, kGoalLine));
    p.drawRect(kBox);
    p.drawRect(kSmallBox);
    // The same corner plus half a ball that drawBall() works with, so a ball at kPenaltySpot
    // covers this spot exactly.
    const QPointF spot(kPenaltySpot.left + kBall / 2.0, kPenaltySpot.top + kBall / 2.0);
    QPainterPath arc;
    arc.addEllipse(spot, 560, 560);
    QPainterPath box;
    box.addRect(kBox);
    p.drawPath(arc.subtracted(box));
    p.setPen(Qt::NoPen);
    p.setBrush(line.color());
    p.drawEllipse(spot, 22, 22);

    // The goal: net behind the line, posts and bar from above.
    p.fillRect(kGoal, QColor(255, 255, 255, 70));
    p.setPen(QPen(QColor(255, 255, 255, 140), 5));
    // The limits are inclusive and the goal measures 320 by 160, both multiples of 32, so the last
    // net lines fall on the frame: 11 lines one way and 6 the other.
    for (double x = kGoal.left(); x <= kGoal.right(); x += 32)
        p.drawLine(QPointF(x, kGoal.top()), QPointF(x, kGoal.bottom()));
    for (double y = kGoal.top(); y <= kGoal.bottom(); y += 32)
        p.drawLine(QPointF(kGoal.left(), y), QPointF(kGoal.right(), y));
    p.setPen(QPen(Qt::white, 26));
    p.drawLine(kGoal.bottomLeft(), kGoal.bottomRight());
    p.setPen(QPen(Qt::white, 14));
    p.drawLine(kGoal.topLeft(), kGoal.bottomLeft());
    p.drawLine(kGoal.topRight(), kGoal.bottomRight());
    p.drawLine(kGoal.topLeft(), kGoal.topRight());
}

void drawBall(QPainter& p, BallPosition ball)
{
    const QRectF r(ball.left, ball.top, kBall, kBall);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 8));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(r.center(), kBall * 0.17, kBall * 0.17);
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        // Qt applies the later call first: the patch is turned about the origin and then moved to
        // the ball's centre. The other way round would swing it about the canvas origin. Five
        // steps of 72 degrees complete the circle.
        t.translate(r.center().x(), r.center().y());
        t.rotate(i * 72.0);
        p.drawEllipse(t.map(QPointF(0, -kBall * 0.42)), kBall * 0.09, kBall * 0.09);
    }
}

void drawText(QPainter& p, const QRectF& where, const QString& text, int size, bool bold)
{
    QFont f = p.font();
    // The size is in panel units, not screen pixels, because the painter is already scaled.
    f.setPixelSize(size);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(Qt::white);
    // The metrics must be read after setFont(), or the text would be shortened for the previous
    // font. A name too long for its field ends in an ellipsis.
    p.drawText(where, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(where.width())));
}

} // namespace

ShootOutPanel::ShootOutPanel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(spokenKicks());
}

void ShootOutPanel::setMatch(const MatchState& match)
{
    // Compares everything the panel shows. A newly shown value has to be added here as well as to
    // the copies below, or a change in it alone would be ignored.
    if (m_ball == match.shootBall && m_marks == match.marks && m_markVisible == match.markVisible &&
        m_team1 == match.panelTeam1 && m_team2 == match.panelTeam2)
        return;
    m_ball = match.shootBall;
    m_marks = match.marks;
    m_markVisible = match.markVisible;
    m_team1 = match.panelTeam1;
    m_team2 = match.panelTeam2;
    setAccessibleName(spokenKicks());
    update();
}

QString ShootOutPanel::spokenKicks() const
{
    // The marks as words: each row's kicks in order, the first row side 1's.
    QString rows[2];
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        if (m_marks[i] == MarkColour::Yellow)
            continue;
        // The same even and odd split as in markRect(). Green, Red, Green in marks 0 to 2 gives
        // "scored, scored" for the first row and "missed" for the second.
        QString& row = rows[i % 2];
        if (!row.isEmpty())
            row += QStringLiteral(", ");
        row += m_marks[i] == MarkColour::Green ? tr("scored") : tr("missed");
    }
    const auto side = [](const QString& team, const QString& kicks) {
        return team + QStringLiteral(": ") + (kicks.isEmpty() ? tr("no kick yet") : kicks);
    };
    // Both values go into one arg() call, so a team name that holds "%2" is not taken for a
    // placeholder.
    return tr("Penalty shoot out. %1. %2.").arg(side(m_team1, rows[0]), side(m_team2, rows[1]));
}

QSize ShootOutPanel::sizeHint() const
{
    // The same hint as PitchView, but here the height sets the scale, as 250 / 2100 is less than
    // 900 / 6500. The spare width at the sides is filled by the overlong grass stripes.
    return {900, 250};
}

QSize ShootOutPanel::minimumSizeHint() const
{
    return {480, 134};
}

void ShootOutPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Covers the bands above and below the canvas when the widget is taller than the panel's
    // shape.
    p.fillRect(rect(), QColor(0x2f, 0x8f, 0x3c));
    p.setRenderHint(QPainter::Antialiasing);
    UnitCanvas::fit(p, rect(), kCanvas);
    drawArea(p);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x24, 0x33));
    p.drawRoundedRect(kBoard, 60, 60);
    drawText(p, QRectF(2760, 140, 3560, 260), tr("PENALTY SHOOT OUT:"), 190, true);
    drawText(p, QRectF(2760, 520, 3560, 260), m_team1, 170, false);
    drawText(p, QRectF(2760, 1240, 3560, 260), m_team2, 170, false);
    // Has to follow the texts, since drawText() leaves a white pen.
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 10));
    for (int i = 0; i < 20; ++i) {
        // A hidden mark leaves its place empty; the marks after it keep their columns.
        if (!m_markVisible[static_cast<std::size_t>(i)])
            continue;
        const MarkColour c = m_marks[static_cast<std::size_t>(i)];
        p.setBrush(markColour(c));
        p.drawEllipse(markRect(i));
        drawMarkSymbol(p, markRect(i), c);
    }
    drawBall(p, m_ball);
}

} // namespace tarnwick
