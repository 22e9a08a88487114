// What painting the sprite pictures costs: once cold, as at start-up, and then per
// painter, warm.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainterPath>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <string_view>

#include "assets/Catalog.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"

using namespace zk;

namespace {

void PaintAll(benchmark::State& state) {
    for (auto _ : state) {
        for (const assets::PictureEntry& entry : assets::SpritePictures()) benchmark::DoNotOptimize(entry.paint());
    }
}
BENCHMARK(PaintAll)->Unit(benchmark::kMillisecond);

// One group of pictures, by the prefix of their names (kinds: p1, p10, p11, p1b ...).
void PaintGroup(benchmark::State& state, std::string_view prefix) {
    for (auto _ : state) {
        for (const assets::PictureEntry& entry : assets::SpritePictures()) {
            if (std::string_view(entry.name).starts_with(prefix)) benchmark::DoNotOptimize(entry.paint());
        }
    }
}
BENCHMARK_CAPTURE(PaintGroup, kinds, "p1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintGroup, pause, "pause")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintGroup, gameOver, "gameOver")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintGroup, cursors, "cursor-")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintGroup, flags, "flag-")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Cold, as the game meets it: every sprite painted and kept once. The font system's
    // own start (the first text the program lays out, which the game's labels pay
    // anyway) is measured apart. Processor time, as the machine may be shared.
    using Ms = std::chrono::duration<double, std::milli>;
    const auto cpu = [] { return Ms(std::clock() * 1000.0 / CLOCKS_PER_SEC); };
    const auto start = cpu();
    QPainterPath text;
    text.addText(0, 0, assets::ComicFont(16, false), QStringLiteral("x"));
    const auto fonts = cpu();
    for (const assets::PictureEntry& entry : assets::SpritePictures()) assets::Picture(entry.name);
    const auto done = cpu();
    std::printf("cold: font system %.2f ms, %zu sprite pictures %.2f ms (processor time)\n", (fonts - start).count(),
                assets::SpritePictures().size(), (done - fonts).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
