#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tarnwick {

// Why a name (team, stadium or competition) cannot stand as a plain file name; empty when it can.
// Refused: empty, a path separator, a leading dot (a hidden file), a line break, NUL, an unpaired
// surrogate, or dots only.
QString nameProblem(const QString& name);

// Whether text holds a control character (C0, DEL or C1: a pasted line end or tab, NUL). No
// typed value may carry one into a data file, where a line end would split the value in two.
bool holdsControlCharacter(QStringView text);

// Why a name typed for a new file (a team, a championship) cannot be taken, as the end of a
// sentence like nameProblem(); empty when it can. Besides nameProblem(): a character that other
// file systems keep out of file names (\ / : * ? " < > |) and any control character.
QString typedFileNameProblem(const QString& name);

// Why a name typed for a new team, stadium or championship would pass for another name or for
// none: blanks only, or a blank before or after it ("Reds" and "Reds " look the same). As the end
// of a sentence; empty when the name is clear.
QString blankNameProblem(const QString& name);

// How every editor refuses a name, e.g.
// The team name "Reds " cannot be used: a name cannot begin or end with a blank.
QString nameRefusal(const QString& kind, const QString& name, const QString& problem);

// The one way a name becomes a path: folder/name + extension, always directly inside folder, or
// nothing when nameProblem() refuses the name. A name such as ":x" stays a file in the folder.
std::optional<QString> nameToPath(const QString& folder, const QString& name,
                                  const QString& extension = QString());

} // namespace tarnwick
