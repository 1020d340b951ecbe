#pragma once

#include <QString>

namespace tarnwick {

// Asynchronous WAV playback by file name, relative to the current folder. A missing or
// unplayable file plays nothing and never stops the caller.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName) = 0;
};

} // namespace tarnwick
