/*
 * Reads the level, rank and ascension tables out of the loaded game data and derives a hero's
 * stats and totals from them. Single rows are found through NearestRow, which bounds the index;
 * stat modifiers come from the three current rows, while SumForCharacter walks all rows up to the
 * current ones. The tables are fetched through DataLoader on each call, and the references and
 * spans handed out point into them, so they must not outlive those tables.
 */
#include "game/data/progression/character_progression_config.h"

#include <algorithm>

#include "core/math/mathf.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"

namespace velmora {

namespace CharacterProgressionConfig {
namespace {

// With 10 rows, index -1 gives row 0 and index 15 gives row 9. An empty table has no nearest row,
// and at() throws std::out_of_range.
template <typename Row>
const Row& NearestRow(const std::vector<Row>& rows, int64_t index) {
  return rows.at(Clamp(index, 0, std::ssize(rows) - 1));
}

}  // namespace

const std::vector<CharacterPerLevelConfig>& LevelConfigs() {
  return DataLoader::GamesStaticData().characterPerLevelProgressionObject->configs;
}

const std::vector<CharacterPerRankConfig>& RankConfigs() {
  return DataLoader::GamesStaticData().characterPerRankProgressionObject->configs;
}

const std::vector<CharacterPerAscensionConfig>& AscensionConfigs() {
  return DataLoader::GamesStaticData().characterPerAscensionProgressionObject->configs;
}

// Levels and ranks count from 1 but rows from 0, so level 1 reads row 0. Widening before the
// subtraction keeps the smallest int32_t from overflowing.
const CharacterPerLevelConfig& GetLevelConfig(int32_t level) { return NearestRow(LevelConfigs(), int64_t{level} - 1); }

const CharacterPerRankConfig& GetRankConfig(int32_t rank) { return NearestRow(RankConfigs(), int64_t{rank} - 1); }

// No subtraction here, since row 0 stands for ascension level 0.
const CharacterPerAscensionConfig& GetAscensionConfig(int32_t ascensionLevel) {
  return NearestRow(AscensionConfigs(), ascensionLevel);
}

float GetRankUpGoldCostMultiplier(ObjectRarity rarity) {
  return DataLoader::GameEconomyData().rankUpGoldCostMultiplierPerRarityMap[rarity];
}

std::array<std::span<const StatModifier>, 3> StatModifiersInForce(const IPerTierCharacterData& characterData) {
  return {GetLevelTierConfig(characterData.Level()).statModifiers,
          GetRankTierConfig(characterData.Rank()).statModifiers,
          GetAscensionTierConfig(characterData.AscensionLevel()).statModifiers};
}

// Modifiers from all three rows are gathered into one set of sums and applied to baseValue once,
// so one track's result is not the base for the next.
float ApplyModifiersForStat(const IPerTierCharacterData& characterData, CharacterStats stat, float baseValue) {
  ModifierSums sums;
  for (const std::span<const StatModifier> row : StatModifiersInForce(characterData)) {
    for (const StatModifier& modifier : row) {
      if (modifier.DoesAffectCharacterStat(stat)) modifier.UpdateCalcNumbers(sums);
    }
  }
  return StatModifier::GetModifiedValue(baseValue, sums.add, sums.mult);
}

int32_t SumForCharacter(const IPerTierCharacterData& characterData,
                        const std::function<int32_t(const CharacterPerTierConfig&)>& valueFunc) {
  // Rows past the end repeat the last one, so a tier far beyond the table costs no more time than the table itself.
  const auto sumOfFirst = [&](const auto& rows, int64_t count) {
    // A level or rank of 0 or less still counts the first row.
    count = std::max<int64_t>(count, 1);
    const int64_t listed = std::min<int64_t>(count, std::max<int64_t>(std::ssize(rows), 1));
    int64_t sum = 0;
    for (int64_t index = 0; index < listed; ++index) sum += valueFunc(NearestRow(rows, index));
    // With 3 rows and a count of 5, rows 0 to 2 are added in the loop and row 2 twice more here.
    // valueFunc is called here even when nothing is left to add, so it should have no side
    // effects.
    sum += (count - listed) * int64_t{valueFunc(NearestRow(rows, count - 1))};
    return SaturateToInt(sum);
  };
  // Ascension gets + 1 because its level counts from 0: level 2 covers rows 0, 1 and 2. Each track
  // is capped to the int range first, then the total is added in 64 bits and capped again.
  return SaturateToInt(int64_t{sumOfFirst(LevelConfigs(), characterData.Level())} +
                       sumOfFirst(RankConfigs(), characterData.Rank()) +
                       sumOfFirst(AscensionConfigs(), int64_t{characterData.AscensionLevel()} + 1));
}

}  // namespace CharacterProgressionConfig

}  // namespace velmora
