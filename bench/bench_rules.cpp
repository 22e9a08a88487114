// The cost of the heaviest ticks the board allows, on a view that does nothing: even the
// 4 ms tick of the fastest levels must never fall behind.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "app/logic.h"
#include "bench/NullView.h"

using namespace zk;

namespace {

nullview::NullPlatform platform;
nullview::NullWindows windows;

logic& Game() {
    static std::unique_ptr<logic> game = [] {
        Startup::AppPath = platform.folder + "/";  // an empty folder: the defaults
        Startup::SoundPath = Startup::AppPath;
        auto g = std::make_unique<logic>(platform, windows);
        g->StartNewGame();
        return g;
    }();
    return *game;
}

// Every cell of rows `from` to `to` holds this block.
void Fill(logic& g, int from, int to, int16_t up, int16_t down, int16_t left, int16_t right) {
    for (int r = from; r <= to; ++r) {
        for (int c = 1; c <= 7; ++c) {
            g.PipeUp[r][c] = up;
            g.PipeDown[r][c] = down;
            g.PipeLeft[r][c] = left;
            g.PipeRight[r][c] = right;
        }
    }
}

void Reset(logic& g, int16_t state) {
    g.GameState = state;
    g.Score = 0;
    g.Level = 1;
    g.RemovedBlocks = 0;
    windows.visualWindow.timer1.interval = 333;
}

// Times `ticks` calls of the tick after `setUp`, leaving the set-up out of the figure.
template <typename SetUp>
void TimeTicks(benchmark::State& state, int ticks, SetUp setUp) {
    logic& g = Game();
    for (auto _ : state) {
        setUp(g);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ticks; ++i) g.Timer();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        benchmark::DoNotOptimize(g.Score);
    }
}

// A full board of blocks with all four pipes: every one of its 280 pipes is in a run
// (ten rows of seven across, seven columns of ten down, two kinds each).
void FullBoard(logic& g) { Fill(g, 1, 10, 3, 3, 3, 3); }

void BM_LightEveryPipeOfAFullBoard(benchmark::State& state) {
    TimeTicks(state, 1, [](logic& g) {
        FullBoard(g);
        Reset(g, CheckLines);
    });
}

void BM_BurnEveryPipeOfAFullBoard(benchmark::State& state) {
    TimeTicks(state, 1, [](logic& g) {
        Fill(g, 1, 10, 2, 2, 2, 2);
        Reset(g, ClearHits);
    });
}

// 70 blocks removed (two level rises on the way), nothing left to fall or find: the
// tick goes on through the empty search and burn to the next block.
void BM_RemoveAFullBoardAndSpawn(benchmark::State& state) {
    TimeTicks(state, 1, [](logic& g) {
        Fill(g, 1, 10, 1, 1, 1, 1);
        Reset(g, RemoveEmpty);
    });
}

// The heaviest single tick: the bottom half vanishes, the top half falls into it and
// lights up again at once (140 pipes in 24 runs).
void BM_RemoveHalfLetTheRestFallAndLight(benchmark::State& state) {
    TimeTicks(state, 1, [](logic& g) {
        Fill(g, 1, 5, 1, 1, 1, 1);
        Fill(g, 6, 10, 3, 3, 3, 3);
        Reset(g, RemoveEmpty);
    });
}

// The whole chain of a full board, three ticks: lit, burnt, removed and the next block.
void BM_FullBoardChainLitBurntRemoved(benchmark::State& state) {
    TimeTicks(state, 3, [](logic& g) {
        FullBoard(g);
        Reset(g, CheckLines);
    });
}

BENCHMARK(BM_LightEveryPipeOfAFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BurnEveryPipeOfAFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveAFullBoardAndSpawn)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveHalfLetTheRestFallAndLight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullBoardChainLitBurntRemoved)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Start-up writes a fresh score file when there is none: give it a folder of its own.
    std::string folder = (std::filesystem::temp_directory_path() / "zk-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
    platform.folder = folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
