/*
 * Turns the bytes of a RIFF/WAVE file into mono floats at the caller's rate. DecodeWave walks the
 * chunks once, noting the format fields and a view of the sound bytes, and judges the two together
 * after the walk. Sample and Mono test nothing themselves, so the checks on form, channels and
 * frame size have to come before the first sample is read.
 */
#include "platform/WaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zk {

namespace {

// Builds the value from the last byte down, so the bytes 34 12 (hex) give 0x1234. The caller must
// have made sure that the bytes lie within b; four is the most the result can hold.
uint32_t Le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

struct Format {
    uint16_t tag = 0, channels = 0, bits = 0, frameBytes = 0;
    uint32_t rate = 0;
};

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// One sample of the frame's channel at `at`, in [-1, 1].
double Sample(std::string_view b, size_t at, const Format& f) {
    switch (f.bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127/128.
    case 8: return (static_cast<double>(static_cast<uint8_t>(b[at])) - 128.0) / 128.0;
    case 16: return static_cast<int16_t>(Le(b, at, 2)) / 32768.0;
    // Shifted to the top of 32 bits so that bit 23 becomes the sign: 0x800000 turns into
    // 0x80000000, which is -1.
    case 24: return static_cast<int32_t>(Le(b, at, 3) << 8) / 2147483648.0;
    default:
        if (f.tag == kFloat) {
            const uint32_t raw = Le(b, at, 4);
            float v;
            std::memcpy(&v, &raw, 4);
            // Float files can hold values beyond 1, which are clamped, and NaN or infinity, which
            // become silence.
            return std::isfinite(v) ? std::fmax(-1.0, std::fmin(1.0, v)) : 0.0;
        }
        return static_cast<int32_t>(Le(b, at, 4)) / 2147483648.0;
    }
}

// Frame i of the sound data, its channels averaged.
double Mono(std::string_view data, size_t i, const Format& f) {
    double sum = 0;
    // Channels are interleaved: in 16-bit stereo, channel 1 of frame 2 starts at byte 2 * 4 + 2 =
    // 10.
    for (size_t c = 0; c < f.channels; ++c) sum += Sample(data, i * f.frameBytes + c * (f.bits / 8), f);
    return sum / f.channels;
}

std::string Num(uint64_t v) { return std::to_string(v); }

WaveSound NoSound(std::string why) { return {{}, std::move(why)}; }

}  // namespace

