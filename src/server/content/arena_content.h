#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/archive.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"

namespace velmora::server {

// One cycle of the attack-and-defence arena, as a schedule lists it.
struct ArenaCycle {
  std::string id;
  // The number the game knows the first round by; each later round counts on from it.
  int32_t number = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  // Which list of `ArenaContent::tiers` the cycle is ranked by.
  int32_t tiersVersion = 0;

  void Fields(Archive& a) {
    a("id", id);
    a("number", number);
    a("startTime", startTime);
    a("endTime", endTime);
    a("tiersVersion", tiersVersion);
  }
};

// The defenders that stand in for players while too few have set a defence party. Score i and name i are those of
// party i: a bot is offered under its own name, as a player is.
struct ArenaBots {
  std::vector<CharacterPartyDTO> inputParties;
  std::vector<int32_t> inputScores;
  std::vector<std::string> inputNames;

  void Fields(Archive& a) {
    a("inputParties", inputParties);
    a("inputScores", inputScores);
    a("inputNames", inputNames);
  }
};

}  // namespace velmora::server
