#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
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

// The modifiers of the hero's current level, rank and ascension rows, in that order. A hero's every stat reads them,
// so they are the tables' own rows, not a copy.
std::array<std::span<const StatModifier>, 3> StatModifiersInForce(const IPerTierCharacterData& characterData);
float ApplyModifiersForStat(const IPerTierCharacterData& characterData, CharacterStats stat, float baseValue);

// The sum over every row that the hero has reached so far, on all three tracks.
int32_t SumForCharacter(const IPerTierCharacterData& characterData,
                        const std::function<int32_t(const CharacterPerTierConfig&)>& valueFunc);

}  // namespace CharacterProgressionConfig

// The same tables for code that is given its dependencies.
class ICharacterProgressionConfigProvider {
 public:
  using TierValue = std::function<int32_t(const CharacterPerTierConfig&)>;

  virtual ~ICharacterProgressionConfigProvider() = default;

  virtual const CharacterPerLevelConfig& GetLevelConfig(int32_t level) const = 0;
  virtual const CharacterPerRankConfig& GetRankConfig(int32_t rank) const = 0;
  virtual const CharacterPerAscensionConfig& GetAscensionConfig(int32_t ascensionLevel) const = 0;
  virtual const CharacterPerTierConfig& GetLevelTierConfig(int32_t level) const = 0;
  virtual const CharacterPerTierConfig& GetRankTierConfig(int32_t rank) const = 0;
  virtual const CharacterPerTierConfig& GetAscensionTierConfig(int32_t ascensionLevel) const = 0;
  virtual float ApplyModifiersForStat(const IPerTierCharacterData& data, CharacterStats stat,
                                      float baseValue) const = 0;
  virtual int32_t SumForCharacter(const IPerTierCharacterData& data, const TierValue& valueFunc) const = 0;
};

class CharacterProgressionConfigProvider final : public ICharacterProgressionConfigProvider {
 public:
  const CharacterPerLevelConfig& GetLevelConfig(int32_t level) const override {
    return CharacterProgressionConfig::GetLevelConfig(level);
  }
  const CharacterPerRankConfig& GetRankConfig(int32_t rank) const override {
    return CharacterProgressionConfig::GetRankConfig(rank);
  }
  const CharacterPerAscensionConfig& GetAscensionConfig(int32_t ascensionLevel) const override {
    return CharacterProgressionConfig::GetAscensionConfig(ascensionLevel);
  }
  const CharacterPerTierConfig& GetLevelTierConfig(int32_t level) const override {
    return CharacterProgressionConfig::GetLevelTierConfig(level);
  }
  const CharacterPerTierConfig& GetRankTierConfig(int32_t rank) const override {
    return CharacterProgressionConfig::GetRankTierConfig(rank);
  }
  const CharacterPerTierConfig& GetAscensionTierConfig(int32_t ascensionLevel) const override {
    return CharacterProgressionConfig::GetAscensionTierConfig(ascensionLevel);
  }
  float ApplyModifiersForStat(const IPerTierCharacterData& data, CharacterStats stat, float baseValue) const override {
    return CharacterProgressionConfig::ApplyModifiersForStat(data, stat, baseValue);
  }
  int32_t SumForCharacter(const IPerTierCharacterData& data, const TierValue& valueFunc) const override {
    return CharacterProgressionConfig::SumForCharacter(data, valueFunc);
  }
};

}  // namespace velmora
