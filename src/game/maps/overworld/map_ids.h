/*
 * Numbers the overworld maps and puts some of them into three groups, online, random and guild
 * campaign, which constexpr predicates test by searching small arrays. The arrays have no id in
 * common, and a map such as MAP_ID_MIDLAND (9) is in none of them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {

// Saved locations carry these numbers as mapID, so renumbering a map would make them point to
// another one. No map has the number 0, which OverworldLocation::Zero uses for no location.
inline constexpr int32_t MAP_ID_FARMERS_FLAT = 1;
inline constexpr int32_t MAP_ID_RUDODOROR_FOREST = 2;
inline constexpr int32_t MAP_ID_ARMS_REACH = 3;
inline constexpr int32_t MAP_ID_OLD_FOREST_CASTLE = 4;
inline constexpr int32_t MAP_ID_FORT_RIVERCROSS = 5;
inline constexpr int32_t MAP_ID_HAUNTED_WOODS = 6;
inline constexpr int32_t MAP_ID_GOLDEN_VALE7 = 7;
inline constexpr int32_t MAP_ID_GOLDEN_VALE8 = 8;
inline constexpr int32_t MAP_ID_MIDLAND = 9;
inline constexpr int32_t MAP_ID_MIDLAND_VILLAGE = 10;
inline constexpr int32_t MAP_ID_MIDLAND_ARCHIPELAGO = 11;
inline constexpr int32_t MAP_ID_MIDLAND_PIRATE_COVE = 12;
inline constexpr int32_t MAP_ID_BLACK_BAY = 13;
inline constexpr int32_t MAP_ID_FOREST_ARENA = 14;
inline constexpr int32_t MAP_ID_MIDLAND_PITS = 15;
inline constexpr int32_t MAP_ID_KOTH_DESERT = 16;
inline constexpr int32_t MAP_ID_THE_DIVIDE = 17;
inline constexpr int32_t MAP_ID_GOBLIN_OUTPOST = 18;
inline constexpr int32_t MAP_ID_THE_GREAT_VALLEY = 19;
inline constexpr int32_t MAP_ID_KELDA_VILLAGE = 20;
inline constexpr int32_t MAP_ID_ORVANE_VILLAGE = 21;
inline constexpr int32_t MAP_ID_TISSEL_VILLAGE = 22;
inline constexpr int32_t MAP_ID_DEADLANDS = 23;
inline constexpr int32_t MAP_ID_GOBLIN_WATCH = 24;
inline constexpr int32_t MAP_ID_OASIS = 25;
inline constexpr int32_t MAP_ID_GOLD_ROCK = 26;
inline constexpr int32_t MAP_ID_ANCIENT_GROVE = 27;
inline constexpr int32_t MAP_ID_RUDODOROR_HAVEN = 28;
inline constexpr int32_t MAP_ID_SACRED_CLEARING = 29;
inline constexpr int32_t MAP_ID_TAINTED_GLADES = 30;
inline constexpr int32_t MAP_ID_SEWERS = 31;
inline constexpr int32_t MAP_ID_IRON_TOURNEY = 32;

// A guild's copy of a random map has that map's id plus 10000.
inline constexpr int32_t MAP_ID_HAUNTED_WOODS_GUILD = 10006;
// The sum is written out by hand: MAP_ID_MIDLAND_ARCHIPELAGO is 11, so its guild copy is 10011.
inline constexpr int32_t MAP_ID_ARCHIPELAGO_GUILD = 10011;
inline constexpr int32_t MAP_ID_PIRATE_COVE_GUILD = 10012;
inline constexpr int32_t MAP_ID_DEADLANDS_GUILD = 10023;
inline constexpr int32_t MAP_ID_GOBLIN_WATCH_GUILD = 10024;
inline constexpr int32_t MAP_ID_TAINTED_GLADES_GUILD = 10030;

inline constexpr std::array ONLINE_MAPS = {MAP_ID_GOLDEN_VALE7, MAP_ID_GOLDEN_VALE8, MAP_ID_FOREST_ARENA,
                                           MAP_ID_MIDLAND_PITS, MAP_ID_OASIS,        MAP_ID_IRON_TOURNEY};
// Six of these maps have a guild copy; MAP_ID_SEWERS has none.
inline constexpr std::array RANDOM_MAPS = {MAP_ID_HAUNTED_WOODS, MAP_ID_MIDLAND_ARCHIPELAGO, MAP_ID_MIDLAND_PIRATE_COVE,
                                           MAP_ID_DEADLANDS,     MAP_ID_GOBLIN_WATCH,        MAP_ID_TAINTED_GLADES,
                                           MAP_ID_SEWERS};
// A new guild copy must be added here too, or IsMapIdGuildCampaign and the two predicates that
// build on it return false for it.
inline constexpr std::array GUILD_CAMPAIGN_MAPS = {MAP_ID_HAUNTED_WOODS_GUILD, MAP_ID_ARCHIPELAGO_GUILD,
                                                   MAP_ID_PIRATE_COVE_GUILD,   MAP_ID_DEADLANDS_GUILD,
                                                   MAP_ID_GOBLIN_WATCH_GUILD,  MAP_ID_TAINTED_GLADES_GUILD};

// An id that is not in the list, 0 and negative ones included, simply gives false.
constexpr bool IsMapIdOnline(int32_t mapId) { return std::ranges::count(ONLINE_MAPS, mapId) > 0; }
constexpr bool IsMapIdRandom(int32_t mapId) { return std::ranges::count(RANDOM_MAPS, mapId) > 0; }
constexpr bool IsMapIdGuildCampaign(int32_t mapId) { return std::ranges::count(GUILD_CAMPAIGN_MAPS, mapId) > 0; }
// A plain random map such as 6 gives false here, and its guild copy 10006 gives true.
constexpr bool IsMapIdDetachedRandom(int32_t mapId) { return IsMapIdGuildCampaign(mapId); }
// Takes in the random maps as well as their guild copies, so 6 and 10006 both give true, while the
// online map 7 gives false.
constexpr bool IsCampaignMapId(int32_t mapId) { return IsMapIdDetachedRandom(mapId) || IsMapIdRandom(mapId); }

}  // namespace velmora
