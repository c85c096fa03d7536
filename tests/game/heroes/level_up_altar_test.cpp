/*
 * Spends gold, offered heroes and XP scrolls on a hero at the level-up altar and checks what is
 * taken, what is gained and what is reported. Both tests pass in the XP of the offering and of the
 * items as plain numbers, so they check how LevelUp applies these amounts. The second passes no
 * economy and no item costs.
 */
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/character.h"
#include "game/heroes/level_up_altar_prices.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/player/player.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// A valor hero offered to a hero of another class costs 1,500 gold; an XP scroll (item 20) gives 100 XP.
class LevelUpAltarTest : public HeroTest {
 protected:
  LevelUpAltarTest() { PriceTheLevelUpAltar(Economy()); }

  Ref<Character> Valor() {
    // Class 3 differs from the class of the hero being levelled, so the same-class multiplier
    // stays out of the sums.
    return Recruit(HeroBuilder().Kind([](auto& kind) { kind.classId = 3; }));
  }
  int32_t Scrolls() { return LocalPlayer().ItemAmount(PurchaseableItemTypes::XP, 20); }
};

TEST_F(LevelUpAltarTest, ALevelUpPaysForTheOfferingGivesItsXpAndTheItemsAndTakesIt) {
  Player& player = LocalPlayer();
  const Ref<Character> hero = Recruit(HeroBuilder().Level(3));
  const std::vector<Ref<Character>> offered{Valor()};
  // Adding the difference brings the gold to exactly 2000, whatever the player started with.
  player.AddGold(2000 - player.Gold());
  player.AddItemToInventory(PurchaseableItemTypes::XP, 20, 3);
  const int32_t xp = hero->TotalXp();
  auto& analytics = Get<FakeAnalyticsManager>();

  // 300 is the XP of the offering and 200 that of the items, which takes two scrolls of 100 and
  // leaves one of the three.
  const LevelUpAltarUtils::LevelUpResult result = LevelUpAltarUtils::LevelUp(
      player, *hero, offered, 300, 200, &Economy(), &Get<HeroPointsCostConfig>(), &analytics);

  EXPECT_EQ(result.goldSpent, 1500);
  EXPECT_EQ(player.Gold(), 500);
  // The hero itself is changed by the call, so its earlier level and XP can be read only from the
  // result's copy.
  EXPECT_EQ(result.before->Level(), 3);
  EXPECT_EQ(result.before->TotalXp(), xp);
  EXPECT_EQ(hero->TotalXp(), xp + 300 + 200);
  EXPECT_EQ(Scrolls(), 1) << "the fewest scrolls that give the items' XP";
  EXPECT_TRUE(result.leveledUp);
  EXPECT_GT(hero->Level(), 3);
  EXPECT_FALSE(player.HasCharacterInArmy(offered[0]->BaseId()));
  EXPECT_EQ(analytics.Count("ReportCharacterSacrifice"), 1);
  EXPECT_EQ(analytics.Count("ReportCharacterLevelup"), 1);
}

// Without the economy's prices nothing is paid, without the items' costs no item is used, and a hero that gains no
// level is not reported as levelled up.
TEST_F(LevelUpAltarTest, WhatTheAltarLacksItLeavesAndALevelNotReachedIsNotReported) {
  Player& player = LocalPlayer();
  const Ref<Character> hero = Recruit(HeroBuilder().Level(3));
  const std::vector<Ref<Character>> offered{Valor()};
  const int64_t gold = player.Gold();
  player.AddItemToInventory(PurchaseableItemTypes::XP, 20, 3);
  const int32_t xp = hero->TotalXp();
  auto& analytics = Get<FakeAnalyticsManager>();

  // The two null arguments are the economy and the item costs. The offering is still taken and
  // still gives its 1 XP, but the 200 XP of the items are not granted and all three scrolls
  // remain.
  const LevelUpAltarUtils::LevelUpResult result =
      LevelUpAltarUtils::LevelUp(player, *hero, offered, 1, 200, nullptr, nullptr, &analytics);

  EXPECT_EQ(result.goldSpent, 0);
  EXPECT_EQ(player.Gold(), gold);
  EXPECT_EQ(hero->TotalXp(), xp + 1);
  EXPECT_EQ(Scrolls(), 3);
  EXPECT_FALSE(result.leveledUp);
  EXPECT_FALSE(player.HasCharacterInArmy(offered[0]->BaseId()));
  EXPECT_EQ(analytics.Count("ReportCharacterLevelup"), 0);
}

}  // namespace
}  // namespace velmora
