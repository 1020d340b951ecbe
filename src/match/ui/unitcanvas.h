#pragma once

#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace tarnwick::UnitCanvas {

// Maps a picture laid out in fixed units onto a widget: scaled to fit, aspect kept, centred.
inline void fit(QPainter& p, const QRectF& widget, const QRectF& units)
{
    const double scale = std::min(widget.width() / units.width(), widget.height() / units.height());
    p.translate(widget.center());
    p.scale(scale, scale);
    p.translate(-units.center());
}

} // namespace tarnwick::UnitCanvas
