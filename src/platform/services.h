#pragma once

#include <QString>

namespace tarnwick {

class Dialogs;
class Sound;
class Clock;
class Random;

// The platform services every window works through; the program wires the Qt ones, tests fakes.
struct Services {
    QString programFolder;
    Dialogs& dialogs;
    Sound& sound;
    Clock& clock;
    Random& random;
    // Web address in the footer of every HTML page.
    QString reportWebAddress = QStringLiteral("https://tarnwick.example.org");
};

} // namespace tarnwick
