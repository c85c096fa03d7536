#include <algorithm>

#include "core/async/frame_loop.h"
#include "core/text/format.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/board_framing.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The board on phones of either shape, with its tallest figures on the top row and its lowest row taken by ours.
class BoardFramingTest : public BattleSceneTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // Past the learning stages, so that the turn order and the hero's card are on show.
    Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
    Get<engine::Engine>().GetViewport().SetPixelSize(GetParam().first, GetParam().second);
  }

  engine::Engine& Screen() { return Get<engine::Engine>(); }

  Rect ScreenRectOf(std::string_view name) {
    const auto object = Manager()->Object().GetScene().Root().Find(name);
    return object ? object->ScreenRect() : Rect{};
  }
};

TEST_P(BoardFramingTest, EveryHexAndEveryHeadLiesBetweenTheTopBarAndTheHerosCardAndEveryHexTakesATap) {
  Stage({{{1, 8}}, {{3, 8}}, {{5, 8}}, {{0, 7}}, {{6, 7}}}, {{{0, 0}}, {{2, 0}}, {{4, 0}}, {{6, 0}}, {{3, 1}}});
  for (const Ref<Character>& enemy : theirs) {
    DataLoader::GetCharactersBaseDataByID(enemy->BaseId())->charClass = "IronRegent";
  }
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  Loop().RunFor(1);
  TakePicture(Screen(), Format("battle_framing_{0}x{1}", GetParam().first, GetParam().second));

  const Rect bar = ScreenRectOf("topBar");
  const Rect card = ScreenRectOf("battleCharacterCard");
  ASSERT_FALSE(bar.IsEmpty());
  ASSERT_FALSE(card.IsEmpty());
  // The scenery fills the screen up to the bar, beside and below the board too.
  const auto scenery = Manager()->Object().GetScene().Root().Find("background")->Get<SpriteRenderer>();
  const Rect painted = scenery->Object().ScreenRect();
  EXPECT_LE(painted.min.x, 0);
  EXPECT_GE(painted.max.x, Screen().GetViewport().Size().x);
  EXPECT_LE(painted.min.y, 0);
  EXPECT_GE(painted.max.y, bar.min.y);

  const engine::ScreenReader reader(Screen());
  const HexMapVisuals& map = *manager.MapVisuals();
  for (int col = 0; col < map.Width; ++col) {
    for (int row = 0; row < map.Height; ++row) {
      const auto sightings = reader.Find(Format("Tile_{0}_{1}", col, row));
      ASSERT_FALSE(sightings.empty()) << col << "," << row;
      // The hex's own outline, 1.6 by 1.37 in the world, whatever stands on it.
      const Vector2 middle = map.TileAt(col, row)->Object().WorldPosition();
      const Rect rect{Screen().GetViewport().ToScreen(middle - Vector2{0.8f, 0.685f}),
                      Screen().GetViewport().ToScreen(middle + Vector2{0.8f, 0.685f})};
      EXPECT_LE(rect.max.y, bar.min.y + 0.5f) << col << "," << row;
      EXPECT_GE(rect.min.y, card.max.y - 0.5f) << col << "," << row;
      // Its middle takes the tap for it, or for the hero whose figure stands over it, and not for the bars.
      EXPECT_TRUE(TileReachedAt(Screen().GetViewport().ToScreen(middle)))
          << col << "," << row << " under " << (sightings.front().coveredBy ? sightings.front().coveredBy->Path() : "");
    }
  }
  // Fault: a tall screen showed the board at the phone's size, low in the window under a bare band of sky. The board
  // fills the band that the bars leave, up to the bar or across the screen.
  Rect spanned = Rect::Around(map.TileAt(0, 0)->Object().WorldPosition(), {0, 0});
  for (int col = 0; col < map.Width; ++col) {
    for (int row = 0; row < map.Height; ++row) {
      const Vector2 middle = map.TileAt(col, row)->Object().WorldPosition();
      spanned = spanned.Including(middle - BoardFraming::HALF_HEX)
                    .Including(middle + Vector2{BoardFraming::HALF_HEX.x, BoardFraming::HEADROOM});
    }
  }
  const Rect shown{Screen().GetViewport().ToScreen(spanned.min), Screen().GetViewport().ToScreen(spanned.max)};
  const float margin = 8;
  const float room = std::min(Screen().GetViewport().Size().x, REFERENCE_SIZE.x) - 2 * margin;
  EXPECT_TRUE(bar.min.y - shown.max.y <= margin + 1 || shown.Width() >= room - 1)
      << "the board " << shown.Width() << " wide leaves " << bar.min.y - shown.max.y << " under the bar";
  for (const Weak<HeroVisuals>& view : manager.Heroes()->AllViews()) {
    const Rect figure = FigureRect(Screen(), *view);
    EXPECT_LE(figure.max.y, bar.min.y) << view->GetCharacter()->DisplayName();
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, BoardFramingTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

}  // namespace
}  // namespace velmora
