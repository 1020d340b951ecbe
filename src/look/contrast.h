#pragma once

#include <QColor>

namespace tarnwick {

// The contrast ratio of two colours, 1 to 21, as accessibility guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace tarnwick
