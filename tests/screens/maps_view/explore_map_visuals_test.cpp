#include "screens/maps_view/explore/explore_map_visuals.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/weather/environment_effects_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class ExploreMapVisualsTest : public ScreenTest {
 protected:
  void EnterStage(const std::string& name) {
    Container& game = GetContainer();
    Ref<StageData> stored;
    for (const Ref<LightStageData>& node : DataLoader::GamesStaticData().allEpisodesData->AllStages())
      if (node->DefinitionName() == "data/stages/" + name) stored = node->GetStageObject()->stageData;
    ASSERT_TRUE(stored) << name;
    auto input = MakeRef<ExploreSceneInputDto>();
    input->stageData = game.Resolve<IGameProgressManager>().PrepareStageData(
        *stored, game.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal, game.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(game.Resolve<IMapService>().LoadMapData(stored->mapId));
    input->player = MakeRef<Player>(
        AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{278, 279, 280}, 30, 3, 6), false);
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->title = input->stageDisplayName = stored->title;
    game.Resolve<engine::SceneManager>().Unload(EXPLORE_SCENE_NAME);
    driver.Run(0.1);
    game.Resolve<IGameSceneManager>().LoadExploreScene(input);
    driver.Wait("\"Abandon\"");
    driver.Run(1);
    player = input->player;
    map = input->map;
  }

  // A new player on the first stage, its story skipped.
  void EnterTheFirstStage() {
    StartNewPlayer();
    EnterStage("story/0-1");
    if (driver.Sees("\"Skip\"")) {
      driver.Tap("\"Skip\"");
      driver.Gone("\"Skip\"");
    }
  }

  SceneObject& Root() { return GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME)->Root(); }

  Ref<Player> player;
  Ref<OverworldMap> map;

  // The effects that the weather shows now.
  int ShownEffects() {
    const Weak<EnvironmentEffectsManager> weather = Root().GetInChildren<EnvironmentEffectsManager>();
    if (!weather) return -1;
    int shown = 0;
    for (const auto& child : weather->Object().Children()) shown += child->IsActive() && !child->Children().empty();
    return shown;
  }
};

// It snows on the stages of the high pass while each of their states plays, and on a green stage the sky is clear.
TEST_F(ExploreMapVisualsTest, EachStateBringsItsWeather) {
  StartNewPlayer();
  EnterStage("story/4-4");
  EXPECT_EQ(ShownEffects(), 1);
  TakePicture(driver, "snow");
  EnterStage("story/0-1");
  EXPECT_EQ(ShownEffects(), 0);
}

// While a popup of the scene or a hero's card is up, a tap on the map walks nowhere.
TEST_F(ExploreMapVisualsTest, ATapWhileAPopupIsUpWalksNowhere) {
  EnterTheFirstStage();
  auto& visuals = *Root().GetInChildren<ExploreMapVisuals>();
  const OverworldLocation start = player->GetOverworldLocation();
  OverworldLocation next = start;
  for (const OverworldLocation& side : {start.OneAbove(), start.OneRight(), start.OneBelow(), start.OneLeft()}) {
    const Ref<OverworldTile> tile = map->TryGetTile(side);
    if (tile && tile->IsTerrainPassable(OverworldVehicleType::None) && !tile->HasCharacters()) next = side;
  }
  ASSERT_NE(next, start);
  auto& screens = *Root().GetInChildren<ExploreScreens>();
  screens.ShowAbandonPopup();
  EXPECT_TRUE(visuals.IsShowingEventToUser());
  visuals.overworldTileClicked(next, {});
  driver.Run(2);
  EXPECT_EQ(player->GetOverworldLocation(), start);
  screens.HidePopups();
  EXPECT_FALSE(visuals.IsShowingEventToUser());
  visuals.overworldTileClicked(next, {});
  driver.Run(2);
  EXPECT_EQ(player->GetOverworldLocation(), next);

  // A hero's card over the map holds it as a popup does.
  auto& card = GetContainer().Resolve<ICharacterCardUIController>();
  card.Show({.charactersToLoad = {player->Party().front()}, .currCharacter = player->Party().front()});
  for (int tenth = 0; tenth < 50 && !card.IsShowing(); ++tenth) driver.Run(0.1);
  ASSERT_TRUE(card.IsShowing());
  EXPECT_TRUE(visuals.IsShowingEventToUser());
  visuals.overworldTileClicked(start, {});
  driver.Run(2);
  EXPECT_EQ(player->GetOverworldLocation(), next);
  card.Close();
  for (int tenth = 0; tenth < 50 && card.IsShowing(); ++tenth) driver.Run(0.1);
  EXPECT_FALSE(visuals.IsShowingEventToUser());
}

// Under a popup of the scene the fingers and the wheel leave the map alone, even a finger that was already on the map
// when the popup came up; once it is closed, they move the map again.
TEST_F(ExploreMapVisualsTest, TheViewHoldsStillUnderAPopup) {
  EnterTheFirstStage();
  auto& screens = *Root().GetInChildren<ExploreScreens>();
  const OverworldCamera& camera = *Root().GetInChildren<OverworldCamera>();
  const SceneObject& eye = camera.Object();
  engine::Input& input = driver.GetEngine().GetInput();
  // A tap beside the popup sends it away, so each gesture is looked at before its fingers are lifted.
  const auto showPopup = [&] {
    driver.Run(0.5);
    if (!screens.IsAPopupShowing()) screens.ShowAbandonPopup();
    driver.Run(0.5);
  };
  // The view settles on the party first.
  driver.Run(2);
  const Vector2 start = eye.WorldPosition();
  const float zoom = camera.Zoom();

  showPopup();
  input.Press({375, 1100});
  driver.Run(0.05);
  input.Move({175, 1250});
  driver.Run(0.05);
  EXPECT_EQ(eye.WorldPosition(), start);
  input.Release({175, 1250});
  showPopup();
  input.Wheel({375, 1100}, -3);
  driver.Run(0.05);
  EXPECT_FLOAT_EQ(camera.Zoom(), zoom);
  showPopup();
  // Fingers together would zoom out.
  input.Press({300, 600}, 0);
  input.Press({400, 600}, 1);
  driver.Run(0.05);
  input.Move({340, 600}, 0);
  input.Move({360, 600}, 1);
  driver.Run(0.05);
  EXPECT_FLOAT_EQ(camera.Zoom(), zoom);
  input.Release({340, 600}, 0);
  input.Release({360, 600}, 1);
  driver.Run(0.05);
  EXPECT_TRUE(camera.IsFollowing());
  screens.HidePopups();
  driver.Run(0.5);

  input.Press({375, 1000});
  driver.Run(0.05);
  showPopup();
  input.Move({175, 1150});
  driver.Run(0.05);
  EXPECT_EQ(eye.WorldPosition(), start);
  input.Release({175, 1150});
  driver.Run(0.05);
  screens.HidePopups();
  driver.Run(0.5);

  input.Press({375, 1000});
  driver.Run(0.05);
  input.Move({175, 1150});
  driver.Run(0.05);
  input.Release({175, 1150});
  driver.Run(0.05);
  EXPECT_FALSE(camera.IsFollowing());
  EXPECT_NE(eye.WorldPosition(), start);
}

}  // namespace
}  // namespace velmora
