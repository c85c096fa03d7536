/*
 * Checks how stored energy is regained, spent, capped and bought, mostly for world energy. A test
 * writes an amount and a timestamp into the save, moves the fake clock or calls the manager, then
 * reads the amount back. The expected figures rest on one point per 180 seconds and a base cap of
 * 60.
 */
#include "core/signals/signal_bus.h"
#include "core/time/timestamps.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/consts/item_consts.h"
#include "game/player/energy/energy_purchase.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/progress/progress_signals.h"
#include "support/fakes/fake_device_notifications_helper.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

class EnergyTest : public PlayerTest {
 protected:
  // The castle raises world energy by 5 at level 2, by 10 at level 4 and by 500 at level 5.
  EnergyTest() {
    // GoogleTest constructs the fixture before it calls SetUp, so the new game already starts with
    // these levels.
    auto& levels = StaticData().kingdomLevelsData->kingdomLevelConfigs;
    levels.clear();
    for (int32_t increase : {0, 5, 0, 10, 500}) {
      const auto config = levels.emplace_back(MakeRef<KingdomLevelConfig>());
      config->level = Count(levels);
      config->energyCaps = {{EnergyType::World, increase}};
    }
  }

  IPlayerEnergyManager& World() { return Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World); }

  // Writes the save fields directly, without a call to the manager. A negative secondsAgo puts the
  // timestamp in the future.
  void Store(int32_t amount, int32_t secondsAgo) {
    Me().Data().worldEnergyData->energyRemaining = amount;
    Me().Data().worldEnergyData->lastUpdatedRoundedTimestamp = ToRoundedTimestamp(clock.Now().AddSeconds(-secondsAgo));
  }

  // Writing the level raises no signal by itself, so the upgrade signal is fired by hand before
  // the cap is read.
  int32_t CapAtCastleLevel(int32_t level) {
    Me().Data().kingdomData.kingdomLevel = level;
    Get<IProjectContextSignalBus>().Fire<KingdomLevelUpgradedSignal>();
    return World().EnergyCap();
  }
};

TEST_F(EnergyTest, SpendingKeepsTheProgressTowardsTheNextPoint) {
  Store(50, 400);
  // 400 seconds are two points and 40 seconds over, so 50 reads as 52 with 140 seconds to go.
  // Spending 10 must not lose those 40 seconds.
  EXPECT_EQ(World().EnergyRemainingOutOfCapString(), "52/60");
  World().UseEnergy(10);
  EXPECT_EQ(World().CurrentSecondsToNextGain(), 140);

  clock.Advance(TimeSpan::FromSeconds(139));
  EXPECT_EQ(World().EnergyRemaining(), 42);
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(World().EnergyRemaining(), 43);
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(World().EnergyRemaining(), 60);
}

TEST_F(EnergyTest, ASurplusStaysAndRegenerationStartsWhenItIsSpent) {
  Store(80, 1000);
  Me().RefillEnergy(EnergyType::World);
  EXPECT_EQ(World().EnergyRemaining(), 80);
  EXPECT_EQ(World().CurrentSecondsToNextGain(), 0);

  clock.Advance(TimeSpan::FromSeconds(100));
  // The 100 seconds above the cap earn nothing: the wait is a full 180 seconds, not 80. Asking for
  // 999 stops at zero.
  World().UseEnergy(999);
  EXPECT_EQ(World().EnergyRemaining(), 0);
  EXPECT_EQ(World().CurrentSecondsToNextGain(), 180);
}

TEST_F(EnergyTest, AClockSetBackTakesNoEnergy) {
  Store(3, -7200);
  EXPECT_EQ(World().EnergyRemaining(), 3);
}

TEST_F(EnergyTest, TrainingEnergyStartsFull) {
  EXPECT_TRUE(Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Train).IsCapped());
}

