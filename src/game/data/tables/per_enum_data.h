/*
 * Provides tables with one named member for each key of an enumeration. A derived table supplies
 * `KEYS` and `GetData`; the base builds indexing, writing, comparison and iteration on these two,
 * reaching the derived class by a static cast instead of virtual calls. Because iteration yields
 * keys, the sum and the weighted draw at the end work for any of these tables that holds
 * `int32_t`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "game/data/enums/episode_type.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/player/items/item_kinds.h"

namespace velmora {

// `[[noreturn]]` lets a `GetData` end in this call without a return value after it.
[[noreturn]] void ThrowUnknownTableKey(int32_t enumValue);

// The base of the tables that hold one value for each key of an enumeration. Iterating a table gives its keys.
template <typename Table, typename TEnum, typename TData>
struct PerEnumData {
  // These throw std::out_of_range for a value outside the enumeration.
  const TData& Get(TEnum key) const { return static_cast<const Table&>(*this).GetData(key); }
  const TData& operator[](TEnum key) const { return Get(key); }
  // Reuses the const lookup. The cast only takes back the const that `Get` added, since this
  // overload runs on a non-const table.
  TData& operator[](TEnum key) { return const_cast<TData&>(Get(key)); }
  void SetData(TEnum key, TData data) { (*this)[key] = std::move(data); }

  auto begin() const { return Table::KEYS.begin(); }
  auto end() const { return Table::KEYS.end(); }

  // The loop over `a` supplies keys, not values, and both tables are read by key. A member whose
  // key is not in `KEYS` would not be compared.
  friend bool operator==(const Table& a, const Table& b) {
    for (TEnum key : a) {
      if (!(a[key] == b[key])) return false;
    }
    return true;
  }
};

// A new rarity needs its member, its case in `GetData`, its line in `Fields` and its place in
// `OBJECT_RARITY_ORDER` together. A key in that order without a case would make a sum or a full
// comparison throw.
template <typename T>
struct PerRarityData : PerEnumData<PerRarityData<T>, ObjectRarity, T> {
  static constexpr auto KEYS = OBJECT_RARITY_ORDER;

  T common{};
  T uncommon{};
  T rare{};
  T epic{};
  T legendary{};

  const T& GetData(ObjectRarity enumValue) const {
    switch (enumValue) {
      case ObjectRarity::Common:
        return common;
      case ObjectRarity::Uncommon:
        return uncommon;
      case ObjectRarity::Rare:
        return rare;
      case ObjectRarity::Epic:
        return epic;
      case ObjectRarity::Legendary:
        return legendary;
    }
    // Reached only by a value that matches no case, such as a stray number cast to the
    // enumeration.
    ThrowUnknownTableKey(static_cast<int32_t>(enumValue));
  }

  // A template, so that it takes any visitor callable with a name and a member, and this header
  // needs no archive type.
  template <typename Visitor>
  void Fields(Visitor& a) {
    a("common", common);
    a("uncommon", uncommon);
    a("rare", rare);
    a("epic", epic);
    a("legendary", legendary);
  }
};

template <typename T>
struct PerDifficultyData : PerEnumData<PerDifficultyData<T>, SagaDifficulty, T> {
  // Iteration follows this order, and with it the order in which a weighted draw adds up the
  // weights.
  static constexpr auto KEYS =
      std::array{SagaDifficulty::Normal, SagaDifficulty::Hard, SagaDifficulty::Brutal, SagaDifficulty::Nightmare};

  T normal{};
  T hard{};
  T brutal{};
  T nightmare{};

  const T& GetData(SagaDifficulty enumValue) const {
    switch (enumValue) {
      case SagaDifficulty::Normal:
        return normal;
      case SagaDifficulty::Hard:
        return hard;
      case SagaDifficulty::Brutal:
        return brutal;
      case SagaDifficulty::Nightmare:
        return nightmare;
    }
    ThrowUnknownTableKey(static_cast<int32_t>(enumValue));
  }

  template <typename Visitor>
  void Fields(Visitor& a) {
    a("normal", normal);
    a("hard", hard);
    a("brutal", brutal);
    a("nightmare", nightmare);
  }
};

template <typename T>
struct PerTomeTypeData : PerEnumData<PerTomeTypeData<T>, TomeType, T> {
  static constexpr auto KEYS = std::array{TomeType::Basic, TomeType::Advanced, TomeType::Expert};

  T basic{};
  T advanced{};
  T expert{};

  const T& GetData(TomeType enumValue) const {
    switch (enumValue) {
      case TomeType::Basic:
        return basic;
      case TomeType::Advanced:
        return advanced;
      case TomeType::Expert:
        return expert;
    }
    ThrowUnknownTableKey(static_cast<int32_t>(enumValue));
  }

  template <typename Visitor>
  void Fields(Visitor& a) {
    a("basic", basic);
    a("advanced", advanced);
    a("expert", expert);
  }
};

template <typename T>
struct PerEpisodeTypeData : PerEnumData<PerEpisodeTypeData<T>, EpisodeType, T> {
  static constexpr auto KEYS = std::array{EpisodeType::Story, EpisodeType::Guild};

  T story{};
  T guild{};

  const T& GetData(EpisodeType enumValue) const {
    switch (enumValue) {
      case EpisodeType::Story:
        return story;
      case EpisodeType::Guild:
        return guild;
    }
    ThrowUnknownTableKey(static_cast<int32_t>(enumValue));
  }

  template <typename Visitor>
  void Fields(Visitor& a) {
    a("story", story);
    a("guild", guild);
  }
};

// The total is an `int32_t` as well, so the values together must fit in one.
template <typename Table, typename TEnum>
int32_t Sum(const PerEnumData<Table, TEnum, int32_t>& table) {
  int32_t total = 0;
  for (TEnum key : table) total += table[key];
  return total;
}

// One draw in [0, total) from the game's random source; 0 for a total of 0.
int32_t DrawTableWeight(int32_t total);

// A key drawn in proportion to its value. When every weight is 0 it is the key whose stored value is 0.
template <typename Table, typename TEnum>
TEnum GetRandomEnumValueByWeights(const PerEnumData<Table, TEnum, int32_t>& table) {
  const int32_t draw = DrawTableWeight(Sum(table));
  int32_t runningSum = 0;
  for (TEnum key : table) {
    runningSum += table[key];
    // Weights of 70, 20 and 10 give a total of 100. A draw of 75 is not below 70 but is below 90,
    // so the second key wins. The strict comparison also passes over a key of weight 0, because
    // the running sum does not grow there.
    if (draw < runningSum) return key;
  }
  // With a total of 0 the draw is 0, no running sum exceeds it, and the loop ends without a key.
  return TEnum{};
}

}  // namespace velmora
