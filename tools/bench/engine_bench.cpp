#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/fonts.h"

namespace velmora::engine {
namespace {

constexpr int PIECES = 20;
constexpr int FIGURES = 100;

// A sorting group of pieces that are out of order in the tree, six of them animated.
TemplateRef MakeFigure(Assets& assets) {
  std::string pieces;
  std::string tracks;
  for (int i = 0; i < PIECES; ++i) {
    pieces += Format(R"(<SpriteRenderer id="piece{0}" sprite="ui/knob" pos="0.1 0.{1}" sortingOrder="{2}"/>)", i, i,
                     i * 7 % PIECES);
    if (i < 6) tracks += Format(R"(<Track path="piece{0}" property="rotation" keys="0:0 0.5:9 1:0"/>)", i);
  }
  assets.Provide("animators/bench.xml",
                 R"(<Animator><State name="Idle" loop="true">)" + tracks + "</State></Animator>");
  assets.Provide("templates/bench.xml", R"(<SortingGroup component="Animator" controller="bench" sortByY="true">)" +
                                            pieces + "</SortingGroup>");
  return assets.LoadTemplate("bench");
}

// A frame of 100 animated figures of 20 pieces each: their updates and the draw list. Budget: 1 ms.
void UpdateAndListTwoThousandObjects(benchmark::State& state) {
  const Driver driver({.install = InstallApplication});
  Engine& engine = driver.GetEngine();
  const TemplateRef figure = MakeFigure(engine.GetAssets());
  for (int i = 0; i < FIGURES; ++i) {
    engine.Scenes().Persistent().Instantiate(figure)->SetLocalPosition(
        {static_cast<float>(i % 7 - 3), static_cast<float>(i % 11 - 5)});
  }
  size_t visible = 0;
  for (auto _ : state) {
    engine.Frames().Step();
    visible = engine.BuildDrawList().Items().size();
  }
  state.counters["visible"] = static_cast<double>(visible);
}
BENCHMARK(UpdateAndListTwoThousandObjects)->Unit(benchmark::kMillisecond);

// One figure made from its template and destroyed. Budget: 0.1 ms.
void InstantiateAndDestroyFigure(benchmark::State& state) {
  const Driver driver({.install = InstallApplication});
  Engine& engine = driver.GetEngine();
  const TemplateRef figure = MakeFigure(engine.GetAssets());
  for (auto _ : state) {
    engine.Scenes().Persistent().Instantiate(figure)->Destroy();
    engine.Frames().Step();
  }
}
BENCHMARK(InstantiateAndDestroyFigure)->Unit(benchmark::kMillisecond);

// A frame of a still screen drawn by the software renderer. Budget: no text laid out and nothing rasterised.
void StillFrameInSoftware(benchmark::State& state) {
  Driver driver({.install = InstallApplication});
  Engine& engine = driver.GetEngine();
  driver.Show("Gallery");
  driver.Run(1);
  engine.Frames().SetTimeScale(0);
  Offscreen picture(engine);
  picture.Draw();
  const int64_t layouts = engine.GetFonts().layoutCount;
  const int64_t rasters = picture.RasterisedCount();
  for (auto _ : state) {
    engine.Frames().Step();
    picture.Draw();
  }
  state.counters["textLayouts"] = static_cast<double>(engine.GetFonts().layoutCount - layouts);
  state.counters["rasters"] = static_cast<double>(picture.RasterisedCount() - rasters);
}
BENCHMARK(StillFrameInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::engine
