#include "core/di/container.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EpisodeMapScreenTest : public ScreenTest {};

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
