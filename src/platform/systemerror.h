#pragma once

#include <QString>

namespace tarnwick {

// What a failed system call's error number means, in words for a message box: "the disk is full"
// for a full disk or quota, the system's own text otherwise.
QString systemErrorText(int error);

} // namespace tarnwick
