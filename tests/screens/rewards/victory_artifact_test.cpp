/*
 * Presents a won battle whose only collected reward is an artifact, then follows that artifact
 * from its cell to its detail view and back. The fixture builds the battle by hand and passes it
 * to the victory presentation, so no fight is simulated. The detail view opens over the
 * presentation, which has to be still playing once the view is closed.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/rewards/reward_cell.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// An artifact won in a battle can be tapped among the rewards to see its stats, without upgrading it there.
class VictoryArtifactTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }

  IVictoryAnimationManager& Presentation() const {
    return *GetContainer().Resolve<IVictoryAnimationManagerProvider>().Get().Value();
  }

  void WinAnArtifact(const ArtifactData& artifact) {
    const Ref<Player> me = GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();
    // The enemy is there only because a battle needs a second side; its generated army is never
    // fought.
    const auto enemy = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0), false);
    const auto battle = MakeRef<BattleInfo>(me, enemy, nullptr, BattleScenery::Woods);
    battle->result = BattleInfoResult::Victory;
    // The result and the reward are set before the battle is presented, as the presentation reads
    // them from it.
    battle->collectedRewards.push_back(MakeRef<PlayerReward>(artifact));
    Presentation().PresentBattleWon(battle, 0);
    driver.Wait("\"We won!\"");
    driver.Run(1.5);
    // The banner gets a second and a half before the tap that skips on to the rewards, and the
    // rewards get as long to settle before a test looks at them.
    driver.Tap("tapToSkip");
    driver.Run(1.5);
  }
};

TEST_F(VictoryArtifactTest, AWonArtifactTappedShowsItsStatsToLookAtOverTheVictory) {
  const Ref<ArtifactData> artifact = DataLoader::GetArtifactsExecptSkins().front();
  WinAnArtifact(*artifact);
  // Its cell shows its stars, lit as many as it has.
  const Weak<RewardItemCell> cell = driver.GetEngine().Scenes().FindFirst<RewardItemCell>();
  // An assertion that ends the test here, because the weak reference is dereferenced on the next
  // line.
  ASSERT_TRUE(cell);
  const Weak<SceneObject> stars = cell->Object().Find("artifactStars");
  ASSERT_TRUE(stars);
  EXPECT_TRUE(stars->IsActive());
  int32_t lit = 0;
  // Lit stars are told apart by their sprite alone: for an artifact of three stars, exactly three
  // images must carry `ui/star`, and images with another sprite are passed over.
  for (const Weak<Image>& star : stars->GetAllInChildren<Image>()) {
    if (star->GetSprite()->Address() == "ui/star") ++lit;
  }
  EXPECT_EQ(lit, artifact->Stars());
  TakePicture(driver, "victory_artifact_cell");
  driver.Tap("rewardsPanel/RewardItemCell");
  driver.Wait("\"View Artifact\"");
  driver.Run(0.5);
  TakePicture(driver, "victory_artifact_view");
  EXPECT_FALSE(driver.Sees("\"Upgrade Artifact\"")) << "a won artifact is only looked at here";
  driver.Tap("\"Ok\"");
  driver.Gone("\"View Artifact\"");
  EXPECT_TRUE(Presentation().IsPlaying()) << "the victory waits beneath";
  EXPECT_TRUE(driver.Sees("\"Tap to collect\""));
}

}  // namespace
}  // namespace velmora
