/*
 * Checks that a top-up treats the amount asked for as a floor: each resource is first brought to a
 * known state or topped up once, then a smaller request must leave it unchanged.
 */
#include "game/tutorials/lesson_top_ups.h"

#include <stdexcept>

#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

using LessonTopUpsTest = PlayerTest;

TEST_F(LessonTopUpsTest, GoldIsRaisedToTheLessonsAmountAsGoldCollected) {
  Me().SpendGold(static_cast<int32_t>(Me().Gold()), "Test");
  Me().AddGold(120);
  // Bound after the purse is set to 120, so those changes stay out of the count; being a
  // reference, it also shows whether the second call raises the event.
  const int& changes = Raises(Me().onPlayerGoldChanged);
  LessonTopUps::EnsureGold(Me(), 500);
  EXPECT_EQ(Me().Gold(), 500);
  EXPECT_EQ(changes, 1);
  LessonTopUps::EnsureGold(Me(), 300);
  EXPECT_EQ(Me().Gold(), 500) << "a larger purse stays";
  EXPECT_EQ(changes, 1);
}

TEST_F(LessonTopUpsTest, EnergyAndSoulsAreRaisedAndNeverLowered) {
  IPlayerEnergyManager& world = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  // Leaves 3, so asking for 5 must add 2 and asking for 4 must add nothing.
  world.UseEnergy(world.EnergyRemaining() - 3);
  LessonTopUps::EnsureEnergy(world, 5);
  EXPECT_EQ(world.EnergyRemaining(), 5);
  LessonTopUps::EnsureEnergy(world, 4);
  EXPECT_EQ(world.EnergyRemaining(), 5);

  // Written as they are: nothing hears of them.
  const int32_t rank2 = ConsumableItemSystem::HeroSoulItemIdForRank(2);
  const int& changes = Raises(Me().onPlayerInventoryChanged);
  LessonTopUps::EnsureHeroSouls(Me(), 2, 3);
  // With 3 held, asking for 1 must neither add up to 4 nor cut to 1.
  LessonTopUps::EnsureHeroSouls(Me(), 2, 1);
  EXPECT_EQ(Me().ItemAmount(ItemType::HeroSoul, rank2), 3);
  EXPECT_EQ(changes, 0);
  EXPECT_THROW(LessonTopUps::EnsureHeroSouls(Me(), 7, 1), std::out_of_range);
}

}  // namespace

}  // namespace velmora
