#include <gmock/gmock.h>

#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/rewards/player_reward.h"
#include "journeys/battle_journey.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "support/battle_scene_test.h"

namespace velmora {
namespace {

// The first stage's fight with its scouts, played with taps on the board's hexes: a step onto what lies on the board,
// a defence, shots at the scouts until they are beaten and the map comes back.
class ScoutsJourney : public BattleJourney {
 protected:
  // A free hex in reach, which the board shows as one, other than where the hero stands: one with a reward, or else
  // the one nearest to a reward.
  const BattleHex* StepTowardsAReward() {
    const HexMapVisuals& map = *Manager()->MapVisuals();
    const Ref<Character>& hero = Manager()->PlayerHeroToAct();
    const auto& hexes = Manager()->BattleInstance()->Map().AllHexes();
    const auto where = [&](const BattleHex& hex) { return map.TileAt(hex)->Object().WorldPosition(); };
    const BattleHex* step = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const BattleHex* hex : hexes) {
      if (hex == hero->mapPosition.Get() || !hex->IsAvailableForStanding() || !map.IsHexInRange(*hex)) continue;
      if (map.TileAt(*hex)->CurrentHighlight() != HighlightType::ValidInRange) continue;
      if (hex->reward) return hex;
      for (const BattleHex* lying : hexes) {
        if (!lying->reward) continue;
        if (const float away = Distance(where(*hex), where(*lying)); away < nearest) {
          nearest = away;
          step = hex;
        }
      }
    }
    return step;
  }

  // How much of a kind of reward the loot bag holds.
  int64_t InLootBag(const PlayerReward& kind) {
    int64_t amount = 0;
    for (const auto& reward : Explore()->GetContainer().Resolve<PlayerExploreProgress>().playerInventory.Rewards()) {
      if (reward->rewardType == kind.rewardType && reward->itemId == kind.itemId) amount += reward->amount;
    }
    return amount;
  }
};

TEST_F(ScoutsJourney, TheScoutsAreBeatenWithTapsOnTheHexes) {
  WalkToTheFirstScouts();
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  Script("tap \"FIGHT\"\nwait BattleScene/hud 20\n");
  ASSERT_TRUE(UntilOurTurn()) << driver.Look();
  const Ref<BattleInfo> fought = Manager()->GetBattleInfo();
  // Some of the stage's rewards lie on the board, each on a hex of its own.
  ASSERT_FALSE(fought->rewardsToSprinkle.empty());
  const auto& hexes = Manager()->BattleInstance()->Map().AllHexes();
  EXPECT_EQ(std::ranges::count_if(hexes, [](const BattleHex* hex) { return hex->reward != nullptr; }),
            fought->rewardsToSprinkle.size());
  EXPECT_EQ(RewardsOnTheBoard(*Manager()), fought->rewardsToSprinkle.size());
  TakePicture(driver, "battle_start");

  // Steps to lit hexes, towards the rewards, until the hero picks one up on the way.
  const Ref<Character> archer = Manager()->PlayerHeroToAct();
  Ref<PlayerReward> lying;
  int64_t held = 0;
  for (int turn = 0; turn < 4 && !lying; ++turn) {
    const BattleHex* step = StepTowardsAReward();
    ASSERT_NE(step, nullptr);
    lying = step->reward;
    if (lying) held = InLootBag(*lying);
    driver.Tap(TileOf(*step));
    ASSERT_TRUE(UntilOurTurn());
    EXPECT_EQ(archer->mapPosition.Get(), step);
    if (turn == 0) TakePicture(driver, "battle_moved");
  }
  ASSERT_TRUE(lying) << "no reward came within reach";
  EXPECT_THAT(fought->collectedRewards, testing::Contains(lying));
  EXPECT_EQ(RewardsOnTheBoard(*Manager()), fought->rewardsToSprinkle.size() - fought->collectedRewards.size());

  // A defence ends the turn where the hero stands.
  const BattleHex* standing = archer->mapPosition.Get();
  Script("tap \"DEFEND\"\n");
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_EQ(archer->mapPosition.Get(), standing);

  // Shots at the scouts until none stands.
  int shots = 0;
  do {
    const auto scouts = Living(false);
    ASSERT_FALSE(scouts.empty());
    const int32_t before = scouts.front()->CurrHealth();
    driver.Tap(TileOf(*scouts.front()->mapPosition));
    driver.Run(0.6);
    if (shots++ == 0) TakePicture(driver, "battle_shot");
    const bool goesOn = UntilOurTurn();
    EXPECT_TRUE(scouts.front()->CurrHealth() < before || !scouts.front()->IsAlive());
    if (!goesOn) break;
  } while (shots < 20);
  TakePicture(driver, "battle_won");
  EXPECT_EQ(fought->result, BattleInfoResult::Victory);
  Script("gone BattleScene/hud 30\n");
  EXPECT_TRUE(Explore());
  // The stage goes on to its next goal, and what was picked up on the board is in the loot bag.
  EXPECT_FALSE(Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().contains(scouts));
  EXPECT_GE(InLootBag(*lying), held + lying->amount) << ToString(lying->rewardType);
}

}  // namespace
}  // namespace velmora
