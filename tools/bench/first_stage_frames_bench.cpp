#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/window/frame_stats.h"
#include "engine/window/large_blocks.h"
#include "support/first_stage_frames.h"

namespace velmora {

namespace {

// Every frame of the first stage played through, from the title's New Game to home with the stage won, as its journey
// plays it, drawn as a window draws it: the median and the 99th percentile of the frames that drew, by the screen in
// front, and beside them what the player sees, how long the screen stood on a picture before the next (a frame held
// counts from the last picture shown): its 99th percentile and its longest; and the pictures and words that each
// screen's frames were the first to ask for, which the machine's speed does not change. The table goes to the error
// stream, as `--frame-stats` prints it, with each screen's frames by part. As in a window, each frame waits for the
// next one's moment, and the library's large blocks are mapped each on its own, so that the play takes its time of
// the game's clock, a minute or so. Budget: 8 ms at the median and 16.7 ms at the 99th percentile of the stands,
// for every screen.
void FramesOfTheFirstStage(benchmark::State& state) {
  // As the window installs them before its library starts.
  engine::LargeBlocks::Install();
  engine::FrameStats stats;
  int64_t held = 0;
  for (auto _ : state) stats = PlayTheFirstStageAsAWindowDrawsIt(Pace::RealTime, held);
  state.counters["held frames"] = static_cast<double>(held);
  state.counters["first picture ms"] = stats.FirstPictureSeconds() * 1000;
  int64_t late = 0;
  for (const auto& [scene, times] : stats.Scenes()) {
    state.counters[scene + " median ms"] = times.Percentile(0.5) * 1000;
    state.counters[scene + " 99th ms"] = times.Percentile(0.99) * 1000;
    state.counters[scene + " stand 99th ms"] = times.StandPercentile(0.99) * 1000;
    state.counters[scene + " longest stand ms"] = times.LongestStand() * 1000;
    state.counters[scene + " late"] = static_cast<double>(times.late);
    late += times.late;
  }
  state.counters["late pictures"] = static_cast<double>(late);
  std::cerr << "Frames of the first stage drawn as a window draws them:\n" << stats.Report() << std::flush;
}
BENCHMARK(FramesOfTheFirstStage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace velmora
