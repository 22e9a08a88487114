#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QThread>

#include <memory>
#include <string>

#include "platform/SoundFiles.h"
#include "platform/SoundMixer.h"

class QMediaDevices;

namespace zk {

class SoundOutput;

// Plays WAVE files without waiting for them. Nothing plays, and nothing is said, when a
// file is missing or unreadable or the machine has no audio output (the usual case on a
// build server). A file that is no sound the game can play is named once on standard
// error (SoundFiles).
//
// Sounds mix: a sound never cuts another one short, and the same file played again
// while it still sounds plays alongside. One output stream carries the mix, fed a few
// tens of milliseconds ahead from a thread of its own, so that neither opening it nor
// a busy moment of the game delays or breaks up a sound; it opens at the first sound and
// closes after a long silence.
//
// Not QSoundEffect: on Qt 6.4 with PulseAudio it stops its stream as soon as it has
// handed over the last sample, which cuts sounds as short as ours off before they are
// heard. Nor an output pulling from us: Qt 6.4 then takes 186 ms at a time, so a sound
// would lag that far behind its event.
class SoundPlayer : public QObject {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void Play(const std::string& path);

    // Whether an audio output was found; looked at once and again whenever the
    // system's list of outputs changes.
    bool HasOutput() const { return hasOutput_; }

private:
    void UseDefaultOutput();

    QMediaDevices* devices_ = nullptr;
    bool hasOutput_ = false;
    QAudioDevice device_;
    QAudioFormat format_;
    SoundFiles sounds_;
    std::shared_ptr<SoundMixer> mixer_;  // filled here, drained by the output
    QThread thread_;
    SoundOutput* output_ = nullptr;  // lives on thread_
};

}  // namespace zk
