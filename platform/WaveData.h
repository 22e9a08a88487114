#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// What a sound file gives the game: its sound, or why it gives none.
struct WaveSound {
    std::vector<float> samples;  // mono, in [-1, 1], at the rate asked for
    std::string problem;         // empty exactly when there are samples
};

// What a sound file may be. The game's sounds are short effects; these limits leave room
// for such effects as other programs write them, and keep what a file can claim from
// costing the game more than a few megabytes or milliseconds.
inline constexpr std::size_t kLargestWaveFile = 2 << 20;  // bytes
inline constexpr unsigned kLowestWaveRate = 4000;         // samples a second
inline constexpr unsigned kHighestWaveRate = 192000;
inline constexpr unsigned kMostWaveChannels = 8;  // 7.1
inline constexpr unsigned kLongestWaveSeconds = 5;

// Reads the sound of a WAVE file (PCM of 8, 16, 24 or 32 bits, or 32-bit float) as mono
// samples at `rate` samples a second. A file outside the limits above, in another format,
// or whose sizes disagree with its bytes gives no samples and says why. The samples never
// number more than kLongestWaveSeconds * rate + 1, whatever the file claims.
WaveSound DecodeWave(std::string_view bytes, int rate);

}  // namespace zk
