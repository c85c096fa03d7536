/*
 * Pins down the results of the list, random, cache, pool and lookup helpers on small inputs,
 * mostly where order, ties or bad input decide the outcome. LogCapture collects what the helpers
 * report instead of throwing, and ScriptedRandom replaces chance with fixed draws while recording
 * the bound of each. Several tests change one object step by step, so their later expectations
 * depend on the earlier calls.
 */
#include <gmock/gmock.h>

#include "core/collections/easy_lookup.h"
#include "core/collections/lru_cache.h"
#include "core/collections/map_functions.h"
#include "core/collections/ordered_map.h"
#include "core/collections/vortisan_generic_pool.h"
#include "core/random/random_picks.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Weighted = std::vector<std::pair<char, int32_t>>;

VELMORA_ENUM(Suit, Clubs = 2, Hearts = 0, Spades = 1);

bool IsEven(int number) { return number % 2 == 0; }

TEST(Sort, IsStableAndSurvivesAnInconsistentComparison) {
  std::vector<int> numbers = {31, 12, 33, 14, 25};
  // Dividing by 10 compares tens only, so 31 and 33 tie and must keep their order, as must 12 and
  // 14.
  StableSort(numbers, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(numbers, ElementsAre(12, 14, 25, 31, 33));
  SortByDescending(numbers, IsEven);
  EXPECT_THAT(numbers, ElementsAre(12, 14, 25, 31, 33));
  // Here each element claims to come before the other. No order can be expected, only that no
  // element is lost or doubled.
  StableSort(numbers, [](int, int) { return true; });
  EXPECT_THAT(numbers, testing::UnorderedElementsAre(12, 14, 25, 31, 33));
}

TEST(Lists, TakeFromTheBack) {
  std::vector<int> numbers = {1, 2, 3, 4, 6};
  // The search runs from the back, so 6 is found before 2, and its slot becomes 0. That 0 is even,
  // which is why the next call returns it first.
  EXPECT_EQ(ReturnFirstAndNullify(numbers, IsEven), 6);
  EXPECT_THAT(RemoveAndReturn(numbers, IsEven), ElementsAre(0, 4, 2));
  EXPECT_THAT(numbers, ElementsAre(1, 3));
}

TEST(Lists, AllocateFillAndCompare) {
  const Weighted items = {{'m', 50}, {'l', 100}, {'s', 10}};
  // Larger amounts go first whatever the list order: 2 * 100 leaves 30, 50 no longer fits, and 3 *
  // 10 fills the rest. The last argument caps the number of items.
  EXPECT_THAT(AllocateItemsBySum(items, 230, 10), ElementsAre('l', 'l', 's', 's', 's'));
  EXPECT_THAT(AllocateItemsBySum(items, 230, 2), ElementsAre('l', 'l'));
  EXPECT_EQ(MaxBy(Weighted{{'a', 2}, {'b', 5}, {'c', 5}}, &Weighted::value_type::second).first, 'b');
  std::vector suits = {Suit::Spades};
  FillEnumValues(suits, std::identity(), std::identity());
  // The missing suits are appended as 0 then 2, not in the order they are declared.
  EXPECT_THAT(suits, ElementsAre(Suit::Spades, Suit::Hearts, Suit::Clubs));
  // The arguments are a start and a length: 3 and 5 cover 3 to 7.
  EXPECT_TRUE(IsInRange(7, 3, 5) && !IsInRange(8, 3, 5));
}

TEST(Lists, ReportBadInputAndGoOn) {
  LogCapture log;
  EXPECT_EQ(TryGetAtIndex(std::vector{1}, -1), 0);
  EXPECT_EQ(RandomElement(std::vector<int>()), 0);
  EXPECT_THAT(Normalize({0, 0}), ElementsAre(0, 0));
  EXPECT_THAT(Normalize({1, 3}), ElementsAre(0.25f, 0.75f));
  EXPECT_THAT(log.reports,
              ElementsAre("TryGetIndex<Int32> out of bounds for index -1", HasSubstr("Borked"), HasSubstr("sum of 0")));
  // When no weight is positive the first element is returned; an empty list has none to return and
  // throws.
  EXPECT_EQ(RandomElementForWeights(Weighted{{'a', 0}, {'b', 0}}).first, 'a');
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_THROW(RandomElementForWeights(Weighted()), std::out_of_range);
}

TEST(RandomPicks, DrawExactlyWhatTheyNeed) {
  const auto random = ScriptedRandom::Install({2, 3});
  // The negative weight counts as 0, so the bound is 3 + 1 = 4. Draws 0 to 2 mean 'a' and 3 means
  // 'b'.
  const Weighted weights = {{'x', -4}, {'a', 3}, {'b', 1}};
  EXPECT_EQ(RandomElementForWeights(weights).first, 'a');
  EXPECT_EQ(RandomElementForWeights(weights).first, 'b');
  EXPECT_EQ(RandomElementForWeights(Weighted{{'a', 0}}).first, 'a');
  EXPECT_THAT(RandomElements(std::vector{1, 2, 3}, 3), ElementsAre(1, 2, 3));
  EXPECT_THAT(RandomElements(std::vector{1, 2, 3}, 2), ElementsAre(1, 2));
  std::string letters = "abcde";
  Shuffle(letters);
  // With the script used up, draws act as 0, so each step swaps the last open place with the
  // first: ebcda, dbcea, cbdea, bcdea.
  EXPECT_EQ(letters, "bcdea");
  EXPECT_EQ(GameRandom::NextFloat(0.5f, 0.6f), 0.5f);
  EXPECT_THAT(random->bounds, ElementsAre(4, 4, 3, 2, 5, 4, 3, 2, 1001));
}

TEST(Random, SeedsAreStable) {
  EXPECT_THAT((std::vector{GridCellSeed(0, 0), GridCellSeed(1, 2), GridCellSeed(-1, 0), GridCellSeed(10, -5)}),
              ElementsAre(485'501'609, 312'085'500, 168'503'800, 1'573'881'852));
  EXPECT_EQ(Random(0).Next(), static_cast<int32_t>(0xE220A8397B1DCDAF % INT32_MAX));
}

TEST(LruCache, EvictsTheLeastRecentlyUsed) {
  std::string discarded;
  LruCache<char, int> cache(2, [&](char key, int) { discarded += key; });
  cache.Set('a', 1);
  cache.Set('b', 2);
  // Reading 'a' makes it the more recent of the two, so the next new key pushes out 'b'.
  cache.TryGet('a');
  cache.Set('c', 3);
  cache.Set('c', 4);
  EXPECT_THAT(cache.Values(), ElementsAre(4, 1));
  EXPECT_FALSE(cache.TryGet('b'));
  cache.Clear();
  // Overwriting 'c' discarded nothing; Clear then hands over the rest, most recent first.
  EXPECT_EQ(discarded, "bca");
}

TEST(Pool, KeepsNoMoreThanItsSizeAndDropsTheInvalid) {
  int made = 0;
  std::vector<int> reset, destroyed;
  VortisanGenericPool<int> pool(
      2, [&] { return ++made; }, [&](int id) { reset.push_back(id); }, [](int id) { return id != 3; }, false,
      [&](int id) { destroyed.push_back(id); });
  for (int count = 0; count < 4; ++count) pool.Spawn();
  pool.DespawnAll();
  // Object 3 fails the validity check and is dropped without reset or destruction. 2 and 1 fill
  // the pool, so 4 is reset and then destroyed.
  EXPECT_THAT(reset, ElementsAre(2, 1, 4));
  EXPECT_THAT(destroyed, ElementsAre(4));
  EXPECT_FALSE(pool.Despawn(1));
}

TEST(Lookups, GroupAndMerge) {
  auto lookup = ToEasyLookup(std::vector{1, 2, 3, 2}, IsEven);
  lookup.Remove(2);
  EXPECT_FALSE(lookup.ContainsKey(true));
  EXPECT_THAT(lookup.GetAll(false), ElementsAre(1, 3));
  using Map = OrderedMap<char, int>;
  Map merged = {{'z', 1}};
  // The first value for a key stays: 'z' keeps 1 against 2, and 'k' takes 1 from the first map,
  // not 3 from the second.
  MergeIn(merged, Map{{'k', 1}, {'z', 2}}, Map{{'k', 3}});
  EXPECT_THAT(KeysForValue(merged, 1), ElementsAre('z', 'k'));
}

}  // namespace
}  // namespace velmora
