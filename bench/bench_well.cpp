// The cost of drawing in the well, every event pump included: one cell, one laser piece,
// and the heaviest ticks the board allows (a full board of four-pipe blocks lit, burnt
// and removed). Run it on the offscreen platform and on an X server:
//   QT_QPA_PLATFORM=offscreen bench_well
//   DISPLAY=:NN QT_QPA_PLATFORM=xcb bench_well
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QThread>

#include "app/Startup.h"
#include "app/logic.h"
#include "assets/Fonts.h"
#include "platform/Application.h"
#include "platform/QtPlatform.h"
#include "view/main/QtWindowSet.h"
#include "view/main/VisualForm.h"
#include "view/playfield/WellView.h"

using namespace zk;

namespace {

// The program as it stands after start-up and a new game, with the tick timer stopped
// so that only the benchmark drives the controller.
struct Game {
    std::string dir;
    QtPlatform platform;
    std::unique_ptr<QtWindowSet> windows;
    std::unique_ptr<logic> controller;

    Game() {
        char pattern[] = "/tmp/zk-bench-XXXXXX";
        dir = mkdtemp(pattern);
        Startup::AppPath = dir + "/";
        Startup::SoundPath = dir + "/";
        windows = std::make_unique<QtWindowSet>(platform);
        HandlerScope running;
        controller = std::make_unique<logic>(platform, *windows);
        controller->Sound(0);
        controller->StartNewGame();
        windows->visualForm().Timer1().SetEnabled(false);
        platform.PumpEvents();
    }
    ~Game() {
        controller.reset();
        windows.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    WellView& well() { return windows->visualForm().well(); }
};

Game* game = nullptr;

// The floor: a pump with nothing to repaint.
void BM_EmptyPump(benchmark::State& state) {
    HandlerScope running;
    for (auto _ : state) game->platform.PumpEvents();
}
BENCHMARK(BM_EmptyPump);

void BM_PaintChange(benchmark::State& state) {
    WellView& well = game->well();
    HandlerScope running;
    bool lit = false;
    for (auto _ : state) {
        // Alternate, so that every call really changes the cell's pictures.
        lit = !lit;
        well.PaintChange(5, 3, lit ? 2 : 3, 1, 1, 3);
    }
}
BENCHMARK(BM_PaintChange);

// The same, when the well has been quiet for a frame: the change is painted and flushed
// to the window system at once.
void BM_PaintChangeAfterQuiet(benchmark::State& state) {
    WellView& well = game->well();
    HandlerScope running;
    bool lit = false;
    for (auto _ : state) {
        QThread::msleep(12);  // the well has been quiet for more than a frame
        lit = !lit;
        const auto start = std::chrono::steady_clock::now();
        well.PaintChange(5, 3, lit ? 2 : 3, 1, 1, 3);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_PaintChangeAfterQuiet)->Iterations(300)->UseManualTime();

// The most a frame of the well can cost: all of it repainted and flushed.
void BM_WholeWellRepaint(benchmark::State& state) {
    WellView& well = game->well();
    HandlerScope running;
    for (auto _ : state) well.repaint();
}
BENCHMARK(BM_WholeWellRepaint);

// Not the well's: the score caption that every burnt section and removed block sets,
// repainted at the next pump.
void BM_ScoreCaptionWithPump(benchmark::State& state) {
    Label& score = game->windows->visualForm().score();
    HandlerScope running;
    int value = 0;
    for (auto _ : state) {
        score.SetCaption(std::to_string(value += 10));
        game->platform.PumpEvents();
    }
}
BENCHMARK(BM_ScoreCaptionWithPump);

void BM_LaserPieceShownAndHidden(benchmark::State& state) {
    WellView& well = game->well();
    HandlerScope running;
    for (auto _ : state) {
        well.PaintLaserCorr(4, 4, 3);
        well.ClearLaserCorr(4, 4, 3);
    }
}
BENCHMARK(BM_LaserPieceShownAndHidden);

void BM_FallOneRow(benchmark::State& state) {
    WellView& well = game->well();
    HandlerScope running;
    well.PaintTemp(10, 4, 3, 3, 3, 3);
    int16_t row = 10;
    for (auto _ : state) {
        row = row == 1 ? 10 : static_cast<int16_t>(row - 1);
        well.MoveTemp(row, 4);
    }
    well.RemoveTemp();
}
BENCHMARK(BM_FallOneRow);

// Fills the board with four-pipe blocks, drawn, and readies the step that finds the runs.
void FullBoard(logic& g, WellView& well) {
    g.ClearBoxes();
    well.ClearBugLasers();
    well.RemoveTemp();
    for (int16_t r = 1; r <= 10; ++r) {
        for (int16_t c = 1; c <= 7; ++c) {
            g.PipeUp[r][c] = g.PipeDown[r][c] = g.PipeLeft[r][c] = g.PipeRight[r][c] = 3;
            well.PaintChange(r, c, 3, 3, 3, 3);
        }
    }
    g.Level = 1;
    g.RemovedBlocks = 0;
    g.GameState = CheckLines;
}

// Which of the three ticks is timed: 0 lit, 1 burnt, 2 removed.
void BM_FullBoardTick(benchmark::State& state) {
    logic& g = *game->controller;
    WellView& well = game->well();
    HandlerScope running;
    const int timed = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FullBoard(g, well);
        for (int step = 0; step < timed; ++step) g.Timer();
        game->platform.PumpEvents();
        state.ResumeTiming();
        g.Timer();
    }
    // What the last timed tick left: 280 lit sections, 280 burnt ones, or an empty board.
    int lit = 0, bare = 0, empty = 0;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 7; ++c) {
            for (int16_t v : {g.PipeUp[r][c], g.PipeDown[r][c], g.PipeLeft[r][c], g.PipeRight[r][c]}) {
                lit += v == 2;
                bare += v == 1;
                empty += v == 0;
            }
        }
    }
    state.counters["lit"] = lit;
    state.counters["burnt"] = bare;
    state.counters["empty"] = empty;
    g.ClearBoxes();
    well.ClearBugLasers();
    well.RemoveTemp();
    g.GameState = Idle;
}
BENCHMARK(BM_FullBoardTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    Application app(argc, argv);
    assets::LoadFonts();
    Startup::TwipsX = 15;
    Startup::TwipsY = 15;
    ::benchmark::Initialize(&argc, argv);
    Game g;
    game = &g;
    ::benchmark::RunSpecifiedBenchmarks();
    game = nullptr;
    ::benchmark::Shutdown();
    return 0;
}
