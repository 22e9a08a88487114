// What reading a sound file costs the window thread, from one of our own sounds to the
// heaviest files the reader takes or refuses: a file can claim anything, but never cost
// more than a few milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/WaveData.h"
#include "tests/fakes/WaveBytes.h"

using namespace zk;

namespace {

using namespace wave_bytes;

std::string OurOwn(const char* name) {
    std::ifstream in(std::filesystem::read_symlink("/proc/self/exe").parent_path() / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A header and as much sound data as fills the largest file the reader takes.
std::string Largest(WaveSpec spec) {
    spec.data.assign(kLargestWaveFile - MakeWave(spec).size(), '\x40');
    return MakeWave(spec);
}

void Decode(benchmark::State& state, const std::string& bytes, int rate, bool plays) {
    for (auto _ : state) {
        const WaveSound sound = DecodeWave(bytes, rate);
        if (sound.samples.empty() == plays) state.SkipWithError(sound.problem.c_str());
        benchmark::DoNotOptimize(sound.samples.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_OurBoxSound(benchmark::State& state) { Decode(state, OurOwn("box.wav"), 44100, true); }

// 1.4 s of eight channels at 192 kHz, taken down to the output's rate.
void BM_LargestFileItTakes(benchmark::State& state) {
    Decode(state, Largest(Wave("").Channels(8).Bits(8).Rate(192000)), 44100, true);
}

// Five seconds at the lowest rate, taken up to the highest: the most samples it gives.
void BM_MostSamplesItGives(benchmark::State& state) {
    Decode(state, MakeWave(Wave(std::string(5 * 4000, '\x40')).Bits(8).Rate(4000)), 192000, true);
}

// What once froze the game: a file that claims a rate of 1 Hz.
void BM_LargestFileClaimingOneHertz(benchmark::State& state) {
    Decode(state, Largest(Wave("").Bits(8).Rate(1)), 44100, false);
}

}  // namespace

BENCHMARK(BM_OurBoxSound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestFileItTakes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostSamplesItGives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestFileClaimingOneHertz)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
