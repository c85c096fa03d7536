/*
 * Checks the rules of the small records that a save embeds: how locations are parsed and ordered,
 * what a copied tile or map shares with its source, how campaign levels and hexes advance, and how
 * rewards are read and merged. The tests build their records by hand and question them directly.
 * Chests and adverts depend on time, so their tests move the fixture's clock up to a boundary and
 * then across it.
 */
#include "core/time/timestamps.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/rewards/stages/reward_bundle.h"
#include "game/save/save_fixture.h"
#include "game/services/ads/ad_placement_data.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/unlockable_chest.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using EmbeddedRecords = SaveFixture;

TEST_F(EmbeddedRecords, ALocationHasOneExactText) {
  EXPECT_EQ(OverworldLocation("4,9:23"), OverworldLocation(4, 9, 23));
  EXPECT_EQ(OverworldLocation("4,9:-1").ToString(), "4,9:-1");
  // Each text breaks the form in one way: nothing at all, no map, an empty map, a letter for a
  // number, a trailing letter, and a number too large for 32 bits.
  for (const char* text : {"", "4,9", "4,9:", "4,x:1", "4,9:23z", "4,9:99999999999"}) {
    EXPECT_THROW(OverworldLocation{std::string_view(text)}, std::invalid_argument) << text;
  }
}

TEST_F(EmbeddedRecords, LocationsSortByMapAndMeasureInWholeTiles) {
  const OverworldLocation here(2, 5, 7);
  // The size of the result tells which part decided: 1 for the second coordinate, 10 for the
  // first, 100 for the map. The first outweighs the second, so (2, 5) sorts before (3, 0).
  EXPECT_EQ(here.CompareTo({2, 6, 7}), -1);
  EXPECT_EQ(here.CompareTo({3, 0, 7}), -10);
  EXPECT_EQ(here.CompareTo({0, 0, 8}), -100);
  EXPECT_EQ(here.Distance({3, 6, 7}), 1);
  EXPECT_EQ(here.Distance({4, 7, 7}), 3);
  // Two maps have no distance between them, which -1 reports even for equal coordinates.
  EXPECT_EQ(here.Distance({2, 5, 8}), -1);
}

TEST_F(EmbeddedRecords, ATilesCopySharesNothingAndDropsItsTimes) {
  OverworldDynamicTileData tile;
  // A reward of zero gold does not count as dynamic data.
  tile.reward = MakeRef<PlayerReward>(RewardType::gold, 0);
  EXPECT_FALSE(tile.HasDynamicData());

  tile.characters = MakeSampleSave(2)->playerData->characters;
  tile.characters[1]->intent = CharacterIntent::Fight;
  tile.lastCollected = 5;
  const Ref<OverworldDynamicTileData> copy = tile.Copy();
  // The second hero's Fight, set before the copy, does not give the tile enemies. Setting the
  // first hero on the copy changes the copy's answer alone, so the heroes must have been cloned.
  copy->characters[0]->intent = CharacterIntent::Fight;

  EXPECT_FALSE(tile.HasEnemies());
  EXPECT_TRUE(copy->HasEnemies());
  EXPECT_NE(copy->reward, tile.reward);
  EXPECT_EQ(copy->lastCollected, 0);
}

TEST_F(EmbeddedRecords, AGuildMapTakesItsOwnIdButKeepsItsWayOut) {
  OverworldMapData woods(6, 2, 3, OverworldTerrainBaseType::Haunted);
  // The first link leads out to map 2 and the second stays within map 6; the copy renumbers just
  // the ends that lie on its own map.
  woods.mapLinks = {{{0, 0, 6}, {5, 5, 2}}, {{1, 2, 6}, {0, 0, 6}}};

  const Ref<OverworldMapData> guild = woods.Copy(10006);

  // Tiles lie row by row, so in 2 rows of 3 index 5 is row 1, column 2 (1 * 3 + 2).
  EXPECT_EQ(guild->tiles.at(5)->location, OverworldLocation(1, 2, 10006));
  EXPECT_EQ(woods.tiles.at(5)->location.mapID, 6);
  EXPECT_EQ(guild->mapLinks[0].toLocation.mapID, 2);
  EXPECT_EQ(guild->mapLinks[1].toLocation.mapID, 10006);
}

TEST_F(EmbeddedRecords, ACampaignRepeatsItsLastTenLevels) {
  // Levels count from 1 and indexes from 0. Past level 30 the indexes 20 to 29 repeat, so 31 gives
  // 20, 40 gives 29 and 41 gives 20 again. Level 0 is held at index 0.
  for (const auto [level, index] : {std::pair{0, 0}, {30, 29}, {31, 20}, {40, 29}, {41, 20}}) {
    EXPECT_EQ(CampaignData::GetCircularMapIndex(level, 30), index) << level;
  }
  // With fewer than ten maps the whole list repeats, and with none the index is just the level
  // less one, without a division by zero.
  EXPECT_EQ(CampaignData::GetCircularMapIndex(5, 3), 1);
  EXPECT_EQ(CampaignData::GetCircularMapIndex(5, 0), 4);
}

