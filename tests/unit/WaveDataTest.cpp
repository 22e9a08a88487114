// The sound files' reader: the common kinds of PCM come back as mono at the output's rate;
// anything else, and anything that claims more than a short effect, is no sound, with the
// reason, whatever its header says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/WaveData.h"
#include "tests/fakes/WaveBytes.h"

namespace zk {

using namespace wave_bytes;

namespace {

// Bytes [at, at + 4) set to a 32-bit little-endian value.
std::string With32(std::string bytes, size_t at, uint32_t value) {
    // The parameter is a copy, so the caller's file stays as it was and one good file can feed
    // several cases. Four bytes replace four, which keeps the length and every later offset.
    std::string v;
    PutLe(v, value, 4);
    return bytes.replace(at, 4, v);
}

// The size field follows the four-letter "RIFF" tag and counts what comes after itself, hence the
// file's size less 8 in the callers.
constexpr size_t kRiffSizeAt = 4;

}  // namespace

TEST(WaveData, ReadsTheCommonKindsOfPcmAsMonoAtTheOutputsRate) {
    // Three bytes of 8-bit sound: an odd data chunk, with and without its pad byte.
    const std::string odd = MakeWave(Wave(std::string("\x80\xC0\x00", 3)).Bits(8));
    // With the pad byte the file is 48 bytes and its header says 40, which agrees.
    const std::string padded = With32(odd + '\0', kRiffSizeAt, static_cast<uint32_t>(odd.size() + 1 - 8));
    // Here the header also says 40 but the file has only 47 bytes: a claim one byte too long,
    // which must still be read when just the pad byte is absent.
    const std::string padMissing = With32(odd, kRiffSizeAt, static_cast<uint32_t>(odd.size() + 1 - 8));
    // Three bytes are too few for a chunk's 8-byte header. The size is set again so that they lie
    // inside the RIFF chunk; in the "ID3 tag" case it is left alone, so those bytes lie outside.
    std::string strayBytes = MakeWave(Wave(Int16s({8192}))) + "abc";
    strayBytes = With32(strayBytes, kRiffSizeAt, static_cast<uint32_t>(strayBytes.size() - 8));
    struct Case {
        const char* kind;
        std::string bytes;
        std::vector<float> expected;
    };
    // Full scale maps to 1: 16384 / 32768 is 0.5, and the 8-bit byte 0xC0 is (192 - 128) / 128,
    // also 0.5. Floats beyond the range are held to it, so -2 gives -1. Channels are averaged:
    // 16384 and 0 make 8192, or 0.25. At half the output's rate three frames become five, with
    // midpoints between neighbours and nothing after the last frame; at twice the rate every
    // second frame is dropped, here the 1 and the 2.
    const Case cases[] = {
        {"16-bit mono", MakeWave(Wave(Int16s({0, 16384, -32768, 32767}))), {0.0f, 0.5f, -1.0f, 32767 / 32768.0f}},
        {"8-bit unsigned", odd, {0.0f, 0.5f, -1.0f}},
        {"24-bit", MakeWave(Wave(std::string("\x00\x00\x40\x00\x00\xC0", 6)).Bits(24)), {0.5f, -0.5f}},
        {"32-bit", MakeWave(Wave(Int16s({0, 0x4000})).Bits(32)), {0.5f}},
        {"32-bit float", MakeWave(Wave(Floats({0.25f, -2.0f})).Tag(3).Bits(32)), {0.25f, -1.0f}},
        {"stereo is averaged", MakeWave(Wave(Int16s({16384, 0, -16384, -16384})).Channels(2)), {0.25f, -0.5f}},
        {"eight channels", MakeWave(Wave(Int16s({8192, 8192, 8192, 8192, 0, 0, 0, 0})).Channels(8)), {0.125f}},
        {"extensible PCM", MakeWave(Wave(Int16s({8192})).Extensible()), {0.25f}},
        {"other chunks first, odd-sized", MakeWave(Wave(Int16s({8192})).Extra("INFOabc")), {0.25f}},
        {"half the rate is doubled", MakeWave(Wave(Int16s({0, 16384, 0})).Rate(22050)), {0.0f, 0.25f, 0.5f, 0.25f, 0.0f}},
        {"twice the rate is halved", MakeWave(Wave(Int16s({0, 1, 16384, 2, -16384})).Rate(88200)), {0.0f, 0.5f, -0.5f}},
        {"the lowest rate", MakeWave(Wave(Int16s({16384})).Rate(4000)), {0.5f}},
        {"the highest rate", MakeWave(Wave(Int16s({16384})).Rate(192000)), {0.5f}},
        {"a part frame at the end is left out", MakeWave(Wave(Int16s({8192}) + 'x')), {0.25f}},
        {"an odd data chunk with its pad byte", padded, {0.0f, 0.5f, -1.0f}},
        {"the RIFF size counts a missing pad byte", padMissing, {0.0f, 0.5f, -1.0f}},
        {"stray bytes after the last chunk", strayBytes, {0.25f}},
        {"bytes after the RIFF chunk", MakeWave(Wave(Int16s({8192}))) + "ID3 tag", {0.25f}},
    };
    for (const Case& c : cases) {
        const WaveSound got = DecodeWave(c.bytes, 44100);
        EXPECT_EQ(got.problem, "") << c.kind;
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // count.
        ASSERT_EQ(got.samples.size(), c.expected.size()) << c.kind;
        for (size_t i = 0; i < got.samples.size(); ++i) {
            // The tolerance is about three steps of 16-bit sound (1 / 32768 is roughly 0.00003),
            // enough for rounding in the conversion.
            EXPECT_NEAR(got.samples[i], c.expected[i], 1e-4) << c.kind << ", sample " << i;
        }
    }
}

TEST(WaveData, FiveSecondsAreTheLongestSound) {
    // One byte is one frame in 8-bit mono, so this is 20000 frames of silence, exactly at the
    // limit.
    const std::string fiveSeconds(5 * 4000, '\x80');
    const WaveSound longest = DecodeWave(MakeWave(Wave(fiveSeconds).Bits(8).Rate(4000)), 192000);
    EXPECT_EQ(longest.problem, "");
    // Each frame spans 192000 / 4000 = 48 output samples. The last of 20000 frames starts at 19999
    // * 48 = 959952, which is the lower bound here.
    EXPECT_GE(longest.samples.size(), 5u * 192000 - 48);  // the last frame is the last sample
    EXPECT_LE(longest.samples.size(), 5u * 192000 + 1);
    // A single frame more, 0.25 ms, is already refused, and no shortened sound comes back in its
    // place.
    const WaveSound tooLong = DecodeWave(MakeWave(Wave(fiveSeconds + '\x80').Bits(8).Rate(4000)), 192000);
    EXPECT_EQ(tooLong.problem, "it lasts over 5 s (20001 frames at 4000 Hz)");
    EXPECT_TRUE(tooLong.samples.empty());
}

TEST(WaveData, AnythingElseIsNoSoundAndSaysWhy) {
    // A 44-byte header and three 2-byte samples: 50 bytes, the number the cut-short cases below
    // quote.
    const std::string good = MakeWave(Wave(Int16s({100, 200, 300})));
    std::string twoFormats = good;
    // Offset 12 is just after "WAVE", in front of the first format chunk. Without the new RIFF
    // size the old end would fall inside the second format chunk, and the case would meet an
    // overrun before the duplicate.
    twoFormats.insert(12, FormatChunk(Wave("")));
    twoFormats = With32(twoFormats, kRiffSizeAt, static_cast<uint32_t>(twoFormats.size() - 8));
    std::string shortFormat = Riff(Chunk("fmt ", std::string(14, '\1')) + Chunk("data", Int16s({1})));
    // One byte over the limit once the 44-byte header is counted.
    std::string tooLarge = MakeWave(Wave(std::string(kLargestWaveFile - 44 + 1, '\0')));
    struct Case {
        const char* kind;
        std::string bytes;
        const char* problem;
    };
    // Each file should fail for the one reason it names. The odd channel counts therefore set a
    // frame size of 2 by hand, and the 1 Hz file is refused for its rate although it would also
    // last too long. The 4 GB RIFF claim is 4294967295 + 8 = 4294967303, a sum that would wrap to
    // 7 in 32 bits and pass as short. A RIFF size of 36 ends the chunk at byte 44, right where the
    // samples begin, so 0 bytes are left.
    const Case cases[] = {
        {"empty", "", "it is not a WAVE file"},
        {"text", "this is not a sound file at all, just words", "it is not a WAVE file"},
        {"RIFF but not WAVE", "RIFF\x04\x00\x00\x00" "AVI ", "it is not a WAVE file"},
        {"no format chunk", Riff(Chunk("data", Int16s({1}))), "it has no format chunk"},
        {"no data chunk", Riff(FormatChunk(Wave(""))), "it has no sound data chunk"},
        {"two format chunks", twoFormats, "it has two format chunks"},
        {"two data chunks", Riff(FormatChunk(Wave("")) + Chunk("data", "ab") + Chunk("data", "cd")),
         "it has two sound data chunks"},
        {"a format chunk too short", shortFormat, "its format chunk is 14 bytes, too short"},
        {"compressed", MakeWave(Wave("abcd").Tag(2).Bits(4)), "its sound is in a form the game does not play (format 2, 4 bits)"},
        {"12-bit", MakeWave(Wave("abcd").Bits(12)), "its sound is in a form the game does not play (format 1, 12 bits)"},
        {"64-bit float", MakeWave(Wave("abcdefgh").Tag(3).Bits(64)),
         "its sound is in a form the game does not play (format 3, 64 bits)"},
        {"no channels", MakeWave(Wave("ab").Channels(0).FrameBytes(2)), "it has 0 channels, outside 1 to 8"},
        {"nine channels", MakeWave(Wave(std::string(18, '\0')).Channels(9)), "it has 9 channels, outside 1 to 8"},
        {"65535 channels", MakeWave(Wave("ab").Channels(65535).FrameBytes(2)), "it has 65535 channels, outside 1 to 8"},
        {"1 Hz", MakeWave(Wave(std::string(10000, '\0')).Rate(1)), "its sample rate, 1 Hz, is outside 4000 to 192000 Hz"},
        {"just too slow", MakeWave(Wave("ab").Rate(3999)), "its sample rate, 3999 Hz, is outside 4000 to 192000 Hz"},
        {"just too fast", MakeWave(Wave("ab").Rate(192001)), "its sample rate, 192001 Hz, is outside 4000 to 192000 Hz"},
        {"no rate", MakeWave(Wave("ab").Rate(0)), "its sample rate, 0 Hz, is outside 4000 to 192000 Hz"},
        {"frame size wrong", MakeWave(Wave("ab").FrameBytes(3)), "its frames are 3 bytes, not 2 (1 x 16 bits)"},
        {"no samples", MakeWave(Wave("")), "it holds no sound"},
        {"less than a frame", MakeWave(Wave("a")), "it holds no sound"},
        {"data cut short", MakeWave(Wave(Int16s({1, 2})).DataClaim(6)), "its \"data\" chunk claims 6 bytes where 4 are left"},
        {"data claims 4 GB", MakeWave(Wave(Int16s({1, 2})).DataClaim(0xFFFFFFFF)),
         "its \"data\" chunk claims 4294967295 bytes where 4 are left"},
        {"a chunk claims 4 GB", Riff(Chunk("LIST", "ab") + FormatChunk(Wave(""))).replace(16, 4, "\xff\xff\xff\xff"),
         "its \"LIST\" chunk claims 4294967295 bytes where 26 are left"},
        {"file cut short", good.substr(0, good.size() - 2), "it is cut short: its header claims 50 bytes, the file holds 48"},
        {"RIFF claims 4 GB", With32(good, kRiffSizeAt, 0xFFFFFFFF),
         "it is cut short: its header claims 4294967303 bytes, the file holds 50"},
        {"RIFF ends inside the data", With32(good, kRiffSizeAt, 36), "its \"data\" chunk claims 6 bytes where 0 are left"},
        {"a minute at 8 kHz", MakeWave(Wave(std::string(60 * 8000, '\x80')).Bits(8).Rate(8000)),
         "it lasts over 5 s (480000 frames at 8000 Hz)"},
        {"larger than a sound effect", tooLarge, "the file is larger than 2 MiB"},
    };
    for (const Case& c : cases) {
        const WaveSound got = DecodeWave(c.bytes, 44100);
        EXPECT_TRUE(got.samples.empty()) << c.kind;
        // The whole text is compared, so rewording a message in the reader, or changing the order
        // of its checks, can show up here.
        EXPECT_EQ(got.problem, c.problem) << c.kind;
    }
}

TEST(WaveData, OurOwnSoundsComeBackSampleForSample) {
    // Found from the running program, so the test does not depend on the working directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* name : {"down.wav", "box.wav", "line.wav"}) {
        std::ifstream in(folder / name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as empty and stops here, before the subtraction below
        // could wrap round.
        ASSERT_GT(bytes.size(), 44u) << name;
        const WaveSound got = DecodeWave(bytes, 44100);
        ASSERT_EQ(got.samples.size(), (bytes.size() - 44) / 2) << name;
        for (size_t i = 0; i < got.samples.size(); ++i) {
            // Low byte first. The casts to unsigned keep a low byte of 0x80 or more from spreading
            // its sign over the high byte; 00 C0 becomes 0xC000, which is -16384 as a signed
            // sample.
            const auto raw = static_cast<int16_t>(static_cast<uint8_t>(bytes[44 + 2 * i]) |
                                                  (static_cast<uint8_t>(bytes[45 + 2 * i]) << 8));
            // Exact equality is right here: a 16-bit number divided by a power of two fits a float
            // without rounding, and at equal rates no sample is interpolated.
            ASSERT_EQ(got.samples[i], raw / 32768.0f) << name << ", sample " << i;
        }
    }
}

}  // namespace zk