WaveSound DecodeWave(std::string_view b, int rate) {
    if (rate <= 0) return NoSound("there is no output rate to play it at");
    if (b.size() > kLargestWaveFile) return NoSound("the file is larger than " + Num(kLargestWaveFile >> 20) + " MiB");
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return NoSound("it is not a WAVE file");
    // Bytes after the RIFF chunk are not ours to read; a last pad byte may be missing.
    const uint64_t riffEnd = 8 + static_cast<uint64_t>(Le(b, 4, 4));
    // The extra 1 is the missing pad byte: a 45-byte file may claim 46 bytes, but not 47.
    if (riffEnd > b.size() + 1) {
        return NoSound("it is cut short: its header claims " + Num(riffEnd) + " bytes, the file holds " + Num(b.size()));
    }
    const size_t end = static_cast<size_t>(std::min<uint64_t>(riffEnd, b.size()));

    Format f;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    // Chunks in any order; each is padded to an even length.
    // A few stray bytes after the last chunk, too few for another, are left alone.
    for (size_t at = 12; at + 8 <= end;) {
        const std::string_view id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body at or below end, so the subtraction cannot wrap, as body +
        // size could with a 32-bit size_t.
        if (size > end - body) {
            return NoSound("its \"" + std::string(id) + "\" chunk claims " + Num(size) + " bytes where " +
                           Num(end - body) + " are left");
        }
        if (id == "fmt ") {
            if (haveFormat) return NoSound("it has two format chunks");
            if (size < 16) return NoSound("its format chunk is " + Num(size) + " bytes, too short");
            haveFormat = true;
            f.tag = static_cast<uint16_t>(Le(b, body, 2));
            f.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            f.rate = Le(b, body + 4, 4);
            f.frameBytes = static_cast<uint16_t>(Le(b, body + 12, 2));
            f.bits = static_cast<uint16_t>(Le(b, body + 14, 2));
            // The extensible form keeps the real tag in the first two bytes of its subformat GUID.
            // In a chunk too short for that the tag stays kExtensible, and is refused below.
            if (f.tag == kExtensible && size >= 26) f.tag = static_cast<uint16_t>(Le(b, body + 24, 2));
        } else if (id == "data") {
            if (haveData) return NoSound("it has two sound data chunks");
            haveData = true;
            data = b.substr(body, size);
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat) return NoSound("it has no format chunk");
    if (!haveData) return NoSound("it has no sound data chunk");
    const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.tag == kFloat && f.bits == 32;
    if (!(pcm || flt)) {
        return NoSound("its sound is in a form the game does not play (format " + Num(f.tag) + ", " + Num(f.bits) +
                       " bits)");
    }
    if (f.channels < 1 || f.channels > kMostWaveChannels) {
        return NoSound("it has " + Num(f.channels) + " channels, outside 1 to " + Num(kMostWaveChannels));
    }
    if (f.rate < kLowestWaveRate || f.rate > kHighestWaveRate) {
        return NoSound("its sample rate, " + Num(f.rate) + " Hz, is outside " + Num(kLowestWaveRate) + " to " +
                       Num(kHighestWaveRate) + " Hz");
    }
    // With channels and bits already checked, this also rules out a frame size of 0 before the
    // division below.
    if (f.frameBytes != f.channels * (f.bits / 8)) {
        return NoSound("its frames are " + Num(f.frameBytes) + " bytes, not " + Num(f.channels * (f.bits / 8)) + " (" +
                       Num(f.channels) + " x " + Num(f.bits) + " bits)");
    }
    const size_t frames = data.size() / f.frameBytes;  // a part frame at the end is left out
    if (frames == 0) return NoSound("it holds no sound");
    if (frames > static_cast<uint64_t>(kLongestWaveSeconds) * f.rate) {
        return NoSound("it lasts over " + Num(kLongestWaveSeconds) + " s (" + Num(frames) + " frames at " + Num(f.rate) +
                       " Hz)");
    }

    WaveSound out;
    if (f.rate == static_cast<uint32_t>(rate)) {
        out.samples.resize(frames);
        for (size_t i = 0; i < frames; ++i) out.samples[i] = static_cast<float>(Mono(data, i, f));
        return out;
    }
    // Another rate: linear interpolation is plenty for short effects. At most
    // kLongestWaveSeconds * rate + 1 samples, as frames / f.rate is at most that long.
    const double step = static_cast<double>(f.rate) / rate;
    // The last output falls on the last frame or before it: 100 frames from 22050 to 44100 Hz have
    // a step of 0.5 and give 99 / 0.5 + 1 = 199 samples.
    out.samples.resize(static_cast<size_t>(std::floor((frames - 1) / step)) + 1);
    size_t have = frames;  // the frame whose level is in `here`, its next one's in `next`
    double here = 0, next = 0;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double pos = i * step;
        const size_t k = static_cast<size_t>(pos);
        const double frac = pos - k;
        // Going up in rate, several outputs lie between the same two frames, which are then
        // decoded once. A move of one frame on reuses `next`; the last frame has no successor and
        // holds its level.
        if (k != have) {
            here = have < frames && k == have + 1 ? next : Mono(data, k, f);
            next = k + 1 < frames ? Mono(data, k + 1, f) : here;
            have = k;
        }
        out.samples[i] = static_cast<float>(here + (next - here) * frac);
    }
    return out;
}

}  // namespace zk
