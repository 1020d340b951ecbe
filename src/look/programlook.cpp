#include "look/programlook.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>

namespace tarnwick {

namespace {

// Darker than 4.5:1 needs: the style lays a faint light mark over the focused row.
const QColor kSelectionColour(0x1f, 0x5f, 0x9e);

// The selection colours go in where the style finishes the application's base palette, not
// through QApplication::setPalette: with a palette set on the application every widget's palette
// gets a cache key of its own, and Fusion keys the pixmaps it caches on it, so the combo boxes of
// each new window added pixmaps and keys that were never drawn again.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void polish(QPalette& palette) override
    {
        QProxyStyle::polish(palette);
        // A window that is not active keeps its selection readable too.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, kSelectionColour);
            palette.setColor(group, QPalette::HighlightedText, Qt::white);
        }
    }
    using QProxyStyle::polish;
};

} // namespace

void applyProgramLook()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace tarnwick