TEST_F(EnergyTest, TheCapFollowsTheCastleUpToItsLimit) {
  EXPECT_EQ(World().EnergyCap(), 60);
  Store(40, 7200);
  // Increases add up over the levels: 60 + 5 at level 3, 60 + 5 + 10 at level 4. Two hours would
  // bring the stored 40 to 80, so it is cut to 65.
  EXPECT_EQ(CapAtCastleLevel(3), 65);
  EXPECT_EQ(World().EnergyRemaining(), 65);
  EXPECT_EQ(CapAtCastleLevel(4), 75);
  Me().Data().worldEnergyData->explicitCapDelta = 30;
  // 90 is 60 + 30, so the delta does not stack on the castle's 15. At level 5 the castle's 515
  // would give 575, but the cap stops at 220.
  EXPECT_EQ(CapAtCastleLevel(4), 90);
  EXPECT_EQ(CapAtCastleLevel(5), 220);
}

TEST_F(EnergyTest, LowEnergySchedulesANotificationAndAReminder) {
  const auto& scheduled = Get<FakeDeviceNotificationsHelper>().scheduled;
  Store(30, 30);
  World().UseEnergy(10);
  // With 20 points left, 150 seconds complete the 21st and 39 more points fill the cap of 60. The
  // second entry follows a day later.
  EXPECT_EQ(scheduled.at({"ln_energy_pve", "1"}).secondsFromNow, 150 + 39 * 180);
  EXPECT_EQ(scheduled.at({"ln_energy_pve", "2"}).secondsFromNow, 150 + 39 * 180 + 86400);

  World().AddEnergy(5);
  EXPECT_THAT(scheduled, IsEmpty());
}

TEST_F(EnergyTest, AManagerGoesOnWithTheNewPlayer) {
  IPlayerEnergyManager& world = World();
  world.UseEnergy(100);
  // Keeps the replaced data readable. Both games start with 120 energy, so 20 must stay here while
  // the later point comes off the new 120.
  const Ref<PlayerData> discarded = Me().DataRef();
  const int& changes = Raises(world.onEnergyChanged);

  Session().StartNewGame();
  EXPECT_EQ(changes, 1);
  world.UseEnergy(1);
  EXPECT_EQ(Me().Data().worldEnergyData->energyRemaining, 119);
  EXPECT_EQ(discarded->worldEnergyData->energyRemaining, 20);
}

TEST_F(EnergyTest, APotionRefillsOnlyWhileOneIsHeld) {
  constexpr int32_t potion = GameConsts::Energy::ENERGY_REFILL_PVE_ID;
  if (!GameConsts::Items::GetConsumableItemByIdAndType(potion, ItemType::EnergyRefill))
    DefineItem(ItemType::EnergyRefill, potion, 1);
  Me().AddItemToInventory(ItemType::EnergyRefill, potion, 1);
  Store(10, 0);

  EXPECT_TRUE(EnergyPurchase::UseRefill(Me(), EnergyType::World));
  EXPECT_EQ(World().EnergyRemaining(), 60);
  EXPECT_EQ(Me().ItemAmount(ItemType::EnergyRefill, potion), 0);
  EXPECT_THAT(Analytics().CallsOf("ReportEnergyGained"), ElementsAre(HasSubstr("50, World, UsedRefill, 60")));

  // The potion is gone, as it is when a second question was answered or it was spent while one was open.
  World().UseEnergy(30);
  EXPECT_FALSE(EnergyPurchase::UseRefill(Me(), EnergyType::World));
  EXPECT_EQ(World().EnergyRemaining(), 30);
  EXPECT_EQ(Me().ItemAmount(ItemType::EnergyRefill, potion), 0);
  EXPECT_EQ(Analytics().Count("ReportEnergyGained"), 1);
}

TEST_F(EnergyTest, EnergyBoughtWithDiamondsGoesBeyondTheCapAndRaisesTheNextPrice) {
  Store(50, 0);
  EnergyPurchase::GrantDiamondPurchase(World(), 120, Analytics());
  EXPECT_EQ(World().EnergyRemaining(), 170);
  EXPECT_EQ(World().DailyEnergyPurchases(), 1);
  EXPECT_THAT(Analytics().CallsOf("ReportEnergyGained"),
              ElementsAre(HasSubstr("120, World, EnergyPopupDiamondPurchase, 170")));
}

}  // namespace

}  // namespace velmora
