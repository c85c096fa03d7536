/*
 * Checks how a stage's rewards are drawn from weighted bundles, sized, adapted to the player and
 * merged. The fixture holds one set of reward tables, which is passed into the calls that draw,
 * size or reweigh rewards. Draws are random, so they are repeated many times and the tally of
 * amounts is compared with what the weights predict; the other checks are exact.
 */
#include "game/rewards/stages/stage_rewards.h"

#include <gmock/gmock.h>

#include <map>

#include "core/collections/list_functions.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/player.h"
#include "game/rewards/tables/reward_data_container.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// An amount of 0 leaves the size to the level table, so the level matters only then.
Ref<RewardProbability> Entry(RewardType type, int32_t amount, int32_t weight = 1, int32_t level = 0) {
  return MakeRef<RewardProbability>(MakeRef<PlayerReward>(type, amount), weight, level);
}

class StageRewardsTest : public TestGame {
 protected:
  static RewardTables Tables() {
    RewardTables tables;
    // A gold entry without an amount of its own, at level 3, is worth 50 before scaling.
    tables.rewardLevelToValueLookup = {{RewardType::gold, 3, 50}};
    tables.rewardBundles = {MakeRef<RewardBundle>(RewardBundle{
        "tiles", {Entry(RewardType::gold, 1), Entry(RewardType::xp, 1), Entry(RewardType::chest, 1, 10)}})};
    return tables;
  }

  // How often each amount comes up.
  std::map<int32_t, int> Draw(std::vector<Ref<RewardProbability>> entries,
                              const std::vector<RewardScale>& scales = {}) {
    const RewardBundle bundle{"", std::move(entries)};
    std::map<int32_t, int> amounts;
    // The drawn reward is dereferenced at once, so the entries passed in must include at least one
    // that can be drawn.
    for (int draw = 0; draw < 2000; ++draw) ++amounts[bundle.GenerateReward(scales, tables)->amount];
    return amounts;
  }

  RewardDataContainer tables{Tables()};
};

TEST_F(StageRewardsTest, DrawsFollowTheWeightsAndSkipOrbsOfNoHero) {
  auto drawn = Draw({Entry(RewardType::diamond, 1, 1), Entry(RewardType::diamond, 2, 0),
                     Entry(RewardType::diamond, 3, 3), Entry(RewardType::evoItem, 0, 100)});
  EXPECT_EQ(drawn.size(), 2u);
  // Weights 1, 0 and 3 give the third entry 3/4 of 2000 draws, or 1500. Had the orb entry counted
  // with its weight of 100, the share would be near 58.
  EXPECT_NEAR(drawn[3], 1500, 100);

  // With nothing left to draw the result is null and one error is logged.
  EXPECT_FALSE((RewardBundle{"", {Entry(RewardType::evoItem, 0)}}.GenerateReward({}, tables)));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StageRewardsTest, AmountsComeFromTheEntryOrTheScaledTable) {
  const std::vector<RewardScale> scales = {
      {RewardType::gold, 1.5f}, {RewardType::diamond, 0.5f}, {RewardType::evoItem, 3}};
  // The first bounds fit 50 x 1.5 = 75, give or take a fifth. A fixed 7 ignores the scale but
  // still spreads: 5.6 to 8.4, rounded down. Diamonds at a level that the table lacks come to 1,
  // and the orbs neither scale nor spread.
  const std::tuple<Ref<RewardProbability>, int32_t, int32_t> cases[] = {
      {Entry(RewardType::gold, 0, 1, 3), 60, 90},  {Entry(RewardType::gold, 7), 5, 8},
      {Entry(RewardType::diamond, 0, 1, 9), 1, 1}, {Entry(RewardType::diamond, 0), 0, 0},
      {Entry(RewardType::evoItem, 5), 5, 5},
  };
  for (const auto& [entry, least, most] : cases) {
    const auto drawn = Draw({entry}, scales);
    EXPECT_EQ(drawn.begin()->first, least);
    EXPECT_NEAR(drawn.rbegin()->first, most, most / 50.0);  // the very top of a wide spread is rare
  }
}

// Rounded down, and in single precision: 10 under a scale of 0.7 is 7, where exact arithmetic would give 6.
TEST(StageRewardsScaleTest, AScaledAmountIsRoundedDownInSinglePrecision) {
  const std::tuple<float, float, int32_t> cases[] = {{10, 1.25f, 12}, {3, 0.5f, 1}, {10, 0.7f, 7}, {0, 3, 0}};
  for (const auto& [base, scale, expected] : cases)
    EXPECT_EQ(StageRewards::CalculateCompletion(base, scale), expected) << base << " x " << scale;
}

TEST_F(StageRewardsTest, AChestTakesThePlayersLevelAndKeepsItsFaction) {
  const auto levels = Get<FakeSession>().StartNewGame().ChestLevelsManager();
  const auto chest = Entry(RewardType::chest, 1);
  // The 20000 stays and the 7 gives way to the player's level for that faction's chests. Without a
  // levels manager the value passes through, which also shows that the first call left the entry
  // itself unchanged.
  chest->playerReward->var1 = 20007;
  EXPECT_EQ(RewardBundle::TransformRewardIfNeeded(*chest, {}, tables, 0, levels.Get())->var1,
            20000 + levels->ChestLevelAndTotalXp(ChestFaction::Midlands).first);
  EXPECT_EQ(RewardBundle::TransformRewardIfNeeded(*chest, {}, tables, 0, nullptr)->var1, 20007);
}

TEST_F(StageRewardsTest, BattlesFavourGoldAndExperienceInACopyOfTheTileBundle) {
  StageRewardBundles bundles{"tiles", {}};
  const auto weights = [](const auto& bundle) {
    return Select(bundle->rewardProbabilities, [](const auto& e) { return e->weight; });
  };
  const auto inBattle = bundles.GetInBattleRewardBundle(tables);
  EXPECT_EQ(bundles.GetInBattleRewardBundle(tables), inBattle);
  // Gold and experience rise from 1 in 12 draws each to 20 in 50. The table's own bundle must keep
  // its weights, since other rewards are drawn from it.
  EXPECT_THAT(weights(inBattle), ElementsAre(20, 20, 10));
  EXPECT_THAT(weights(tables.GetRewardBundle("tiles")), ElementsAre(1, 1, 10));
}

TEST_F(StageRewardsTest, CompletionRewardsAreMerged) {
  StageRewards rewards;
  // Two separate calls, so the merge has to reach rewards added earlier.
  for (const int32_t amount : {10, 5}) rewards.AddCompletionRewards({MakeRef<PlayerReward>(RewardType::gold, amount)});
  ASSERT_EQ(rewards.completion.size(), 1u);
  EXPECT_EQ(rewards.completion[0]->amount, 15);
}

}  // namespace
}  // namespace velmora
