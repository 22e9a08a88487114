// Writes the game's three sounds, down.wav, box.wav and line.wav, into a folder:
// 16-bit PCM mono WAVE at 44.1 kHz, each well under half a second.
//
// Every sound is made here from sines, frequency modulation and filtered noise, so the
// build carries no recorded audio. The noise comes from a fixed-seed generator, so each
// build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0); }

double TimeOf(size_t i) { return static_cast<double>(i) / kRate; }

// A fixed-seed xorshift generator: the standard distributions may differ between
// libraries, and the build should write the same file everywhere.
class Noise {
public:
    double Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
    }

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// A second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        return Biquad(alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0);
    }
    static Biquad LowPass(double corner, double q) {
        const double w = kTwoPi * corner / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        return Biquad((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Raised-cosine ramps at both ends, so that no sound starts or stops with a click.
void Fade(Samples& s, double inSeconds, double outSeconds) {
    const size_t in = std::min(s.size(), static_cast<size_t>(inSeconds * kRate));
    const size_t out = std::min(s.size(), static_cast<size_t>(outSeconds * kRate));
    for (size_t i = 0; i < in; ++i) s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / out);
}

void Normalize(Samples& s, double peak) {
    double max = 0;
    for (double v : s) max = std::max(max, std::abs(v));
    if (max > 0)
        for (double& v : s) v *= peak / max;
}

double Decibels(double db) { return std::pow(10.0, db / 20.0); }

// The menu blip: a soft sine that glides up a little, with a quiet octave for body and
// a touch of frequency modulation that fades out, so it sounds round rather than beepy.
Samples Blip() {
    Samples s = Silence(0.11);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double freq = 740 + 140 * (1 - std::exp(-t / 0.012));
        phase += kTwoPi * freq / kRate;
        const double shimmer = 0.6 * std::exp(-t / 0.015) * std::sin(2 * phase);
        const double tone = std::sin(phase + shimmer) + 0.18 * std::sin(2 * phase);
        s[i] = tone * std::exp(-t / 0.035);
    }
    Fade(s, 0.004, 0.03);
    Normalize(s, Decibels(-9));
    return s;
}

// A block coming to rest: a wooden thud. A low body resonance that sinks in pitch, a few
// inharmonic modes of a small wooden block that die away fast, and a short knock of
// band-passed noise for the contact.
Samples Thud() {
    Samples s = Silence(0.22);
    Noise noise;
    Biquad knock = Biquad::BandPass(1400, 1.2);
    Biquad knockLow = Biquad::BandPass(420, 2.0);
    Biquad soften = Biquad::LowPass(2600, 0.707);
    struct Mode {
        double freq, gain, decay;
    };
    const Mode modes[] = {{205, 0.55, 0.045}, {433, 0.35, 0.025}, {781, 0.22, 0.014}, {1187, 0.10, 0.008}};
    double bodyPhase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        bodyPhase += kTwoPi * (95 + 55 * std::exp(-t / 0.02)) / kRate;
        double v = std::sin(bodyPhase) * std::exp(-t / 0.055);
        for (const Mode& m : modes) v += m.gain * std::sin(kTwoPi * m.freq * t) * std::exp(-t / m.decay);
        const double n = noise.Next();
        v += (1.6 * knock(n) * std::exp(-t / 0.006)) + (0.9 * knockLow(n) * std::exp(-t / 0.018));
        s[i] = soften(v);
    }
    Fade(s, 0.0015, 0.06);
    Normalize(s, Decibels(-3));
    return s;
}

// A run found: a laser zap. An FM tone that sweeps down quickly, its brightness (the
// modulation index) falling with it, with a fast vibrato for the shimmer of a beam; a
// low-pass filter takes the harshness off the top.
Samples Zap() {
    Samples s = Silence(0.34);
    Biquad smooth = Biquad::LowPass(6000, 0.707);
    double carrier = 0, modulator = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const double freq = 260 + 2300 * std::exp(-t / 0.07);
        const double vibrato = 1 + 0.02 * std::sin(kTwoPi * 38 * t);
        carrier += kTwoPi * freq * vibrato / kRate;
        modulator += kTwoPi * freq * 0.5 / kRate;
        const double index = 0.4 + 2.2 * std::exp(-t / 0.05);
        const double envelope = std::exp(-t / 0.12);
        s[i] = smooth(std::sin(carrier + index * std::sin(modulator)) * envelope);
    }
    Fade(s, 0.003, 0.08);
    Normalize(s, Decibels(-7));
    return s;
}

void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const Samples& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);            // size of the format chunk
    PutLe(out, 1, 2);             // PCM
    PutLe(out, 1, 2);             // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);     // bytes per second
    PutLe(out, 2, 2);             // bytes per frame
    PutLe(out, 16, 2);            // bits per sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (double v : samples) {
        const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        PutLe(out, static_cast<uint16_t>(sample), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "zk-wavsynth: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk-wavsynth OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = WriteWav(dir + "/down.wav", Blip()) && WriteWav(dir + "/box.wav", Thud()) &&
                    WriteWav(dir + "/line.wav", Zap());
    return ok ? 0 : 1;
}
