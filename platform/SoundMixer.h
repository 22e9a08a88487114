#pragma once

#include <QAudioFormat>

#include <memory>
#include <mutex>
#include <vector>

namespace zk {

// The mix an audio output is fed with: every sound that is still sounding, added up, and
// silence when there is none. Sounds are mono samples in [-1, 1] at the format's rate.
class SoundMixer {
public:
    using Sound = std::shared_ptr<const std::vector<float>>;
    static constexpr size_t kMaxVoices = 8;

    // The output's format: any rate and channel count; 8-bit unsigned, 16- or 32-bit
    // signed or 32-bit float samples.
    explicit SoundMixer(const QAudioFormat& format) : format_(format) {}
    static bool CanWrite(const QAudioFormat& format);

    // Starts a sound alongside those still sounding; with kMaxVoices sounding already,
    // the one started first gives way.
    void Add(Sound sound);
    bool Silent() const;

    // Writes the next whole frames of the mix, up to maxBytes; returns the bytes written.
    qint64 Fill(char* data, qint64 maxBytes);

private:
    struct Voice {
        Sound sound;
        size_t at = 0;
    };
    QAudioFormat format_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> mix_;
};

}  // namespace zk
