/*
 * Checks what happens when a hero is put in a place that another may hold: who moves where, what
 * is reported back and how often the session is asked to save. A placement first has to be
 * permitted; then the displaced hero takes over the newcomer's old place or work. The save counter
 * runs on through a test, so later expectations include the earlier steps.
 */
#include "game/party/hero_placement.h"

#include "game/party/i_player_assignment_manager.h"
#include "tests/game/player/player_test.h"

namespace velmora {
namespace {

// Two heroes in the party and one in the reserves.
class HeroPlacementTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    first = Recruit(SWORDSMAN);
    second = Recruit(ARCHER);
    spare = RecruitToReserves(SORCERESS);
    // Setting up the heroes may ask for saves too; from here on the counter shows only those of
    // the test.
    Session().saveRequests = 0;
  }

  // The target is fixed to the party, which has no location of its own; only the position and the
  // displaced hero vary.
  HeroPlacement::Placed Place(const Ref<Character>& hero, int32_t position, const Ref<Character>& displaced,
                              bool displacedToReserves = false) {
    return HeroPlacement::Place(Me(), Get<IPlayerAssignmentManager>(), Session(), hero, Status::Party,
                                OverworldLocation::Zero, position, {}, displaced, displacedToReserves);
  }

  Ref<Character> first;
  Ref<Character> second;
  Ref<Character> spare;
};

TEST_F(HeroPlacementTest, TwoHeroesOfOneWorkChangePlacesAndTheWorkIsStoredOnce) {
  // Both positions are read beforehand, because the placement swaps them on the heroes themselves.
  const int32_t firstPosition = first->Position();
  const int32_t secondPosition = second->Position();
  const HeroPlacement::Placed placed = Place(first, secondPosition, second);
  ASSERT_TRUE(placed.permission.allowed);
  EXPECT_TRUE(placed.sameWork);
  // The origin tells where the hero stood before the move, not where it stands now.
  EXPECT_EQ(placed.origin.position, firstPosition);
  EXPECT_EQ(first->Position(), secondPosition);
  EXPECT_EQ(second->Position(), firstPosition);
  EXPECT_EQ(second->Status(), Status::Party);
  EXPECT_EQ(Session().saveRequests, 1);
}

TEST_F(HeroPlacementTest, AHeroFromTheReservesSendsTheOneItDisplacesThereAndBothWorksAreStored) {
  // The displaced hero lands in the reserves although displacedToReserves is false: it simply
  // takes the place that the newcomer left.
  const HeroPlacement::Placed placed = Place(spare, first->Position(), first);
  ASSERT_TRUE(placed.permission.allowed);
  EXPECT_FALSE(placed.sameWork);
  EXPECT_EQ(placed.origin.status, Status::Reserves);
  EXPECT_EQ(spare->Status(), Status::Party);
  EXPECT_EQ(first->Status(), Status::Reserves);
  // Party and reserves both changed, so each is stored: two requests, against one for a swap
  // inside the party.
  EXPECT_EQ(Session().saveRequests, 2);

  const HeroPlacement::Origin left = HeroPlacement::Dismiss(Me(), Get<IPlayerAssignmentManager>(), Session(), spare);
  EXPECT_EQ(left.status, Status::Party);
  EXPECT_EQ(spare->Status(), Status::Reserves);
  EXPECT_EQ(Session().saveRequests, 3);
}

TEST_F(HeroPlacementTest, ARefusedHeroMovesNobodyAndStoresNothing) {
  // A dead hero is refused, and the refusal must come before any change to either hero.
  spare->Kill();
  const int32_t firstPosition = first->Position();
  const HeroPlacement::Placed placed = Place(spare, firstPosition, first);
  EXPECT_FALSE(placed.permission.allowed);
  EXPECT_EQ(placed.permission.message, "My lord, I must complete my current task first");
  EXPECT_EQ(spare->Status(), Status::Reserves);
  EXPECT_EQ(first->Status(), Status::Party);
  EXPECT_EQ(first->Position(), firstPosition);
  EXPECT_EQ(Session().saveRequests, 0);
}

TEST_F(HeroPlacementTest, AMoveInTheReservesOrderChangesOnlyTheOrderAndTheSpareStandsAtItsNewPlace) {
  const int32_t spareOrder = spare->ReservesPosition();
  // With nobody displaced, only this hero's number in the reserves order changes, even while it
  // works elsewhere.
  HeroPlacement::MoveInReserves(Me(), Session(), first, 41, nullptr);
  EXPECT_EQ(first->ReservesPosition(), 41);
  EXPECT_EQ(first->Status(), Status::Party) << "a hero at work stays at work";

  HeroPlacement::MoveInReserves(Me(), Session(), spare, 41, first);
  EXPECT_EQ(spare->ReservesPosition(), 41);
  // For a hero who is in the reserves the position follows the reserves order, so both numbers
  // must agree.
  EXPECT_EQ(spare->Position(), 41);
  EXPECT_EQ(first->ReservesPosition(), spareOrder);
  EXPECT_EQ(Session().saveRequests, 2);
}

}  // namespace
}  // namespace velmora
