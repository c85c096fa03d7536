#include <benchmark/benchmark.h>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/session/game_flow.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_messages.h"
#include "support/story_player.h"

namespace velmora {

namespace {

using engine::Driver;

constexpr double MEGABYTE = 1024.0 * 1024.0;
constexpr int STAGES_IN_A_ROW = 50;

// What the game holds, once the allocator has handed back the pages that it keeps free, as the window does after a
// scene is freed. Otherwise the benchmarks before this one, which free hundreds of heroes and their pictures, leave
// some 45 MB free in the heap that is counted as this one's.
// What the heap holds in use, in megabytes, free memory aside.
double HeapMegabytes() {
#if defined(__GLIBC__)
  return static_cast<double>(mallinfo2().uordblks) / MEGABYTE;
#else
  return 0;
#endif
}

double ResidentMegabytes() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

void RunScript(Driver& driver, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream output;
  driver.RunScript(script, output, BuildPaths::SourceDir() / "tests/journeys");
}

// From the launch of the game to its first picture: the services, the content, the splash scene and one frame drawn by
// the software renderer. Budget: 500 ms.
void LaunchToFirstPicture(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver({.install = InstallApplication, .start = StartGame});
    driver.GetEngine().Frames().Step();
    engine::Offscreen picture(driver.GetEngine());
    picture.Draw();
    benchmark::DoNotOptimize(picture.PixelAt(0, 0));
  }
}
BENCHMARK(LaunchToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first stage played by taps, as its journey plays it: how many game seconds the driver runs in one second.
// Budget: at least 50.
void DriverPlaysTheFirstStage(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    // The game's clock follows the frames, and goes on across the journey's restart.
    const DateTime start(2027, 3, 1, 9);
    Driver driver({.install = InstallApplication, .start = StartGame, .now = start});
    RunScript(driver, "include first_stage.drive\n");
    gameSeconds += (driver.GetContainer().Resolve<ITimeProvider>().Now() - start).TotalSeconds();
  }
  state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(DriverPlaysTheFirstStage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Fifty stages of the story in a row, from a new game in the running game, played by the simulated player, with the
// home scene loaded anew after each: the resident memory after the tenth and after the fiftieth. Budget: flat, and
// under 150 MB.
void MemoryOverFiftyStages(benchmark::State& state) {
  double afterTen = 0;
  double afterFifty = 0;
  double heapAfterTen = 0;
  double heapAfterFifty = 0;
  for (auto _ : state) {
    Driver driver({.install = InstallApplication, .start = StartGame});
    RunScript(driver,
              "wait \"New Game\"\ntap \"New Game\"\ninclude first_battle.drive\nwait \"Choose\"\n"
              "tap Wren/selectButton\n"
              "wait HomeScene/homeCanvas 10\n");
    StoryPlayer robot(driver.GetContainer(), *driver.GetContainer().Resolve<GameFlow>().LocalPlayer());
    std::vector<StageRow> table;
    const auto& episodes = DataLoader::GamesStaticData().allEpisodesData->storyEpisodes;
    int played = 0;
    for (size_t index = 0; index < episodes.size() && played < STAGES_IN_A_ROW; ++index) {
      for (const Ref<LightStageData>& node : episodes[index]->stages) {
        if (played == STAGES_IN_A_ROW) break;
        if (!robot.Play(node, StoryPlayer::EnergyCost(index), table)) {
          state.SkipWithError(("the story stops at " + table.back().stage).c_str());
          return;
        }
        // Home again after each stage, the scene loaded anew as it is after a victory.
        (void)driver.GetContainer().Resolve<IGameSceneManager>().LoadHomeScene(
            std::nullopt, LoadingCanvasMode::ShowAndHideAuto, {}, true);
        driver.Run(2);
        if (++played == 10) {
          afterTen = ResidentMegabytes();
          heapAfterTen = HeapMegabytes();
        }
      }
    }
    afterFifty = ResidentMegabytes();
    heapAfterFifty = HeapMegabytes();
  }
  state.counters["residentMBAfter10"] = afterTen;
  state.counters["residentMBAfter50"] = afterFifty;
  state.counters["heapMBAfter10"] = heapAfterTen;
  state.counters["heapMBAfter50"] = heapAfterFifty;
}
BENCHMARK(MemoryOverFiftyStages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

}  // namespace velmora
