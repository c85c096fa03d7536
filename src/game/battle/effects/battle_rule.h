#pragma once

#include <string>

#include "core/text/enum.h"

namespace velmora {

class Archive;
class Character;
enum class CharacterFaction : int32_t;

VELMORA_ENUM(BattleRuleType, Hero = 0, Class = 1, Party = 2, GeneralScenary = 3, Faction = 4, ExcludeHero = 5);
// The side that a rule binds.
VELMORA_ENUM(PlayerOptions, Both = 0, Defender = 1, Attacker = 2);

// Either a requirement on a party, or a status that heroes get for a whole battle.
struct BattleRule {
  using BattleRuleType = velmora::BattleRuleType;
  using PlayerOptions = velmora::PlayerOptions;

  // The message says what would be wrong, whatever the verdict.
  struct Integrity {
    bool valid = false;
    std::string message;
  };

  static constexpr int32_t NO_POSITION = -1;

  int32_t classId = 0;
  CharacterFaction faction{};
  // In a Hero rule, 0 stands for any hero.
  int32_t characterId = 0;
  int32_t statLevel = 0;
  // The battle status given; 0 for none.
  int32_t statId = 0;
  int32_t minCharacterLevel = 0;
  int32_t minCharacterRank = 0;
  BattleRuleType type = BattleRuleType::Hero;
  int32_t position = NO_POSITION;
  // The exact party size that a Party rule asks for.
  int32_t maxHeroes = 0;
  PlayerOptions playerOptions = PlayerOptions::Both;
  bool isRequirement = false;
  bool isFirstTimeRequirement = false;
  bool isNormalDifficultyRequirement = false;
  bool heroMustSurvive = false;
  bool allowMissingPosition = false;
  bool isStageOnlyRequirement = false;

  static BattleRule CreateHeroRequirement(int32_t charId, int32_t minCharacterLevel = 0, int32_t minRank = 0);
  static BattleRule CreateClassRequirement(int32_t classId);
  static BattleRule CreateFactionRequirement(CharacterFaction faction);
  static BattleRule CreatePartyRequirement(int32_t maxHeroes, int32_t minLevel = 0, int32_t minRank = 0);
  static BattleRule CreateScenaryRule(int32_t charId, int32_t stat, int32_t statLevel);
  static BattleRule CreateGeneralScenaryRule(int32_t stat);

  bool IsPositionBased() const { return position != NO_POSITION; }
  bool Binds(PlayerOptions side) const { return playerOptions == PlayerOptions::Both || playerOptions == side; }
  bool IsCharacterValid(const Character& character) const;
  Integrity ValidateRuleDataIntegrity() const;

  // The flags that only say when a stage applies the rule take no part.
  bool operator==(const BattleRule& other) const;
  void Fields(Archive& a);
};

}  // namespace velmora
