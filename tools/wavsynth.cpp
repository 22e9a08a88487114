// Writes the game's three sounds, down.wav, box.wav and line.wav, into a folder.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

void WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32000))));
}

std::vector<float> Tone(double seconds, double from, double to) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / s.size();
        phase += 2 * M_PI * (from + (to - from) * t) / kRate;
        s[i] = static_cast<float>(0.5 * std::sin(phase) * (1 - t));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk-wavsynth OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    WriteWav(dir + "/down.wav", Tone(0.08, 880, 990));
    WriteWav(dir + "/box.wav", Tone(0.12, 180, 90));
    WriteWav(dir + "/line.wav", Tone(0.35, 1800, 300));
    return 0;
}
