#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/ordered_map.h"
#include "core/text/enum.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/maps/pictures/tile_sprite_tables.h"

namespace velmora {

struct PlayerReward;
struct RandomOverlayDataSubTypes;

// The marks that a tile's structure or people wear above them.
VELMORA_ENUM(TileHighlightType, RecoveryAvailable = 0, UpgradeAvailable = 1, Quest = 2, CharactersAvailable = 3,
             SomethingToSell = 4, BattleAvailable = 5);

// How an overlay is turned on its tile: degrees counter-clockwise, and whether it is mirrored left to right.
struct OverlayRotation {
  float degrees = 0;
  bool mirrorX = false;

  bool operator==(const OverlayRotation&) const = default;
};

// The catalogue of what stands on the maps: the asset "data/tile_types". Pictures are asset keys.
//
// The overlay pictures are drawn in the palette of the ground they stand on, unless they name a palette of their own
// (`@name`). Three words in them are filled in by the map that draws them: `{tree}` is the ground's kind of tree,
// `{road}` the road piece that joins the neighbouring roads, and `{joins}` stands for a wall's post and its arms
// towards each neighbour of its kind.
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
  // By ground, its pictures; a map varies them from tile to tile.
  std::vector<std::vector<std::string>> BaseTerrain = DefaultBaseTerrain();
  TileOverlaySprites OverlayTerrain = DefaultOverlayTerrain();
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
  std::vector<std::string> tileNotifications{"",
                                             "explore/marks/notice_upgrade",
                                             "explore/marks/notice_quest",
                                             "explore/marks/notice_recruit",
                                             "explore/marks/notice_sell",
                                             ""};
  // Read by the screens that show a hero's orbs, a building ready to be collected and one that can be upgraded.
  std::string rewardOrbs = "icons/items/orb@rare";
  std::string readyToCollectDefaultIcon = "explore/marks/notice_collect";
  std::string upgradeAvailableIcon = "explore/marks/notice_upgrade";

  // The catalogue of the running game; the plain one where there is none.
  static const AllTileTypes& Current();
  static std::vector<std::vector<std::string>> DefaultBaseTerrain();
  static TileOverlaySprites DefaultOverlayTerrain();

  // The ground's picture of that variety, counted round its pictures; "" for a ground without any.
  std::string spriteForTileBaseType(OverworldTerrainBaseType type, int32_t variety = 0) const;
  // The special picture of the overlay at its rotation, else its sub-type's. A sub-type without a picture is an error
  // in the map, and draws the kind's first.
  std::string spriteForOverlay(const OverworldTerrainOverlay& overlay) const;
  // The special picture's turn and mirroring where it has one, else the overlay's own.
  OverlayRotation rotationForOverlay(const OverworldTerrainOverlay& overlay) const;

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
  OverworldTerrainOverlay RandomOverlay(const std::vector<RandomOverlayDataSubTypes>& choices) const;
  // Both bounds are included, as far as there are pictures.
  OverworldTerrainOverlay RandomOverlay(OverworldTerrainOverlayType type, int32_t minSubType, int32_t maxSubType) const;

  void Fields(Archive& a);

 private:
  using OverlayChoice = std::pair<OverworldTerrainOverlayType, int32_t>;

  // Built from animatedStructureData when first asked.
  mutable std::optional<OrderedMap<OverworldObject, std::string>> structuresAnimations;
  // Reused by every weighted pick.
  mutable std::vector<std::pair<OverlayChoice, int32_t>> overlayTypesWeights;
};

}  // namespace velmora
