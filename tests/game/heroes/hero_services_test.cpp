/*
 * Runs hero services inside the game that the test fixture sets up and checks what they do to the
 * local player and the recruited heroes. The subjects are the sacrifice lock, orb prices, the
 * revive timer and pillar upgrades. The timer test builds a child container and moves time by
 * running the loop, while the pillar tests share one configured item and set the player's medals
 * before asking for a payment.
 */
#include "core/collections/list_functions.h"
#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "game/heroes/character.h"
#include "game/heroes/evolution_item_data.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/install_heroes.h"
#include "game/heroes/pillars/pillar_upgrade.h"
#include "game/player/economy/gold_system.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

using HeroServicesTest = HeroTest;

HeroBuilder OfRarity(ObjectRarity rarity) {
  return HeroBuilder().Kind([=](auto& kind) { kind.charValue = rarity; });
}

TEST_F(HeroServicesTest, ValuableHeroesAreLockedAlsoForAReplacedPlayer) {
  // The second pass runs after StartNewGame, so the first hero and the first epic must be locked
  // again for the new player, while a second plain or epic hero is not.
  for (int game = 0; game < 2; ++game) {
    const HeroBuilder epic = OfRarity(ObjectRarity::Epic);
    EXPECT_TRUE(Recruit(HeroBuilder())->IsSacrificeLocked()) << "the main hero";
    EXPECT_FALSE(Recruit(HeroBuilder())->IsSacrificeLocked());
    EXPECT_TRUE(Recruit(epic)->IsSacrificeLocked());
    EXPECT_FALSE(Recruit(epic)->IsSacrificeLocked());
    EXPECT_TRUE(Recruit(OfRarity(ObjectRarity::Legendary))->IsSacrificeLocked());
    StartNewGame();
  }
}

TEST_F(HeroServicesTest, OrbsArePricedInTheirCurrency) {
  const int32_t kind = HeroBuilder().BaseId();
  const EvolutionItemData forGold(kind, 10, PurchaseCurrency::Gold, 50);
  // The arguments 10 and 50 must come to five times the gold for one orb, and the diamond price is
  // this same sum converted.
  const int32_t gold = GoldSystem::GoldPerEvoItem(forGold) * 5;

  EXPECT_EQ(forGold.Price(), gold);
  EXPECT_EQ(EvolutionItemData(kind, 10, PurchaseCurrency::Diamonds, 50).Price(), GoldSystem::GoldToDiamonds(gold));
  EXPECT_EQ(forGold.PurchaseId(), "Tester_EVO");
}

TEST_F(HeroServicesTest, TheTimerRevivesDueLabelsAndDropsExpiredOnes) {
  struct Timing : IReviveTimingManager {
    int64_t RemainingSeconds(const std::string&) const override { return 0; }
    bool ShouldRevive(const std::string& label) const override { return label == due; }
    std::string due;
  };
  const auto hero = Recruit(HeroBuilder());
  for (const char* label : {"Campaigns", "G_Campaign", "OldEvent"}) hero->Kill(label);
  PlayerHealthRefreshData& schedule = *LocalPlayer().Data().playerHealthRefreshData;
  schedule.AddOrSetHealthLabelData("OldEvent", 0, 1000);
  const auto timing = MakeRef<Timing>();
  // The child container lays the fake timing and its own signal bus over the fixture's services.
  Container scene(&container);
  scene.BindInstance(timing).As<IReviveTimingManager>();
  scene.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  InstallHealthReviveTimer(scene);
  scene.Start();
  auto& handler = scene.Resolve<HealthReviveTimerHandler>();
  std::vector<std::string> revived;
  scene.Resolve<ISceneContextSignalBus>().Subscribe<HealthReviveTickSignal>(
      &scene, [&](const HealthReviveTickSignal& signal) { revived.push_back(signal.healthLabel); });
  // The loop has not run yet, but the expired label already reads -1 and the hero killed under it
  // counts as alive there again.
  EXPECT_EQ(handler.GetReviveCount("OldEvent"), -1);
  EXPECT_TRUE(hero->IsAliveWithLabel("OldEvent"));

  handler.ReviveAllCharactersAndIncreaseReviveCount("Campaigns", false);
  EXPECT_EQ(handler.GetReviveCount("Campaigns"), 1);
  hero->Kill("Campaigns");
  // Nothing is due during this stretch, so the hero stays dead. Once the label is due, the next
  // second restores health to 100 and sets the count from 1 back to 0.
  Loop().RunFor(1.1);
  EXPECT_FALSE(hero->IsAliveWithLabel("Campaigns"));

  timing->due = "Campaigns";
  Loop().RunFor(1);
  EXPECT_EQ(hero->GetHealth("Campaigns"), 100);
  EXPECT_FALSE(hero->IsAliveWithLabel("G_Campaign"));
  EXPECT_EQ(handler.GetReviveCount("Campaigns"), 0);
  EXPECT_EQ(revived, (std::vector<std::string>{"Campaigns", "Campaigns"}));
}

