#include "platform/Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer() = default;

void SoundPlayer::Play(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QSoundEffect*& effect = effects_[file];
    if (!effect) {
        if (!QFileInfo::exists(file)) {
            effects_.remove(file);
            return;
        }
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    effect->play();
}
