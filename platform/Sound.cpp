#include "platform/Sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

constexpr int kVoicesPerSound = 3;

// Qt's PulseAudio backend says "PulseAudioService: pa_context_connect() failed" on
// stderr when no sound server runs. Having no sound is normal for this game, so that
// one line is held back while the outputs are first looked at; anything else passes.
QtMessageHandler previousHandler = nullptr;

void QuietAboutNoServer(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
    previousHandler(type, context, message);
}

class NoServerMessage {
public:
    NoServerMessage() { previousHandler = qInstallMessageHandler(QuietAboutNoServer); }
    ~NoServerMessage() { qInstallMessageHandler(previousHandler); }
    NoServerMessage(const NoServerMessage&) = delete;
    NoServerMessage& operator=(const NoServerMessage&) = delete;
};

}  // namespace

SoundPlayer::SoundPlayer() {
    {
        NoServerMessage quiet;
        devices_ = new QMediaDevices(this);
        ReadOutputs();
    }
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
        // Voices made for the old default output would keep playing into it.
        DropVoices();
        ReadOutputs();
    });
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::ReadOutputs() { hasOutput_ = !QMediaDevices::audioOutputs().isEmpty(); }

void SoundPlayer::DropVoices() {
    for (const QVector<QSoundEffect*>& voices : voices_)
        for (QSoundEffect* effect : voices) effect->deleteLater();
    voices_.clear();
}

void SoundPlayer::Play(const std::string& path) {
    // Without an output Qt would print a warning for every sound and report it as
    // playing for ever; there is nothing to hear, so nothing is made.
    if (!hasOutput_) return;
    const QString file = QString::fromStdString(path);
    auto found = voices_.find(file);
    if (found == voices_.end()) {
        const QFileInfo info(file);
        if (!info.isFile() || !info.isReadable()) return;  // looked for again next time
        found = voices_.insert(file, {NewVoice(info.absoluteFilePath())});
    }
    QVector<QSoundEffect*>& voices = *found;  // least recently started first
    QSoundEffect* effect = nullptr;
    for (QSoundEffect* voice : voices) {
        if (!voice->isPlaying()) {
            effect = voice;
            break;
        }
    }
    if (!effect && voices.size() < kVoicesPerSound) {
        effect = NewVoice(voices.front()->source().toLocalFile());
        voices.push_back(effect);
    }
    if (!effect) effect = voices.front();
    voices.removeOne(effect);
    voices.push_back(effect);
    effect->stop();  // a busy voice starts over
    effect->play();
}

QSoundEffect* SoundPlayer::NewVoice(const QString& file) {
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(file));
    return effect;
}