TEST_F(EmbeddedRecords, FinishingAHexOpensItsLockedNeighbours) {
  using enum CampaignHexState;
  CampaignMapData map;
  for (const auto& [at, state] :
       {std::pair{OffsetCoord{0, 0}, InProgress}, {{1, 0}, Locked}, {{0, 1}, Blocked}, {{1, 1}, Locked}}) {
    map.hexes.push_back(MakeRef<CampaignMapHexData>(at, state));
  }

  // The finished hex becomes Done and its locked neighbour Available. The blocked neighbour is
  // revealed but stays blocked, and (1, 1), which does not touch the finished hex, stays locked
  // and hidden.
  map.RevealAndUnlockNeighbors(*map.hexes[0]);

  std::vector<CampaignHexState> states;
  for (const auto& hex : map.hexes) states.push_back(hex->state);
  EXPECT_THAT(states, ElementsAre(Done, Available, Blocked, Locked));
  EXPECT_TRUE(map.hexes[2]->isVisible);
  EXPECT_FALSE(map.hexes[3]->isVisible);
}

TEST_F(EmbeddedRecords, OnlyGoldIsSpread) {
  EXPECT_EQ(RewardBundle::GetMinMax(RewardType::gold, 7), std::pair(5, 8));
  EXPECT_EQ(RewardBundle::GetMinMax(RewardType::diamond, 7), std::pair(7, 7));
}

TEST_F(EmbeddedRecords, RangesAddTheirLeastOnlyWhenItIsCertain) {
  const auto range = [](RewardType type, int32_t min, int32_t max) {
    return MakeRef<RewardWithRange>(MakeRef<PlayerReward>(type, 1), min, max);
  };
  std::vector source = {range(RewardType::gold, 10, 20)};

  // A list of one reward is certain, so both ends grow: 10 to 20 becomes 15 to 25. In the next
  // list gold is one of two outcomes, so just its most is added, giving 15 to 30, and the diamonds
  // join as a new entry.
  RewardWithRange::Combine(source, {range(RewardType::gold, 5, 5)});
  RewardWithRange::Combine(source, {range(RewardType::gold, 5, 5), range(RewardType::diamond, 1, 1)});

  EXPECT_EQ(source.size(), 2u);
  EXPECT_EQ(std::pair(source[0]->min, source[0]->max), std::pair(15, 30));
}

TEST_F(EmbeddedRecords, ARewardTierReadsItsRanks) {
  const RewardTier tier{"4-10", {{RewardType::gold, 2.5f, 0, 0}}};
  EXPECT_EQ(std::pair(tier.MinRank(), tier.MaxRank()), std::pair(4, 10));
  EXPECT_EQ(tier.PlayerRewards().at(0)->amount, 2);
  // Without a dash there is no upper rank, which reads as 0.
  EXPECT_EQ(RewardTier{"4"}.MaxRank(), 0);
}

TEST_F(EmbeddedRecords, AChestUnlocksInItsRaritysTimeUnlessFrozen) {
  const auto chest = MakeRef<PlayerChest>(ObjectRarity::Uncommon, 1, ChestFaction::Forest);
  UnlockableChest plain(chest);
  UnlockableChest frozen(chest, 300000, true);
  plain.StartUnlocking();
  frozen.StartUnlocking();

  // An uncommon chest takes 3600 seconds and is ready exactly on the last of them. The frozen one
  // keeps its 300000 ms through the whole hour, although it was started too.
  clock.Advance(TimeSpan::FromSeconds(3599));
  EXPECT_TRUE(plain.IsUnlocking());
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(plain.IsReady());
  EXPECT_EQ(frozen.GetRemainingTimeToUnlockMs(), 300000);
}

TEST_F(EmbeddedRecords, ASaleEndsWithItsLastItem) {
  const auto item = MakeRef<SaleData>(SaleData{.type = SaleType::BrewSale, .limit = 1, .saleAmount = 600});
  const LiveSaleData sale{.endTime = ToTimestamp(clock.Now().AddHours(1)), .sales = {item}};
  EXPECT_TRUE(sale.IsActive());
  EXPECT_EQ(item->SaleAmount(), 33);

  // Using the item up to its limit of 1 ends the sale, though its end time is still an hour away.
  item->used = 1;
  EXPECT_FALSE(sale.IsActive());
  EXPECT_EQ(sale.GetSaleType(), SaleType::None);
}

TEST_F(EmbeddedRecords, AdvertsKeepAGapAndADailyLimit) {
  AdPlacementData summon("summon");
  summon.CountShow();
  summon.ForgetShow();
  EXPECT_TRUE(summon.EnoughTimePassed());

  summon.CountShow();
  // One show uses up the day for this placement: a minute before midnight it is still held back,
  // and midnight itself frees it.
  clock.Set(clock.Now().Date().AddMinutes(24 * 60 - 1));
  EXPECT_FALSE(summon.EnoughTimePassed());
  clock.Advance(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(summon.EnoughTimePassed());

  AdPlacementData doubling("doublereward");
  doubling.CountShow();
  // The gap must be exceeded, not just met: 600 seconds are too few and 601 are enough.
  clock.Advance(TimeSpan::FromSeconds(600));
  EXPECT_FALSE(doubling.EnoughTimePassed());
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_TRUE(doubling.EnoughTimePassed());
}

}  // namespace

}  // namespace velmora
