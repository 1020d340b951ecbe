#pragma once

#include "platform/sound.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

namespace tarnwick {

// Plays WAV files with QSoundEffect, one effect per file name, kept for the program's run.
class QtSound : public QObject, public Sound {
    Q_OBJECT
public:
    explicit QtSound(QObject* parent = nullptr);
    void play(const QString& fileName) override;

private:
    QHash<QString, QSoundEffect*> m_effects;
};

} // namespace tarnwick
