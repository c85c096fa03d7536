/*
 * Checks that a hero who costs orbs can be recruited through the progress view model, the
 * backpack's orbs tab and the character card. Each test starts from a new player in the home
 * scene, gives orbs straight to that player, and then asks the model or taps the screen. The
 * outcome is read back from the roster and the orb balance, so a recruit has to change both or
 * neither.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/sliders/character_fractioned_progress.h"
#include "screens/ui/stack/stack_collaborators.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A new player, who chose Rowan: Wren and Pip join for 30 of their orbs each.
class RecruitByOrbsTest : public ScreenTest {
 protected:
  static constexpr int32_t WREN = 279;
  static constexpr int32_t COST = 30;

  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    // The tests look for literal texts such as "12/30" and "use 30 orbs", so a changed price in
    // the data stops them here, before their bodies run.
    ASSERT_EQ(DataLoader::GetCharactersBaseDataByID(WREN)->FractionCost(), COST);
  }

  bool Owns(int32_t baseId) const {
    return std::ranges::any_of(Me().AllCharacters(), [baseId](const auto& hero) { return hero->BaseId() == baseId; });
  }

  // Builds a new view model at each call, so a state read after adding orbs owes nothing to an
  // older model being told of the change. The character in it is made from the base id, not taken
  // from the roster.
  Ref<CharacterFractionedProgressViewModel> Model(int32_t baseId) {
    auto model = MakeRef<CharacterFractionedProgressViewModel>(GetContainer().Resolve<ILocalPlayerProvider>(),
                                                               GetContainer().Resolve<IAnalyticsManager>(),
                                                               GetContainer().Resolve<IAlertDialogs>());
    model->InitWithCharacter(Character::CreateWithBaseInitials(baseId));
    return model;
  }

  // The first free hero in the data, or 0 when there is none.
  static int32_t KindWithoutCost() {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type == CharacterTypes::CharacterTypeHero && data->fractionCost == 0) return data->id;
    }
    return 0;
  }

  void OpenBackpack() {
    driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("\"Inventory\"");
    driver.Tap("inventory/Row/stateToggle");
    driver.Tap("\"Backpack\"");
    driver.Wait("\"Wren\"");
  }
};

// Wren has 12 orbs, then 12 + 18 = 30, so the exact price is already enough to recruit.
TEST_F(RecruitByOrbsTest, TheStateFollowsTheOrbsAndTheRoster) {
  EXPECT_EQ(Model(KindWithoutCost())->CurrentViewState(), FractionedViewState::None);
  EXPECT_EQ(Model(Me().AllCharacters().front()->BaseId())->CurrentViewState(), FractionedViewState::Owned);
  Me().AddEvoItem(WREN, 12, "test");
  EXPECT_EQ(Model(WREN)->CurrentViewState(), FractionedViewState::Slider);
  Me().AddEvoItem(WREN, COST - 12, "test");
  EXPECT_EQ(Model(WREN)->CurrentViewState(), FractionedViewState::Recruit);
}

TEST_F(RecruitByOrbsTest, TheBackpacksRecruitPaysExactlyTheOrbsAndTheHeroJoinsTheReserves) {
  Me().AddEvoItem(WREN, 12, "test");
  OpenBackpack();
  EXPECT_TRUE(driver.Sees("\"12/30\"") || driver.Sees("\"12 / 30\""));
  EXPECT_FALSE(driver.Sees("recruitProgress/recruit"));
  // Brings the balance to 12 + 21 = 33, so that paying 30 leaves 3 and a wrong charge would show.
  Me().AddEvoItem(WREN, COST + 3 - 12, "test");
  driver.Tap("artifactsTab");
  driver.Tap("orbsTab");
  driver.Tap("recruitProgress/recruit");
  driver.Wait("\"My lord, use 30 orbs and recruit me to your army?\"");
  driver.Tap("\"Use\"");
  driver.Run(1);
  // Has to stop the test on failure, because the iterator found below is dereferenced without a
  // check against the end.
  ASSERT_TRUE(Owns(WREN));
  EXPECT_EQ(Me().GetEvoItemBalance(WREN), 3);
  const auto wren = std::ranges::find(Me().AllCharacters(), WREN, &Character::BaseId);
  EXPECT_EQ((*wren)->Status(), CharacterWorldStatus::Reserves);
  EXPECT_FALSE(driver.Sees("recruitProgress/recruit")) << "an owned kind counts towards its next rank";
}

// The card of a kind seen in a tavern offers its recruit once the orbs are enough, and marks it owned afterwards.
TEST_F(RecruitByOrbsTest, TheCardOfAnUnownedKindRecruitsItForItsOrbs) {
  Me().AddEvoItem(WREN, COST, "test");
  const Ref<Character> shown = Character::CreateWithBaseInitials(WREN);
  GetContainer().Resolve<ICharacterCardUIController>().Show(
      {.charactersToLoad = {shown}, .state = CardStates::TavernPreview, .currCharacter = shown});
  driver.Wait("recruitByOrbsButton");
  EXPECT_FALSE(driver.Sees("orbsRow/orbsSlider"));
  TakePicture(driver, "card_recruit_by_orbs");
  driver.Tap("recruitByOrbsButton");
  driver.Wait("\"My lord, use 30 orbs and recruit me to your army?\"");
  driver.Tap("\"Use\"");
  driver.Wait("\"Owned\"");
  EXPECT_TRUE(Owns(WREN));
  EXPECT_EQ(Me().GetEvoItemBalance(WREN), 0);
  TakePicture(driver, "card_recruited_by_orbs");
}

// Orbs spent elsewhere while the hero asks leave nobody to recruit and nothing to pay.
TEST_F(RecruitByOrbsTest, AQuestionAnsweredAfterTheOrbsWentRecruitsNobody) {
  Me().AddEvoItem(WREN, COST, "test");
  const auto model = Model(WREN);
  ASSERT_TRUE(model->OnRecruitButtonClicked());
  // Taken after the click and before the answer: the question was raised with 30 orbs, but "Use"
  // finds 29. The balance must then stay at 29, with no part payment.
  Me().RemoveEvoItem(WREN, 1);
  driver.Wait("\"Use\"");
  driver.Tap("\"Use\"");
  driver.Run(0.5);
  EXPECT_FALSE(Owns(WREN));
  EXPECT_EQ(Me().GetEvoItemBalance(WREN), COST - 1);
}

}  // namespace
}  // namespace velmora
