#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/frame_stats.h"
#include "engine/window/scene_turnover.h"

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;
// As a window at 60 frames a second waits from one frame's start to the next's.
constexpr auto WINDOW_FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.95 / 60));

// Each frame of a game drawn as a window draws it with the software renderer: only where the picture changed, over
// the last one, with the pictures of the scenes that come and go let go of as the window lets go of them; timed from
// the frame's update to the end of its drawing, and counted by the screen in front, as `--frame-stats` counts them.
class WindowFrames {
 public:
  // From the game's start on, as a window draws from before it starts, until Stop: the game is not launched again.
  void Watch(engine::Engine& watched) {
    if (drawn) throw std::logic_error("The frames are drawn of one game: the script launched another");
    drawn = &watched;
    picture = std::make_unique<engine::Offscreen>(watched);
    // Held as the window holds them, in real time.
    picture->GetPainter().TimeHoldsBy({});
    turnover = std::make_unique<engine::SceneTurnover>(watched, picture->GetPainter());
  }
  // While the game still runs.
  void Stop() {
    held = HeldFrames();
    turnover.reset();
    picture.reset();
    drawn = nullptr;
  }
  const engine::FrameStats& Stats() const { return stats; }
  // The frames held while their pictures were made, which drew nothing.
  int64_t HeldFrames() const { return picture ? picture->GetPainter().HeldFrameCount() : held; }

  void operator()(const std::function<void()>& step) {
    if (!drawn) return step();
    engine::Engine& engine = *drawn;
    const auto start = Clock::now();
    step();
    turnover->AfterStep();
    const bool drew = picture->DrawIfChanged(false);
    const auto outcome = drew                                ? engine::FrameStats::Outcome::Drawn
                         : picture->GetPainter().IsHolding() ? engine::FrameStats::Outcome::Held
                                                             : engine::FrameStats::Outcome::Idle;
    stats.Add(engine::FrameStats::FrontScene(picture->LastList(), engine.Scenes().Persistent()), start, Clock::now(),
              outcome);
    // A window's loop waits for the next frame's moment, and pictures made ahead go on on other cores meanwhile;
    // here, where the frames run back to back, it waits as long while any are being made, or foreseen.
    if (picture->GetPainter().MakesAhead() || picture->GetPainter().Foresees()) {
      std::this_thread::sleep_until(start + WINDOW_FRAME);
    }
  }

 private:
  engine::Engine* drawn = nullptr;
  std::unique_ptr<engine::Offscreen> picture;
  std::unique_ptr<engine::SceneTurnover> turnover;
  engine::FrameStats stats;
  int64_t held = 0;
};

// Every frame of the first stage played through, from the title's New Game to home with the stage won, as its journey
// plays it, drawn as a window draws it: the median and the 99th percentile of the frames that drew, by the screen in
// front, and beside them what the player sees, how long the screen stood on a picture before the next (a frame held
// counts from the last picture shown): its 99th percentile and its longest. The table goes to the error stream, as
// `--frame-stats` prints it. Budget: 8 ms at the median and 16.7 ms at the 99th percentile of the stands, for every
// screen.
void FramesOfTheFirstStage(benchmark::State& state) {
  engine::FrameStats stats;
  int64_t held = 0;
  for (auto _ : state) {
    WindowFrames frames;
    // The journey's morning, whose hour the gold of the stage follows.
    // The window begins the splash's largest pictures at the game's first moment, before all else.
    engine::Driver driver({.install =
                               [](Container& game) {
                                 BeginSplashPictures(static_cast<int>(engine::REFERENCE_SIZE.x),
                                                     static_cast<int>(engine::REFERENCE_SIZE.y));
                                 InstallApplication(game);
                               },
                           .start =
                               [&frames](Container& game) {
                                 frames.Watch(game.Resolve<engine::Engine>());
                                 StartGame(game);
                               },
                           .now = DateTime(2026, 12, 7, 9),
                           .frame = [&frames](const std::function<void()>& step) { frames(step); }});
    std::istringstream script("include burning_fields.drive\n");
    std::ostringstream output;
    driver.RunScript(script, output, BuildPaths::SourceDir() / "tests/journeys");
    frames.Stop();
    stats = frames.Stats();
    held = frames.HeldFrames();
  }
  state.counters["held frames"] = static_cast<double>(held);
  state.counters["first picture ms"] = stats.FirstPictureSeconds() * 1000;
  for (const auto& [scene, times] : stats.Scenes()) {
    state.counters[scene + " median ms"] = times.Percentile(0.5) * 1000;
    state.counters[scene + " 99th ms"] = times.Percentile(0.99) * 1000;
    state.counters[scene + " stand 99th ms"] = times.StandPercentile(0.99) * 1000;
    state.counters[scene + " longest stand ms"] = times.LongestStand() * 1000;
  }
  std::cerr << "Frames of the first stage drawn as a window draws them:\n" << stats.Report() << std::flush;
}
BENCHMARK(FramesOfTheFirstStage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace velmora
