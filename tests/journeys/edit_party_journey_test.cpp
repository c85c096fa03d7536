#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/session/game_flow.h"
#include "journeys/stage_journey.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// A player whose party breaks a battle's rules changes it from the pre-battle dialog and fights.
class EditPartyJourney : public StageJourney {};

TEST_F(EditPartyJourney, APartyThatBreaksABattlesRulesIsEditedBeforeTheDialogAndFights) {
  // More heroes than the stage takes.
  NewGameWithRecruits(6);
  Player& me = *driver.GetContainer().Resolve<GameFlow>().LocalPlayer();
  SetOutChoosingHeroes();
  // One who stayed behind.
  const std::vector<Ref<Character>> roster = me.AllCharacters();
  const auto behind = std::ranges::find_if(roster, [&](const Ref<Character>& hero) {
    return std::ranges::none_of(Party().Party(),
                                [&](const auto& member) { return member->BaseId() == hero->BaseId(); });
  });
  ASSERT_NE(behind, roster.end());
  const Ref<Character> recruit = *behind;

  // The scouts will fight only a party with the recruit in it.
  const OverworldLocation scouts =
      Explore()->GetContainer().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  const Ref<OverworldDynamicTileData> scoutsTile = Tiles().CurrentMap()->TryGetTile(scouts)->DynamicData();
  ASSERT_TRUE(scoutsTile);
  scoutsTile->battleRules = {BattleRule::CreateHeroRequirement(recruit->BaseId())};
  for (int tap = 0; tap < 20 && !driver.Sees("\"Edit Party\""); ++tap) {
    ASSERT_TRUE(TapTowards(scouts)) << driver.Look();
    driver.Run(2);
  }
  Script(R"(
wait "Edit Party"
wait "*required"
gone "FIGHT"
)");
  TakePicture(driver, "battle_event_rules_broken");
  Script("tap \"Edit Party\"\nwait \"Done\"\ntap \"" + recruit->DisplayName() + "\"\nrun 0.5\ntap \"Done\"\n" + R"(
gone "Done"
wait "FIGHT"
gone "Edit Party"
tap "FIGHT"
wait BattleScene/hud 20
)");
}

}  // namespace
}  // namespace velmora
