#pragma once

#include <QString>

#include <optional>

namespace tarnwick {

// Why a name (team, stadium or competition) cannot stand as a plain file name; empty when it can.
// Refused: empty, a path separator, a leading dot (a hidden file), a line break, NUL, an unpaired
// surrogate, or dots only.
QString nameProblem(const QString& name);

// The one way a name becomes a path: folder/name + extension, always directly inside folder, or
// nothing when nameProblem() refuses the name. A name such as ":x" stays a file in the folder.
std::optional<QString> nameToPath(const QString& folder, const QString& name,
                                  const QString& extension = QString());

} // namespace tarnwick
