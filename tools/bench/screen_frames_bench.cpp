#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "journeys/late_game_driver.h"

namespace velmora {

namespace {

using engine::Driver;

engine::DriverOptions OptionsFor(bool isLate) {
  return isLate ? LateGameDriverOptions() : engine::DriverOptions{.install = InstallApplication, .start = StartGame};
}

// The game brought to a screen by a script, as the driver plays it, at 750 x 1334: a new game, or the late player of
// the journeys.
struct Screen {
  Screen(const std::string& script, bool isLate) : driver(OptionsFor(isLate)) {
    std::istringstream lines(script);
    std::ostringstream output;
    driver.RunScript(lines, output, BuildPaths::SourceDir() / "tests/journeys");
  }

  Driver driver;
};

// One frame of a still screen drawn whole by the software renderer, as it is when the screen first shows or comes
// back; a still screen in a window draws nothing at all. Budget: 8 ms.
void FrameOfAScreen(benchmark::State& state, const std::string& script, bool isLate) {
  Screen screen(script, isLate);
  engine::Engine& engine = screen.driver.GetEngine();
  engine::Offscreen picture(engine);
  picture.Draw();
  for (auto _ : state) {
    engine.Frames().Step();
    picture.Draw();
  }
  state.counters["drawn"] = static_cast<double>(picture.GetPainter().DrawnCount());
  state.counters["hidden"] = static_cast<double>(picture.GetPainter().HiddenCount());
}

constexpr char TITLE[] = "wait \"New Game\"\nrun 2\n";
// The kingdom once the late player is back and the day's gift is collected, still for a few more seconds.
const std::string KINGDOM = std::string(BACK_IN_THE_KINGDOM) + "run 3\n";
constexpr char EPISODE_MAP[] = R"(tap playModesButton
wait "Play Modes"
wait "Iron and Ice"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
gone "Play Modes"
run 3
)";
// The pillars of power opened over the kingdom, whose glows go on pulsing under its shade.
constexpr char PILLARS[] = R"(tap land/pillars/button
wait "Pillars of Power"
run 3
)";
// A hero's card from the training grounds' army, which covers the kingdom wholly while its glows go on beneath.
constexpr char HERO_CARD[] = R"(tap land/training_grounds/button
wait "Training Grounds Lv. 1"
run 1
tap "Thane Goldbeard"
run 0.3
tap "Upgrade"
wait characterCard/window
run 3
)";

// A still screen in a window at the moments of its ambient loops, which move together twelve times a second: each
// frame draws only where the picture changed since the last, over it, as the software renderer in a window does, with
// its pictures made as a window makes them, and after a few seconds in which they have been. What it costs, at the
// pace of the moments, is what the still screen costs. Budget: 2 ms.
void AmbientMomentOfAScreen(benchmark::State& state, const std::string& script, bool isLate) {
  Screen screen(script, isLate);
  engine::Engine& engine = screen.driver.GetEngine();
  FrameLoop& frames = engine.Frames();
  engine::Offscreen picture(engine);
  frames.SetAmbientPaced(true);
  frames.Step(FrameLoop::AMBIENT_SECONDS);
  picture.Draw();
  for (int moment = 0; moment < 3 / FrameLoop::AMBIENT_SECONDS; ++moment) {
    frames.Step(FrameLoop::AMBIENT_SECONDS);
    picture.DrawIfChanged(false);
  }
  int64_t drawn = 0;
  int64_t repeated = 0;
  const engine::Painter& painter = picture.GetPainter();
  for (auto _ : state) {
    frames.Step(FrameLoop::AMBIENT_SECONDS);
    const bool drew = picture.DrawIfChanged(false);
    drawn += drew ? 1 : 0;
    repeated += drew && painter.WasRepeated() ? 1 : 0;
  }
  state.counters["drawnShare"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
  // Of the moments drawn, those that went from the last as a moment a round before did.
  state.counters["repeated"] = static_cast<double>(repeated) / static_cast<double>(std::max<int64_t>(1, drawn));
  // What the parts kept as they were drawn take, and the share of the last moment put back from them.
  state.counters["keptMB"] = static_cast<double>(painter.PartsHeldBytes()) / (1 << 20);
  state.counters["putBack"] =
      static_cast<double>(painter.RestoredArea()) / static_cast<double>(std::max<int64_t>(1, painter.RedrawnArea()));
}

BENCHMARK_CAPTURE(FrameOfAScreen, title, TITLE, false)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(FrameOfAScreen, kingdom, KINGDOM, true)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(FrameOfAScreen, episode_map, KINGDOM + EPISODE_MAP, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(FrameOfAScreen, pillars, KINGDOM + PILLARS, true)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(AmbientMomentOfAScreen, kingdom, KINGDOM, true)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK_CAPTURE(AmbientMomentOfAScreen, episode_map, KINGDOM + EPISODE_MAP, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);
BENCHMARK_CAPTURE(AmbientMomentOfAScreen, pillars, KINGDOM + PILLARS, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);
BENCHMARK_CAPTURE(AmbientMomentOfAScreen, hero_card, KINGDOM + HERO_CARD, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

}  // namespace

}  // namespace velmora
