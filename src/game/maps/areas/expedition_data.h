#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/enums/character_faction.h"

namespace velmora {

class Archive;

// The definition of an expedition.
struct ExpeditionData {
  std::string name;
  int32_t id = 0;
  float rewardLevel = 0;
  float maxProgressLevel = 0;
  float powerReqLevel = 0;
  int32_t maxPartySize = 5;
  CharacterFaction factionRestriction{};
  std::vector<ArtifactData::Series> artifactSeries;
  // Its place in lists, set while the game runs.
  int32_t sortingOrder = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
