#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/data/consts/get_more_consts.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "journeys/saved_game.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_generic_view_model.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace GameConsts::GetMore;
using testing::ElementsAre;

// A late player, whose starter pack holds a king's brew and a sack of experience.
class GetMoreOfferTest : public ScreenTest {
 protected:
  GetMoreOfferTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {}
  void SetUp() override {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("KingdomScene");
    driver.Run(1);
  }
  MapScreensManager& Screens() const { return *MapScreensManager::Instance(); }
  std::vector<GetMoreSourceType> Sources() const {
    const auto view = Screens().Object().GetScene().Root().GetInChildren<GetMoreGenericView>();
    std::vector<GetMoreSourceType> types;
    for (const auto& entry : view->ViewModel()->AllGetMoreViewModels()) types.push_back(entry.type);
    return types;
  }
};

// Both the starter pack and the castle's growth pack hold king's brews; the growth pack is of the higher tier.
TEST_F(GetMoreOfferTest, TheOfferOfTheHighestTierHoldingTheBrewIsSuggestedFirstAndItsTapPresentsIt) {
  Screens().ShowGetMoreSummonTokens(SummonCurrency::UNCOMMON);
  driver.Wait(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  ASSERT_FALSE(Sources().empty());
  EXPECT_EQ(Sources().front(), GetMoreSourceType::ShopOffer);

  Screens().ShowGetMoreSummonTokens(SummonCurrency::ARENA);
  driver.Run(0.3);
  EXPECT_THAT(Sources(), testing::Not(testing::Contains(GetMoreSourceType::ShopOffer))) << "no offer holds arena brew";

  Screens().ShowGetMoreSummonTokens(SummonCurrency::UNCOMMON);
  driver.Run(0.6);
  driver.Tap(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  driver.Wait("\"Growth Pack 2\"");
}

TEST_F(GetMoreOfferTest, TheXpDialogListsTheSpecialOfferAfterTheDiamondsWhenAnOfferHoldsExperience) {
  Screens().ShowGetMoreXp(Me().AllCharacters().front(), {});
  driver.Wait(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  const auto sources = Sources();
  ASSERT_GE(sources.size(), 3u);
  EXPECT_EQ(sources[0], GetMoreSourceType::Diamonds);
  EXPECT_EQ(sources[1], GetMoreSourceType::ShopOffer);
  EXPECT_EQ(sources[2], GetMoreSourceType::Shop);
}

}  // namespace
}  // namespace velmora
