/*
 * Checks what chests and orb sacks pay, which picture a sack shows, when chest structures reset
 * and how artifact weights spread over expedition levels. The orb tests write slots into the
 * static orb data, open a chest through a stats provider and a rewards provider, and read the
 * rewards. TakeErrors hands over the reports made since its last call, so a test can tell which
 * step reported.
 */
#include "game/player/player_test.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"
#include "game/rewards/generation/chests/i_chest_structures_manager.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/chests/player_chest.h"

namespace velmora {
namespace {

using enum ObjectRarity;

class ChestRewardsTest : public PlayerTest {
 protected:
  // A curve flat at 1 gives the same multiplier wherever it is sampled, so orb amounts don't vary
  // through it.
  ChestRewardsTest() { Orbs().chestOrbsRandomMultiplierCurve = AnimationCurve::Linear(0, 1, 1, 1); }

  ChestOrbsDataObject& Orbs() { return *StaticData().chestOrbsDataObject; }

  // The ten amounts are equal, so the orb count is the same whichever of them is read.
  static SingleChestSlotData Slot(const std::vector<ObjectRarity>& rarities, int32_t orbs = 4) {
    return {Select(rarities,
                   [&](ObjectRarity rarity) { return SingleChestSlotDataInternal{rarity, 1, std::vector(10, orbs)}; })};
  }

  static PlayerRewards Open(const AbstractPlayerChest& chest) {
    return NewChestRewardsProvider(chest)->GetRewards(*NewChestStatsRewardsProvider(chest), chest);
  }

  // The slots are written for Rare, so the chest opened must be Rare too. They stay in the static
  // data after the call, until the next call replaces them.
  std::vector<int32_t> HeroesOf(ChestFaction faction, std::vector<SingleChestSlotData> slots) {
    Orbs().allChestRaritiesDataMap[Rare].slots = std::move(slots);
    const auto orbs =
        Where(Open(PlayerChest(Rare, 1, faction)), [](const auto& r) { return r->rewardType == RewardType::evoItem; });
    return Select(orbs, [](const auto& reward) { return reward->itemId; });
  }
};

TEST_F(ChestRewardsTest, GoldAndExperienceGrowWithRarityAndLevel) {
  // Each gold range reaches a fifth to either side of its middle: 300 gives 240 to 360, and 20047
  // gives 16037.6 to 24056.4, rounded to 16038 and 24056.
  const std::tuple<ObjectRarity, int32_t, RangeType, RangeType, int32_t> cases[] = {
      {Common, 1, {240, 360}, {2, 4}, 20},
      {Uncommon, 2, {836, 1254}, {4, 5}, 20},
      {Legendary, 10, {16038, 24056}, {5, 5}, 23}};
  for (const auto& [rarity, level, gold, xp, xpItem] : cases) {
    const PlayerChest chest(rarity, level, ChestFaction::All);
    EXPECT_EQ(NewChestStatsRewardsProvider(chest)->GoldStats().range, gold);
    EXPECT_EQ(NewChestStatsRewardsProvider(chest)->XpStats().range, xp);
    const PlayerRewards rewards = Open(chest);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->itemId, xpItem);
    EXPECT_THAT(rewards[1]->amount, testing::AllOf(testing::Ge(gold.lowerBound), testing::Le(gold.upperBound)));
  }
}

TEST_F(ChestRewardsTest, NoHeroComesTwiceAndAnEmptyRarityGivesWay) {
  EXPECT_THAT(HeroesOf(ChestFaction::Forest, {Slot({Uncommon}), Slot({Uncommon})}),
              testing::UnorderedElementsAre(SWORDSMAN, ARCHER));
  // Forest has no Legendary hero to give, so the slot must settle on Rare; ten runs cover the
  // random choice between the two rarities.
  for (int run = 0; run < 10; ++run)
    EXPECT_THAT(HeroesOf(ChestFaction::Forest, {Slot({Legendary, Rare})}), ElementsAre(SORCERESS));
  EXPECT_THAT(HeroesOf(ChestFaction::Forest, {Slot({Legendary}), Slot({Common}), Slot({Rare})}),
              ElementsAre(SORCERESS, 6));

  // HEALER fills the first Epic slot and may not come again, so the second finds nobody, pays
  // nothing and makes the one report of this test.
  EXPECT_THAT(HeroesOf(ChestFaction::Midlands, {Slot({Epic}), Slot({Epic})}), ElementsAre(HEALER));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("possibleCharacters list is empty")));
}

