#pragma once

#include "platform/dialogs.h"

#include <QString>

#include <optional>

namespace tarnwick {

// What the editors accept as a number: blanks around it, a leading sign, digits with at most one
// decimal point (".5" and "5." included). No exponent, grouping or hexadecimal. Gives the value
// read, or nothing when the text is no such number.
std::optional<double> decimalValue(const QString& text);

// The two messages and the bound of a typed skill or capacity.
struct NumberRule {
    QString notANumber; // the text does not read as a decimal number
    QString outOfRange; // zero or less, or more than the match can use
    double max;
};
const NumberRule& skillRule();
const NumberRule& capacityRule();

// Why a typed skill or capacity is refused, in the order the editors check it; nothing when it
// passes. What passes is stored exactly as typed, blanks and sign included.
std::optional<QString> numberProblem(const QString& text, const NumberRule& rule);

// Every typed value becomes one line of a data file: a line break would shift the records and
// half of a surrogate pair would break the file, so no control character (pasted line ends and
// tabs among them) and no broken pair passes. `what` names the value in the message ("The team
// name").
std::optional<QString> lineProblem(const QString& text, const QString& what);

// Whether a typed team name can stand as a file name of the Teams folder: none of \ / : * ? " < >
// |, not dots only and no leading dot (a hidden file would never be listed as a team).
bool standsAsTeamFileName(const QString& name);

// The message when the condition holds, so a check reads as one line.
std::optional<QString> when(bool condition, const QString& message);
// " already exists" after the name, when the name is taken.
std::optional<QString> takenProblem(const QString& name, bool taken);

// Shows the problem when there is one and says whether it did: `if (refused(...)) return;`.
bool refused(Dialogs& dialogs, const std::optional<QString>& problem,
             MessageStyle style = MessageStyle::Exclamation);
// Asks in style 4; only Yes goes on.
bool confirmed(Dialogs& dialogs, const QString& question);

// Deletes settings.cfg from the program folder when it is there; throws FileError when it cannot.
void removeSettingsFile(const QString& programFolder);

} // namespace tarnwick
