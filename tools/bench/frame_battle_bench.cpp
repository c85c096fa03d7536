#include <benchmark/benchmark.h>

#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_manager.h"
#include "screens/battle_view/scene/battle_manager.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "support/battle_scene_test.h"

namespace velmora {

namespace {

// Five against five on the battle scene, played by the computer on both sides.
class BattleScreen : public BattleSceneTest {
 public:
  BattleScreen() { SetUp(); }

  void Begin() {
    Stage({{{0, 6}}, {{2, 6}}, {{3, 7}}, {{4, 6}}, {{6, 6}}}, {{{0, 2}}, {{2, 2}}, {{3, 1}}, {{4, 2}}, {{6, 2}}});
    Show().AutoBattlePlayerStateChanged(true);
    Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().GetInChildren<AutoBattleButton>()->SetToggleState(true);
    // Past the set-up, into the fighting.
    Loop().RunFor(1);
  }
  void Finish() { RunUntilOver(30); }
  bool IsPlaying() const { return Manager() != nullptr && !Manager()->IsGameOver(); }
  void Frame() {
    Loop().RunFrames(1);
    const engine::DrawList& list = Get<engine::Engine>().BuildDrawList();
    benchmark::DoNotOptimize(&list);
  }

 private:
  void TestBody() override {}
};

// One frame of a battle: the update of every view, walks, attacks and effects, and the draw list. Budget: 1 ms.
void FrameBattle(benchmark::State& state) {
  BattleScreen screen;
  screen.Begin();
  for (auto _ : state) {
    if (!screen.IsPlaying()) {
      state.PauseTiming();
      screen.Finish();
      screen.Begin();
      state.ResumeTiming();
    }
    screen.Frame();
  }
}
BENCHMARK(FrameBattle)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace velmora
