#pragma once

#include <QLabel>

namespace tarnwick {

// The large heading over a competition view. Names come from data, so markup in them is shown,
// never rendered.
inline QLabel* viewHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    label->setFont(big);
    return label;
}

} // namespace tarnwick
