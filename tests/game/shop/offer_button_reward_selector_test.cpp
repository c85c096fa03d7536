/*
 * Checks how the offer button picks the one reward it shows. PriorityForReward turns a reward into
 * a number, ReturnBetterReward chooses between two rewards, and SelectReward picks from a list.
 * The first test fixes the numbers; the second relies on them to check the choice, ties and empty
 * input.
 */
#include "game/shop/offers/offer_button_reward_selector.h"

#include "game/data/enums/object_rarity.h"
#include "game/player/player_test.h"

namespace velmora {
namespace {

using OfferButtonRewardSelector::PriorityForReward;
using OfferButtonRewardSelector::ReturnBetterReward;
using OfferButtonRewardSelector::SelectReward;

class OfferButtonRewardSelectorTest : public PlayerTest {
 protected:
  // Takes the id and type first and the amount last, while the PlayerReward constructor wants the
  // amount before the id; both are integers, so a mix-up would compile.
  static Ref<PlayerReward> Item(int32_t id, ItemType type, int32_t amount = 1) {
    return MakeRef<PlayerReward>(RewardType::item, amount, id, type);
  }
};

TEST_F(OfferButtonRewardSelectorTest, EachKindOfRewardRanksByItsTable) {
  // The tens separate groups of rewards and the units order them within a group: a Common hero at
  // 90 still beats Epic orbs at 83. An item's type counts as well as its id, for 912 is 22 as a
  // Collectible but 0 as SpecialCurrency.
  const struct {
    Ref<PlayerReward> reward;
    int32_t priority;
  } cases[] = {
      {PlayerReward::PlayerRewardHero(5, 1, 1), 94},    // Legendary
      {PlayerReward::PlayerRewardHero(6, 1, 1), 90},    // Common
      {PlayerReward::PlayerRewardEvoItems(4, 30), 83},  // Epic orbs
      {Item(927, ItemType::SpecialCurrency), 71},
      {Item(928, ItemType::SpecialCurrency), 72},
      {Item(929, ItemType::Collectible), 73},
      {Item(956, ItemType::SpecialCurrency), 75},
      {Item(957, ItemType::SpecialCurrency), 74},
      {Item(936, ItemType::HeroSoul), 63},
      {Item(3, ItemType::Artifact), 52},  // Rare
      {Item(946, ItemType::Tome), 40},    // Basic
      {Item(951, ItemType::Tome), 42},    // Expert
      {PlayerReward::PlayerRewardChest(ObjectRarity::Epic), 33},
      {Item(912, ItemType::Collectible), 22},
      {Item(912, ItemType::SpecialCurrency), 0},
      {Item(501, ItemType::InstantItem), 21},
      {Item(502, ItemType::InstantItem), 0},
      {Reward(RewardType::energy, 5, 800), 13},
      {Reward(RewardType::energy, 5, 804), 12},
      {Reward(RewardType::energy, 5, 807), 14},
      {Reward(RewardType::energy, 5, 808), 10},
      {Reward(RewardType::diamond, 100), 2},
      {Reward(RewardType::gold, 5000), 1},
      {Reward(RewardType::xp, 500), 0},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(testing::Message() << ToString(entry.reward->rewardType) << " " << entry.reward->itemId);
    EXPECT_EQ(PriorityForReward(*entry.reward), entry.priority);
  }
}

TEST_F(OfferButtonRewardSelectorTest, TheButtonShowsTheHighestRankedRewardAndTheFirstOfEquals) {
  EXPECT_FALSE(SelectReward({}));

  const Ref<PlayerReward> gold = Reward(RewardType::gold, 5000);
  const Ref<PlayerReward> orbs = PlayerReward::PlayerRewardEvoItems(5, 30);  // 84
  const Ref<PlayerReward> hero = PlayerReward::PlayerRewardHero(5, 1, 1);    // 94
  const Ref<PlayerReward> firstChest = PlayerReward::PlayerRewardChest(ObjectRarity::Rare);
  const Ref<PlayerReward> secondChest = PlayerReward::PlayerRewardChest(ObjectRarity::Rare, 3);
  EXPECT_EQ(SelectReward({gold, orbs, hero}), hero);
  // Both chests are Rare and tie, so the earlier one must stay chosen; replacing it on equal rank
  // would give the second.
  EXPECT_EQ(SelectReward({gold, firstChest, secondChest}), firstChest);
  // A tome of a higher grade beats an earlier one; a lone reward of rank 0 is still shown.
  const Ref<PlayerReward> basic = Item(946, ItemType::Tome);
  const Ref<PlayerReward> advanced = Item(947, ItemType::Tome);
  EXPECT_EQ(SelectReward({basic, advanced}), advanced);
  const Ref<PlayerReward> xp = Reward(RewardType::xp, 500);
  EXPECT_EQ(SelectReward({xp}), xp);

  EXPECT_EQ(ReturnBetterReward(firstChest, secondChest), firstChest);
  // Null stands for no reward and loses to a real one on either side.
  EXPECT_EQ(ReturnBetterReward(nullptr, gold), gold);
  EXPECT_EQ(ReturnBetterReward(gold, nullptr), gold);
}

}  // namespace
}  // namespace velmora
