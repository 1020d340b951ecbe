#include "look/programlook.h"

#include "look/programstyle.h"

#include <QApplication>

namespace tarnwick {

namespace {

// White text and the focus frame read on it at 6.6:1.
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
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(programPalette(QApplication::palette()));
}

} // namespace tarnwick
