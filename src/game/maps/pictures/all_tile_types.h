#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/maps/pictures/tile_sprite_tables.h"

namespace velmora {

struct PlayerReward;
struct RandomOverlayDataSubTypes;

// The marks that a tile's structure or people wear above them.
VELMORA_ENUM(TileHighlightType, RecoveryAvailable = 0, UpgradeAvailable = 1, Quest = 2, CharactersAvailable = 3,
             SomethingToSell = 4, BattleAvailable = 5);

// The catalogue of what stands on the maps: the asset "data/tile_types". Pictures are asset keys.
struct AllTileTypes {
  // The largest amount that each pile of gold, and of diamonds, stands for; a larger one is the next pile.
  static constexpr int32_t GOLD_REWARD_AMOUNT_TIER_1 = 250;
  static constexpr int32_t GOLD_REWARD_AMOUNT_TIER_2 = 1000;
  static constexpr int32_t GOLD_REWARD_AMOUNT_TIER_3 = 3000;
  static constexpr int32_t DIAMONDS_REWARD_AMOUNT_TIER_1 = 20;
  static constexpr int32_t DIAMONDS_REWARD_AMOUNT_TIER_2 = 100;
  static constexpr int32_t DIAMONDS_REWARD_AMOUNT_TIER_3 = 250;
  static constexpr int32_t DIAMONDS_REWARD_AMOUNT_TIER_4 = 500;
  static constexpr int32_t DIAMONDS_REWARD_AMOUNT_TIER_5 = 1000;

  OverworldTilesSprites overworldTiles;
  TileOverlaySprites overlayTerrain;
  std::vector<OutlinedStructure> outlinedStructures;
  std::vector<AnimatedStructureData> animatedStructureData;
  // Piles from small to large.
  std::vector<std::string> goldSprites{"explore/treasures/gold_1", "explore/treasures/gold_2",
                                       "explore/treasures/gold_3", "explore/treasures/gold_4"};
  std::vector<std::string> diamondsSprites{"explore/treasures/diamonds_1", "explore/treasures/diamonds_2",
                                           "explore/treasures/diamonds_3", "explore/treasures/diamonds_4",
                                           "explore/treasures/diamonds_5", "explore/treasures/diamonds_6"};
  std::vector<std::string> allClouds{"explore/clouds/cloud_0", "explore/clouds/cloud_1", "explore/clouds/cloud_2"};
  // By vehicle type, from the first after None.
  std::vector<std::string> allVehicles{"explore/ship"};
  std::string Chest = "explore/treasures/chest";
  std::string HolidayChest = "explore/treasures/holiday_chest";
  std::string WaterChest = "explore/treasures/floating_chest";
  std::string HolidayWaterChest = "explore/treasures/floating_holiday_chest";
  // By mark; empty for the marks that no map shows.
  std::vector<std::string> tileNotifications{
      "", "", "explore/marks/notice_quest", "explore/marks/notice_recruit", "explore/marks/notice_sell", ""};

  // The catalogue of the running game; the plain one where there is none.
  static const AllTileTypes& Current();

  // The picture of a structure at a content level, by its visual level within the pictures that it has; "" for one
  // that the catalogue does not draw.
  std::string spriteForStructType(OverworldObject type, int32_t level) const;
  std::string spriteForVehicleType(OverworldVehicleType type) const;
  std::string spriteForNotification(TileHighlightType type) const;
  // The chest that lies on a tile, afloat or ashore, in its holiday dress while a season calls for it.
  std::string spriteForChest(bool onWater, bool isHoliday) const;
  // Gold and diamonds lie as a pile of their amount; anything else as its own picture. "" for a reward that has none,
  // with a warning.
  std::string spriteForReward(const PlayerReward& reward) const;
  // The motion of a kind of structure, "" for one that stands still; of two entries the later wins.
  std::string AnimatorControllerForStructure(OverworldObject type) const;

  // The first picture of the first outlined entry of the kind; "" for none, and with a warning for Empty.
  std::string GetOutlinedSprite(OverworldObject type) const;

  // The part of a tile where figures may stand beside the overlay, in shares of the tile: what its special picture
  // leaves free, a tenth round the rim for a connection, else the whole tile.
  WalkableRect walkableRectForOverlay(const OverworldTerrainOverlay& overlay) const;

  static std::vector<std::string> ThingsToSayForStructureType(OverworldObject structureType);
  // One of the choices, by weight.
  static OverworldTerrainOverlay RandomOverlay(const std::vector<RandomOverlayDataSubTypes>& choices);
  // Both bounds are included, as far as there are pictures.
  OverworldTerrainOverlay RandomOverlay(OverworldTerrainOverlayType type, int32_t minSubType, int32_t maxSubType) const;

  void Fields(Archive& a);
};

}  // namespace velmora
