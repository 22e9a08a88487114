/*
 * Sums the playing sounds into one mono buffer, then limits each sum and writes it to all channels
 * in the output's sample format. Add and Fill share voices_ under the mutex, so they may run on
 * different threads. Each voice keeps its own position, so one sound can play several times at
 * once.
 */
#include "platform/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zk {

namespace {

// Sounds that meet at their loudest would go past full scale; above the knee the level
// is bent smoothly towards full scale instead of being cut flat, which would crackle.
float SoftLimit(float x) {
    constexpr float knee = 0.75f, room = 1.0f - knee;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    // The curve meets the straight part at the knee and stays within full scale: 1.0 becomes about
    // 0.94, and 2.0 just under 1.0.
    return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

void Put(char* out, float v, QAudioFormat::SampleFormat format) {
    switch (format) {
    case QAudioFormat::UInt8: {
        // Unsigned samples have their silence at 128, so -1 to 1 becomes 1 to 255.
        const auto s = static_cast<uint8_t>(std::lround(v * 127.0f) + 128);
        std::memcpy(out, &s, 1);
        break;
    }
    case QAudioFormat::Int16: {
        const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
        std::memcpy(out, &s, 2);
        break;
    }
    case QAudioFormat::Int32: {
        // In double, since a float would round the factor up to 2147483648, which overflows
        // int32_t at full scale.
        const auto s = static_cast<int32_t>(std::lround(static_cast<double>(v) * 2147483647.0));
        std::memcpy(out, &s, 4);
        break;
    }
    default:
        std::memcpy(out, &v, 4);
        break;
    }
}

}  // namespace

bool SoundMixer::CanWrite(const QAudioFormat& f) {
    const auto s = f.sampleFormat();
    return f.isValid() && f.channelCount() > 0 &&
           (s == QAudioFormat::UInt8 || s == QAudioFormat::Int16 || s == QAudioFormat::Int32 || s == QAudioFormat::Float);
}

void SoundMixer::Add(Sound sound) {
    if (!sound || sound->empty()) return;
    std::lock_guard lock(mutex_);
    // Voices stand in the order they were added, so a full mixer drops the one that started first.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({std::move(sound), 0});
}

bool SoundMixer::Silent() const {
    std::lock_guard lock(mutex_);
    return voices_.empty();
}

qint64 SoundMixer::Fill(char* data, qint64 maxSize) {
    const int frameBytes = format_.bytesPerFrame();
    const int sampleBytes = format_.bytesPerSample();
    if (frameBytes <= 0 || maxSize < frameBytes) return 0;
    const auto frames = static_cast<size_t>(maxSize / frameBytes);
    mix_.assign(frames, 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Voice& v : voices_) {
            // The subtraction can't wrap: Add refuses empty sounds, and finished voices are erased
            // below before the lock is released.
            const size_t n = std::min(frames, v.sound->size() - v.at);
            for (size_t i = 0; i < n; ++i) mix_[i] += (*v.sound)[v.at + i];
            v.at += n;
        }
        std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->size(); });
    }
    const auto format = format_.sampleFormat();
    char* out = data;
    for (size_t i = 0; i < frames; ++i) {
        const float v = SoftLimit(mix_[i]);
        for (int c = 0; c < format_.channelCount(); ++c, out += sampleBytes) Put(out, v, format);
    }
    return static_cast<qint64>(frames) * frameBytes;
}

}  // namespace zk