TEST_F(ChestRewardsTest, ASackHoldsOnlyOrbsAndAtLeastOneOfEach) {
  Orbs().chestOrbsRandomMultiplierCurve = AnimationCurve::Linear(0, 0.2f, 1, 0.2f);
  Orbs().chestOrbsRandomMultiplierValueMin = 1;
  Orbs().chestOrbsRandomMultiplierValueMax = 3;
  Orbs().allOrbSackRaritiesData = {{{{Slot({Rare})}}, "Small", 1}, {{{Slot({Common})}}, "Big", 2}};
  const PlayerOrbSack sack(1, ChestFaction::Forest);
  // The range comes from the minimum and maximum multipliers, 4 x 1 and 4 x 3, not from the curve.
  EXPECT_EQ(NewChestStatsRewardsProvider(sack)->EvolutionItems().at(0).at(0).range, (RangeType{4, 12}));
  const PlayerRewards rewards = Open(sack);
  ASSERT_EQ(rewards.size(), 1u);
  // The curve gives 4 x 0.2 = 0.8 orbs, less than one whole orb, and the sack still pays 1.
  EXPECT_EQ(*rewards[0], *PlayerReward::PlayerRewardEvoItems(SORCERESS, 1));
}

// A sack looks as its level's picture says; a level past the pictures is reported and looks like the nearest one.
TEST_F(ChestRewardsTest, ASackShowsThePictureOfItsLevel) {
  Orbs().orbSackSprites = {"small", "large"};
  EXPECT_EQ(RewardUtils::RewardToSprite(PlayerReward(RewardType::OrbSack, 1, 0, 2)), "large");
  const std::tuple<int32_t, std::string, bool> cases[] = {
      {1, "small", false}, {2, "large", false}, {0, "small", true}, {3, "large", true}};
  for (const auto& [level, sprite, reported] : cases) {
    EXPECT_EQ(Orbs().GetOrbSackSprite(level), sprite) << level;
    EXPECT_EQ(TakeErrors().size(), reported ? 1u : 0u) << level;
  }
  Orbs().orbSackSprites.clear();
  EXPECT_EQ(Orbs().GetOrbSackSprite(1), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Orb sack sprites array is empty")));
}

TEST_F(ChestRewardsTest, AUsedStructureIsReadyAgainInTheNextPeriod) {
  auto& structures = Get<IChestStructuresManager>();
  structures.ResetAllChestStructuresIfNeeded();
  EXPECT_EQ(structures.GetSecondsUntilNextReset(), 8 * 3600);
  structures.MarkChestStructureUsed(7);
  // Counting starts after the structure was marked used, so the one change expected at the end is
  // its reset.
  const int& changes = Raises(structures.onChestStructureStateChanged);

  clock.Advance(TimeSpan::FromSeconds(8 * 3600 - 1));
  structures.ResetAllChestStructuresIfNeeded();
  EXPECT_FALSE(structures.IsChestStructureReady(7));

  clock.Advance(TimeSpan::FromSeconds(1));
  structures.ResetAllChestStructuresIfNeeded();
  EXPECT_TRUE(structures.IsChestStructureReady(7));
  EXPECT_EQ(changes, 1);
}

TEST_F(ChestRewardsTest, ExpeditionArtifactWeightsRunAcrossTheirBand) {
  const ExpeditionArtifactDataObject data{{{1, {10, 60}, {1, 11}}, {2, {10, 99}, {5, 5}}}, {}};
  // Level 6 lies halfway through the band 1 to 11, so the weight is halfway from 10 to 60: 10 + 50
  // x 5 / 10 = 35.
  EXPECT_EQ(data.expeditionArtifactWeightAndLevelRanges[0].WeightForLevel(6), 35);
  // At level 5 one artifact weighs 10 + 50 x 4 / 10 = 30. The band for two artifacts is a single
  // level and takes its lower weight, 10. The average is (30 x 1 + 10 x 2) / 40 = 1.25.
  EXPECT_FLOAT_EQ(data.AverageArtifactsAmountForLevel(5), 1.25f);
  EXPECT_EQ(data.ArtifactsAmountRangeForLevel(5), (IntRange{1, 2}));
  // No band covers level 12, so the answer is one artifact, with a report.
  EXPECT_EQ(data.GetRandomNumberOfArtifacts(12), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("expedition level 12")));
}

}  // namespace
}  // namespace velmora
