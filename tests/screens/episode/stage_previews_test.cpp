#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/maps/rewards/stage_rewards.h"
#include "game/player/rewards/player_reward.h"
#include "screens/maps_view/episode/stage_info/stage_preview_widgets.h"
#include "screens/rewards/reward_cell.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class StagePreviewsTest : public ScreenTest {
 protected:
  // The popup of the first stage, opened from the map.
  void OpenFirstStage() {
    StartNewPlayer();
    LoadScene("HomeScene");
    driver.Tap("stage1/button");
    driver.Wait("\"Explore\"");
  }
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  RewardPreviewsList& Rewards() const { return *Home().Root().GetInChildren<RewardPreviewsList>(); }
  // Each shown cell as "type amount badge".
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Weak<RewardPreviewCell>& cell : Rewards().ShownCells()) {
      const Weak<SceneObject> badge = cell->Object().Find("badge");
      shown.push_back(ToString(cell->MyReward()->rewardType) + " " + std::to_string(cell->MyReward()->amount) +
                      (badge && badge->IsActiveSelf() ? " " + badge->Find("badgeText")->Get<Text>()->GetText() : ""));
    }
    return shown;
  }
};

TEST_F(StagePreviewsTest, TheFirstStagesPopupShowsItsEnemiesAndItsRewardsEndingInGoldAndExperience) {
  OpenFirstStage();
  const StageEnemiesContainerView& enemies = *Home().Root().GetInChildren<StageEnemiesContainerView>();
  ASSERT_FALSE(enemies.StrongestEnemies().empty());
  EXPECT_LE(enemies.StrongestEnemies().size(), 5u);
  int32_t cards = 0;
  for (const Weak<LoadCharacterAvatar>& slot : enemies.Object().GetAllInChildren<LoadCharacterAvatar>()) {
    if (slot->Object().IsActiveSelf()) {
      ++cards;
      EXPECT_TRUE(slot->GetCharacter());
    }
  }
  EXPECT_EQ(cards, static_cast<int32_t>(enemies.StrongestEnemies().size()));
  const std::vector<std::string> shown = Shown();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], "gold 1");
  EXPECT_EQ(shown.back(), "xp 1");
}

TEST_F(StagePreviewsTest, ARewardHeldByTwoKindsShowsOnceUnderTheFirstWithItsBadgeAndAShorterListHidesTheRest) {
  OpenFirstStage();
  const auto energy = [](int32_t amount) { return MakeRef<PlayerReward>(RewardType::energy, amount); };
  Rewards().SetRewards({{StageRewardType::Regular, {energy(3), MakeRef<PlayerReward>(RewardType::gold, 500)}},
                        {StageRewardType::Today, {energy(5)}},
                        {StageRewardType::Guaranteed, {MakeRef<PlayerReward>(RewardType::diamond, 2)}}},
                       {StageRewardType::Today});
  EXPECT_THAT(Shown(), ElementsAre("energy 5 Today", "diamond 2", "gold 1", "xp 1"));

  Rewards().SetRewards(std::vector<Ref<PlayerReward>>{energy(1)}, StageRewardType::Regular);
  EXPECT_THAT(Shown(), ElementsAre("energy 1"));
}

}  // namespace
}  // namespace velmora
