#include <benchmark/benchmark.h>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/controls/recycling_list.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "screens/heroes/altars/altar_views.h"
#include "screens/heroes/list/all_heroes_visuals.h"
#include "support/screen_test.h"

namespace velmora {

namespace {

// A late player of 500 heroes at the level-up altar, with a hero chosen, so that the grid offers the other 499 behind
// the XP cell.
class AltarScreen : public ScreenTest {
 public:
  static constexpr int HEROES = 500;

  AltarScreen() {
    StartNewPlayer();
    const auto& kinds = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
    for (size_t i = 0; std::ssize(Me().AllCharacters()) < HEROES && i < HEROES * 4; ++i) {
      const auto& data = kinds[i % kinds.size()];
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      Me().AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true);
    }
    LoadScene("KingdomScene");
    driver.Run(1);
    GetContainer().Resolve<IProjectContextSignalBus>().Fire(
        AltarOpenSignal(AltarType::LevelUp, Me().AllCharacters().back()));
    driver.Run(2);
    grid = driver.GetEngine().Scenes().FindFirst<LevelUpAltarView>()->Grid()->Grid();
  }

  // One frame with the grid scrolled on by a little, down and back up again.
  void Frame() {
    position += step;
    if (position <= 0 || position >= 1) step = -step;
    grid->SetVerticalPosition(std::clamp(position, 0.0f, 1.0f));
    driver.GetEngine().Frames().Step();
    if (picture) return picture->Draw();
    const engine::DrawList& list = driver.GetEngine().BuildDrawList();
    benchmark::DoNotOptimize(&list);
  }
  void DrawInSoftware() {
    picture = std::make_unique<engine::Offscreen>(driver.GetEngine());
    picture->Draw();
  }

  size_t Heroes() const { return Me().AllCharacters().size(); }

  Weak<engine::RecyclingList> grid;
  std::unique_ptr<engine::Offscreen> picture;

 private:
  void TestBody() override {}

  float position = 0;
  float step = 0.004f;
};

// One frame of the level-up altar while its grid of 500 heroes scrolls: rows recycled and filled with altar cells, the
// updates and the draw list; with `software` also the picture that the software renderer paints. Budget: 2 ms in a
// release build without it.
void FrameAltar(benchmark::State& state) {
  AltarScreen screen;
  if (state.range(0) != 0) screen.DrawInSoftware();
  for (auto _ : state) screen.Frame();
  state.counters["heroes"] = static_cast<double>(screen.Heroes());
}
BENCHMARK(FrameAltar)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace velmora
