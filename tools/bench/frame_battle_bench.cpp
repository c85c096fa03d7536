#include <benchmark/benchmark.h>

#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/board/battle_hex.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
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
    using namespace Skill;
    Stage({{{0, 6}, {ARROW, SLASH}}, {{2, 6}, {BLAST, SLASH}}, {{3, 7}, {MEND, SLASH}}, {{4, 6}}, {{6, 6}}},
          {{{0, 2}, {ARROW, SLASH}}, {{2, 2}}, {{3, 1}, {BLAST, SLASH}}, {{4, 2}}, {{6, 2}}});
    Show().AutoBattlePlayerStateChanged(true);
    // Archers and casters of the game's own figures, whose shots, impacts and effects play.
    const std::map<int32_t, std::pair<int32_t, std::string>> looks = {
        {ARROW, {3, "Wren"}}, {BLAST, {4, "Pip"}}, {MEND, {2, "Seraphine"}}, {SLASH, {1, ""}}};
    for (const auto* side : {&ours, &theirs}) {
      for (const Ref<Character>& hero : *side) {
        std::string figure;
        for (const Ref<Ability>& ability : hero->Abilities()) {
          const auto look = looks.find(ability->Id());
          if (look == looks.end()) continue;
          auto& data = const_cast<AbilityBaseData&>(ability->BaseData());
          data.targetEffectId = data.soundEffectId = look->second.first;
          if (figure.empty()) figure = look->second.second;
        }
        if (figure.empty()) continue;
        DataLoader::GetCharactersBaseDataByID(hero->BaseId())->charClass = figure;
        Manager()->Heroes()->Find(*hero)->Object().Destroy();
        Manager()->MapVisuals()->LoadTileContent(*hero->mapPosition, *Manager()->Heroes());
      }
    }
    Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().GetInChildren<AutoBattleButton>()->SetToggleState(true);
    // Past the set-up, into the fighting.
    Loop().RunFor(1);
  }
  void Finish() { RunUntilOver(30); }
  bool IsPlaying() const { return Manager() != nullptr && !Manager()->IsGameOver(); }
  void Frame() {
    Loop().RunFrames(1);
    if (picture) return picture->Draw();
    const engine::DrawList& list = Get<engine::Engine>().BuildDrawList();
    benchmark::DoNotOptimize(&list);
  }
  void DrawInSoftware() { picture = std::make_unique<engine::Offscreen>(Get<engine::Engine>()); }

  std::unique_ptr<engine::Offscreen> picture;

 private:
  void TestBody() override {}
};

// One frame of a battle: the update of every view, walks, attacks, shots and effects, and the draw list; with
// `software` also the picture that the software renderer paints. Budget: 1 ms without it, 8 ms with it.
void FrameBattle(benchmark::State& state) {
  BattleScreen screen;
  if (state.range(0) != 0) screen.DrawInSoftware();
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
BENCHMARK(FrameBattle)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace velmora
