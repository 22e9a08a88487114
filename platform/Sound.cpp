#include "platform/Sound.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace zk {

namespace {

constexpr int kRate = 44100;  // our own sounds' rate
// The output is kept this far ahead: what a sound waits at most before it is heard,
// and how long its thread may be kept from running before the output runs dry.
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

// The output stream, on the sound thread: opened when a sound comes, fed from the mixer
// every few milliseconds, closed after a long silence.
class SoundOutput : public QObject {
public:
    SoundOutput() {
        feed_.setTimerType(Qt::PreciseTimer);
        feed_.setInterval(kFeedMilliseconds);
        connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
        closeWhenSilent_.setSingleShot(true);
        closeWhenSilent_.setInterval(kCloseAfterMilliseconds);
        connect(&closeWhenSilent_, &QTimer::timeout, this, [this] {
            // An open stream keeps the sound server busy.
            if (mixer_ && mixer_->Silent()) {
                Close();
            } else {
                closeWhenSilent_.start();
            }
        });
    }
    ~SoundOutput() override { Close(); }

    // A new output, or a new mixer for it: the old stream goes, and a failed one may be
    // tried again.
    void Use(const QAudioDevice& device, const QAudioFormat& format, std::shared_ptr<SoundMixer> mixer) {
        Close();
        device_ = device;
        format_ = format;
        mixer_ = std::move(mixer);
        failed_ = false;
    }

    // A sound was added to the mixer.
    void Wake() {
        if (!sink_ && !Open()) return;
        closeWhenSilent_.start();
    }

    void Close() {
        feed_.stop();
        closeWhenSilent_.stop();
        if (sink_) sink_->stop();  // only silence is left in it by now
        stream_ = nullptr;
        sink_.reset();
    }

private:
    bool Open() {
        if (failed_ || !mixer_ || device_.isNull()) return false;
        sink_ = std::make_unique<QAudioSink>(device_, format_);
        sink_->setBufferSize(format_.bytesForDuration(kAheadMilliseconds * 1000));
        stream_ = sink_->start();
        if (!stream_ || sink_->error() != QAudio::NoError) {
            Close();
            failed_ = true;  // until the outputs change
            return false;
        }
        Feed();
        feed_.start();
        return true;
    }

    void Feed() {
        const qint64 free = sink_->bytesFree();
        if (free <= 0) return;
        chunk_.resize(free);
        const qint64 filled = mixer_->Fill(chunk_.data(), free);
        if (filled > 0) stream_->write(chunk_.constData(), filled);
    }

    QAudioDevice device_;
    QAudioFormat format_;
    std::shared_ptr<SoundMixer> mixer_;
    bool failed_ = false;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;  // the sink's, while it is open
    QByteArray chunk_;
    // Children, so that they move to the sound thread with the output.
    QTimer feed_{this};
    QTimer closeWhenSilent_{this};
};

SoundPlayer::SoundPlayer() {
    {
        NoServerMessage quiet;
        devices_ = new QMediaDevices(this);
        hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    }
    thread_.setObjectName(QStringLiteral("sound"));
    output_ = new SoundOutput;
    output_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_.start();
    UseDefaultOutput();
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, [this] {
        hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
        UseDefaultOutput();
    });
}

SoundPlayer::~SoundPlayer() {
    thread_.quit();
    thread_.wait();
}

// Chooses the format for the default output and hands both to the output thread; a
// stream on the old output stops there.
void SoundPlayer::UseDefaultOutput() {
    device_ = hasOutput_ ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    QAudioFormat wanted;
    wanted.setSampleRate(kRate);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    const QAudioFormat format =
        device_.isNull() || device_.isFormatSupported(wanted) ? wanted : device_.preferredFormat();
    format_ = format;
    mixer_ = SoundMixer::CanWrite(format_) ? std::make_shared<SoundMixer>(format_) : nullptr;
    QMetaObject::invokeMethod(output_, [output = output_, device = device_, format = format_, mixer = mixer_] {
        output->Use(device, format, mixer);
    });
}

void SoundPlayer::Play(const std::string& path) {
    // Without an output Qt would warn at every sound; there is nothing to hear anyway.
    if (!hasOutput_ || !mixer_) return;
    const SoundMixer::Sound sound = sounds_.Load(path, format_.sampleRate());
    if (!sound || sound->empty()) return;
    mixer_->Add(sound);
    QMetaObject::invokeMethod(output_, [output = output_] { output->Wake(); });
}

}  // namespace zk
