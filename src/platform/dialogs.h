#pragma once

#include <QString>

namespace tarnwick {

// Message box styles as the program uses them; the values are the classic style numbers.
enum class MessageStyle { Information = 64, Exclamation = 48, YesNo = 4 };
enum class Answer { Ok = 1, Yes = 6, No = 7 };

// Message boxes (always titled with the program title) and the Save dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, MessageStyle style) = 0;
    // filter is "Description (*.ext)|*.ext"; returns the chosen file name, empty when cancelled.
    virtual QString saveFileName(const QString& title, const QString& proposedName,
                                 const QString& filter) = 0;
};

} // namespace tarnwick