class PillarsTest : public HeroTest {
 protected:
  static constexpr int32_t FORCE = 4, BRONZE = 953, SILVER = 954, GOLD = 955;
  static constexpr auto MEDAL = PurchaseableItemTypes::PillarsCurrency;

  // One item, whose two upgrades cost 250 bronze medals and 1 gold medal, and give 10% and then 30% of strength.
  PillarsTest() {
    // The last number is the medal's worth in bronze, so one gold medal stands for ten silver or a
    // hundred bronze.
    Get<PillarsCurrencies>().currencies = {{MEDAL, BRONZE, 1}, {MEDAL, SILVER, 10}, {MEDAL, GOLD, 100}};
    const auto level = [](PillarsCurrencyType medal, int32_t cost, float bonus) {
      return PillarsLevelConfig{medal, cost, {}, {StatEffect(CharacterStats::Strength, ModifyTypes::Mult, bonus)}};
    };
    // Each entry holds the bonus of its own level and the cost of leaving it: level 0 gives 0% and
    // takes 250 bronze, level 1 gives 10% and takes 1 gold, level 2 gives 30%. The last entry's
    // cost is not charged, since no upgrade follows it.
    StaticData().pillarsOfPowerConfigObject->force.items = {
        {{level(PillarsCurrencyType::Bronze, 250, 0), level(PillarsCurrencyType::Gold, 1, 10),
          level(PillarsCurrencyType::Gold, 1, 30)}}};
  }

  // Sets the amounts outright, so a call replaces what the player held before.
  void Own(int32_t bronze, int32_t silver, int32_t gold) {
    for (const auto& [medal, amount] : {std::pair{BRONZE, bronze}, {SILVER, silver}, {GOLD, gold}})
      LocalPlayer().GetInventoryReference(medal, MEDAL)->itemAmount = amount;
  }

  static std::vector<std::pair<int32_t, int32_t>> Amounts(const PillarUpgrade::Payment& payment) {
    return Select(payment, [](const CurrencyCost& cost) { return std::pair(cost.itemId, cost.amountNeeded); });
  }
};

TEST_F(PillarsTest, BiggerMedalsCoverOnlyWhatSmallerOnesCannot) {
  const PillarUpgrade upgrade(FORCE, 0);
  using List = std::vector<std::pair<int32_t, int32_t>>;
  // 500 bronze already cover the cost of 250, so no conversion is offered.
  Own(500, 5, 1);
  EXPECT_FALSE(upgrade.ConversionPayment());
  Own(30, 5, 5);
  // The 30 bronze leave 220 to find, which 2 gold (200) and 2 silver (20) cover exactly.
  EXPECT_EQ(Amounts(upgrade.ConversionPayment().value()), (List{{BRONZE, 30}, {SILVER, 2}, {GOLD, 2}}));
  EXPECT_EQ(Amounts(upgrade.BasePayment()), (List{{BRONZE, 250}}));
  Own(0, 0, 1);
  // One gold covers 100 of the 250 and the other 150 are still asked in bronze, which the player
  // does not have. A conversion payment therefore does not prove that the player can pay it.
  EXPECT_EQ(Amounts(upgrade.ConversionPayment().value()), (List{{BRONZE, 150}, {GOLD, 1}}));
}

TEST_F(PillarsTest, AnUpgradeIsPaidAndReplacesTheClasssBonus) {
  const auto force = Recruit(HeroBuilder());
  const auto faith = Recruit(HeroBuilder().Kind([](auto& kind) { kind.classId = 1; }));
  PillarUpgrade upgrade(FORCE, 0);
  Own(30, 5, 5);

  // A payment the player cannot meet is reported and takes nothing.
  EXPECT_FALSE(upgrade.Upgrade(upgrade.BasePayment()));
  EXPECT_EQ(Reports("not enough currencies"), 1);
  EXPECT_EQ(LocalPlayer().ItemAmount(MEDAL, BRONZE), 30);

  EXPECT_TRUE(upgrade.Upgrade(upgrade.ConversionPayment().value()));
  EXPECT_EQ(force->Attack(), 110);
  // The conversion took 2 of the 5 gold and this upgrade takes 1 more, leaving 2. The bonus
  // becomes 30% instead of adding up to 40%, and a third upgrade fails because there is no further
  // level.
  EXPECT_TRUE(upgrade.Upgrade(upgrade.BasePayment()));
  EXPECT_FALSE(upgrade.Upgrade(upgrade.BasePayment()));
  EXPECT_EQ(std::pair(force->Attack(), faith->Attack()), std::pair(130.f, 100.f));
  EXPECT_EQ(LocalPlayer().ItemAmount(MEDAL, GOLD), 2);
}

}  // namespace

}  // namespace velmora
