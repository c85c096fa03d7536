#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EditPartyTest : public ScreenTest {
 protected:
  Ref<Character> RecruitOne() {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (Me().AddCharacterToPlayer(hero, -1, true, true)) return hero;
    }
    return nullptr;
  }
};

// A battle whose rules the party breaks offers the army screen; the party chosen there fights, and the party that
// stood keeps its heroes.
TEST_F(EditPartyTest, TheArmyScreenChoosesTheSideOfABattleWhoseRulesThePartyBreaks) {
  StartNewPlayer();
  const Ref<Character> recruit = RecruitOne();
  ASSERT_TRUE(recruit);
  LoadScene("HomeScene");
  const Ref<Character> first = Me().AllCharacters().front();
  Me().UpdateCharacterInfo(first, 0, CharacterWorldStatus::Party, OverworldLocation::Zero);
  ASSERT_EQ(Me().Party().size(), 1u);
  const auto dialog = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<BattleEvent>(
      Search::IncludeInactive);
  ASSERT_TRUE(dialog);

  const auto side = MakeRef<Player>(Me().Party(), Me().NextCharacterId(), Me().ChestLevelsManager(), &Me());
  const auto enemy = MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false);
  enemy->AddCharacterToPlayer(Character::CreateWithBaseInitials(STARTING_HERO));
  const auto battle = MakeRef<BattleInfo>(side, enemy, nullptr);
  battle->activeBattleRules = {BattleRule::CreatePartyRequirement(2)};
  GetContainer().Resolve<IBattleOrchestrator>().PlayerPotentialBattle(battle);
  std::vector<PlayerBattleChoice> choices;
  dialog->PresentBattlePreview(battle, [&](PlayerBattleChoice choice) { choices.push_back(choice); }, true, 0);
  driver.Run(1);
  ASSERT_FALSE(dialog->AreRulesMet());

  driver.Tap("\"Edit Party\"");
  driver.Wait("\"Done\"");
  driver.Tap("\"" + recruit->DisplayName() + "\"");  // the recruit, in the grid of heroes
  driver.Run(0.5);
  driver.Tap("\"Done\"");
  driver.Run(1);
  EXPECT_EQ(battle->localPlayer->Party().size(), 2u) << "both heroes stand for this battle";
  EXPECT_TRUE(dialog->AreRulesMet());
  EXPECT_EQ(side->Party().size(), 1u) << "the party that stood is left as it was";
  EXPECT_EQ(Me().Party().size(), 1u) << "the army screen chose for this battle alone";
  EXPECT_TRUE(driver.Sees("\"FIGHT\""));
  EXPECT_TRUE(choices.empty());
}

}  // namespace
}  // namespace velmora
