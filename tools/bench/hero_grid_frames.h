#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/async/frame_loop.h"
#include "engine/controls/recycling_list.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "support/screen_test.h"

namespace velmora {

// A late player of 500 heroes, and the frames of a screen whose grid of them scrolls: each screen opens its own grid
// and hands it over.
class HeroGridScreen : public ScreenTest {
 public:
  static constexpr int HEROES = 500;

  HeroGridScreen() {
    StartNewPlayer();
    const auto& kinds = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
    for (size_t i = 0; std::ssize(Me().AllCharacters()) < HEROES && i < HEROES * 4; ++i) {
      const auto& data = kinds[i % kinds.size()];
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      Me().AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true);
    }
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

 protected:
  Weak<engine::RecyclingList> grid;

 private:
  void TestBody() override {}

  std::unique_ptr<engine::Offscreen> picture;
  float position = 0;
  float step = 0.004f;
};

// The frames of one such screen; with a `software` argument other than 0, also the picture that the software renderer
// paints.
template <class Screen>
void HeroGridFrames(benchmark::State& state) {
  Screen screen;
  if (state.range(0) != 0) screen.DrawInSoftware();
  for (auto _ : state) screen.Frame();
  state.counters["heroes"] = static_cast<double>(screen.Heroes());
}

}  // namespace velmora
