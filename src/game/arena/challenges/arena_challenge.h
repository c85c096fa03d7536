#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/challenges/arena_challenge_data.h"
#include "game/battle/effects/battle_rule.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class BattleInfo;
class Player;
struct StageData;

// A challenge at one of its tiers. The party screen also wraps the rules of a stage or of a pending battle in one.
class ArenaChallenge : public Tracked {
 public:
  static constexpr int32_t MIN_CHALLENGE_TIER = 0;
  static constexpr int32_t MAX_CHALLENGE_TIER = 2;
  // The tier of a challenge that is made from rules.
  static constexpr int32_t NO_TIER = -1;
  static constexpr int32_t CHALLENGE_ID_JUMPS = 10000;
  static constexpr OverworldLocation CHALLENGE_TILE_LOCATION{7, 9, 5};

  ArenaChallenge(Ref<ArenaChallengeData> data, int32_t tier, std::string nameSuffix = {});
  explicit ArenaChallenge(std::vector<BattleRule> battleRules, int32_t partySize = 0);
  explicit ArenaChallenge(const StageData& stageData);

  static int32_t MakeChallengeId(int32_t tier, const ArenaChallengeData& data) {
    return data.baseChallengeId + tier * CHALLENGE_ID_JUMPS;
  }

  const ArenaChallengeData& Data() const { return *data; }
  int32_t Tier() const { return tier; }
  int32_t ChallengeId() const { return MakeChallengeId(tier, *data); }
  ChallengeType GetChallengeType() const { return data->challengeType; }
  std::string ChallengeName() const { return data->challengeName + nameSuffix; }
  bool IsHard() const { return data->isHard; }
  const Ref<PlayerReward>& Reward() const { return data->playerReward; }
  BattleScenery Scenery() const { return data->scenery; }
  int32_t BattleMapId() const { return data->battleMapId; }
  std::string ToString() const;

  // Both the enemies' rank and the least that the player's heroes must have.
  int32_t GetRankForTier() const;
  const std::vector<int32_t>& EnemyIds() const { return data->enemyIDs; }
  int32_t EnemyRank() const { return GetRankForTier(); }
  int32_t EnemyLevel() const;

  int32_t PartySize() const { return data->partySize; }
  const std::vector<int32_t>& RequiredCharacterIds() const { return data->requiredCharacterIds; }
  int32_t RequiredCharacterLevel() const { return partyRule.minCharacterLevel; }
  int32_t RequiredCharacterRank() const { return partyRule.minCharacterRank; }
  const BattleRule& PartyRule() const { return partyRule; }
  const std::vector<BattleRule>& HeroRules() const { return heroRules; }
  const std::vector<BattleRule>& AllRules() const { return allRules; }
  std::map<int32_t, std::vector<BattleRule>> PositionalRules() const;

  // `player` attacks. The battle shares this challenge, which must have been made with MakeRef.
  Ref<BattleInfo> CreateBattleInfo(Ref<Player> player);

 private:
  Ref<ArenaChallengeData> data;
  int32_t tier = NO_TIER;
  std::string nameSuffix;
  BattleRule partyRule;
  std::vector<BattleRule> heroRules;
  std::vector<BattleRule> allRules;
};

}  // namespace velmora
