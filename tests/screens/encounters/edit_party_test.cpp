/*
 * Takes a battle whose party-size rule exceeds the heroes standing through the pre-battle dialog
 * to the army screen, then compares three holders of heroes: the battle's local player, the side
 * first built for it, and the player's own roster. Both tests recruit and load the home scene
 * first, then build the battle, hand it to the orchestrator, present it in the dialog and open the
 * army screen. The first picks a hero by taps; the second calls the screen's confirm callback
 * directly and goes on to the battle's result.
 */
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
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/party/party_mgmt_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EditPartyTest : public ScreenTest {
 protected:
  BattleEvent& Dialog() {
    // Needs a loaded scene. Inactive objects are searched too, because the tests fetch the dialog
    // before they present a battle in it.
    const auto dialog = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<BattleEvent>(
        Search::IncludeInactive);
    EXPECT_TRUE(dialog);
    return *dialog;
  }

  // Offers the player each hero of the base data in order, skipping the starting hero, and returns
  // the first one accepted, or null if none is. Every call begins again at the top, so two calls
  // give two different heroes only because the player turns down one already held; callers check
  // for null.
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
  // Leaves exactly one hero in the party, one short of the two that the rule below asks for.
  Me().UpdateCharacterInfo(first, 0, CharacterWorldStatus::Party, OverworldLocation::Zero);
  ASSERT_EQ(Me().Party().size(), 1u);
  BattleEvent* dialog = &Dialog();

  const auto side = MakeRef<Player>(Me().Party(), Me().NextCharacterId(), Me().ChestLevelsManager(), &Me());
  const auto enemy = MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false);
  enemy->AddCharacterToPlayer(Character::CreateWithBaseInitials(STARTING_HERO));
  const auto battle = MakeRef<BattleInfo>(side, enemy, nullptr);
  battle->activeBattleRules = {BattleRule::CreatePartyRequirement(2)};
  GetContainer().Resolve<IBattleOrchestrator>().PlayerPotentialBattle(battle);
  std::vector<PlayerBattleChoice> choices;
  // The callback records every choice, so an empty list at the end shows that editing the party
  // did not itself decide the battle.
  dialog->PresentBattlePreview(battle, [&](PlayerBattleChoice choice) { choices.push_back(choice); });
  driver.Run(1);
  ASSERT_FALSE(dialog->AreRulesMet());

  driver.Tap("\"Edit Party\"");
  driver.Wait("\"Done\"");
  // One tap is enough: the hero already standing plus the recruit makes 2.
  driver.Tap("\"" + recruit->DisplayName() + "\"");  // the recruit, in the grid of heroes
  driver.Run(0.5);
  driver.Tap("\"Done\"");
  driver.Run(1);
  // The battle's local player now counts 2 while side still counts 1, so the edit gave the battle
  // another player object instead of changing side.
  EXPECT_EQ(battle->localPlayer->Party().size(), 2u) << "both heroes stand for this battle";
  EXPECT_TRUE(dialog->AreRulesMet());
  EXPECT_EQ(side->Party().size(), 1u) << "the party that stood is left as it was";
  EXPECT_EQ(Me().Party().size(), 1u) << "the army screen chose for this battle alone";
  EXPECT_TRUE(driver.Sees("\"FIGHT\""));
  EXPECT_TRUE(choices.empty());
}

