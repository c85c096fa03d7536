#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/data/enums/character_faction.h"
#include "game/maps/areas/campaign_map_data.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/maps/campaign/campaign.h"
#include "game/maps/campaign/random_area.h"
#include "game/party/campaigns/character_filtered_counter.h"
#include "game/player/player.h"
#include "game/progress/rewards/bundles/i_reward_data_container.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "screens/campaigns/campaign_map_background_manager.h"
#include "screens/campaigns/campaign_map_visuals.h"
#include "screens/campaigns/campaigns_screens.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "support/campaign_stages.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t HAUNTED_WOODS = 6;

class CampaignsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
    area = Me().RandomAreasManager().FindArea(HAUNTED_WOODS);
    area->progress->campaignProgress->state = CampaignProgressState::Available;
  }
  Container& Scene() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
  CampaignsViewModel& ViewModel() const { return Scene().Resolve<CampaignsViewModel>(); }
  PlayerCampaignProgress& Progress() const { return *area->progress->campaignProgress; }
  void OpenArea() {
    Scene().Resolve<ICampaignsUIController>().ShowAreaCampaigns(HAUNTED_WOODS, std::nullopt, true);
    driver.Run(1);
  }
  CampaignsManager& Manager() const { return *driver.GetEngine().Scenes().FindFirst<CampaignsManager>(); }
  // The first level laid out, as a first pick of Normal leaves it.
  void OpenLevel() { CampaignStages::OpenLevel(Me(), *area, 0, GetContainer().Resolve<IRewardDataContainer>()); }

  Ref<RandomArea> area;
};

// Start with no difficulty ticked asks for -1; neither that nor an index past the scales is stored or plays a level.
TEST_F(CampaignsTest, ADifficultyOutsideTheScalesChangesNothing) {
  OpenArea();
  driver.Wait("\"Choose Difficulty\"");
  for (const int32_t outside : {-1, 4}) {
    Manager().HandleDifficultySelected(outside);
    driver.Run(0.5);
    EXPECT_FALSE(Progress().didSelectDifficulty) << outside;
    EXPECT_EQ(Progress().mapLevel, 0) << outside;
    EXPECT_TRUE(driver.Sees("\"Choose Difficulty\"")) << outside;
  }
  driver.Tap("\"Start!\"");
  driver.Gone("\"Choose Difficulty\"");
  EXPECT_TRUE(Progress().didSelectDifficulty);
  EXPECT_EQ(Progress().selectedDifficulty, 0);
  EXPECT_EQ(Progress().mapLevel, 1);
  ASSERT_TRUE(Progress().hexMap);
  driver.Wait("\"Level 1 - Normal\"");
  TakePicture(driver, "campaign_map");
}

// A tile's stage is that tile's: looking at another tile, or at another campaign, leaves no stage behind.
TEST_F(CampaignsTest, AStageBelongsToTheTileItWasMadeFor) {
  OpenLevel();
  const Ref<Campaign> campaign = area->GetCampaign();
  const CampaignMapData& map = *campaign->HexMap();
  const Ref<CampaignMapHexData> start = campaign->GetHex(map.start);
  const Ref<CampaignMapHexData> other = campaign->GetHex(map.goal);
  CampaignsViewModel& viewModel = ViewModel();

  viewModel.SetCurrentCampaign(area, campaign, start);
  viewModel.GenerateStageDataIfPossible();
  const Ref<StageData> stage = viewModel.StageData();
  ASSERT_TRUE(stage);
  viewModel.SetCurrentCampaign(area, campaign, start);
  EXPECT_EQ(viewModel.StageData(), stage) << "the same tile keeps its stage";
  viewModel.SetCurrentCampaign(area, campaign, nullptr);
  EXPECT_EQ(viewModel.Tile(), start) << "a refresh without a tile keeps the tile of the campaign";
  EXPECT_EQ(viewModel.StageData(), stage);

  viewModel.SetCurrentCampaign(area, campaign, other);
  EXPECT_FALSE(viewModel.StageData()) << "another tile starts without a stage";
  viewModel.SetCurrentCampaign(area, campaign, start);
  EXPECT_FALSE(viewModel.StageData()) << "coming back does not bring the other tile's stage";

  const Ref<RandomArea> pirates = Me().RandomAreasManager().FindArea(12);
  viewModel.SetCurrentCampaign(pirates, pirates->GetCampaign(), nullptr);
  EXPECT_FALSE(viewModel.Tile()) << "a tile of another map is not kept";
}

// The top bar's count of heroes follows the campaign on show: one that asks for no faction counts every living hero
// under the campaign's own label, whatever the campaign before it asked.
TEST_F(CampaignsTest, ACampaignWithoutAFactionRuleCountsEveryHeroUnderItsLabel) {
  OpenLevel();
  auto& counter = Scene().Resolve<CharacterFilteredCounter>();
  counter.SetMatchData(
      {.healthLabel = "G_Campaign", .forceFaction = true, .characterFaction = CharacterFaction::Pirates});
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  EXPECT_FALSE(counter.MatchData().forceFaction);
  EXPECT_EQ(counter.MatchData().healthLabel, "Campaigns");
}

// Each area's map stands on its own land, and the ground under the hexes grows with the map within its bounds.
TEST_F(CampaignsTest, TheMapStandsOnItsAreasLandSizedToTheMap) {
  OpenLevel();
  OpenArea();
  driver.Wait("\"Level 1 - Normal\"");
  auto& scenes = driver.GetEngine().Scenes();
  const auto background = scenes.FindFirst<CampaignMapBackgroundManager>();
  const auto map = scenes.FindFirst<CampaignMapVisuals>();
  ASSERT_TRUE(background && map);
  const auto ground = map->Object().Find("groundContent");
  const auto groundImage = map->Object().Find("groundImage");
  ASSERT_TRUE(ground && groundImage);
  const auto sprite = [&] { return groundImage->Get<Image>()->GetSprite()->Address(); };
  EXPECT_EQ(sprite(), "campaigns/backgrounds/woods_ground");
  EXPECT_FLOAT_EQ(ground->Size().y, background->HeightForContent(map->Object().Size().y));

  for (const auto& [content, height] : {std::pair{900.f, 1440.f}, {1200.f, 1600.f}, {2000.f, 2016.f}})
    EXPECT_FLOAT_EQ(background->HeightForContent(content), height) << content;

  background->Init(12);
  EXPECT_EQ(sprite(), "campaigns/backgrounds/cove_ground");
  background->Init(999);
  EXPECT_EQ(sprite(), "campaigns/backgrounds/cove_ground") << "an unknown land keeps the pictures it has";
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("No background data found for mapId: 999"));
}

}  // namespace
}  // namespace velmora
