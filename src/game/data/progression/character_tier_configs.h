#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/effects/stat_modifier.h"

namespace velmora {

class Archive;

// What a hero gains on reaching one step of a progression track, and what applies while it stands there.
struct CharacterPerTierConfig {
  int32_t skillPointsGained = 0;
  int32_t heroPointsGained = 0;
  std::vector<StatModifier> statModifiers;

  void Fields(Archive& a);
};

struct CharacterPerLevelConfig : CharacterPerTierConfig {
  int32_t xpForNextLevel = 0;

  int32_t XpForNextLevel() const { return xpForNextLevel; }

  void Fields(Archive& a);
};

struct CharacterPerRankConfig : CharacterPerTierConfig {
  int32_t orbsToRankUp = 0;
  int32_t maxLevel = 0;
  int32_t baseLevel = 0;  // the level that is shown as 1 at this rank
  int32_t goldCost = 0;   // before the rarity multiplier
  int32_t maxBaseStatLevel = 0;

  int32_t OrbsToRankUp() const { return orbsToRankUp; }
  int32_t MaxLevel() const { return maxLevel; }
  int32_t BaseLevel() const { return baseLevel; }
  int32_t GoldCost() const { return goldCost; }
  int32_t MaxBaseStatLevel() const { return maxBaseStatLevel; }

  void Fields(Archive& a);
};

struct CharacterPerAscensionConfig : CharacterPerTierConfig {
  int32_t sacrificesForNextLevel = 0;
  int32_t sacrificeRank = 0;
  int32_t goldCost = 0;

  int32_t SacrificesForNextLevel() const { return sacrificesForNextLevel; }
  int32_t SacrificeRank() const { return sacrificeRank; }
  int32_t GoldCost() const { return goldCost; }

  void Fields(Archive& a);
};

struct CharacterPerLevelProgressionObject {
  std::vector<CharacterPerLevelConfig> configs;  // row 0 is level 1
};

struct CharacterPerRankProgressionObject {
  std::vector<CharacterPerRankConfig> configs;  // row 0 is rank 1
};

struct CharacterPerAscensionProgressionObject {
  std::vector<CharacterPerAscensionConfig> configs;  // row 0 is a hero who never ascended
};

}  // namespace velmora
