#include "game/maps/pictures/all_tile_types.h"

#include <gmock/gmock.h>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/rewards/player_reward.h"
#include "game/player/rewards/reward_utils.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using AllTileTypesTest = TestGame;

// A kind shows the first picture of its first outlined entry; a kind without one shows none, and the empty kind is a
// caller's slip that is warned of.
TEST_F(AllTileTypesTest, AStructureKindGivesItsFirstOutlinedPicture) {
  AllTileTypes tiles;
  tiles.outlinedStructures = {{.spritesByLevel = {"inn_1", "inn_2"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {"other_inn"}, .type = OverworldObject::Inn},
                              {.spritesByLevel = {}, .type = OverworldObject::Tavern}};
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Inn), "inn_1");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Tavern), "");
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Barracks), "");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(tiles.GetOutlinedSprite(OverworldObject::Empty), "");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("GetOutlinedSprite empty OverworldObject sent")));
}

// Gold and diamonds lie as piles that grow with their amount; anything else lies as its own picture, and a reward that
// has none is warned of.
TEST_F(AllTileTypesTest, ARewardLiesAsAPileOfItsAmountOrAsItsOwnPicture) {
  const AllTileTypes tiles;
  struct Case {
    RewardType type;
    int32_t amount;
    size_t pile;
  };
  for (const Case& c : std::initializer_list<Case>{
           {RewardType::gold, 1, 0},
           {RewardType::gold, 250, 0},
           {RewardType::gold, 251, 1},
           {RewardType::gold, 1000, 1},
           {RewardType::gold, 1001, 2},
           {RewardType::gold, 3000, 2},
           {RewardType::gold, 3001, 3},
           {RewardType::diamond, 20, 0},
           {RewardType::diamond, 21, 1},
           {RewardType::diamond, 100, 1},
           {RewardType::diamond, 101, 2},
           {RewardType::diamond, 250, 2},
           {RewardType::diamond, 251, 3},
           {RewardType::diamond, 500, 3},
           {RewardType::diamond, 501, 4},
           {RewardType::diamond, 1000, 4},
           {RewardType::diamond, 1001, 5},
       }) {
    const auto& piles = c.type == RewardType::gold ? tiles.goldSprites : tiles.diamondsSprites;
    EXPECT_EQ(tiles.spriteForReward(PlayerReward(c.type, c.amount)), piles.at(c.pile))
        << EnumName(c.type) << " " << c.amount;
  }
  const PlayerReward potion(RewardType::item, 1, ConsumableItemSystem::ITEM_ID_HP_SMALL, PurchaseableItemTypes::Heal);
  EXPECT_FALSE(tiles.spriteForReward(potion).empty());
  EXPECT_EQ(tiles.spriteForReward(potion), RewardUtils::RewardToSprite(potion));
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_EQ(tiles.spriteForReward(PlayerReward(RewardType::energy, 5)), "") << "energy of no kind";
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("Tile: Unsupported reward type: energy")));
}

// A mine grows a new picture every ten levels, any other structure every level; a level past the pictures keeps the
// last, and one below the first the first.
TEST_F(AllTileTypesTest, AStructureIsDrawnByItsVisualLevel) {
  AllTileTypes tiles;
  tiles.overworldTiles.structures = {{OverworldObject::MineGold, {"mine_a", "mine_b", "mine_c", "mine_d"}},
                                     {OverworldObject::Inn, {"inn_a", "inn_b"}}};
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 25), "mine_c");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 10), "mine_a");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::MineGold, 99), "mine_d");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 1), "inn_a");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 0), "inn_a");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Inn, 5), "inn_b");
  EXPECT_EQ(tiles.spriteForStructType(OverworldObject::Tavern, 1), "");
}

TEST_F(AllTileTypesTest, VehiclesChestsAndMarksHaveTheirPictures) {
  const AllTileTypes tiles;
  EXPECT_EQ(tiles.spriteForVehicleType(OverworldVehicleType::Ship), "explore/ship");
  EXPECT_EQ(tiles.spriteForVehicleType(OverworldVehicleType::None), "");
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("Asked for a NONE vehicle type sprite")));
  EXPECT_EQ(tiles.spriteForChest(true, false), tiles.WaterChest);
  EXPECT_EQ(tiles.spriteForChest(false, true), tiles.HolidayChest);
  EXPECT_EQ(tiles.spriteForChest(true, true), tiles.HolidayWaterChest);
  EXPECT_EQ(tiles.spriteForNotification(TileHighlightType::SomethingToSell), "explore/marks/notice_sell");
  EXPECT_EQ(tiles.spriteForNotification(TileHighlightType::BattleAvailable), "");

  AllTileTypes moving;
  moving.animatedStructureData = {{OverworldObject::Lighthouse, "first"}, {OverworldObject::Lighthouse, "second"}};
  EXPECT_EQ(moving.AnimatorControllerForStructure(OverworldObject::Lighthouse), "second");
  EXPECT_EQ(moving.AnimatorControllerForStructure(OverworldObject::Inn), "");
}

}  // namespace
}  // namespace velmora
