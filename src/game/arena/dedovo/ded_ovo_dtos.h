#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/arena/dedovo/attack_stats.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {

class Archive;
struct CharacterData;
struct PlayerReward;

// The replies of the attack-and-defence arena's remote functions. Results are the attacker's, and nothing is checked
// until a model is made of them.

struct EventDto {
  struct DefinitionDto {
    int32_t tiersVersion = 0;

    void Fields(Archive& a);
  };

  int32_t id = 0;
  int64_t startDate = 0;
  int64_t endDate = 0;
  DefinitionDto definition;

  void Fields(Archive& a);
};

struct PlayerDto {
  int32_t score = 0;
  // The version of the game that last sent the defence party.
  std::string defensePartyVersion;

  void Fields(Archive& a);
};

struct RewardsWithRangeDTO {
  struct Range {
    int32_t min = 0;
    int32_t max = 0;

    void Fields(Archive& a);
  };

  Ref<PlayerReward> reward;
  Range range;

  void Fields(Archive& a);
};

struct TierDto {
  int32_t id = 0;
  int32_t minScore = 0;
  int32_t type = 0;
  int32_t battleRewardType = 0;
  int32_t battleRewardItemId = 0;
  int32_t battleRewardAmount = 0;
  int32_t battleRewardVar1 = 0;
  std::vector<RewardsWithRangeDTO> playerRewards;

  void Fields(Archive& a);
};

struct VersionedTiersDto {
  int32_t tierVersion = 0;
  std::vector<TierDto> tiers;

  void Fields(Archive& a);
};

struct InitSessionDto {
  std::vector<EventDto> events;
  PlayerDto player;
  std::vector<VersionedTiersDto> versionedTiers;

  void Fields(Archive& a);
};

struct ScoresDTO : AttackStats {
  // The keys that the server moves on their own as it settles a battle, which `Fields` lists.
  struct Keys {
    static constexpr char WIN_SCORE_DELTA[] = "winScoreDelta";
    static constexpr char LOSE_SCORE_DELTA[] = "loseScoreDelta";
  };

  void Fields(Archive& a);
};

struct CharacterPartyDTO {
  struct CharacterDTO {
    // The key of the hero's record, which the server reads on its own.
    struct Keys {
      static constexpr char EXTENDED_CHARACTER[] = "extendedCharacter";
    };

    int32_t id = 0;
    Ref<CharacterData> extendedCharacter;

    void Fields(Archive& a);
  };

  // The keys that the server reads on their own from a card's party, which `Fields` lists.
  struct Keys {
    static constexpr char ID[] = "id";
    static constexpr char CHARACTERS[] = "characters";
    static constexpr char GLOBAL_STATUSES[] = "globalStatuses";
  };

  int32_t id = 0;
  int32_t power = 0;
  std::vector<CharacterDTO> characters;
  std::vector<PotentialStatus> globalStatuses;

  void Fields(Archive& a);
};

struct PotentialBattleDTO {
  // The keys of the card that the server reads or changes on its own as it keeps it, which `Fields` lists.
  struct Keys {
    static constexpr char POTENTIAL_BATTLE_ID[] = "potentialBattleId";
    static constexpr char DEFENDER_DISPLAY_NAME[] = "defenderDisplayName";
    static constexpr char ATTACKER_DISPLAY_NAME[] = "attackerDisplayName";
    static constexpr char PARTY[] = "party";
    static constexpr char BATTLE_RESULT[] = "battleResult";
    static constexpr char ATTACK_STATS[] = "attackStats";
    static constexpr char DEFEND_STATS[] = "defendStats";
    static constexpr char END_TIME[] = "endTime";
    static constexpr char IS_ATTACK[] = "isAttack";
    static constexpr char ATTACKER_SCORE[] = "attackerScore";
    static constexpr char DEFENDER_SCORE[] = "defenderScore";
  };

  int32_t potentialBattleId = 0;
  std::string defenderDisplayName;
  std::string attackerDisplayName;
  CharacterPartyDTO party;
  BattleResult battleResult{};
  ScoresDTO attackStats;
  ScoresDTO defendStats;
  int64_t endTime = 0;
  // Whether the local player is the attacker.
  bool isAttack = false;
  int32_t attackerScore = 0;
  int32_t defenderScore = 0;
  // The players' user ids, by which their profiles open; a bot has none.
  std::string attackerId;
  std::string defenderId;

  void Fields(Archive& a);
};

struct PotentialBattlesDTO {
  std::vector<PotentialBattleDTO> items;

  void Fields(Archive& a);
};

struct StartBattleResponseDTO {
  struct PartialBattleLog {
    int32_t id = 0;

    void Fields(Archive& a);
  };

  PartialBattleLog battleLog;
  // Of the dice that the battle is fought with.
  int64_t seed = 0;

  void Fields(Archive& a);
};

struct BattleLogDTO {
  // The keys of a log as the server lists it, which `Fields` lists.
  struct Keys {
    static constexpr char ID[] = "id";
    static constexpr char RESULT[] = "result";
    static constexpr char POTENTIAL_BATTLE[] = "potentialBattle";
  };

  int32_t id = 0;
  BattleResult result{};
  PotentialBattleDTO potentialBattle;

  void Fields(Archive& a);
};

struct BattleLogsDTO {
  std::vector<BattleLogDTO> items;

  void Fields(Archive& a);
};

struct GetPlayerScoreResponseDTO {
  int32_t score = 0;

  void Fields(Archive& a);
};

struct EndBattleResponseDTO {
  bool success = false;

  void Fields(Archive& a);
};

using SetDefensePartyResponseDTO = EndBattleResponseDTO;

}  // namespace velmora
