#pragma once

#include <QString>

namespace tarnwick {

// Why a number read from a data file cannot be used, as the end of a sentence about it ("is not
// a number", "is out of range (0 to 100)"); empty when it is plain decimal text within
// [low, high].
QString numberProblem(const QString& text, double low, double high);

} // namespace tarnwick
