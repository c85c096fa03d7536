/*
 * Times the building of one figure under an empty node of the persistent scene, with the
 * application installed in a driver.
 */
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"

namespace velmora {
namespace {

void BuildFigure(benchmark::State& state) {
  const Driver driver({.install = InstallApplication});
  const auto stage = driver.GetEngine().Scenes().Persistent().Root().CreateChild("stage");
  for (auto _ : state) {
    InstantiateFigure("Rowan", stage);
    // The clearing and the frame after it stay out of the measured time; without them figures
    // would pile up under `stage` from pass to pass.
    state.PauseTiming();
    stage->DestroyChildren();
    FrameLoop::Current().Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BuildFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
