#include "game/maps/pictures/all_tile_types.h"

#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/maps/areas/random_overlay_data.h"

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
}

}  // namespace velmora
