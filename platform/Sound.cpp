#include "platform/Sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include "platform/WaveData.h"

namespace {

constexpr int kRate = 44100;               // our own sounds' rate
constexpr qint64 kLargestFile = 8 << 20;   // a sound effect, not an album
// The output is kept this far ahead: what a sound waits at most before it is heard,
// and how long the game may keep the thread busy before the output runs dry.
constexpr int kAheadMilliseconds = 50;
constexpr int kFeedMilliseconds = 10;
constexpr int kCloseAfterMilliseconds = 20000;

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
        // A stream opened on the old default output would keep playing into it.
        CloseOutput();
        sounds_.clear();  // the new output may want another rate
        outputFailed_ = false;
        ReadOutputs();
    });
    feed_.setTimerType(Qt::PreciseTimer);
    feed_.setInterval(kFeedMilliseconds);
    connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
    closeWhenSilent_.setSingleShot(true);
    closeWhenSilent_.setInterval(kCloseAfterMilliseconds);
    connect(&closeWhenSilent_, &QTimer::timeout, this, [this] {
        // An open stream keeps the sound server busy.
        if (mixer_ && mixer_->Silent()) {
            CloseOutput();
        } else {
            closeWhenSilent_.start();
        }
    });
}

SoundPlayer::~SoundPlayer() { CloseOutput(); }

void SoundPlayer::ReadOutputs() { hasOutput_ = !QMediaDevices::audioOutputs().isEmpty(); }

void SoundPlayer::Play(const std::string& path) {
    // Without an output Qt would warn at every sound; there is nothing to hear anyway.
    if (!hasOutput_ || outputFailed_) return;
    const QString file = QString::fromStdString(path);
    if (!sounds_.contains(file) && !QFileInfo(file).isFile()) return;  // no stream for nothing
    if (!sink_ && !OpenOutput()) return;
    const SoundMixer::Sound sound = Load(file);
    if (!sound) return;
    mixer_->Add(sound);
    closeWhenSilent_.start();
}

bool SoundPlayer::OpenOutput() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat wanted;
    wanted.setSampleRate(kRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    QAudioFormat format = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
    if (!SoundMixer::CanWrite(format)) {
        outputFailed_ = true;
        return false;
    }
    if (format.sampleRate() != format_.sampleRate()) sounds_.clear();
    format_ = format;
    mixer_ = std::make_unique<SoundMixer>(format_);
    sink_ = std::make_unique<QAudioSink>(device, format_);
    sink_->setBufferSize(format_.bytesForDuration(kAheadMilliseconds * 1000));
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        CloseOutput();
        outputFailed_ = true;
        return false;
    }
    Feed();
    feed_.start();
    return true;
}

void SoundPlayer::CloseOutput() {
    feed_.stop();
    closeWhenSilent_.stop();
    if (sink_) sink_->stop();  // only silence is left in it by now
    stream_ = nullptr;
    sink_.reset();
    mixer_.reset();
}

void SoundPlayer::Feed() {
    const qint64 free = sink_->bytesFree();
    if (free <= 0) return;
    chunk_.resize(free);
    const qint64 filled = mixer_->Fill(chunk_.data(), free);
    if (filled > 0) stream_->write(chunk_.constData(), filled);
}

SoundMixer::Sound SoundPlayer::Load(const QString& file) {
    if (const auto found = sounds_.constFind(file); found != sounds_.constEnd()) return *found;
    QFile in(file);
    // A file that cannot be opened is tried again next time; one that cannot be read as
    // a sound is remembered as silent.
    if (in.size() > kLargestFile || !in.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = in.readAll();
    auto samples = std::make_shared<const std::vector<float>>(
        DecodeWave(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), format_.sampleRate()));
    sounds_.insert(file, samples);
    return samples;
}
