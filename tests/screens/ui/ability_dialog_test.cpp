#include "dialog_fixture.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/player_data.h"
#include "screens/heroes/card/status_params.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_ability_info.h"

namespace velmora {
namespace {

constexpr int32_t WREN = 279;

class AbilityDialogTest : public AlertDialogTest {
 protected:
  Ref<Character> Wren() { return MakeRef<Character>(WREN, 5); }

  // The rows that the dialog shows, as value and unit.
  std::vector<std::string> ShownRows(const CharacterAbilityDialog& dialog) {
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
  driver.Tap("InfoButton");
  EXPECT_EQ(ShownRows(*dialog), rows);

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
  EXPECT_TRUE(first->IsNewStatusShown());
  EXPECT_FALSE(driver.Sees("InfoButton"));
  EXPECT_TRUE(player->DoesPlayerKnowStatus(1));
  driver.Tap("\"Ok\"");
  driver.Gone("\"" + status->Name() + "\"");

  const auto second = CharacterAbilityDialog::LoadDialogWithStatus(Wren(), status);
  EXPECT_FALSE(second->IsNewStatusShown());
  EXPECT_EQ(std::ranges::count(player->Data().knownStatuses, 1, [](const auto& known) { return known->id; }), 1);
}

TEST_F(AbilityDialogTest, TheBattleCardOpensTheExplanationThroughItsInterface) {
  auto& dialogs = container.Resolve<IBattleAbilityDialogs>();
  const auto hero = Wren();
  const auto opened = dialogs.LoadDialogWithAbility(hero, hero->Abilities().at(0));
  ASSERT_TRUE(opened);
  EXPECT_THAT(Open(), testing::ElementsAre(opened->Name()));
}

}  // namespace
}  // namespace velmora
