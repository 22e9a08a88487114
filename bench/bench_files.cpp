// What one save of HI.SCO costs, the way the way out makes it: a full list replacing the
// old file. The folder is ZK_BENCH_DIR (default /tmp), so the same figure can be taken on
// each disk the game may live on; the time is wall time, as a player waits it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafiles/SafeWrite.h"
#include "datafiles/ScoreFile.h"

using namespace zk;

namespace {

std::filesystem::path BenchFolder() {
    const char* base = std::getenv("ZK_BENCH_DIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zk-bench-XXXXXX";
    return mkdtemp(pattern.data());
}

files::ScoreRows SomeList() {
    files::ScoreRows rows;
    for (int i = 0; i < 10; ++i) rows[i] = {"r" + std::to_string(i), 3, static_cast<int16_t>(9 - i), 90000 - 7000 * i};
    return rows;
}

void BM_SaveScoreFile(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    const std::string path = folder / files::kScoreFileName;
    const std::string bytes = files::FormatScores(SomeList());
    if (files::WriteFileSafely(path, bytes)) state.SkipWithError("cannot write in the bench folder");
    for (auto _ : state) {
        if (files::WriteFileSafely(path, bytes)) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SaveScoreFile)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
