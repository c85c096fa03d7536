/*
 * Buys orbs at the rank-up altar and checks when they complete a hero's rank-up and what that
 * costs. The tests start from the same hero, at the last level of rank 1 with six of the ten orbs
 * needed, so four more decide between ready and short. A provider can make the rank-up free, which
 * removes the rank's own price but not the price of the orbs.
 */
#include "game/data/progression/character_tier_configs.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/free_rank_up_provider.h"
#include "game/heroes/progression/rank_up_altar_utils.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

// The first rank-up takes 10 orbs and 1,000 gold; a hero of rank 1 stands at its last level at 10. An orb bought at the
// altar costs 50 gold.
class RankUpAltarTest : public HeroTest {
 protected:
  RankUpAltarTest() {
    // The entry at index 0 describes the step from rank 1 to rank 2.
    CharacterPerRankConfig& first = StaticData().characterPerRankProgressionObject->configs.at(0);
    first.orbsToRankUp = 10;
    first.goldCost = 1000;
    Economy().sacrificeGoldMultiplier = 1;
  }

  Ref<Character> ReadyWithSixOrbs() {
    const Ref<Character> hero = Recruit(HeroBuilder().Level(10, 1));
    // The orb price is kept by rarity, so it can be set only once the hero is known.
    Economy().orbsCostInGoldMap[hero->Rarity()] = 50;
    LocalPlayer().AddEvoItem(hero->BaseId(), 6, "test");
    return hero;
  }
};

TEST_F(RankUpAltarTest, OrbsThatMakeTheHeroReadyAddTheRanksPriceUnlessTheRankUpIsFree) {
  Player& player = LocalPlayer();
  const Ref<Character> hero = ReadyWithSixOrbs();
  struct Case {
    const char* what;
    int32_t orbs;
    bool free;
    bool ready;
    int32_t gold;
  };
  // Three orbs bring the six to nine, one short, so only their own 150 gold are due. The fourth
  // completes the ten and adds the rank's 1,000, unless the rank-up is free.
  const Case cases[] = {
      {"too few orbs", 3, false, false, 150},
      {"too few orbs, free", 3, true, false, 150},
      {"enough orbs", 4, false, true, 200 + 1000},
      {"enough orbs, free", 4, true, true, 200},
  };
  FreeRankUpProvider freeRankUp;
  for (const Case& c : cases) {
    freeRankUp.SetShouldGiveFreeRankup(c.free);
    EXPECT_EQ(RankUpAltarUtils::IsReadyToRankUp(player, *hero, c.orbs), c.ready) << c.what;
    EXPECT_EQ(RankUpAltarUtils::GoldCost(player, *hero, c.orbs, &freeRankUp), c.gold) << c.what;
  }
  // A hero with levels of its rank still to gain is not ready, whatever the orbs.
  EXPECT_FALSE(RankUpAltarUtils::IsReadyToRankUp(player, *Recruit(HeroBuilder().Level(9, 1)), 100));
}

TEST_F(RankUpAltarTest, ARankUpPaysGivesTheOrbsSpendsWhatTheRankTakesAndTakesTheOffering) {
  Player& player = LocalPlayer();
  const Ref<Character> hero = ReadyWithSixOrbs();
  const std::vector<Ref<Character>> offered{Recruit(HeroBuilder().Level(5, 1))};
  player.AddGold(2000 - player.Gold());
  FreeRankUpProvider freeRankUp;
  freeRankUp.SetShouldGiveFreeRankup(true);
  auto& analytics = Get<FakeAnalyticsManager>();

  // Four orbs at 50 gold make 200, and the rank's 1,000 is waived, so 1,800 of the 2,000 remain.
  // The six owned and four bought orbs are all used up by the rank-up.
  const RankUpAltarUtils::RankUpResult result =
      RankUpAltarUtils::RankUp(player, *hero, offered, 4, &freeRankUp, &analytics);

  EXPECT_TRUE(result.rankedUp);
  EXPECT_EQ(result.goldSpent, 200);
  EXPECT_EQ(player.Gold(), 1800);
  EXPECT_EQ(result.before->Rank(), 1);
  EXPECT_EQ(hero->Rank(), 2);
  EXPECT_EQ(player.GetEvoItemBalance(hero->BaseId()), 0);
  // The free rank-up is good for one use: a successful rank-up clears it.
  EXPECT_FALSE(freeRankUp.ShouldGiveFreeRankup());
  EXPECT_FALSE(player.HasCharacterInArmy(offered[0]->BaseId()));
  EXPECT_EQ(analytics.Count("ReportCharacterSacrifice"), 1);
  EXPECT_EQ(analytics.Count("ReportCharacterRankup"), 1);
}

// Orbs that leave the hero short are bought and kept towards its rank-up, which does not happen.
TEST_F(RankUpAltarTest, OrbsThatLeaveTheHeroShortAreKeptAndRankNothingUp) {
  Player& player = LocalPlayer();
  const Ref<Character> hero = ReadyWithSixOrbs();
  player.AddGold(1000 - player.Gold());
  auto& analytics = Get<FakeAnalyticsManager>();

  // No provider is passed, which the call accepts. The 1,000 gold would pay for the orbs alone but
  // not for the rank as well, and only the 150 for three orbs are taken.
  const RankUpAltarUtils::RankUpResult result = RankUpAltarUtils::RankUp(player, *hero, {}, 3, nullptr, &analytics);

  EXPECT_FALSE(result.rankedUp);
  EXPECT_EQ(result.goldSpent, 150);
  EXPECT_EQ(player.Gold(), 850);
  EXPECT_EQ(hero->Rank(), 1);
  // Six owned and three bought orbs make nine, and none are spent while the rank-up is not
  // reached.
  EXPECT_EQ(player.GetEvoItemBalance(hero->BaseId()), 9);
  EXPECT_EQ(analytics.Count("ReportCharacterRankup"), 0);
}

}  // namespace
}  // namespace velmora
