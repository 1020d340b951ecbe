#pragma once

#include <QColor>
#include <QString>

class QLabel;

namespace tarnwick {

// Calm tints per line (goalkeeper, defenders, midfielders, forwards), the same wherever a squad
// or line-up is shown, so a line-up reads at a glance.
// The text colour of a position; invalid for a code that names no line.
QColor positionTextColour(const QString& code);
// Tints a label showing a position as a chip; no tint for a code that names no line.
void tintPositionLabel(QLabel* label, const QString& code);

} // namespace tarnwick
