#pragma once

#include "look/contrast.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace tarnwick::test {

// What a screen reader hears as the widget's name.
inline QString spokenName(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

// The name of the widget's label in the accessibility tree (a caption whose buddy it is), or
// empty when it has none.
inline QString spokenLabel(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    if (!a)
        return {};
    for (const auto& [other, relation] : a->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return {};
}

using tarnwick::contrastRatio;

// What a screen reader finds as the choice of a combo box: the whole of its text, or nothing when
// it offers no text.
inline std::optional<QString> spokenChoice(QWidget* box)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    QAccessibleTextInterface* text = a ? a->textInterface() : nullptr;
    if (!text)
        return std::nullopt;
    return text->text(0, text->characterCount());
}


// The window as it draws itself (or only the area given, in its own units), three times as
// large: every stroke of a glyph then has pixels of its own full colour, not only the blend of
// its edges with the background.
inline constexpr int kRenderScale = 3;
inline QImage renderedLarge(QWidget& window, const QRect& area = QRect())
{
    QImage image(window.size() * kRenderScale, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    p.scale(kRenderScale, kRenderScale);
    if (area.isNull())
        window.render(&p);
    else
        window.render(&p, area.topLeft(), QRegion(area));
    return image;
}

// The colours of a text the window draws in an area (in its own units), from renderedLarge
// images of the window with the text and without it: the text's colour is the pixel farthest
// from what lies under it, the background the colour under the text nearest to that one.
// Nothing when the text leaves no pixel.
struct DrawnColours {
    QColor text, background;
    double contrast() const { return contrastRatio(text, background); }
};
inline std::optional<DrawnColours> drawnText(const QImage& withText, const QImage& without,
                                             const QRect& area)
{
    const QRect pixels = QRect(area.topLeft() * kRenderScale, area.size() * kRenderScale)
                             .intersected(withText.rect());
    QList<QPoint> glyphs;
    std::optional<DrawnColours> drawn;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor shown(withText.pixel(x, y));
            const QColor under(without.pixel(x, y));
            if (shown == under)
                continue;
            glyphs << QPoint(x, y);
            if (!drawn || contrastRatio(shown, under) > drawn->contrast())
                drawn = DrawnColours{shown, under};
        }
    for (const QPoint& at : glyphs) {
        const QColor under(without.pixel(at));
        if (contrastRatio(drawn->text, under) < drawn->contrast())
            drawn->background = under;
    }
    return drawn;
}

} // namespace tarnwick::test
