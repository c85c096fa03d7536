#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Archive;
struct PlayerReward;

VELMORA_ENUM(ChallengeType, Standard = 0, Seasonal = 1);

// A fixed battle against a given enemy party, fought under party requirements.
struct ArenaChallengeData {
  std::string challengeName;
  int32_t baseChallengeId = 0;  // The id of the first tier.
  int32_t orderId = 0;
  ChallengeType challengeType = ChallengeType::Standard;
  int32_t battleMapId = 0;  // Below 1 for none.
  std::vector<int32_t> requiredCharacterIds;
  int32_t partySize = 0;
  std::vector<int32_t> enemyIDs;
  BattleScenery scenery{};
  bool isHard = false;
  Ref<PlayerReward> playerReward;

  void Fields(Archive& a);
};

// The standard challenges; a season brings its own.
struct ArenaChallenges {
  std::vector<Ref<ArenaChallengeData>> allChallenges;
};

}  // namespace velmora
