#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/missions/mission_dto.h"

namespace velmora {

struct PlayerData;

// What a season mission makes of the side quest that stands for it.
struct Mission {
  int32_t questId = 0;  // The counter it drives.
  std::string subdivisionId = {};
  std::string description = {};  // Empty keeps the quest template's own.
  std::vector<int32_t> counters = {};

  // Draws the subject anew where the record asks for a random one. Logs an error and gives none for an unknown type.
  static std::optional<Mission> FromDto(const SeasonMissionDto& dto, const PlayerData& playerData);
};

// The counter that a season mission drives.
int32_t QuestId(const SeasonMissionDto& dto);

}  // namespace velmora
