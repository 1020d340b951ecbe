#pragma once

#include <QProxyStyle>

namespace tarnwick {

// The Fusion style with the edges a user must find drawn at 3:1 at least against what lies
// beside them: the borders of text boxes, combo boxes, check boxes and radio buttons, and the
// keyboard focus frame of check boxes, radio buttons, list entries and table cells. Fusion draws
// them a shade of the window colour or translucent, near 2:1.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    void polish(QPalette& palette) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace tarnwick
