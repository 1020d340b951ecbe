#pragma once

#include "platform/dialogs.h"

namespace tarnwick {

// Message boxes and the Save dialog on Qt widgets, parented to the active window.
class QtDialogs : public Dialogs {
public:
    Answer message(const QString& text, MessageStyle style) override;
    QString saveFileName(const QString& title, const QString& proposedName,
                         const QString& filter) override;
};

// "HTML File (*.htm)|*.htm" -> "HTML File (*.htm)": the description already names the pattern.
QString qtFilterFrom(const QString& filter);

} // namespace tarnwick
