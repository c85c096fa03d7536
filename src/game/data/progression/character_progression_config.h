#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/enums/object_rarity.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/data/progression/i_per_tier_character_data.h"

namespace velmora {

// The level, rank and ascension tables of the running game.
namespace CharacterProgressionConfig {

const std::vector<CharacterPerLevelConfig>& LevelConfigs();
const std::vector<CharacterPerRankConfig>& RankConfigs();
const std::vector<CharacterPerAscensionConfig>& AscensionConfigs();

// A value outside its table gives the nearest row.
const CharacterPerLevelConfig& GetLevelConfig(int32_t level);
const CharacterPerRankConfig& GetRankConfig(int32_t rank);
const CharacterPerAscensionConfig& GetAscensionConfig(int32_t ascensionLevel);
inline const CharacterPerTierConfig& GetLevelTierConfig(int32_t level) { return GetLevelConfig(level); }
inline const CharacterPerTierConfig& GetRankTierConfig(int32_t rank) { return GetRankConfig(rank); }
inline const CharacterPerTierConfig& GetAscensionTierConfig(int32_t ascensionLevel) {
  return GetAscensionConfig(ascensionLevel);
}

float GetRankUpGoldCostMultiplier(ObjectRarity rarity);

// The modifiers of the hero's current level, rank and ascension rows, in that order.
std::vector<StatModifier> StatModifiersInForce(const IPerTierCharacterData& characterData);
float ApplyModifiersForStat(const IPerTierCharacterData& characterData, CharacterStats stat, float baseValue);

// The sum over every row that the hero has reached so far, on all three tracks.
int32_t SumForCharacter(const IPerTierCharacterData& characterData,
                        const std::function<int32_t(const CharacterPerTierConfig&)>& valueFunc);

}  // namespace CharacterProgressionConfig

}  // namespace velmora
