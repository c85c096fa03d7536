#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/rewards/reward_probability.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/player/rewards/player_reward.h"
#include "game/session/scenes/scene_messages.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/unlockable_chest.h"
#include "screens/home/hud/episode_screen_hud_view_model.h"
#include "screens/maps_view/episode/camera/pinchable_scroll_rect.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/maps_view/episode/map/episode_map_view_model.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EpisodeMapScreenTest : public ScreenTest {
 protected:
  engine::Scene& Home() const { return *GetContainer().Resolve<engine::SceneManager>().Find("HomeScene"); }
  Weak<EpisodeMapView> Map() const { return Home().Root().GetInChildren<EpisodeMapView>(); }
};

TEST_F(EpisodeMapScreenTest, ANewPlayerOpensTheFirstStageAndSetsOut) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  driver.Tap("stage1/button");
  driver.Wait("\"Explore\"");
  driver.Run(1);
  const int32_t energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World).EnergyRemaining();
  driver.Tap("\"Explore\"");
  driver.Gone("\"Explore\"");
  driver.Run(3);
  EXPECT_THAT(driver.Look(), testing::HasSubstr("ExploreScene"));
  EXPECT_LT(Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World).EnergyRemaining(), energy);
}

TEST_F(EpisodeMapScreenTest, WithoutEnergyTheStageCostsNothingAndStaysHome) {
  StartNewPlayer();
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  energy.UseEnergy(energy.EnergyRemaining() - 1);
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Tap("\"Explore\"");
  driver.Run(2);
  EXPECT_EQ(energy.EnergyRemaining(), 1);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
}

TEST_F(EpisodeMapScreenTest, APartyThatBreaksTheStagesRulesIsToldWhyAndStaysHome) {
  StartNewPlayer();
  const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
  first->GetStageObject()->stageData->startRules = {BattleRule::CreatePartyRequirement(3)};
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World);
  const int32_t before = energy.EnergyRemaining();
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Allow("illegal party");  // reported as the unexpected case that it is once the army screen chooses
  driver.Tap("\"Explore\"");
  driver.Wait("\"Party size 1/3\"");
  EXPECT_EQ(energy.EnergyRemaining(), before);
  EXPECT_THAT(driver.Look(), testing::Not(testing::HasSubstr("ExploreScene")));
}

// A stage that is sure to give a chest warns, while the treasury is full, that the chest would find no room; the
// warning leads to the treasury.
TEST_F(EpisodeMapScreenTest, AStageSureOfAChestWarnsOfAFullTreasury) {
  StartNewPlayer();
  const Ref<LightStageData> first = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages[0];
  auto chestTile = MakeRef<OverworldTileSpawnInfo>();
  chestTile->rewardType = TileRewardType::Fixed;
  chestTile->fixedReward = MakeRef<RewardProbability>(PlayerReward::PlayerRewardChest(ObjectRarity::Common), 1, 0);
  first->GetStageObject()->stageData->stageStates.front()->spawnInfos.push_back(chestTile);
  LoadScene("HomeScene");
  driver.Tap("stage1/button");
  driver.Wait("\"Explore\"");
  EXPECT_FALSE(driver.Sees("\"Treasury full\""));
  // A stage never won cannot be explored on its own yet, and its lock says so.
  EXPECT_TRUE(driver.Sees("autoExploreLockedContainer"));
  EXPECT_FALSE(driver.Sees("autoExploreUnlockedContainer"));
  driver.Back();
  driver.Gone("\"Explore\"");

  PlayerChestManager& chests = GetContainer().Resolve<PlayerChestManager>();
  while (chests.HasRoomForChest()) chests.AddChest(MakeRef<PlayerChest>(ObjectRarity::Common, 1, ChestFaction::All));
  driver.Tap("stage1/button");
  driver.Wait("\"Treasury full\"");
  driver.Run(0.5);
  TakePicture(driver, "stage_popup_treasury_full");
  driver.Tap("\"Treasury full\"");
  driver.Wait("\"*your treasury is full*\"");
}

// The HUD names the episode on show. Asking again for it, as the home scene's input after a stage and the world
// map's open episode do, keeps its map as it stands; an episode outside the list keeps it too. A change of difficulty
// builds it anew.
TEST_F(EpisodeMapScreenTest, TheEpisodeOnShowIsKeptUntilTheDifficultyChanges) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  driver.Wait("\"Prologue\"");
  driver.Wait("\"THE VALE\"");
  const Weak<EpisodeMapView> shown = Map();
  ASSERT_TRUE(shown);

  GetContainer().Resolve<HomeSceneMessage>().input = HomeSceneInputDto{.episodeIdToShow = 0};
  Home().GetContainer().Resolve<EpisodeScreenHUDViewModel>().HandleInput();
  driver.Tap("worldMapButton");
  driver.Tap("episode0/button");
  driver.Run(1);
  EXPECT_FALSE(Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(-1));
  driver.Run(0.5);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Map().Get(), shown.Get());

  driver.Tap("pickerButton");
  driver.Tap("normal");
  driver.Run(0.5);
  EXPECT_FALSE(shown);
  ASSERT_TRUE(Map());
  EXPECT_EQ(Map()->ViewModel().EpisodeNumber(), 0);
}

// The board scrolls far enough that each episode's top stages come out from under the HUD's title plate.
TEST_F(EpisodeMapScreenTest, EveryStageCanBeScrolledClearOfTheHud) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Wait("stage1/button");
  const Rect title = Home().Root().Find("episodeTitle")->WorldRect();
  const size_t episodes = GetContainer().Resolve<AllEpisodesData>().storyEpisodes.size();
  ASSERT_GE(episodes, 2u);
  int checked = 0;
  for (int32_t episode = 0; episode < static_cast<int32_t>(episodes); ++episode) {
    Home().Root().GetInChildren<EpisodeMapLoader>()->LoadMap(episode);
    driver.Run(1);
    ASSERT_TRUE(Map());
    ASSERT_EQ(Map()->ViewModel().EpisodeNumber(), episode);
    Map()->Object().GetInChildren<PinchableScrollRect>()->SetVerticalPosition(1);
    std::vector<Weak<engine::SceneObject>> buttons{Map()->Object().Find("nextEpisode")};
    for (const auto& node : Map()->Object().Find("nodes")->Children()) {
      if (node->IsActiveSelf()) buttons.push_back(node->Find("button"));
    }
    for (const auto& button : buttons) {
      if (!button || !button->IsActive()) continue;
      EXPECT_LE(button->WorldRect().max.y, title.min.y) << "episode " << episode << " " << button->Parent()->Name();
      ++checked;
    }
  }
  EXPECT_GT(checked, static_cast<int>(episodes) * 5);
}

TEST_F(EpisodeMapScreenTest, ALockedDifficultySaysHowToOpenIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  driver.Tap("pickerButton");
  driver.Tap("hard");
  driver.Wait("\"Complete episode 3 (Normal) to unlock\"");
  driver.Tap("pickerButton");
  driver.Tap("normal");
  driver.Gone("\"Complete episode 3 (Normal) to unlock\"");
}

}  // namespace
}  // namespace velmora
