// The three sounds the build writes beside the program: plain 16-bit mono WAVE files,
// short, free of clicks at either end, never clipped, and unlike one another.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zk {

namespace {

struct Wave {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Reads a canonical RIFF file: "fmt " then "data", the way our build writes it.
bool ReadWave(const std::filesystem::path& path, Wave& wave, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44) return why = "shorter than a header", false;
    if (b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) return why = "not RIFF WAVE", false;
    if (Le(b, 4, 4) != b.size() - 8) return why = "RIFF size is not the file's", false;
    if (Le(b, 16, 4) != 16 || b.compare(36, 4, "data") != 0) return why = "unexpected chunks", false;
    wave.format = static_cast<uint16_t>(Le(b, 20, 2));
    wave.channels = static_cast<uint16_t>(Le(b, 22, 2));
    wave.rate = Le(b, 24, 4);
    wave.bits = static_cast<uint16_t>(Le(b, 34, 2));
    if (Le(b, 28, 4) != wave.rate * 2 || Le(b, 32, 2) != 2) return why = "byte rate or frame size wrong", false;
    const uint32_t bytes = Le(b, 40, 4);
    if (bytes != b.size() - 44 || bytes % 2 != 0) return why = "data size is not the rest of the file", false;
    for (size_t at = 44; at < b.size(); at += 2) wave.samples.push_back(static_cast<int16_t>(Le(b, at, 2)));
    return true;
}

// Zero crossings a second, halved: a rough frequency of the part [from, to).
double RoughHertz(const Wave& w, double from, double to) {
    const size_t a = static_cast<size_t>(from * w.samples.size()), z = static_cast<size_t>(to * w.samples.size());
    int crossings = 0;
    for (size_t i = a + 1; i < z; ++i) crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return crossings / 2.0 / (static_cast<double>(z - a) / w.rate);
}

double Rms(const Wave& w) {
    double sum = 0;
    for (int16_t s : w.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(w.samples.size())) / 32768.0;
}

class WavSounds : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(WavSounds, IsAShortCleanMonoPcmFileBesideTheProgram) {
    Wave w;
    std::string why;
    ASSERT_TRUE(ReadWave(ProgramFolder() / (std::string(GetParam()) + ".wav"), w, why)) << why;
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_GT(w.Seconds(), 0.05);
    EXPECT_LT(w.Seconds(), 0.5);

    // Audible, never clipped.
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32000);
    EXPECT_GT(peak, 8000);

    // No click: it starts and ends at rest and rises from silence over some samples
    // (a jump to full level at once is what a speaker clicks at); the end fades out.
    auto loudest = [&](size_t from, size_t count) {
        int m = 0;
        for (size_t i = from; i < from + count; ++i) m = std::max(m, std::abs(static_cast<int>(w.samples[i])));
        return m;
    };
    EXPECT_EQ(w.samples.front(), 0);
    EXPECT_EQ(w.samples.back(), 0);
    EXPECT_LT(loudest(0, w.rate / 4000), peak / 10) << "first quarter millisecond";
    EXPECT_LT(loudest(w.samples.size() - w.rate / 1000, w.rate / 1000), peak / 20) << "last millisecond";
}

INSTANTIATE_TEST_SUITE_P(Wav, WavSounds, ::testing::Values("down", "box", "line"),
                         [](const auto& info) { return std::string(info.param); });

TEST(WavSoundsTogether, BlipThudAndZapSoundUnlikeEachOther) {
    Wave down, box, line;
    std::string why;
    ASSERT_TRUE(ReadWave(ProgramFolder() / "down.wav", down, why)) << why;
    ASSERT_TRUE(ReadWave(ProgramFolder() / "box.wav", box, why)) << why;
    ASSERT_TRUE(ReadWave(ProgramFolder() / "line.wav", line, why)) << why;

    // The thud is low, the blip a mid tone that keeps its pitch, the zap sweeps from
    // high to low.
    EXPECT_LT(RoughHertz(box, 0.1, 0.9), 400);
    EXPECT_GT(RoughHertz(down, 0.1, 0.5), 600);
    EXPECT_LT(RoughHertz(down, 0.1, 0.5), 1200);
    EXPECT_NEAR(RoughHertz(down, 0.1, 0.5), RoughHertz(down, 0.5, 0.9), 150);
    EXPECT_GT(RoughHertz(line, 0.0, 0.15), 3 * RoughHertz(line, 0.6, 1.0));

    // The blip, heard at every menu item, stays the quietest.
    EXPECT_LT(Rms(down), Rms(box));
    EXPECT_LT(Rms(down), Rms(line));
}

}  // namespace zk
