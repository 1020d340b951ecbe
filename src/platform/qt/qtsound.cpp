/*
 * Plays a sound file by its absolute path, creating the effect on first use and restarting it on
 * later calls.
 */
#include "platform/qt/qtsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tarnwick {

QtSound::QtSound(QObject* parent) : QObject(parent) {}

void QtSound::play(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return;
    // A new key inserts a null pointer, which the reference lets the next lines fill in place.
    QSoundEffect*& effect = m_effects[info.absoluteFilePath()];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    effect->stop();
    effect->play();
}

} // namespace tarnwick
