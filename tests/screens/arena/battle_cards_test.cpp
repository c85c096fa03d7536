#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "engine/view.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/arena/dedovo/battle_cards.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class BattleCardsTest : public ScreenTest {
 protected:
  void SetUp() override { StartNewPlayer(); }

  std::vector<HeroHolder*> HoldersOf(SceneObject& card) {
    std::vector<HeroHolder*> holders;
    for (int i = 0; i < 5; ++i) holders.push_back(card.Find("hero" + std::to_string(i))->Get<HeroHolder>().Get());
    return holders;
  }
};

// The heroes of a rival's card stand inside their places' masks, filled or empty, where a figure larger than its place
// ran over its neighbours; a place asked for no mask shows its figure whole.
TEST_F(BattleCardsTest, ACardsHeroesStandInsideTheirMasksAndAPlaceWithoutOneShowsItsFigureWhole) {
  BattleCardModel card;
  card.potentialBattleId = 7;
  card.playerName = "Rival";
  card.party = {Me().AllCharacters().front()};
  SceneObject& shown = *driver.Show("arena/dedovo/battle_card");
  shown.Get<BattleCardView>()->Init(card, true, driver.GetContainer().Resolve<ITimeProvider>(), {});
  for (HeroHolder* holder : HoldersOf(shown)) EXPECT_TRUE(holder->IsMasked());
  EXPECT_TRUE(HoldersOf(shown)[0]->Shown());

  HeroHolder& place = *HoldersOf(shown)[0];
  place.Init(Me().AllCharacters().front(), 100, {.useMask = false}, CardStates::ReadOnly);
  EXPECT_FALSE(place.IsMasked());
  place.Init(Me().AllCharacters().front(), 100, {.useMask = true}, CardStates::ReadOnly);
  EXPECT_TRUE(place.IsMasked());
}

}  // namespace
}  // namespace velmora
