/*
 * Checks how rewards and structures are laid out on the overworld map's tiles: which rewards lie
 * low, which ride a raft, and at what scale each kind is drawn. Most cases hand a reward or a
 * structure type straight to the rule and compare the answer with a table. The raft rule reads a
 * whole tile, so that test draws a one-row map from text and puts a reward on each column in turn.
 */
#include <gtest/gtest.h>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/rewards/records/player_reward.h"
#include "screens/maps_view/explore/map/tile_kinds.h"
#include "support/drawn_map.h"

namespace velmora {
namespace {

using Collectible = OverworldMapTileCollectible;
// References to functions, not copies of their rules. Each name must stay without overloads, since
// auto cannot choose between several functions.
constexpr auto& ShouldShowRaft = Collectible::ShouldShowRaft;
constexpr auto& ShouldLowerRewardPosition = ExploreTileArt::ShouldLowerRewardPosition;
constexpr auto& GetItemVisualScaleByRewardType = Collectible::GetItemVisualScaleByRewardType;
constexpr int32_t BOTTLE_CONSUMABLE_ITEM_ID = Collectible::BOTTLE_CONSUMABLE_ITEM_ID;

TEST(TileKindsTest, SmallPilesAndExperienceLieLow) {
  struct Case {
    PlayerReward reward;
    bool isLow;
  };
  // Gold and diamonds are tried on both sides of their limit: 3000 gold lies low and 3001 does
  // not. The two item rows differ in nothing but the item's kind, so the kind decides.
  const Case cases[] = {
      {{RewardType::gold, 3000}, true},
      {{RewardType::gold, 3001}, false},
      {{RewardType::diamond, 250}, true},
      {{RewardType::diamond, 251}, false},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::XP}, true},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Chest}, false},
      {{RewardType::energy, 5}, false},
  };
  for (const Case& each : cases)
    EXPECT_EQ(ShouldLowerRewardPosition(each.reward), each.isLow)
        << EnumName(each.reward.rewardType) << " " << each.reward.amount;
}

// Treasure on open water rides a raft; a message in a bottle floats by itself, a chest floats, and a path over the
// water carries what lies on it.
TEST(TileKindsTest, OnlyLooseTreasureOnOpenWaterHasARaft) {
  const auto map = DrawMap("at 0,2 water\ngrid\n~~=.\n");
  // Each call below takes a column of its own, so no reward is left from an earlier check. The
  // tile returned belongs to the map, which the test holds to its end.
  const auto put = [&](int col, Ref<PlayerReward> reward) -> OverworldTile& {
    OverworldTile& tile = *map->TileAt(0, col);
    auto data = MakeRef<OverworldDynamicTileData>();
    data->location = tile.Location();
    data->reward = std::move(reward);
    tile.UpdateDynamicData(data, true);
    return tile;
  };
  EXPECT_TRUE(ShouldShowRaft(put(0, MakeRef<PlayerReward>(RewardType::gold, 100))));
  EXPECT_FALSE(ShouldShowRaft(put(
      1, MakeRef<PlayerReward>(RewardType::item, 1, BOTTLE_CONSUMABLE_ITEM_ID, PurchaseableItemTypes::Collectible))));
  // Shows that there is water under the path. Otherwise the next check could pass because the tile
  // is dry, as column 3 is.
  ASSERT_TRUE(map->TileAt(0, 2)->StaticData()->IsWater());
  EXPECT_FALSE(ShouldShowRaft(put(2, MakeRef<PlayerReward>(RewardType::gold, 100)))) << "a bridge";
  EXPECT_FALSE(ShouldShowRaft(put(3, MakeRef<PlayerReward>(RewardType::gold, 100)))) << "dry land";
}

TEST(TileKindsTest, EachKindOfRewardLiesAtItsSize) {
  struct Case {
    PlayerReward reward;
    float scale;
  };
  const Case cases[] = {
      {{RewardType::evoItem, 1}, 1.25f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Artifact}, 1.1f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Chest}, 0.55f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Anvil}, 0.55f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Energy}, 1.2f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::HeroSoul}, 0.65f},
      {{RewardType::item, 1, 40, PurchaseableItemTypes::Revive}, 1.5f},
      {{RewardType::hero, 1}, 1.5f},
  };
  for (const Case& each : cases)
    EXPECT_FLOAT_EQ(GetItemVisualScaleByRewardType(each.reward), each.scale) << EnumName(each.reward.rewardType);
}

TEST(TileKindsTest, EachKindOfStructureHasItsSize) {
  // The pair holds the scale first and the offset second. The comparison is exact, so the function
  // must return these very floats.
  EXPECT_EQ(OverworldMapTileStructure::GetScaleAndOffsetForStructureType(OverworldObject::Tavern).first, 1.8f);
  EXPECT_EQ(OverworldMapTileStructure::GetScaleAndOffsetForStructureType(OverworldObject::Arena).second.y, -0.5f);
  EXPECT_EQ(OverworldMapTileStructure::GetScaleAndOffsetForStructureType(OverworldObject::Empty).first, 1);
}

}  // namespace
}  // namespace velmora
