#pragma once

#include <QString>

namespace tarnwick {

// Text from data or from the user, made safe for an HTML page: & < > and " escaped, so it can
// stand both between tags and inside a quoted attribute.
QString htmlEscape(const QString& text);

} // namespace tarnwick
