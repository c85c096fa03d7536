#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/enum.h"

namespace velmora {

enum class ChestFaction : int32_t;
enum class OverworldObject : int32_t;

VELMORA_ENUM(ArenaTypes, GoldenVale = 0, ForestArena = 1, MidlandPits = 2, Oasis = 3, IronTourney = 4);

inline constexpr std::array ALL_ARENA_TYPES = {ArenaTypes::GoldenVale, ArenaTypes::ForestArena, ArenaTypes::MidlandPits,
                                               ArenaTypes::Oasis, ArenaTypes::IronTourney};

// What is fixed about an arena.
struct ArenaDefinition {
  // The arena's name in database paths and remote calls.
  std::string leagueName;
  std::string displayName;
  std::vector<int32_t> mapIds;
  ChestFaction chestFaction;
  OverworldObject structure;
  std::string arrivalCutscene;
  int32_t collectQuestId;
};

// The sprites of an arena.
struct ArenaSprites {
  std::string whiteSprite;
  std::string colorSprite;
  // By the tier of the ladder.
  std::vector<std::string> tierSprites;
};

// Throws for a value outside the enumeration.
const ArenaDefinition& GetArenaDefinition(ArenaTypes type);
ArenaSprites GetArenaSprites(ArenaTypes type);
std::optional<ArenaTypes> FindArenaByLeagueName(std::string_view leagueName);
std::optional<ArenaTypes> FindArenaByMapId(int32_t mapId);

}  // namespace velmora
