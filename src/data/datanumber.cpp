/*
 * Checks that the text parses before checking its range, and words the first failure.
 */
#include "data/datanumber.h"

#include "data/unicodetextfile.h"

namespace tarnwick {

QString numberProblem(const QString& text, double low, double high)
{
    double v = 0;
    if (!parseNumber(text, &v))
        return QStringLiteral("is not a number");
    // Both limits pass: for 0 to 100, 100 is accepted, 101 refused.
    if (v < low || v > high)
        return QStringLiteral("is out of range (%1 to %2)")
            .arg(QString::number(low, 'f', 0), QString::number(high, 'f', 0));
    return {};
}

} // namespace tarnwick
