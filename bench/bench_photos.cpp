// What the photographs, the backdrop and the logo cost: painting them (done at build
// time) against decoding the embedded PNGs (done by the game on first use).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>

#include "assets/Catalog.h"
#include "tools/photopaint/PhotoPaint.h"

using namespace zk;

namespace {

// What start-up shows: the backdrop with its photograph, and the logo.
void PaintStartUp(benchmark::State& state) {
    for (auto _ : state) {
        // Painted anew in each pass because the backdrop is built from it, so its cost belongs to
        // the start-up figure.
        const QImage photo = photopaint::PaintGeysir0();
        benchmark::DoNotOptimize(photopaint::PaintBackdrop(photo));
        benchmark::DoNotOptimize(photopaint::PaintLogo());
    }
}

// Walks the whole list and decodes just the two entries picked by name. If either were renamed in
// the list, its cost would silently drop out of the figure.
void DecodeStartUp(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& entry : assets::PhotoPictures()) {
            const std::string name = entry.name;
            if (name == "backdrop" || name == "zkLogo") benchmark::DoNotOptimize(entry.paint());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication is built, which picks its platform then; a value set by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const auto& picture : photopaint::PaintedPictures()) {
        // The lambda keeps its own copy of the painter, since it runs only in
        // RunSpecifiedBenchmarks, when the loop variable is gone.
        benchmark::RegisterBenchmark((std::string("paint/") + picture.name).c_str(), [paint = picture.paint](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(paint());
        })->Unit(benchmark::kMillisecond);
    }
    for (const auto& entry : assets::PhotoPictures()) {
        benchmark::RegisterBenchmark((std::string("decode/") + entry.name).c_str(), [decode = entry.paint](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(decode());
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("paint/start-up", PaintStartUp)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode/start-up", DecodeStartUp)->Unit(benchmark::kMillisecond);
    // One pass decodes the whole list, so the time is a sum, not a mean per picture.
    benchmark::RegisterBenchmark("decode/all", [](benchmark::State& state) {
        for (auto _ : state) {
            for (const auto& entry : assets::PhotoPictures()) benchmark::DoNotOptimize(entry.paint());
        }
    })->Unit(benchmark::kMillisecond);
    // Qt has already taken its own arguments out of argc and argv; the rest go to the benchmark
    // library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
