#include "look/programstyle.h"

#include "look/contrast.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tarnwick {

namespace {

// White text and the focus frame read on it at 6.6:1.
const QColor kSelectionColour(0x1f, 0x5f, 0x9e);

// 3.4:1 on the window grey, 3.9:1 on a white box.
const QColor kFieldBorder(0x80, 0x80, 0x80);

// Drawn over Fusion's own outline, on the same rounded rectangle, so that only its colour
// changes.
void drawFieldBorder(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(kFieldBorder);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(rect.adjusted(0, 0, -1, -1), 2, 2);
    painter->restore();
}

// Over Fusion's own box or ring, on the same shape: the square of a check box, the circle of a
// radio button.
void drawIndicatorOutline(QPainter* painter, const QRect& rect, bool ring)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(kFieldBorder);
    painter->setBrush(Qt::NoBrush);
    if (ring) {
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(QPointF(rect.center() + QPoint(1, 1)), radius, radius);
    } else {
        painter->translate(0.5, 0.5);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// The selection colour on a light ground, its text colour on the selection itself.
QColor focusFrameColour(const QStyleOption& option)
{
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
    const QColor under = focus && focus->backgroundColor.isValid()
                             ? focus->backgroundColor
                             : option.palette.color(QPalette::Window);
    const QColor highlight = option.palette.color(QPalette::Highlight);
    const QColor highlightedText = option.palette.color(QPalette::HighlightedText);
    return contrastRatio(highlight, under) >= contrastRatio(highlightedText, under)
               ? highlight
               : highlightedText;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// The selection colours go in where the style finishes the application's base palette, not
// through QApplication::setPalette: with a palette set on the application every widget's palette
// gets a cache key of its own, and Fusion keys the pixmaps it caches on it, so the combo boxes of
// each new window added pixmaps and keys that were never drawn again.
void ProgramStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    // A window that is not active keeps its selection readable too.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelectionColour);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // As in Fusion, only a focus that the keyboard moved shows a frame.
        if (!(option->state & State_KeyboardFocusChange))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setPen(focusFrameColour(*option));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(option->rect.adjusted(0, 0, -1, -1), 1, 1);
        painter->restore();
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Keyboard focus keeps Fusion's highlighted outline.
        if ((option->state & State_Enabled) &&
            !((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)))
            drawIndicatorOutline(painter, option->rect, element == PE_IndicatorRadioButton);
        return;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A focused box keeps Fusion's dark highlight; a disabled one need not stand out.
        if ((option->state & State_Enabled) && !(option->state & State_HasFocus))
            drawFieldBorder(painter, option->rect);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox)
        return;
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // An editable box has its border from the line-edit frame above.
    if (!combo || combo->editable || !combo->frame || !(option->state & State_Enabled))
        return;
    const bool keyboardFocus =
        (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    if (!keyboardFocus)
        drawFieldBorder(painter, option->rect);
}

} // namespace tarnwick
