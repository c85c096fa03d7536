#include "support/first_stage_frames.h"

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/window/scene_turnover.h"
#include "journeys/journey_driver.h"

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;
// As a window at 60 frames a second waits from one frame's start to the next's.
constexpr auto WINDOW_FRAME = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.95 / 60));

class WindowFrames {
 public:
  explicit WindowFrames(Pace pace) : pace(pace) {}

  // From the game's start on, as a window draws from before it starts, until Stop: the game is not launched again.
  void Watch(engine::Engine& watched) {
    if (drawn) throw std::logic_error("The frames are drawn of one game: the script launched another");
    drawn = &watched;
    picture = std::make_unique<engine::Offscreen>(watched);
    // An offscreen picture holds its frames by the game's clock.
    if (pace == Pace::RealTime) picture->GetPainter().TimeHoldsBy({});
    // Whether a frame is held for its words is timed by the work of the game's core, which the machine's speed sets.
    if (pace == Pace::Steady) picture->GetPainter().HoldFrames(false);
    turnover = std::make_unique<engine::SceneTurnover>(watched, picture->GetPainter());
    // A scene that replaces the others is built over frames by the clock, as the window builds it.
    if (pace == Pace::RealTime) {
      watched.Scenes().BuildOverFrames(engine::SceneManager::DEFAULT_BUILD_SECONDS, true);
    }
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
    using Part = engine::FrameStats::Part;
    engine::FrameStats::Parts parts{};
    const auto part = [&parts](Part which, Clock::time_point from, Clock::time_point to) {
      parts[static_cast<size_t>(which)] = std::chrono::duration<double>(to - from).count();
    };
    if (lastEnd) part(Part::Wait, *lastEnd, start);
    step();
    turnover->AfterStep();
    const auto stepped = Clock::now();
    part(Part::Update, start, stepped);
    engine::Painter& painter = picture->GetPainter();
    const bool drew = picture->DrawIfChanged(false);
    const auto outcome = drew                  ? engine::FrameStats::Outcome::Drawn
                         : painter.IsHolding() ? engine::FrameStats::Outcome::Held
                                               : engine::FrameStats::Outcome::Idle;
    const auto end = Clock::now();
    // The draw list is built in the painting here, where a window counts it in the update; nothing is presented.
    part(Part::Painting, stepped, end);
    lastEnd = end;
    stats.Add(engine::FrameStats::FrontScene(picture->LastList(), engine.Scenes().Persistent()), start, end, outcome,
              painter.LateInLastFrame(), pace == Pace::RealTime ? &parts : nullptr);
    // Steadily, the frame waits until the pictures begun on other cores are made. In real time it waits for the next
    // frame's moment, as a window's loop does after every frame: a frame run straight after the last finds the
    // caches and the core as that one left them, which a window's frame, after its wait, does not, and a window's
    // frames were a third to a half longer at the median than frames run back to back.
    if (pace == Pace::Steady) {
      painter.AwaitMaking();
    } else {
      std::this_thread::sleep_until(start + WINDOW_FRAME);
    }
  }

 private:
  Pace pace;
  engine::Engine* drawn = nullptr;
  std::unique_ptr<engine::Offscreen> picture;
  std::unique_ptr<engine::SceneTurnover> turnover;
  engine::FrameStats stats;
  std::optional<Clock::time_point> lastEnd;
  int64_t held = 0;
};

}  // namespace

engine::FrameStats PlayTheFirstStageAsAWindowDrawsIt(Pace pace, int64_t& held) {
  WindowFrames frames(pace);
  // The journey's morning, whose hour the gold of the stage follows.
  engine::Driver driver({.install =
                             [](Container& game) {
                               // The window begins the splash's largest pictures at the game's first moment, before
                               // all else.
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
  driver.RunScript(script, output, JOURNEYS);
  frames.Stop();
  held = frames.HeldFrames();
  return frames.Stats();
}

}  // namespace velmora
