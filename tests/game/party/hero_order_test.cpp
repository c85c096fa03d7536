#include "game/party/hero_order.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class HeroOrderTest : public HeroTest {
 protected:
  // Heroes of one kind, at one level and rank and with no place, so that only what a test sets tells them apart.
  Ref<Character> Hero(int32_t serialId, CharacterWorldStatus status = CharacterWorldStatus::Init,
                      const std::string& name = "") {
    const Ref<Character> hero = kind.Serial(serialId).Build();
    hero->SetStatus(status);
    if (!name.empty()) hero->SetName(name);
    return hero;
  }

  static std::vector<int32_t> Ordered(std::vector<Ref<Character>> heroes, bool ascending = true) {
    StableSort(heroes, [ascending](const Ref<Character>& a, const Ref<Character>& b) {
      const int order = HeroOrder::StandardComparison(*a, *b);
      return ascending ? order < 0 : order > 0;
    });
    return Select(heroes, [](const Ref<Character>& hero) { return hero->SerialId(); });
  }

  HeroBuilder kind;
};

// Heroes away the longest come first; listed the other way round, those at home lead, then the mines, the roads and
// the arena's defence.
TEST_F(HeroOrderTest, HeroesAwayComeFirstAndHeroesAtHomeLastRead) {
  using enum CharacterWorldStatus;
  const std::vector heroes = {Hero(1, Party), Hero(2, DedOvoArena), Hero(3, Mining), Hero(4, Exploring)};
  EXPECT_EQ(Ordered(heroes), (std::vector{2, 4, 3, 1}));
  EXPECT_EQ(Ordered(heroes, false), (std::vector{1, 3, 4, 2}));
}

// Names that a player gave stand as a reader expects, whatever their case or accents; the same name falls back to the
// order in which the heroes joined.
TEST_F(HeroOrderTest, NamesStandAsAReaderExpectsAndTheSameNameByJoining) {
  const std::vector heroes = {Hero(1, {}, "bob"),  Hero(2, {}, "Zoe"), Hero(3, {}, "Ärne"),
                              Hero(4, {}, "anna"), Hero(6, {}, "Bob"), Hero(5, {}, "Bob")};
  EXPECT_EQ(Ordered(heroes), (std::vector{4, 3, 1, 5, 6, 2}));
}

}  // namespace
}  // namespace velmora
