/*
 * Opens the dialogs that explain a hero's ability or a battle status, and plays the display of
 * possible loot, reading the result from the live object tree as a player would see it. The dialog
 * tests load a dialog, let the driver run until its texts stand on screen, and then tap or go
 * back. The loot test loads a small scene of its own and steps time by hand to watch its slots
 * appear. Screenshots are taken when an environment variable names a file for them.
 */
#include "dialog_fixture.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/player_data.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/dialogs/possible_loot.h"
#include "screens/ui/dialogs/status_params.h"
#include "screens/ui/notifications/small_notice_widgets.h"

namespace velmora {
namespace {

constexpr int32_t WREN = 279;

class AbilityDialogTest : public AlertDialogTest {
 protected:
  // Makes a new hero on each call, so a test that compares the dialog with the hero's own
  // abilities must keep the one it was given.
  Ref<Character> Wren() { return MakeRef<Character>(WREN, 5); }

  // The rows that the dialog shows, as value and unit.
  std::vector<std::string> ShownRows(const CharacterAbilityDialog& dialog) {
    // Hidden rows are left out, so the result tells which parameters the ability has. The texts of
    // a row are taken by position, value first and unit second: "12" and "DMG" give "12 DMG". A
    // row with fewer than two texts throws from at().
    std::vector<std::string> rows;
    for (const auto& param : dialog.Object().GetAllInChildren<AbilityParam>(Search::ActiveOnly)) {
      const auto texts = param->Object().GetAllInChildren<Text>();
      rows.push_back(texts.at(0)->GetText() + " " + texts.at(1)->GetText());
    }
    return rows;
  }
};

TEST_F(AbilityDialogTest, AnAbilityShowsItsNameAndOnlyTheParametersItHasAndExplainsThemOnAsking) {
  const auto hero = Wren();
  const auto ranged = std::ranges::find(hero->Abilities(), AbilityType::Ranged, &Ability::GetAbilityType);
  // The iterator is dereferenced next, so a hero without a ranged ability has to stop the test
  // here.
  ASSERT_NE(ranged, hero->Abilities().end());
  const Ref<Ability> shot = *ranged;
  const auto dialog = CharacterAbilityDialog::LoadDialogWithAbility(hero, shot);
  ASSERT_TRUE(dialog);
  driver.Run(1);
  if (const char* file = std::getenv("VELMORA_SHOT")) driver.Shot(file);
  driver.Wait("\"" + shot->Name() + "\"");
  EXPECT_EQ(dialog->PresentedCharID(), Character::SERGEANT_ID);
  EXPECT_FALSE(dialog->IsNewStatusShown());
  const auto rows = ShownRows(*dialog);
  EXPECT_THAT(rows, testing::Contains(std::to_string(shot->Damage()) + " DMG"));
  EXPECT_THAT(rows, testing::Contains(testing::EndsWith(" RNG")));
  EXPECT_THAT(rows, testing::Not(testing::Contains(testing::EndsWith("Passive Ability"))));

  driver.Tap("InfoButton");
  EXPECT_TRUE(driver.Sees("\"Damage inflicted on the target\""));
  // The second tap takes the explanations away again, and the rows must then equal those read
  // before the first.
  driver.Tap("InfoButton");
  EXPECT_EQ(ShownRows(*dialog), rows);

  // Going back has to report the dismissal exactly once. The handle turns empty when the dialog
  // goes, so nothing may be read through it afterwards.
  int dismissed = 0;
  dialog->onDismiss.Add([&] { ++dismissed; });
  driver.Back();
  driver.Run(0.1);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(Open().empty());
}

TEST_F(AbilityDialogTest, AStatusIsNewOnlyTheFirstTimeThePlayerSeesIt) {
  const auto status = MakeRef<CharacterBattleStatus>(1, 0);
  ASSERT_FALSE(player->DoesPlayerKnowStatus(1));
  const auto first = CharacterAbilityDialog::LoadDialogWithStatus(Wren(), status);
  ASSERT_TRUE(first);
  driver.Wait("\"" + status->Name() + "\"");
  driver.Wait("\"" + status->Description() + "\"");
  if (const char* file = std::getenv("VELMORA_STATUS_SHOT")) driver.Shot(file);
  // Its details stand in rows below: how long it lasts, at least.
  EXPECT_FALSE(first->Object().GetAllInChildren<StatusParam>(Search::ActiveOnly).empty());
  // The dialog still calls the status new although the player's data already holds it: showing it
  // is enough to make it known, before Ok is tapped.
  EXPECT_TRUE(first->IsNewStatusShown());
  EXPECT_FALSE(driver.Sees("InfoButton"));
  EXPECT_TRUE(player->DoesPlayerKnowStatus(1));
  driver.Tap("\"Ok\"");
  // The first dialog has to be off the screen before the same status is opened again.
  driver.Gone("\"" + status->Name() + "\"");

  const auto second = CharacterAbilityDialog::LoadDialogWithStatus(Wren(), status);
  EXPECT_FALSE(second->IsNewStatusShown());
  // A second showing must not add another entry for the same status.
  EXPECT_EQ(std::ranges::count(player->Data().knownStatuses, 1, [](const auto& known) { return known->id; }), 1);
}

TEST_F(AbilityDialogTest, TheBattleCardOpensTheExplanationThroughItsInterface) {
  auto& dialogs = container.Resolve<IBattleAbilityDialogs>();
  const auto hero = Wren();
  const auto opened = dialogs.LoadDialogWithAbility(hero, hero->Abilities().at(0));
  ASSERT_TRUE(opened);
  EXPECT_THAT(Open(), testing::ElementsAre(opened->Name()));
}

TEST_F(AbilityDialogTest, PossibleLootShowsEveryHeroOnceBeforeAnyAgainAndFillsItsSlotsInTurn) {
  // The scene's text is provided before Load asks for it. The loot starts inactive, so it can be
  // given its characters before its slots begin to appear.
  engine.GetAssets().Provide("scenes/loot_test.xml", R"(<Scene><Canvas>
      <Include id="loot" template="ui/dialogs/possible_loot" active="false"/></Canvas></Scene>)");
  auto& root = engine.Scenes().Load("LootTest")->Root();
  auto& loot = *root.Find("loot")->Get<PossibleLoot>();
  const std::vector<int32_t> heroes{279, 1001, 1002};
  std::vector<Ref<CharacterBaseData>> kinds;
  for (const int32_t id : heroes) kinds.push_back(DataLoader::GetCharactersBaseDataByID(id));
  loot.InitPossibleCharacterOrbs(kinds);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(loot.GetRandomCharIdForSprite());
  // Three draws from three heroes must give each of them once, in whatever order. The fourth draw
  // starts over, so any of the three may come.
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(heroes));
  EXPECT_THAT(heroes, testing::Contains(loot.GetRandomCharIdForSprite()));

  root.Find("loot")->SetActive(true);
  const auto slots = root.Find("loot")->GetAllInChildren<FloatingReward>();
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_FALSE(slots[0]->IsActive());
  // After 0.25 seconds the first slot shows and the second does not; after 0.75 in all, the last
  // one shows too.
  driver.Run(0.25);
  EXPECT_TRUE(slots[0]->IsActive());
  EXPECT_FALSE(slots[1]->IsActive());
  driver.Run(0.5);
  EXPECT_TRUE(slots[3]->IsActive());
  if (const char* file = std::getenv("VELMORA_LOOT_SHOT")) driver.Shot(file);
  // Each slot shows an orb.
  for (const auto& slot : slots) EXPECT_TRUE(slot->Object().Find("rewardImage")->Get<Image>()->GetSprite());
  driver.Run(4);
}

}  // namespace
}  // namespace velmora
