#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/player/player.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/preferences.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "support/campaign_stages.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A strong party is sent into the first stage of each campaign that the game has, generated as the campaign's map
// generates it, and left on the screen to auto explore with automatic battles until the stage is won.
class CampaignOnScreenTest : public ScreenTest {
 protected:
  static constexpr double STAGE_PATIENCE_SECONDS = 300;
};

TEST_F(CampaignOnScreenTest, AutoExploreWinsAGeneratedStageOfEachCampaign) {
  StartNewPlayer();
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, true);
  Container& game = GetContainer();
  auto& rewards = game.Resolve<IRewardDataContainer>();
  const auto& areas = Me().RandomAreasManager().Areas();
  ASSERT_FALSE(areas.empty());
  for (const auto& [id, area] : areas) {
    SCOPED_TRACE(area->data->areaName);
    area->progress->campaignProgress->state = CampaignProgressState::Available;
    CampaignStages::OpenLevel(Me(), *area, 0, rewards);
    const Ref<CampaignMapHexData> hex = area->GetCampaign()->GetHex(area->GetCampaign()->HexMap()->start);
    ASSERT_TRUE(hex);
    const auto input = CampaignStages::Generate(area, hex, Me(), rewards);
    game.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
    input->player = MakeRef<Player>(
        AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{131, 166, 105, 111, 109}, 210, 6, 6), false);
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->allowAutoExplore = true;
    game.Resolve<IGameSceneManager>().LoadExploreScene(input);
    driver.Wait("\"Abandon\"");
    // The stage panel names the stage after its area, the campaign's first map level and the hex's level.
    const std::string title = area->data->areaName + " 1-" + std::to_string(hex->LevelId());
    EXPECT_EQ(input->title, title);
    EXPECT_TRUE(driver.Sees("stagePanel/stageName")) << driver.Look();
    EXPECT_TRUE(driver.Sees("\"" + title + "\"")) << driver.Look();
    TakePicture(driver, "campaign_" + std::to_string(id));
    double waited = 0;
    while (!hex->IsDone() && waited < STAGE_PATIENCE_SECONDS) {
      // The battle waits while a status met for the first time is explained.
      if (driver.Sees("abilityDialog/BlockingPanel")) driver.Tap("\"Ok\"");
      driver.Run(1);
      waited += 1;
    }
    EXPECT_TRUE(hex->IsDone()) << "not won after " << waited << " seconds\n" << driver.Look();
    // Back in the kingdom the stage's rewards are collected, and then the campaign's map opens with the hex done.
    driver.Wait("\"Tap to collect\"", 30);
    driver.Tap("\"Tap to collect\"");
    driver.Gone("\"Tap to collect\"");
    driver.Wait("mapContent");
    driver.Tap("campaigns/window/closeButton");
    driver.Gone("mapContent");
  }
}

}  // namespace
}  // namespace velmora
