#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <string>

class QMediaDevices;
class QSoundEffect;

// Plays WAVE files without waiting for them. Nothing plays, and nothing is said, when a
// file is missing or unreadable or the machine has no audio output (the usual case on a
// build server).
//
// Sounds mix: a sound never cuts another one short. The same file played again while
// it still sounds plays alongside on another voice; with all three of a file's voices
// busy, the one started longest ago starts over.
class SoundPlayer : public QObject {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void Play(const std::string& path);

    // Whether an audio output was found; looked at once and again whenever the
    // system's list of outputs changes.
    bool HasOutput() const { return hasOutput_; }

private:
    void ReadOutputs();
    QSoundEffect* NewVoice(const QString& file);
    void DropVoices();

    QMediaDevices* devices_ = nullptr;
    bool hasOutput_ = false;
    QHash<QString, QVector<QSoundEffect*>> voices_;  // per file, up to three
};
