/*
 * Checks how the rewards of a finished stage are put together: stacks split into single rewards,
 * gains added up per hero, and stage rewards merged with what was found on the way. The first two
 * work on plain containers through static functions, while the last fills a handler and reads its
 * results.
 */
#include "game/rewards/completion/stage_completion_rewards_handler.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Rewards = StageCompletionRewardsHandler::Rewards;

class StageCompletionRewardsTest : public TestGame {};

// Reduces rewards to type and amount, so that order and stack sizes can be compared in one check.
std::vector<std::pair<RewardType, int32_t>> Kinds(const Rewards& rewards) {
  std::vector<std::pair<RewardType, int32_t>> kinds;
  for (const auto& reward : rewards) kinds.emplace_back(reward->rewardType, reward->amount);
  return kinds;
}

TEST_F(StageCompletionRewardsTest, StacksOfUniqueRewardsSplitIntoOnesWithTheCopiesAtTheEnd) {
  const auto mysteryAnvil =
      MakeRef<PlayerReward>(RewardType::item, 2, 607, static_cast<int32_t>(PurchaseableItemTypes::Anvil));
  // Same type and amount as the other anvil, but another item id. This stack stays whole at 2,
  // while the one with 607 is split.
  const auto plainAnvil =
      MakeRef<PlayerReward>(RewardType::item, 2, 601, static_cast<int32_t>(PurchaseableItemTypes::Anvil));
  Rewards rewards{MakeRef<PlayerReward>(RewardType::chest, 3, 1, 0), MakeRef<PlayerReward>(RewardType::gold, 50),
                  mysteryAnvil, plainAnvil};
  // A split stack keeps its place with an amount of 1 and its copies go to the end in order: the
  // chest of 3 adds two, then the anvil of 2 adds one, so four rewards become seven.
  StageCompletionRewardsHandler::UnmergeUniqueRewards(rewards);
  EXPECT_THAT(Kinds(rewards),
              ElementsAre(Pair(RewardType::chest, 1), Pair(RewardType::gold, 50), Pair(RewardType::item, 1),
                          Pair(RewardType::item, 2), Pair(RewardType::chest, 1), Pair(RewardType::chest, 1),
                          Pair(RewardType::item, 1)));
  EXPECT_EQ(rewards[6]->itemId, 607);
}

TEST_F(StageCompletionRewardsTest, GainsOfHeroesWhoSurvivedSeveralBattlesAddUp) {
  GainedRewardsPerCharacter gains;
  StageCompletionRewardsHandler::AddGainedRewards(gains, 7, {.xpGained = 10, .goldGained = 2});
  // The second battle adds to the same hero: 10 + 5 = 15 experience and 2 + 3 = 5 gold. Bonus
  // experience is kept apart and not added to the 15.
  StageCompletionRewardsHandler::AddGainedRewards(gains, 7, {.xpGained = 5, .bonusXpGained = 1, .goldGained = 3});
  StageCompletionRewardsHandler::AddGainedRewards(gains, 9, {.xpGained = 5});
  EXPECT_EQ(gains.at(7).xpGained, 15);
  EXPECT_EQ(gains.at(7).bonusXpGained, 1);
  EXPECT_EQ(gains.at(7).goldGained, 5);
  EXPECT_EQ(gains.at(9).xpGained, 5);
}

TEST_F(StageCompletionRewardsTest, ARunGivesTheStagesRewardsThenWhatWasFoundMergedAndItsHeroes) {
  StageRewards stage;
  stage.AddCompletionRewards({MakeRef<PlayerReward>(RewardType::gold, 100), PlayerReward::PlayerRewardHero(1, 1, 1)});
  PlayerExploreProgress progress;
  progress.playerInventory.AddReward(MakeRef<PlayerReward>(RewardType::gold, 20));

  StageCompletionRewardsHandler handler;
  handler.PopulateRewardsData(&stage, &progress, 0);
  // The gold of 100 and the 20 found become one reward of 120 in the first place, so two rewards
  // remain instead of three.
  ASSERT_EQ(handler.CompletionRewards().size(), 2u);
  EXPECT_EQ(handler.CompletionRewards()[0]->amount, 120);
  EXPECT_THAT(handler.GetAwardedHeroesIds(), ElementsAre(1));
  EXPECT_TRUE(handler.RewardsGainedPerCharacter().empty());
}

}  // namespace
}  // namespace velmora
