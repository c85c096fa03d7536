/*
 * The fixed facts and sprites of the arenas sit in tables that are indexed by the numeric value of
 * `ArenaTypes`, so the rows must keep the order of the enumerators. The two finders walk
 * `ALL_ARENA_TYPES` and compare each definition, which makes them the reverse of the same table.
 */
#include "game/arena/arena_types.h"

#include <algorithm>

#include "game/data/enums/chest_faction.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {

const ArenaDefinition& GetArenaDefinition(ArenaTypes type) {
  constexpr int32_t COLLECT_GOLD = 52;
  constexpr int32_t COLLECT_TROPHIES = 53;
  // Built on the first call and shared by later ones, so callers may keep the reference. The size
  // comes from `ALL_ARENA_TYPES`: a row too many does not compile, but a forgotten one compiles as
  // an empty definition at the end.
  static const std::array<ArenaDefinition, ALL_ARENA_TYPES.size()> definitions = {{
      {"mines",
       "Golden Vale",
       {MAP_ID_GOLDEN_VALE7, MAP_ID_GOLDEN_VALE8},
       ChestFaction::GoldenVale,
       OverworldObject::MineGold,
       "TheGoldenVale",
       COLLECT_GOLD},
      {"forest",
       "Forest Battlegrounds",
       {MAP_ID_FOREST_ARENA},
       ChestFaction::ForestArena,
       OverworldObject::ForestArenaTower,
       "QuestForestArena",
       COLLECT_TROPHIES},
      {"midland",
       "Midland Pits",
       {MAP_ID_MIDLAND_PITS},
       ChestFaction::MidlandPits,
       OverworldObject::MidlandPitsShip,
       "QuestMidlandPits",
       COLLECT_TROPHIES},
      {"oasis",
       "Oasis",
       {MAP_ID_OASIS},
       ChestFaction::Oasis,
       OverworldObject::OasisCamp,
       "QuestOasis",
       COLLECT_TROPHIES},
      {"iron",
       "Sanity Springs",
       {MAP_ID_IRON_TOURNEY},
       ChestFaction::IronTourney,
       OverworldObject::IronTourneyMine,
       "IronCityTournament",
       COLLECT_TROPHIES},
  }};
  // A negative value turns into a huge `size_t`, so `at` throws for it as well.
  return definitions.at(static_cast<size_t>(type));
}

std::optional<ArenaTypes> FindArenaByLeagueName(std::string_view leagueName) {
  for (const ArenaTypes type : ALL_ARENA_TYPES) {
    if (GetArenaDefinition(type).leagueName == leagueName) return type;
  }
  return std::nullopt;
}

std::optional<ArenaTypes> FindArenaByMapId(int32_t mapId) {
  for (const ArenaTypes type : ALL_ARENA_TYPES) {
    // Golden Vale lists two maps, and either id finds it.
    if (std::ranges::count(GetArenaDefinition(type).mapIds, mapId) > 0) return type;
  }
  return std::nullopt;
}

ArenaSprites GetArenaSprites(ArenaTypes type) {
  static constexpr std::array SYMBOLS = {"pickaxe", "tower", "sail", "tent", "hammer"};
  static constexpr std::array BANNERS = {"golden_vale", "forest_battlegrounds", "midland_pits", "oasis",
                                         "sanity_springs"};
  // Value 2 gives "icons/symbols/sail" and "icons/factions/midland_pits".
  const auto index = static_cast<size_t>(type);
  return {
      std::string("icons/symbols/") + SYMBOLS.at(index),
      std::string("icons/factions/") + BANNERS.at(index),
      {"icons/items/medal@bronze", "icons/items/medal@silver", "icons/items/medal@gold", "icons/currencies/diamond"}};
}

}  // namespace velmora
