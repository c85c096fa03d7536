/*
 * Turns what stands on a map tile, such as ground, overlays, structures and rewards, into the
 * asset key of its picture. The default tables are built in code and Fields passes the tables to
 * an archive, so lookups check their indexes against the tables as they stand and answer "" where
 * no picture is found. An overlay's picture, turn and walkable part come from separate methods
 * that consult the same special entries. Two mutable members, a map of animations and a scratch
 * list of weights, change inside const methods, so even const calls share state.
 */
#include "game/maps/pictures/all_tile_types.h"

#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "game/data/places/overworld_structure_strings.h"
#include "game/maps/areas/random_overlay_data.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"

namespace velmora {

namespace {

// The kind of ground picture that each ground is painted over.
std::string GroundKind(OverworldTerrainBaseType ground) {
  using enum OverworldTerrainBaseType;
  if (IsWater(ground)) return "water";
  if (ground == Sand || ground == Desert || ground == DesertTop || ground == DesertBottom) return "sand";
  if (ground == Temple || ground == IronCity || ground == Sewers || ground == Diabolic) return "stone";
  return "turf";
}

}  // namespace

std::vector<std::vector<std::string>> AllTileTypes::DefaultBaseTerrain() {
  std::vector<std::vector<std::string>> grounds;
  for (const OverworldTerrainBaseType ground : EnumValues<OverworldTerrainBaseType>()) {
    const auto index = static_cast<size_t>(ground);
    // The outer list is indexed by the enum's value. Growing it on demand leaves an empty list for
    // None and for gaps in the values, which spriteForTileBaseType answers with "".
    if (grounds.size() <= index) grounds.resize(index + 1);
    if (ground == OverworldTerrainBaseType::None) continue;
    for (int variety = 0; variety < 3; ++variety)
      grounds[index].push_back(Format("explore/ground/{0}_{1}@{2}", GroundKind(ground), variety, EnumName(ground)));
  }
  return grounds;
}

TileOverlaySprites AllTileTypes::DefaultOverlayTerrain() {
  TileOverlaySprites table;
  // A picture's place in its list is its sub-type, so inserting or reordering entries changes what
  // existing overlays show. The eleven names here take 0 to 10; the resize below adds empty names
  // for 11 to 28, which spriteForOverlay then accepts as known sub-types without logging an error.
  table.decorations = {
      "explore/decorations/tufts_0",   "explore/decorations/tufts_1",   "explore/decorations/tufts_2",
      "explore/decorations/flowers_0", "explore/decorations/flowers_1", "explore/decorations/pebbles",
      "explore/decorations/crops",     "explore/decorations/bones",     "explore/decorations/mushrooms",
      "explore/decorations/reeds",     "explore/decorations/scorched"};
  // Up to the whirlpool, 28, which its own motion draws.
  table.decorations.resize(29);
  table.blocking = {
      "explore/trees/{tree}_0",      "explore/trees/{tree}_1",     "explore/trees/{tree}_2",  "explore/trees/{tree}_3",
      "explore/props/bush_0",        "explore/props/bush_1",       "explore/props/boulder_0", "explore/props/boulder_1",
      "explore/props/mountain",      "explore/props/house_0",      "explore/props/house_1",   "explore/props/house_2",
      "explore/walls/fence_{joins}", "explore/props/crates",       "explore/props/tent",      "explore/props/grave",
      "explore/props/pillar",        "explore/trees/dead_0",       "explore/props/well",      "explore/props/statue",
      "explore/props/campfire",      "explore/props/burning_stook"};
  table.walls = {"explore/walls/wall_{joins}"};
  table.arenaWalls = {"explore/walls/palisade_{joins}"};
  table.paths = {"explore/roads/{road}", "explore/roads/bridge", "explore/roads/paving"};
  table.rocks = {"explore/props/cliff_0", "explore/props/cliff_1", "explore/props/cliff_2", "explore/props/cliff_3"};
  // Each ground's borders in the order of the connection kinds, in the ground's own colours.
  for (const OverworldTerrainBaseType ground : OverworldMapConnectionsOverlay::GroundsWithConnections()) {
    // Five pieces for each ground, in this order, so a connection's sub-type is the ground's place
    // in the list times five plus the piece: the corner of the second ground is 1 * 5 + 4 = 9.
    for (const char* piece : {"line", "two_lines", "three_lines", "four_lines", "corner"})
      table.connections.push_back(Format("explore/edges/{0}@{1}", piece, EnumName(ground)));
  }
  return table;
}

std::string AllTileTypes::spriteForTileBaseType(OverworldTerrainBaseType type, int32_t variety) const {
  const auto index = static_cast<size_t>(type);
  if (index >= BaseTerrain.size() || BaseTerrain[index].empty()) return "";
  const std::vector<std::string>& pictures = BaseTerrain[index];
  // With three pictures, variety 4 gives picture 1. A negative variety becomes a large unsigned
  // number, so the remainder is still a valid index.
  return pictures[static_cast<size_t>(variety) % pictures.size()];
}

std::string AllTileTypes::spriteForOverlay(const OverworldTerrainOverlay& overlay) const {
  const std::vector<std::string>& pictures = OverlayTerrain.SpritesOf(overlay.type);
  if (!pictures.empty() && overlay.subType >= 0 && overlay.subType < Count(pictures)) {
    // A special entry without a picture of its own falls through to the sub-type's plain picture.
    if (const OverlaySpecialSprite* special = OverlayTerrain.SpecialFor(overlay); special && !special->sprite.empty())
      return special->sprite;
    return pictures[static_cast<size_t>(overlay.subType)];
  }
  VortisanLogger::LogError(
      Format("Unknown subtype {0} in {1} tile, defaulting to zero", overlay.subType, EnumName(overlay.type)));
  return pictures.empty() ? "" : pictures.front();
}

OverlayRotation AllTileTypes::rotationForOverlay(const OverworldTerrainOverlay& overlay) const {
  // The special turn counts only together with a special picture. Otherwise the plain picture is
  // drawn, and it needs the overlay's own rotation.
  if (const OverlaySpecialSprite* special = OverlayTerrain.SpecialFor(overlay); special && !special->sprite.empty())
    return {static_cast<float>(special->newRotation), special->mirrorX};
  return {static_cast<float>(overlay.rotation), overlay.mirrorX};
}

std::vector<std::string> AllTileTypes::ThingsToSayForStructureType(OverworldObject structureType) {
  return ProjectServicesLocator::Locate<OverworldStructureStringsObject>().LinesOf(structureType);
}

OverworldTerrainOverlay AllTileTypes::RandomOverlay(const std::vector<RandomOverlayDataSubTypes>& choices) const {
  // The list still holds the choices of the last pick, which would take part in this one if they
  // were not cleared.
  overlayTypesWeights.clear();
  for (const RandomOverlayDataSubTypes& choice : choices)
    overlayTypesWeights.emplace_back(OverlayChoice{choice.type, choice.subType}, choice.weight);
  const auto [type, subType] = RandomElementForWeights(overlayTypesWeights).first;
  return {.type = type, .subType = subType, .offset = {}};
}

OverworldTerrainOverlay AllTileTypes::RandomOverlay(OverworldTerrainOverlayType type, int32_t minSubType,
                                                    int32_t maxSubType) const {
  // The end is exclusive. With four rocks and bounds 1 to 9, it is min(4, 10) = 4, and the pick is
  // among 1, 2 and 3.
  const int32_t end = std::min(Count(OverlayTerrain.SpritesOf(type)), maxSubType + 1);
  return {.type = type, .subType = GameRandom::GetRandom().Next(std::max(0, minSubType), end), .offset = {}};
}

// The special entry is asked before the type, so it also overrides the inset of a connection. An
// entry whose rectangle was left at its default frees the whole tile rather than none of it.
WalkableRect AllTileTypes::walkableRectForOverlay(const OverworldTerrainOverlay& overlay) const {
  const WalkableRect whole{0, 0, 1, 1};
  // A special overlay frees its own part of the tile, picture or not.
  if (const OverlaySpecialSprite* special = OverlayTerrain.SpecialFor(overlay))
    return special->walkableRect == WalkableRect{} ? whole : special->walkableRect;
  if (overlay.type == OverworldTerrainOverlayType::Connection) return {0.1f, 0.1f, 0.8f, 0.8f};
  return whole;
}

const AllTileTypes& AllTileTypes::Current() {
  // Built once, on the first call, and kept until the program ends, so the reference stays valid.
  // The running game's catalogue is looked up anew each time and takes over as soon as it is
  // registered.
  static const AllTileTypes plain;
  const AllTileTypes* catalog = ProjectServicesLocator::TryLocate<AllTileTypes>();
  return catalog ? *catalog : plain;
}

std::string AllTileTypes::spriteForStructType(OverworldObject type, int32_t level) const {
  const std::vector<std::string> sprites = overworldTiles.SpritesOf(type);
  if (sprites.empty()) return "";
  // A visual level past the end shows the last picture: level 5 of three pictures gives index 2.
  // The check for an empty list has to come first, because clamp must not be given an upper bound
  // of -1.
  const int32_t index = std::clamp(OverworldTile::TileVisualLevel(type, level), 0, Count(sprites) - 1);
  return sprites[static_cast<size_t>(index)];
}

std::string AllTileTypes::spriteForVehicleType(OverworldVehicleType type) const {
  if (type == OverworldVehicleType::None) {
    VortisanLogger::LogWarning("Asked for a NONE vehicle type sprite");
    return "";
  }
  // The list has no entry for None, hence the shift by one. A type beyond the list gives ""
  // without a warning.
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
    // Counts the tiers that the amount exceeds. Gold of 1000 passes only 250 and gives index 1,
    // gold_2; 1001 passes two tiers and gives gold_3.
    for (const int32_t tier : tiers) index += amount > tier ? 1 : 0;
    // A catalogue with fewer piles than tiers shows its largest pile for the amounts beyond.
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
  // The map is built once and not refreshed, so animatedStructureData must be filled before the
  // first call. The optional tells "not built yet" from "built but empty", which saves a rebuild
  // on each call when there are no entries.
  if (!structuresAnimations) {
    structuresAnimations.emplace();
    for (const AnimatedStructureData& entry : animatedStructureData)
      (*structuresAnimations)[entry.structureType] = entry.animatorController;
  }
  const auto found = structuresAnimations->find(type);
  return found == structuresAnimations->end() ? "" : found->second;
}

std::string AllTileTypes::GetOutlinedSprite(OverworldObject type) const {
  if (type == OverworldObject::Empty) {
    VortisanLogger::LogWarning("GetOutlinedSprite empty OverworldObject sent");
    return "";
  }
  // The search stops at the first entry of the type. If that one has no pictures the answer is "",
  // even when a later entry of the same type has some.
  const auto entry = std::ranges::find(outlinedStructures, type, &OutlinedStructure::type);
  return entry == outlinedStructures.end() || entry->spritesByLevel.empty() ? "" : entry->spritesByLevel.front();
}

// The quoted names are the keys that tie each member to the archived data, so renaming a member
// must leave its key alone. The two mutable members are left out because they are derived from
// other data.
void AllTileTypes::Fields(Archive& a) {
  a("overworldTiles", overworldTiles);
  a("BaseTerrain", BaseTerrain);
  a("OverlayTerrain", OverlayTerrain);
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
  a("rewardOrbs", rewardOrbs);
  a("readyToCollectDefaultIcon", readyToCollectDefaultIcon);
  a("upgradeAvailableIcon", upgradeAvailableIcon);
}

}  // namespace velmora
