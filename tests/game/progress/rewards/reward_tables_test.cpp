/*
 * Checks the reward tables and what is built on them: bundle lookups, previews of chance boxes,
 * and the rewards a stage shows and hands out. Most tests add tiles to the fixture's three stage
 * states and then ask the stage or SpawnInfoRewardUtil what those tiles yield. Amounts follow from
 * the fixture's bundles, so its tables are needed to read the numbers here.
 */
#include "game/progress/rewards/reward_tables_test.h"
#include "game/data/content/content_store.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/rewards/tables/spawn_info_reward_util.h"

namespace velmora {
namespace {

TEST_F(RewardTablesTest, LookupsFallBackAndRepeatedKeysAreRefused) {
  // An unknown label gets the first bundle of the table, not null.
  EXPECT_EQ(Tables().GetRewardBundle("nowhere")->label, "gems");
  EXPECT_EQ(Tables().GetRewardTypeAndLevelBaseValue(RewardType::diamond, 2), 40);
  // The level table has a row for diamonds only; a type without one gets 1.
  EXPECT_EQ(Tables().GetRewardTypeAndLevelBaseValue(RewardType::gold, 2), 1);
  EXPECT_EQ(Tables().GenerateOrbPack(SWORDSMAN)->amount, 3);
  EXPECT_EQ(Tables().GenerateOrbPack(SWORDSMAN, 0)->amount, 0);
  EXPECT_FALSE(Tables().RandomCharacterOrbSelect({OrbAreas::RudodororTavern}, {}, {SWORDSMAN, ARCHER}));

  // A second bundle labelled xp makes the labels ambiguous, so building the container throws.
  tables.rewardBundles.push_back(Bundle("xp", {}));
  EXPECT_THROW(RewardDataContainer{tables}, ContentError);
}

TEST_F(RewardTablesTest, ABoxPreviewsItsRangesInDisplayOrder) {
  box->rewardBundles = {{"xp", 2}, {"mixed", 3}};
  const Ref<ChanceReward> chance =
      ConvertToChanceReward(*PlayerReward::PlayerChanceBoxReward(ChanceRewardType::Campaign, 3));
  EXPECT_EQ(chance->Description(), "Holds 5 rewards");
  using Row = std::tuple<RewardType, int32_t, int32_t, int32_t>;
  // The minimum and maximum cover all draws. Each of the three mixed draws gives one of four
  // rewards, so diamonds run from 1 to 3. Gold of 100 also varies by a fifth, from 100 x 0.8 = 80
  // to 3 x 100 x 1.2 = 360. The xp bundle has a single entry, so two draws make exactly 4.
  EXPECT_THAT(Select(chance->PossibleRewards(),
                     [](const auto& r) { return Row(r->reward->rewardType, r->reward->itemId, r->min, r->max); }),
              ElementsAre(Row(RewardType::diamond, 0, 1, 3), Row(RewardType::evoItem, 6, 1, 3),
                          Row(RewardType::evoItem, 5, 1, 3), Row(RewardType::gold, 0, 80, 360),
                          Row(RewardType::item, 20, 4, 4)));

  // The fixture defines no Arena box, so the conversion gives null and reports it.
  EXPECT_FALSE(ConvertToChanceReward(*PlayerReward::PlayerChanceBoxReward(ChanceRewardType::Arena, 3)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Chance reward base data is null")));
}

TEST_F(RewardTablesTest, ATileDrawsFromItsOwnBundleThenTheRegularPlusOneThenTheDefault) {
  const auto tile = AddTile(0, 1);
  const auto labels = [&] {
    return Select(SpawnInfoRewardUtil::GetSpawnInfoRewardBundles(*stage.stageRewards, Tables(), *tile),
                  [](const auto& bundle) { return bundle->label; });
  };
  EXPECT_THAT(labels(), IsEmpty());
  stage.stageRewards->stageRewardBundles.defaultTileRewardBundle = "mixed";
  EXPECT_THAT(labels(), ElementsAre("mixed"));
  // The label plus leads through the fixture's bundle rows to xp, which takes precedence over the
  // default set before.
  stage.stageRewards->rotatingRewards = MakeRef<RotatingRewards>(
      RotatingRewards{MakeRef<RegularPlus>(RegularPlus{Reward(RewardType::gold, 50), "plus"})});
  EXPECT_THAT(labels(), ElementsAre("xp"));
  tile->rewardBundleLabels = {"gems"};
  EXPECT_THAT(labels(), ElementsAre("gems"));
}

TEST_F(RewardTablesTest, CollectedTilesGoOrChangeButALaterOneOnTheSameSpotStays) {
  // States run in the order a, b, c. The tile gone in a and the tile later in c share one
  // location, so only their states tell them apart.
  const auto gone = AddTile(0, 1), changed = AddTile(0, 2), later = AddTile(2, 1);
  for (const auto& tile : {gone, changed, later}) tile->SetReward(PlayerReward(RewardType::diamond, 9));
  gone->collectedTileType = later->collectedTileType = TileRewardType::NoReward;
  StageProgress progress;
  // A collection in b covers the same spot in the earlier state a, but not in c, which comes after
  // it.
  progress.AddCollectedOnceReward({gone->location, "b"});
  progress.AddCollectedOnceReward({changed->location, "a"});

  stage.PrepareStageRewards(Tables(), &progress, SagaDifficulty::Normal, nullptr);
  EXPECT_THAT(stage.stageStates[0]->spawnInfos, ElementsAre(changed));
  // The collected type of this tile was not set to NoReward, so it loses its fixed reward and
  // turns random instead of vanishing.
  EXPECT_TRUE(changed->HasRandomReward());
  EXPECT_EQ(stage.GetStageFixedRewardsList().size(), 1u);
}

TEST_F(RewardTablesTest, OrbPacksTakeOnlyFreeRandomTiles) {
  AddTile(0, 1);
  AddTile(1, 2);
  AddTile(1, 3)->isRegularPlus = true;
  // Three packs are asked for, but the regular plus tile may not be taken, so two are placed. The
  // 3 in each result is the pack's orb count from the fixture, not this number.
  stage.stageRewards->orbAmountToDraw = 3;
  stage.ChangeTileToHeroOrbReward(Tables(), ARCHER, SagaDifficulty::Normal, nullptr);
  EXPECT_THAT(Select(stage.GetStageFixedRewardsList(), [](const auto& reward) { return reward->amount; }),
              ElementsAre(3, 3));
}

TEST_F(RewardTablesTest, ThePreviewLeavesOutOrbsAndOffersARecruitOnlyOnce) {
  AddTile(0, 1, {"mixed"});
  stage.recruitCharacterId = ARCHER;
  StageProgress progress;
  auto all = stage.GetRewardPossibilities(Tables(), &progress, SagaDifficulty::Normal, nullptr);
  EXPECT_THAT(Select(all.at(StageRewardType::Regular), [](const auto& reward) { return reward->rewardType; }),
              testing::UnorderedElementsAre(RewardType::gold, RewardType::diamond));
  EXPECT_EQ(all.at(StageRewardType::NewHero).at(0)->itemId, ARCHER);

  // After one completion the recruit is no longer offered, but the NewHero key stays in the map
  // with an empty list.
  progress.completionCount = 1;
  all = stage.GetRewardPossibilities(Tables(), &progress, SagaDifficulty::Normal, nullptr);
  EXPECT_THAT(all.at(StageRewardType::NewHero), IsEmpty());
}

TEST_F(RewardTablesTest, ThePreviewShowsWhatALevelEntryPaysUnderTheStagesScales) {
  const auto levelled = [](RewardType type, int32_t level) {
    return MakeRef<RewardProbability>(MakeRef<PlayerReward>(type, 0), 1, level);
  };
  tables.rewardBundles.push_back(MakeRef<RewardBundle>(
      RewardBundle{"treasure",
                   {levelled(RewardType::diamond, 2), levelled(RewardType::chest, 2),
                    MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::diamond, 7), 1, 2)}}));
  // The fixture built its container before this bundle was added, so a new one must take its place
  // before the stage reads the tables.
  Replace<IRewardDataContainer, RewardDataContainer>(tables);
  AddTile(0, 1, {"treasure"});
  stage.stageRewards->rewardScales = {{RewardType::diamond, 1.5f}};
  const auto all = stage.GetRewardPossibilities(Tables(), nullptr, SagaDifficulty::Normal, nullptr);
  using Row = std::pair<RewardType, int32_t>;
  // A level 2 diamond entry without an amount takes 40 from the table, times 1.5 is 60. The entry
  // with its own 7 is neither replaced nor scaled. The chest has no amount to show and stays at 0.
  EXPECT_THAT(Select(all.at(StageRewardType::Regular), [](const auto& r) { return Row(r->rewardType, r->amount); }),
              ElementsAre(Row(RewardType::diamond, 60), Row(RewardType::chest, 0), Row(RewardType::diamond, 7)));
}

}  // namespace
}  // namespace velmora
