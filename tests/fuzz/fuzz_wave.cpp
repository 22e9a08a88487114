// Any bytes as a sound file, at one of the output rates the game may meet: the reader
// never crashes, reads out of bounds or asks for more memory than a short effect needs,
// whatever the file claims; it gives samples exactly when it names no problem, never more
// than its limit, and each in [-1, 1].
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/WaveData.h"

using namespace zk;

namespace {

constexpr int kRates[] = {8000, 22050, 44100, 48000, 96000, 192000};

}  // namespace

// The memory bound travels with the target, so that every run of it applies it, by
// tools/fuzz.sh or by hand: no single allocation over 8 MB (five seconds at 192 kHz are
// 3.7 MB of samples), and the whole process, sanitizers and all, under 1 GB. Flags given on
// the command line come after these and win.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char rssLimit[] = "-rss_limit_mb=1024";
    static char mallocLimit[] = "-malloc_limit_mb=8";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, {rssLimit, mallocLimit});
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The rate follows the size, so that the seeds stay plain sound files.
    const int rate = kRates[size % std::size(kRates)];
    const WaveSound sound = DecodeWave(std::string_view(reinterpret_cast<const char*>(data), size), rate);
    if (sound.samples.empty() == sound.problem.empty()) std::abort();
    if (sound.samples.size() > static_cast<size_t>(kLongestWaveSeconds) * rate + 1) std::abort();
    for (float s : sound.samples) {
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();
    }
    return 0;
}
