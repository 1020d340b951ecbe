/*
 * Leaves the escaping to Qt; text escaped twice shows its entities literally.
 */
#include "data/htmlescape.h"

namespace tarnwick {

QString htmlEscape(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace tarnwick
