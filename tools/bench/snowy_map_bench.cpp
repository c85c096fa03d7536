#include <benchmark/benchmark.h>

#include <sstream>

#include "core/async/frame_loop.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "journeys/late_game_driver.h"

namespace velmora {

namespace {

// Into the Snow Pass from its episode's map.
constexpr char INTO_THE_PASS[] = R"(tap stage4/button
wait "Explore"
run 1
tap "Explore"
wait "Start!"
run 1
tap "Start!"
wait "Stage 4-4: The Snow Pass" 20
)";

// The late player on the Snow Pass (the Iron and Ice episode's fourth stage, on Normal), in falling snow: auto-explore
// is turned off on the first visit, which the game keeps, and the stage is left and entered again, so that the party
// stands where it starts and the commander's word is skipped.
const std::string SNOW_PASS = std::string(BACK_IN_THE_KINGDOM) + R"(tap playModesButton
wait "Play Modes"
run 1
tap story/page/actionButton/details/GreenButton/label
wait stage4/button
tap pickerButton
run 1
tap normal
run 2
)" + INTO_THE_PASS + R"(tap autoButton
wait "Auto: Off"
tap "Abandon"
tap abandonPopup/window/Row/RedButton
wait stage4/button 20
run 1
)" + INTO_THE_PASS + R"(run 1
tap "Skip"
gone "Commander Brandt"
run 3
)";

struct SnowyMap {
  SnowyMap() : driver(LateGameDriverOptions()) {
    std::istringstream lines(SNOW_PASS);
    std::ostringstream output;
    driver.RunScript(lines, output, BuildPaths::SourceDir() / "tests/journeys");
  }

  engine::Driver driver;
};

// A frame of the snowy map as a window draws it with the software renderer: only where the picture changed since the
// last frame, over it, with its pictures made as a window makes them, after a few seconds in which they have been.
// Still, at the moments of the ambient loops, which the snow takes at their finer pace; walking, every frame at 60 a
// second while the party goes back and forth along the pass. Budget: 8 ms.
void FrameSnowyMap(benchmark::State& state) {
  const bool walks = state.range(0) != 0;
  SnowyMap map;
  engine::Engine& engine = map.driver.GetEngine();
  FrameLoop& frames = engine.Frames();
  engine::Offscreen picture(engine);
  frames.SetAmbientPaced(!walks);
  const double step = walks ? FrameLoop::DEFAULT_FRAME_SECONDS : FrameLoop::SMOOTH_AMBIENT_SECONDS;
  // Two points of the lit ground at the start of the pass, from the top left.
  const float height = engine.GetViewport().Size().y;
  const Vector2 ends[] = {{680, height - 600}, {420, height - 640}};
  int64_t frame = 0;
  const auto next = [&] {
    if (walks && frame % 120 == 0) engine.GetInput().Press(ends[(frame / 120) % 2]);
    if (walks && frame % 120 == 1) engine.GetInput().Release(ends[(frame / 120) % 2]);
    ++frame;
    frames.Step(step);
    return picture.DrawIfChanged(false);
  };
  frames.Step(step);
  picture.Draw();
  for (int warm = 0; warm < 3 / step; ++warm) next();
  int64_t drawn = 0;
  for (auto _ : state) drawn += next() ? 1 : 0;
  state.counters["drawnShare"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
  state.counters["drawnCalls"] = static_cast<double>(picture.GetPainter().DrawnCount());
}
BENCHMARK(FrameSnowyMap)->ArgName("walks")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(360);

}  // namespace

}  // namespace velmora
