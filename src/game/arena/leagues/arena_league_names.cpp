/*
 * Translates between an arena's type, league name, map ids and display texts, with the arena
 * definitions as the one source. The static methods work on any arena, and the members apply them
 * to the type in the league's own data. Unknown input doesn't throw in the checked lookups: they
 * return a default, and several log it as well.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {
namespace {

// Guards the lookups below that must have an answer for a value outside the list, such as one read
// from data.
bool IsKnown(ArenaTypes arenaType) { return Contains(ALL_ARENA_TYPES, arenaType); }

}  // namespace

std::string ArenaLeague::LeagueNameFromeArenaType(ArenaTypes arenaType) {
  if (IsKnown(arenaType)) return GetArenaDefinition(arenaType).leagueName;
  // A caller can't tell this fallback from a real Golden Vale result except by the log.
  VortisanLogger::LogError(Format("Unsupported arena type {0}, defualting to Golden Vale", arenaType));
  return GetArenaDefinition(ArenaTypes::GoldenVale).leagueName;
}

ArenaTypes ArenaLeague::ArenaTypeFromLeagueName(std::string_view name) {
  if (const auto arenaType = FindArenaByLeagueName(name)) return *arenaType;
  VortisanLogger::LogError(Format("Unsupported arena name {0}, defualting to Golden Vale", name));
  return ArenaTypes::GoldenVale;
}

// The id is matched as a league name. An unknown one gives an empty text and no log entry, unlike
// `ArenaTypeFromLeagueName`, which falls back to Golden Vale.
std::string ArenaLeague::ArenaDisplayNameFromArenaID(std::string_view arenaID) {
  const auto arenaType = FindArenaByLeagueName(arenaID);
  return arenaType ? GetDisplayNameForLeague(*arenaType) : "";
}

std::string ArenaLeague::GetDisplayNameForLeague(ArenaTypes arenaType) {
  return IsKnown(arenaType) ? GetArenaDefinition(arenaType).displayName : "League";
}

ChestFaction ArenaLeague::ArenaTypeToChest(ArenaTypes arenaType) { return GetArenaDefinition(arenaType).chestFaction; }

// Since an unknown map also yields Golden Vale, call `IsArenaMap` first when the map may not
// belong to an arena.
ArenaTypes ArenaLeague::ArenaTypeForMapID(int32_t mapId) {
  if (const auto arenaType = FindArenaByMapId(mapId)) return *arenaType;
  VortisanLogger::LogWarning("Unsupported arena type: " + std::to_string(mapId));
  return ArenaTypes::GoldenVale;
}

const std::vector<int32_t>& ArenaLeague::MapIdsForArenaType(ArenaTypes arenaType) {
  return GetArenaDefinition(arenaType).mapIds;
}

bool ArenaLeague::IsArenaMap(int32_t mapId) { return FindArenaByMapId(mapId).has_value(); }

ArenaTypes ArenaLeague::GetArenaType() const { return data->arenaType; }

bool ArenaLeague::IsLocationInLeagueMap(const OverworldLocation& location) const {
  // An arena can have several maps, and a location on any of them counts as inside the league.
  return std::ranges::count(MapIdsForArenaType(GetArenaType()), location.mapID) > 0;
}

std::string ArenaLeague::LeagueName() const { return LeagueNameFromeArenaType(GetArenaType()); }

// This is the name of the current round, from the server data; `GetDisplayNameForLeague` gives the
// fixed name of the arena.
std::string ArenaLeague::DisplayName() const { return data->cycle ? data->cycle->displayName : ""; }

std::string ArenaLeague::GroupId() const { return data->group; }

std::string ArenaLeague::ScoreIcon() const {
  // Golden Vale shows its score as gold and the other known arenas as trophies. A type added to
  // the list gets the trophy unless it has a case here.
  if (GetArenaType() == ArenaTypes::GoldenVale) return "icons/currencies/gold";
  if (IsKnown(GetArenaType())) return "icons/currencies/trophy";
  VortisanLogger::LogWarning(Format("No score icon for league type '{0}'", GetArenaType()));
  return {};
}

ArenaSprites ArenaLeague::Icons() const { return GetArenaSprites(GetArenaType()); }

Ref<BattleData> ArenaLeague::BattleDataForLeague() const {
  // Callers must expect an empty reference for an unknown type.
  if (!IsKnown(GetArenaType())) return nullptr;
  return OverworldTile::BattleDataForStructure(GetArenaDefinition(GetArenaType()).structure);
}

}  // namespace velmora
