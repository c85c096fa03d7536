#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A player with more heroes than a stage takes chooses the party on the army screen.
class ArmyJourney : public StageJourney {};

TEST_F(ArmyJourney, ALargeRosterChoosesItsPartyOnTheArmyScreenAndSetsOut) {
  NewGameWithRecruits(6);
  SetOutChoosingHeroes();
  EXPECT_TRUE(Explore());
  EXPECT_GE(Party().AllCharacters().size(), 1u);
}

}  // namespace
}  // namespace velmora
