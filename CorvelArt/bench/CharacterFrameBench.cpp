// One frame of a character view at the strip's medium cell, as the strip paints it 30 times a
// second. Target: under 1 ms of CPU per frame for every character and state, painted; a frame
// drawn from kept pictures under 0.05 ms.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "Characters/CharacterID.h"
#include "CorvelStateSamples.h"
#include "TemporaryHome.h"
#include "View/CharacterFrames.h"
#include "View/CharacterView.h"

namespace {

constexpr double cellSize = 64;
constexpr double frameStep = 1.0 / 30;

// Frames of one view into one reused image of its overflow box, cleared each time, while the
// art time runs on by a thirtieth of a second.
// With `kept`, the frames are drawn through it, after a first pass over more than every cycle has
// painted what it keeps.
void frames(benchmark::State& run, const CharacterView& view, const ArtEnvironment& environment,
            double ratio, CharacterFrames* kept = nullptr) {
  const QRectF overflow = view.overflowRect(environment, 0);
  QImage image(static_cast<int>(std::ceil(overflow.width() * ratio)),
               static_cast<int>(std::ceil(overflow.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  double t = 1000;
  const auto frame = [&] {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.paint(painter, -overflow.topLeft(), t, environment, kept);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    t += frameStep;
  };
  constexpr int longestCycle = 8 * 30;
  if (kept)
    for (int i = 0; i < longestCycle; ++i) frame();
  for (auto _ : run) frame();
  if (kept) {
    const CharacterFrames::Store::Stats stats = kept->stats();
    run.counters["keptKB"] = static_cast<double>(stats.bytes) / 1024;
    run.counters["hitRate"] =
        stats.lookups ? static_cast<double>(stats.hits) / static_cast<double>(stats.lookups) : 0;
  }
}

ArtEnvironment carried() {
  ArtEnvironment environment;
  environment.dragState = CorvelDragState(0, false);
  environment.dragState->fixed = DragPose::lifted;
  return environment;
}

ArtEnvironment calm() {
  ArtEnvironment environment;
  environment.calmMotion = true;
  return environment;
}

void registerRows() {
  for (const CharacterID id : CharacterID::drawn()) {
    for (const CorvelState& state : everyCorvelState()) {
      const std::string name = std::string("CharacterFrame/") + std::string(toString(id)) + "/" +
                               std::string(toString(state.kind()));
      benchmark::RegisterBenchmark(name.c_str(),
                                   [id, state](benchmark::State& run) {
                                     frames(run, CharacterView({id, 0}, state, cellSize), {}, 2);
                                   })
          // Qt's raster engine hands large fills to its thread pool: count those threads too.
          ->MeasureProcessCPUTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  // Drawn from kept frames, in motion and calm, by state, for the slowest dessert.
  for (const CorvelState& state : everyCorvelState()) {
    const std::string kind(toString(state.kind()));
    const CharacterView view({CharacterID::takoyaki, 0}, state, cellSize);
    for (const bool isCalm : {false, true}) {
      benchmark::RegisterBenchmark(((isCalm ? "KeptCalm/" : "KeptFrame/") + kind).c_str(),
                                   [view, isCalm](benchmark::State& run) {
                                     CharacterFrames kept;
                                     frames(run, view, isCalm ? calm() : ArtEnvironment{}, 2,
                                            &kept);
                                   })
          ->MeasureProcessCPUTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  // For information: the slowest desserts calm, at ratio 1 and carried.
  for (const CharacterID id : {CharacterID::cookie, CharacterID::donut, CharacterID::takoyaki,
                               CharacterID::creamPuff, CharacterID::pancake}) {
    const std::string dessert(toString(id));
    const CharacterView view({id, 0}, CorvelState::working(), cellSize);
    benchmark::RegisterBenchmark(("Calm/" + dessert).c_str(), [view](benchmark::State& run) {
      frames(run, view, calm(), 2);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("RatioOne/" + dessert).c_str(), [view](benchmark::State& run) {
      frames(run, view, {}, 1);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Carried/" + dessert).c_str(), [view](benchmark::State& run) {
      frames(run, view, carried(), 2);
    })->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("Smoke", [](benchmark::State& run) {
    frames(run, CharacterView({CharacterID::pudding, 0}, CorvelState::working(), cellSize), {}, 2);
  })->Iterations(1);
}

}  // namespace

// Off screen, so that the fonts load without a display, and on a temporary home, so that
// nothing Qt makes for the application stays behind.
int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const TemporaryHome home;
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  registerRows();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
