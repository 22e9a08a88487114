#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <string>

class QSoundEffect;

// Plays WAVE files without waiting for them. Nothing plays, and nothing is said, when a
// file is missing or the machine has no audio output.
class SoundPlayer : public QObject {
public:
    SoundPlayer();
    void Play(const std::string& path);

private:
    QHash<QString, QSoundEffect*> effects_;
};
