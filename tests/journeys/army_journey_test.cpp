#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/session/game_flow.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A player with more heroes than a stage takes chooses the party on the army screen.
class ArmyJourney : public StageJourney {
 protected:
  void NewGameWithRecruits(int count) {
    Script(R"(
wait "New Game"
tap "New Game"
wait "Choose"
tap Wren/selectButton
wait HomeScene/homeCanvas 10
run 1
)");
    Player& me = *driver.GetContainer().Resolve<GameFlow>().LocalPlayer();
    int added = 0;
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (added == count) break;
      if (data->type != CharacterTypes::CharacterTypeHero || data->id == 279) continue;
      if (me.AddCharacterToPlayer(Character::CreateWithBaseInitials(data->id), -1, true, true)) ++added;
    }
  }
};

TEST_F(ArmyJourney, ALargeRosterChoosesItsPartyOnTheArmyScreenAndSetsOut) {
  NewGameWithRecruits(6);
  Script(R"(
tap stage1/button
tap "Explore"
wait "Choose heroes"
wait "Start!"
tap "Start!"
gone "Choose heroes"
wait "Skip" 20
tap "Skip"
gone "Skip"
wait questArrow
)");
  EXPECT_TRUE(Explore());
  EXPECT_GE(Party().AllCharacters().size(), 1u);
}

}  // namespace
}  // namespace velmora
