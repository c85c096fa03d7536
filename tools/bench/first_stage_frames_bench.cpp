#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/freed_memory.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/frame_stats.h"

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

// Each frame of a game drawn as a window draws it with the software renderer: only where the picture changed, over
// the last one, with the pictures of a scene replaced let go of as the window lets go of them; timed from the frame's
// update to the end of its drawing, and counted by the screen in front, as `--frame-stats` counts them.
class WindowFrames {
 public:
  void Watch(engine::Driver& watched) { driver = &watched; }
  const engine::FrameStats& Stats() const { return stats; }

  void operator()(const std::function<void()>& step) {
    if (!driver) return step();
    engine::Engine& engine = driver->GetEngine();
    if (&engine != drawn) Begin(engine);
    const auto start = Clock::now();
    step();
    if (engine.Scenes().Replacements() != replacements) {
      replacements = engine.Scenes().Replacements();
      picture->GetPainter().LetGoOfShown();
    }
    const bool drew = picture->DrawIfChanged(false);
    stats.Add(engine::FrameStats::FrontScene(picture->LastList(), engine.Scenes().Persistent()),
              std::chrono::duration<double>(Clock::now() - start).count(), drew);
  }

 private:
  // A game launched again, as after a restart, has an engine of its own.
  void Begin(engine::Engine& engine) {
    drawn = &engine;
    picture = std::make_unique<engine::Offscreen>(engine);
    replacements = engine.Scenes().Replacements();
    engine.Scenes().WhenReplacing([this] {
      picture->GetPainter().LetGoOfAll();
      engine::ReturnFreedMemory();
    });
  }

  engine::Driver* driver = nullptr;
  engine::Engine* drawn = nullptr;
  std::unique_ptr<engine::Offscreen> picture;
  int64_t replacements = 0;
  engine::FrameStats stats;
};

// Every frame of the first stage played through, from the title's New Game to home with the stage won, as its journey
// plays it, drawn as a window draws it: the median and the 99th percentile of the frames that drew, by the screen in
// front. The table goes to the error stream, as `--frame-stats` prints it. Budget: 8 ms at the median and 16.7 ms at
// the 99th percentile, for every screen.
void FramesOfTheFirstStage(benchmark::State& state) {
  engine::FrameStats stats;
  for (auto _ : state) {
    WindowFrames frames;
    // The journey's morning, whose hour the gold of the stage follows.
    engine::Driver driver({.install = InstallApplication,
                           .start = StartGame,
                           .now = DateTime(2026, 12, 7, 9),
                           .frame = [&frames](const std::function<void()>& step) { frames(step); }});
    frames.Watch(driver);
    std::istringstream script("include burning_fields.drive\n");
    std::ostringstream output;
    driver.RunScript(script, output, BuildPaths::SourceDir() / "tests/journeys");
    stats = frames.Stats();
  }
  for (const auto& [scene, times] : stats.Scenes()) {
    state.counters[scene + " median ms"] = times.Percentile(0.5) * 1000;
    state.counters[scene + " 99th ms"] = times.Percentile(0.99) * 1000;
  }
  std::cerr << "Frames of the first stage drawn as a window draws them:\n" << stats.Report() << std::flush;
}
BENCHMARK(FramesOfTheFirstStage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace velmora
