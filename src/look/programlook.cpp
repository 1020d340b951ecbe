#include "look/programlook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace tarnwick {

namespace {

// Darker than 4.5:1 needs: the style lays a faint light mark over the focused row.
const QColor kSelectionColour(0x1f, 0x5f, 0x9e);

} // namespace

QPalette programPalette(QPalette base)
{
    // A window that is not active keeps its selection readable too.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        base.setColor(group, QPalette::Highlight, kSelectionColour);
        base.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return base;
}

void applyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(programPalette(QApplication::palette()));
}

} // namespace tarnwick