// Heroes picked on the army screen from the party and the reserves fight as one wave in the places given them there,
// while the roster keeps its own places; the wounds and deaths of the battle are the roster's heroes' own afterwards.
TEST_F(EditPartyTest, HeroesChosenBeforeABattleFightInTheirChosenPlacesAndKeepTheirWounds) {
  StartNewPlayer();
  // Index 0 is the hero already owned, 1 and 2 are the recruits; the indices in chosen refer to
  // this order.
  std::vector<Ref<Character>> roster = {Me().AllCharacters().front()};
  for (int i = 0; i < 2; ++i) roster.push_back(RecruitOne());
  ASSERT_TRUE(roster[1] && roster[2]);
  LoadScene("HomeScene");
  Me().UpdateCharacterInfo(roster[0], 0, CharacterWorldStatus::Party, OverworldLocation::Zero);
  // 7 lies outside the battle places 0 to 2, so the later check can tell the roster's own place
  // from the one given for the battle.
  roster[2]->SetReservesPosition(7);
  roster[2]->SetInReservesStatus();

  const auto side = MakeRef<Player>(Me().Party(), Me().NextCharacterId(), Me().ChestLevelsManager(), &Me());
  const auto enemy = MakeRef<Player>(std::vector<Ref<CharacterData>>{}, false);
  enemy->AddCharacterToPlayer(Character::CreateWithBaseInitials(STARTING_HERO));
  const auto battle = MakeRef<BattleInfo>(side, enemy, nullptr);
  battle->activeBattleRules = {BattleRule::CreatePartyRequirement(3)};
  battle->isEffectingHeroHealth = true;
  auto& orchestrator = GetContainer().Resolve<IBattleOrchestrator>();
  orchestrator.PlayerPotentialBattle(battle);
  Dialog().PresentBattlePreview(battle, [](PlayerBattleChoice) {});
  driver.Run(1);
  driver.Tap("\"Edit Party\"");
  driver.Wait("\"Done\"");
  const auto manager =
      GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<PartyMgmtManager>(
          Search::IncludeInactive);
  ASSERT_TRUE(manager);
  // Place 0 takes roster[2], place 1 roster[0] and place 2 roster[1]. No hero's place equals its
  // roster index, so a screen that ignored the requested order would fail the checks.
  const std::vector<size_t> chosen = {2, 0, 1};
  std::vector<CharacterAssignment> assignments;
  for (size_t place = 0; place < chosen.size(); ++place) {
    assignments.push_back({.serialId = roster[chosen[place]]->SerialId(),
                           .position = static_cast<int32_t>(place),
                           .status = CharacterWorldStatus::Party});
  }
  manager->onCharacterSelectionConfirmed(assignments);
  driver.Run(1);

  const auto waves = battle->localPlayer->WavedParty();
  ASSERT_EQ(waves.size(), 1u) << "one wave, not split by the reserves' places";
  ASSERT_EQ(waves[0].size(), chosen.size());
  for (size_t place = 0; place < chosen.size(); ++place) {
    EXPECT_EQ(waves[0][place]->SerialId(), roster[chosen[place]]->SerialId()) << place;
    EXPECT_EQ(waves[0][place]->Position(), static_cast<int32_t>(place)) << place;
  }
  EXPECT_EQ(roster[2]->Position(), 7);
  EXPECT_EQ(roster[2]->Status(), CharacterWorldStatus::Reserves);

  // The hero from the reserves falls and the first is wounded; the third comes out whole. The wounds are read as the
  // battle reads them, where nobody heals.
  const ScopedViewingContext wounds(GetContainer().Resolve<IPlayerViewingContextManager>(),
                                    PlayerViewingContext::DEFAULT_DONT_HEAL, PlayerViewingContextSource::BattleManager,
                                    PushMode::PushIgnoringLock);
  waves[0][0]->Kill();
  // waves[0][1] is roster[0], and the check below halves in the same way, so rounding cannot make
  // the two differ while their maximum health agrees.
  waves[0][1]->SetCurrHealth(waves[0][1]->MaxHealth() / 2);
  // Only the outcome is passed; the battle it applies to is the one given earlier to
  // PlayerPotentialBattle.
  orchestrator.UpdateBattleResult(BattleInfoResult::Victory);
  EXPECT_FALSE(roster[2]->IsAlive());
  EXPECT_EQ(roster[0]->CurrHealth(), roster[0]->MaxHealth() / 2);
  EXPECT_TRUE(roster[1]->IsFullyHealed());
}

}  // namespace
}  // namespace velmora
