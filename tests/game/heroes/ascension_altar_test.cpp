/*
 * Checks the rules and the bookkeeping of ascending a hero at the altar. The fixture rewrites the
 * first row of the ascension table, and the prices and counts asserted in the tests follow from
 * that row. One test asks about class, rank and limits for heroes that were not recruited. The
 * other two recruit heroes for the local player, run Ascend, and compare gold, army and the hero's
 * ascension level afterwards, once for an accepted offering and once for a refused one.
 */
#include <stdexcept>

#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/progression/character_tier_configs.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/player/items/item_ids.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// The first step of ascension asks for two heroes of rank 2 and 500 gold.
class AscensionAltarTest : public HeroTest {
 protected:
  AscensionAltarTest() {
    // The reference writes into the shared table, where a hero at ascension 0 finds its price in
    // row 0; at() throws if the table is empty.
    CharacterPerAscensionConfig& first = StaticData().characterPerAscensionProgressionObject->configs.at(0);
    first.sacrificesForNextLevel = 2;
    first.sacrificeRank = 2;
    first.goldCost = 500;
  }

  static HeroBuilder OfClass(int32_t classId) {
    HeroBuilder builder;
    builder.Kind([classId](CharacterBaseData& kind) { kind.classId = classId; });
    return builder;
  }
};

TEST_F(AscensionAltarTest, ASacrificeMustHaveTheRankAskedForAndTheTargetsClassUnlessEitherIsValor) {
  constexpr int32_t FORCE = 4, WISDOM = 5, VALOR = 3;
  const auto force = OfClass(FORCE).Level(11, 2).Build();
  const auto valor = OfClass(VALOR).Level(11, 2).Build();
  struct Case {
    const char* what;
    Ref<Character> target;
    Ref<Character> offered;
    bool suits;
  };
  // The last two rows keep the classes compatible, so the rank alone decides: 1 and 3 both fail
  // where 2 is asked for, which means an exact match and not a minimum.
  const Case cases[] = {
      {"same class, same rank", force, OfClass(FORCE).Level(11, 2).Build(), true},
      {"another class", force, OfClass(WISDOM).Level(11, 2).Build(), false},
      {"a valor hero for any class", force, OfClass(VALOR).Level(11, 2).Build(), true},
      {"any class for a valor hero", valor, OfClass(WISDOM).Level(11, 2).Build(), true},
      {"a rank too low", force, OfClass(FORCE).Level(5, 1).Build(), false},
      {"a rank too high", valor, OfClass(VALOR).Level(21, 3).Build(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AscensionAltarUtils::SuitsTarget(*c.target, *c.offered), c.suits) << c.what;
  }
  EXPECT_EQ(AscensionAltarUtils::SacrificesRequired(*force), 2);
  EXPECT_FALSE(AscensionAltarUtils::IsOfAnyClass(*force));
  EXPECT_TRUE(AscensionAltarUtils::IsOfAnyClass(*valor));

  EXPECT_TRUE(AscensionAltarUtils::CanBeTarget(*force));
  EXPECT_FALSE(AscensionAltarUtils::CanBeTarget(
      *HeroBuilder().Kind([](CharacterBaseData& kind) { kind.shouldDisableAscension = true; }).Build()));
  // The third argument is the ascension level; 6 is the top, so 5 still leaves one step.
  EXPECT_FALSE(AscensionAltarUtils::IsAtMaxAscension(*HeroBuilder().Level(60, 6, 5).Build()));
  EXPECT_TRUE(AscensionAltarUtils::IsAtMaxAscension(*HeroBuilder().Level(60, 6, 6).Build()));
}

TEST_F(AscensionAltarTest, AnAscensionPaysTakesTheOfferingAndLocksTheHero) {
  Player& player = LocalPlayer();
  const auto target = Recruit(HeroBuilder().Level(11, 2));
  // One hero here and one soul in the call below make up the two sacrifices that the row demands.
  const std::vector<Ref<Character>> offered{Recruit(HeroBuilder().Level(11, 2))};
  const int32_t soulId = ConsumableItemSystem::HeroSoulItemIdForRank(2);
  player.AddGold(800, "test");
  player.AddItemToInventory(PurchaseableItemTypes::HeroSoul, soulId, 3);
  ASSERT_EQ(AscensionAltarUtils::HeroSoulsOwned(player, 2), 3);
  auto& analytics = Get<FakeAnalyticsManager>();

  const AscensionAltarUtils::AscensionResult result =
      AscensionAltarUtils::Ascend(player, *target, offered, 1, 2, &analytics);

  EXPECT_EQ(result.goldSpent, 500);
  EXPECT_EQ(player.Gold(), 300);
  // The result keeps the hero's state from before the ascension, while the target itself is
  // changed in place.
  EXPECT_EQ(result.before->AscensionLevel(), 0);
  EXPECT_EQ(target->AscensionLevel(), 1);
  EXPECT_TRUE(target->IsSacrificeLocked());
  EXPECT_FALSE(player.HasCharacterInArmy(offered[0]->BaseId()));
  EXPECT_EQ(player.ItemAmount(PurchaseableItemTypes::HeroSoul, soulId), 2);
  EXPECT_EQ(result.heroesUsedPerRarity.at(ObjectRarity::Rare), 1);
  EXPECT_EQ(analytics.Count("ReportCharacterSacrifice"), 1);
  EXPECT_EQ(analytics.Count("ReportCharacterAscended"), 1);
}

// Souls of a rank that has none are refused before the gold is spent or a hero is taken.
TEST_F(AscensionAltarTest, AnOfferingOfSoulsOfNoRankIsRefusedBeforeAnythingIsSpent) {
  Player& player = LocalPlayer();
  const auto target = Recruit(HeroBuilder().Level(11, 2));
  const std::vector<Ref<Character>> offered{Recruit(HeroBuilder().Level(11, 2))};
  player.AddGold(800, "test");
  const bool wasLocked = target->IsSacrificeLocked();

  // Ranks run from 1 to 6, so 0 and 7 lie just outside on either side.
  for (const int32_t rank : {0, 7}) {
    EXPECT_THROW(AscensionAltarUtils::Ascend(player, *target, offered, 1, rank, nullptr), std::invalid_argument);
  }
  EXPECT_EQ(player.Gold(), 800);
  EXPECT_EQ(target->AscensionLevel(), 0);
  EXPECT_EQ(target->IsSacrificeLocked(), wasLocked);
  EXPECT_TRUE(player.HasCharacterInArmy(offered[0]->BaseId()));
  // Counting the souls of such a rank answers 0, where ascending with them throws.
  EXPECT_EQ(AscensionAltarUtils::HeroSoulsOwned(player, 7), 0);
}

}  // namespace
}  // namespace velmora
