#include "game/maps/pictures/all_tile_types.h"

#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/maps/areas/random_overlay_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/rewards/player_reward.h"
#include "game/player/rewards/reward_utils.h"

namespace velmora {

std::vector<std::string> AllTileTypes::ThingsToSayForStructureType(OverworldObject structureType) {
  return ProjectServicesLocator::Locate<OverworldStructureStringsObject>().LinesOf(structureType);
}

OverworldTerrainOverlay AllTileTypes::RandomOverlay(const std::vector<RandomOverlayDataSubTypes>& choices) {
  const auto weighted = Select(choices, [](const auto& choice) { return std::pair(choice, choice.weight); });
  const RandomOverlayDataSubTypes picked = RandomElementForWeights(weighted).first;
  return {.type = picked.type, .subType = picked.subType, .offset = {}};
}

OverworldTerrainOverlay AllTileTypes::RandomOverlay(OverworldTerrainOverlayType type, int32_t minSubType,
                                                    int32_t maxSubType) const {
  const int32_t end = std::min(Count(overlayTerrain.SpritesOf(type)), maxSubType + 1);
  return {.type = type, .subType = GameRandom::GetRandom().Next(std::max(0, minSubType), end), .offset = {}};
}

WalkableRect AllTileTypes::walkableRectForOverlay(const OverworldTerrainOverlay& overlay) const {
  const WalkableRect whole{0, 0, 1, 1};
  if (const OverlaySpecialSprite* special = overlayTerrain.SpecialFor(overlay); special && !special->sprite.empty())
    return special->walkableRect == WalkableRect{} ? whole : special->walkableRect;
  if (overlay.type == OverworldTerrainOverlayType::Connection) return {0.1f, 0.1f, 0.8f, 0.8f};
  return whole;
}

const AllTileTypes& AllTileTypes::Current() {
  static const AllTileTypes plain;
  const AllTileTypes* catalog = ProjectServicesLocator::TryLocate<AllTileTypes>();
  return catalog ? *catalog : plain;
}

std::string AllTileTypes::spriteForStructType(OverworldObject type, int32_t level) const {
  const std::vector<std::string> sprites = overworldTiles.SpritesOf(type);
  if (sprites.empty()) return "";
  const int32_t index = std::clamp(OverworldTile::TileVisualLevel(type, level), 0, Count(sprites) - 1);
  return sprites[static_cast<size_t>(index)];
}

std::string AllTileTypes::spriteForVehicleType(OverworldVehicleType type) const {
  if (type == OverworldVehicleType::None) {
    VortisanLogger::LogWarning("Asked for a NONE vehicle type sprite");
    return "";
  }
  const auto index = static_cast<size_t>(type) - 1;
  return index < allVehicles.size() ? allVehicles[index] : "";
}

std::string AllTileTypes::spriteForNotification(TileHighlightType type) const {
  const auto index = static_cast<size_t>(type);
  return index < tileNotifications.size() ? tileNotifications[index] : "";
}

std::string AllTileTypes::spriteForChest(bool onWater, bool isHoliday) const {
  if (isHoliday) return onWater ? HolidayWaterChest : HolidayChest;
  return onWater ? WaterChest : Chest;
}

std::string AllTileTypes::spriteForReward(const PlayerReward& reward) const {
  const auto pile = [](const std::vector<std::string>& piles, std::initializer_list<int32_t> tiers, int32_t amount) {
    size_t index = 0;
    for (const int32_t tier : tiers) index += amount > tier ? 1 : 0;
    return piles.empty() ? std::string() : piles[std::min(index, piles.size() - 1)];
  };
  if (reward.rewardType == RewardType::gold)
    return pile(goldSprites, {GOLD_REWARD_AMOUNT_TIER_1, GOLD_REWARD_AMOUNT_TIER_2, GOLD_REWARD_AMOUNT_TIER_3},
                reward.amount);
  if (reward.rewardType == RewardType::diamond)
    return pile(diamondsSprites,
                {DIAMONDS_REWARD_AMOUNT_TIER_1, DIAMONDS_REWARD_AMOUNT_TIER_2, DIAMONDS_REWARD_AMOUNT_TIER_3,
                 DIAMONDS_REWARD_AMOUNT_TIER_4, DIAMONDS_REWARD_AMOUNT_TIER_5},
                reward.amount);
  std::string own = RewardUtils::RewardToSprite(reward);
  if (own.empty())
    VortisanLogger::LogWarning("Tile: Unsupported reward type: " + std::string(EnumName(reward.rewardType)));
  return own;
}

std::string AllTileTypes::AnimatorControllerForStructure(OverworldObject type) const {
  std::string controller;
  for (const AnimatedStructureData& entry : animatedStructureData)
    if (entry.structureType == type) controller = entry.animatorController;
  return controller;
}

std::string AllTileTypes::GetOutlinedSprite(OverworldObject type) const {
  if (type == OverworldObject::Empty) {
    VortisanLogger::LogWarning("GetOutlinedSprite empty OverworldObject sent");
    return "";
  }
  const auto entry = std::ranges::find(outlinedStructures, type, &OutlinedStructure::type);
  return entry == outlinedStructures.end() || entry->spritesByLevel.empty() ? "" : entry->spritesByLevel.front();
}

void AllTileTypes::Fields(Archive& a) {
  a("overworldTiles", overworldTiles);
  a("overlayTerrain", overlayTerrain);
  a("outlinedStructures", outlinedStructures);
  a("animatedStructureData", animatedStructureData);
  a("goldSprites", goldSprites);
  a("diamondsSprites", diamondsSprites);
  a("allClouds", allClouds);
  a("allVehicles", allVehicles);
  a("Chest", Chest);
  a("HolidayChest", HolidayChest);
  a("WaterChest", WaterChest);
  a("HolidayWaterChest", HolidayWaterChest);
  a("tileNotifications", tileNotifications);
}

}  // namespace velmora
