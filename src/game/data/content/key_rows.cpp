/*
 * Expands sparse key rows into full tables with one row per level, so that the row at index i
 * belongs to level i + 1. The shared Expand checks the levels and walks the gaps between
 * neighbouring key rows, and each ExpandKeyRows supplies the function that blends two key rows
 * into one.
 */
#include "game/data/content/key_rows.h"

#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/content/content_store.h"

namespace velmora {

namespace {

constexpr int32_t MAX_TABLE_LEVEL = 10'000;

int32_t Between(int32_t from, int32_t to, double share) {
  // The difference is taken in double, so amounts far apart cannot overflow int32_t. From 100 to
  // 200 at share 0.25 gives 125.
  return RoundToInt(from + (static_cast<double>(to) - from) * share);
}

// `makeRow` gets the key rows around a level, the level, and how far it is from the first to the second.
template <typename Key, typename MakeRow>
auto Expand(const std::vector<Key>& keys, std::string_view place, MakeRow makeRow) {
  // The keys[0] here is only inspected for its type, so an empty list is fine and gives no rows.
  std::vector<decltype(makeRow(keys[0], keys[0], 0, 0.0))> rows;
  for (size_t index = 0; index < keys.size(); ++index) {
    // For the first key row, from and to are the same row, so the gap loop below does nothing.
    const Key& from = keys[std::max<size_t>(index, 1) - 1];
    const Key& to = keys[index];
    // The upper limit also bounds how many rows one mistyped level can create.
    if (index == 0 ? to.level != 1 : to.level <= from.level || to.level > MAX_TABLE_LEVEL) {
      throw ContentError(
          Format("{0}: [{1}]: the levels must start at 1 and ascend to at most {2}", place, index, MAX_TABLE_LEVEL));
    }
    // Key rows at levels 1 and 5 give levels 2, 3 and 4 with shares 0.25, 0.5 and 0.75.
    for (int32_t level = from.level + 1; level < to.level; ++level) {
      rows.push_back(makeRow(from, to, level, static_cast<double>(level - from.level) / (to.level - from.level)));
    }
    // The key row goes through makeRow as well, so rules that depend on the level apply to it too.
    rows.push_back(makeRow(to, to, to.level, 0.0));
  }
  return rows;
}

}  // namespace

std::vector<CharacterPerLevelConfig> ExpandKeyRows(const std::vector<LevelKeyRow>& keyRows, std::string_view place) {
  return Expand(keyRows, place, [](const LevelKeyRow& from, const LevelKeyRow& to, int32_t level, double share) {
    CharacterPerLevelConfig row = from;
    row.xpForNextLevel = Between(from.xpForNextLevel, to.xpForNextLevel, share);
    // With a value of 5, level 10 gives points and level 11 gives none. The test for above 1 also
    // keeps zero out of the remainder.
    if (from.heroPointsEvery > 1 && level % from.heroPointsEvery != 0) row.heroPointsGained = 0;
    for (StatModifier& modifier : row.statModifiers) {
      const auto* next =
          FindPointer(to.statModifiers, [&](const StatModifier& other) { return other.EqualsExceptPower(modifier); });
      // A modifier that the next key row lacks keeps its power, and one that only the next row has
      // starts at that row.
      if (next) modifier.power = Lerp(modifier.power, next->power, static_cast<float>(share));
    }
    return row;
  });
}

std::vector<UpgradeMineEconomyData> ExpandKeyRows(const std::vector<UpgradeMineEconomyData>& keyRows,
                                                  std::string_view place) {
  using Row = UpgradeMineEconomyData;
  return Expand(keyRows, place, [](const Row& from, const Row& to, int32_t level, double share) {
    return Row{level, Between(from.maxGold, to.maxGold, share), Between(from.upgradeCost, to.upgradeCost, share),
               Lerp(from.goldPerMinute, to.goldPerMinute, static_cast<float>(share)),
               Between(from.powerRequired, to.powerRequired, share)};
  });
}

void LevelKeyRow::Fields(Archive& a) {
  CharacterPerLevelConfig::Fields(a);
  a("level", level);
  a("heroPointsEvery", heroPointsEvery);
}

}  // namespace velmora
