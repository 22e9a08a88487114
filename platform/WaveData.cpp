#include "platform/WaveData.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

uint32_t Le(const std::string& b, size_t at, int bytes) {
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
double Sample(const std::string& b, size_t at, const Format& f) {
    switch (f.bits) {
    case 8: return (static_cast<double>(static_cast<uint8_t>(b[at])) - 128.0) / 128.0;
    case 16: return static_cast<int16_t>(Le(b, at, 2)) / 32768.0;
    case 24: return static_cast<int32_t>(Le(b, at, 3) << 8) / 2147483648.0;
    default:
        if (f.tag == kFloat) {
            const uint32_t raw = Le(b, at, 4);
            float v;
            std::memcpy(&v, &raw, 4);
            return std::isfinite(v) ? std::fmax(-1.0, std::fmin(1.0, v)) : 0.0;
        }
        return static_cast<int32_t>(Le(b, at, 4)) / 2147483648.0;
    }
}

}  // namespace

std::vector<float> DecodeWave(const std::string& b, int rate) {
    if (rate <= 0 || b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return {};
    Format f;
    size_t dataAt = 0, dataBytes = 0;
    // Chunks in any order; each is padded to an even length.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        const size_t inFile = std::min(size, b.size() - body);  // a cut-off last chunk keeps what is there
        if (id == "fmt " && inFile >= 16) {
            f.tag = static_cast<uint16_t>(Le(b, body, 2));
            f.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            f.rate = Le(b, body + 4, 4);
            f.frameBytes = static_cast<uint16_t>(Le(b, body + 12, 2));
            f.bits = static_cast<uint16_t>(Le(b, body + 14, 2));
            if (f.tag == kExtensible && inFile >= 26) f.tag = static_cast<uint16_t>(Le(b, body + 24, 2));
        } else if (id == "data") {
            dataAt = body;
            dataBytes = inFile;
        }
        if (size > b.size() - body) break;
        at = body + size + (size & 1);
    }
    const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.tag == kFloat && f.bits == 32;
    if (!(pcm || flt) || f.channels == 0 || f.rate == 0 || dataAt == 0) return {};
    if (f.frameBytes != f.channels * (f.bits / 8)) return {};

    std::vector<double> mono(dataBytes / f.frameBytes);
    for (size_t i = 0; i < mono.size(); ++i) {
        double sum = 0;
        for (size_t c = 0; c < f.channels; ++c) sum += Sample(b, dataAt + i * f.frameBytes + c * (f.bits / 8), f);
        mono[i] = sum / f.channels;
    }
    if (mono.empty()) return {};
    if (f.rate == static_cast<uint32_t>(rate)) return std::vector<float>(mono.begin(), mono.end());

    // Another rate: linear interpolation is plenty for short effects.
    const double step = static_cast<double>(f.rate) / rate;
    std::vector<float> out(static_cast<size_t>(std::floor((mono.size() - 1) / step)) + 1);
    for (size_t i = 0; i < out.size(); ++i) {
        const double pos = i * step;
        const size_t k = static_cast<size_t>(pos);
        const double frac = pos - k;
        const double next = k + 1 < mono.size() ? mono[k + 1] : mono[k];
        out[i] = static_cast<float>(mono[k] + (next - mono[k]) * frac);
    }
    return out;
}
