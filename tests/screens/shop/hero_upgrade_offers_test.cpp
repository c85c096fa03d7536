/*
 * Follows hero upgrade offers from where the player meets them, a hero's card or the kingdom's
 * bubble, to the popup that a tap opens. Offers are added through the offers view model and read
 * back from the offer manager, and the popup is then looked up in the scene to compare its panels
 * with them. The first fixture starts a new player in the home scene. The second reuses its
 * helpers but replaces its set-up with a kingdom whose greetings have been closed. Both suites run
 * once for each of two window sizes, and the window's width goes into the names of the pictures.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/shop/offers/hero_upgrade_offer_manager.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offers_view_model.h"
#include "journeys/late_kingdom_test.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/offers/hero_upgrade_offer_popup.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/shop/offers/offers_bubble_view.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// How often analytics was told that the offer of this id came into view.
int32_t OffersSeen(const std::string& analyticsId) {
  // A log that can't be read counts as an empty one, so the answer is then 0 and not a failure.
  const std::string log = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
  int32_t count = 0;
  // Each search starts one character past the last hit. Starting at the hit itself would find it
  // again and never end.
  for (size_t at = log.find("\"OfferOnScreen\""); at != std::string::npos; at = log.find("\"OfferOnScreen\"", at + 1)) {
    // Looks from the event's name to the end of its line, so the id has to follow the name on the
    // same line. The quotes around the id keep "offer.1" from matching "offer.10". On a last line
    // without a line break, the length runs past the end and substr stops at the end of the text.
    count += log.substr(at, log.find('\n', at) - at).find("\"" + analyticsId + "\"") != std::string::npos;
  }
  return count;
}

// At both window shapes.
class HeroUpgradeOffersScreenTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HeroUpgradeOffersScreenTest() : HeroUpgradeOffersScreenTest(DateTime::Now()) {}
  // GetParam can be read this early because googletest sets the parameter before it builds the
  // fixture. A fixture derived from this one can hand in its own starting time.
  explicit HeroUpgradeOffersScreenTest(DateTime now) : ScreenTest(now, GetParam().first, GetParam().second) {}

  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    Offers().Refresh();
    driver.Run(0.5);
  }

  OffersViewModel& Offers() const { return GetContainer().Resolve<OffersViewModel>(); }

  // A hero of that rarity and of a kind that the player does not have yet.
  Ref<Character> Recruit(ObjectRarity rarity) {
    // Walks the catalogue in its own order and takes the first hero that passes every check, so
    // the choice is the same from run to run for the same data and player.
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type != CharacterTypes::CharacterTypeHero || data->charValue != rarity) continue;
      // A hero from this list would upset the tests, which count on an offer for the legendary and
      // the epic hero they recruit.
      if (std::ranges::find(OffersViewModel::NO_UPGRADE_OFFER_HEROES, data->id) !=
          OffersViewModel::NO_UPGRADE_OFFER_HEROES.end())
        continue;
      // Compares base ids, not objects, so a second call with the same rarity gives another hero.
      if (std::ranges::any_of(Me().AllCharacters(), [&](const auto& hero) { return hero->BaseId() == data->id; }))
        continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      // Only a hero that the player took in is returned. After a refusal the search goes on with
      // the next one.
      if (Me().AddCharacterToPlayer(hero, -1, true, true)) return hero;
    }
    // Nobody fits. The callers assert on the result before they use it.
    return {};
  }

  // The hero is both the only one loaded and the current one, so the card has no other to turn to.
  // The half second lets it appear before a test looks at it.
  void OpenCard(const Ref<Character>& hero) {
    GetContainer().Resolve<ICharacterCardUIController>().Show(
        {.charactersToLoad = {hero}, .state = CardStates::ViewAndManage, .currCharacter = hero});
    driver.Run(0.5);
  }
};

TEST_P(HeroUpgradeOffersScreenTest, TheCardOfAHeroWithAnUpgradeOfferOpensItScrolledToThatHero) {
  const Ref<Character> legendary = Recruit(ObjectRarity::Legendary);
  const Ref<Character> epic = Recruit(ObjectRarity::Epic);
  const Ref<Character> uncommon = Recruit(ObjectRarity::Uncommon);
  ASSERT_TRUE(legendary && epic && uncommon);
  // The epic goes in before the legendary, so finding the legendary first below can't come from
  // the order of adding.
  Offers().AddHeroUpgradeOfferIfAllowed(epic);
  Offers().AddHeroUpgradeOfferIfAllowed(legendary);
  Offers().AddHeroUpgradeOfferIfAllowed(uncommon);
  const auto running = GetContainer().Resolve<IHeroUpgradeOfferManager>().GetActiveHeroUpgradeOffers();
  ASSERT_EQ(running.size(), 2u) << "none for the uncommon hero";
  EXPECT_EQ(running[0]->Data().Layout()->characterId, legendary->BaseId()) << "the rarer first, though it ends later";

  // Two offers are running at this point, though neither is for this hero. The button must
  // therefore depend on the hero of the card and not on there being any offer.
  OpenCard(uncommon);
  EXPECT_FALSE(driver.Sees("heroUpgradeOffer"));
  // Closed before the next card opens, so the button tapped below belongs to the epic's card.
  GetContainer().Resolve<ICharacterCardUIController>().Close();
  driver.Run(0.5);

  OpenCard(epic);
  TakePicture(driver, "hero_card_upgrade_offer_" + std::to_string(GetParam().first));
  driver.Tap("heroUpgradeOffer");
  driver.Wait("\"AT YOUR SERVICE MY LORD!\"");
  driver.Run(1);
  const auto popup = driver.GetEngine().Scenes().FindFirst<HeroUpgradeOfferPopupView>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->OfferPanels().size(), 2u);
  // Index 1 is the epic's panel, as the legendary's comes first. Opening from the epic's card
  // scrolls the popup but leaves the order alone.
  const Ref<Character> shown = popup->OfferPanels()[1]->PanelView()->ViewModel()->DisplayedCharacter();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->BaseId(), epic->BaseId());
  EXPECT_GT(shown->Rank(), epic->Rank()) << "the hero as its orbs would leave it";
  const Weak<SceneObject> bubble = popup->OfferPanels()[1]->Object().Find("speech");
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->Get<Image>()->GetColor(), GameColors::CommonColorPalette::ColorForRarity(ObjectRarity::Epic))
      << "the hero speaks in its rarity's colour";
  TakePicture(driver, "hero_upgrade_offers_" + std::to_string(GetParam().first));
  // The offer scrolled to is reported as seen, once however long it stays in view.
  driver.Run(1);
  // Counted after more than two seconds in view. A result of 0 would mean the report was missed,
  // and 2 or more that it was repeated.
  EXPECT_EQ(OffersSeen(popup->OfferPanels()[1]->ShownOffer()->AnalyticsIdWithFallback()), 1);
}

// Heights of about 1.78 and 2.22 times the width. The widths differ too, which keeps the pictures
// of one run from overwriting those of the other.
INSTANTIATE_TEST_SUITE_P(Sizes, HeroUpgradeOffersScreenTest,
                         testing::Values(std::pair{750, 1334}, std::pair{720, 1600}));

// In the kingdom of a player for whom the offers are open, at both window sizes.
class HeroUpgradeOfferBubbleTest : public InTheLateKingdom<HeroUpgradeOffersScreenTest> {
 protected:
  void SetUp() override {
    OpenTheKingdom(1);
    // The day's greetings first: the season's and the event's announcements, the daily gift and the session's offer.
    driver.Tap("seasonAnnouncement/closeButton");
    driver.Gone("seasonAnnouncement/closeButton");
    CloseTheEventAnnouncement();
    driver.Run(2);
    // The gift is handled only if it is up, while the season's announcement above is tapped
    // without asking and so has to be there.
    if (driver.Sees("\"Daily Gift\"")) {
      driver.Tap("\"Collect\"");
      driver.Wait("\"Tap to collect\"");
      driver.Run(1);
      driver.Tap("\"Tap to collect\"");
      driver.Gone("\"Tap to collect\"");
      driver.Run(2);
    }
    CloseTheSessionOffer();
  }

  // The list is returned by value, so a result kept by a test still shows the offers as they were
  // at the call.
  std::vector<Ref<Offer>> Running() const {
    return GetContainer().Resolve<IHeroUpgradeOfferManager>().GetActiveHeroUpgradeOffers();
  }
  SceneObject& Bubbles() const { return driver.GetEngine().Scenes().FindFirst<OffersBubbleView>()->Object(); }
  // Nothing is checked on the way, so the bubble must exist already. The test waits for it on
  // screen before the first call.
  OfferButton& Bubble() const { return *Bubbles().Find("heroUpgrade")->Get<OfferButton>(); }
};

// The bubble shows one of the running upgrades with their number, and a tap opens the popup at that hero; when the
// offers are hidden for a refresh, it goes with the others.
TEST_P(HeroUpgradeOfferBubbleTest, RunningHeroUpgradesHaveTheirBubbleThatOpensThePopupAtItsHero) {
  // This player may have upgrades running already, so later counts build on this one: with 1
  // before, 3 are expected and the badge reads "3".
  const size_t before = Running().size();
  if (before == 0) EXPECT_FALSE(driver.Sees("offerBubbles/heroUpgrade")) << "no upgrade runs";
  const Ref<Character> legendary = Recruit(ObjectRarity::Legendary);
  const Ref<Character> epic = Recruit(ObjectRarity::Epic);
  ASSERT_TRUE(legendary && epic);
  Offers().AddHeroUpgradeOfferIfAllowed(legendary);
  Offers().AddHeroUpgradeOfferIfAllowed(epic);
  Offers().Refresh();
  driver.Run(0.5);
  const auto running = Running();
  ASSERT_EQ(running.size(), before + 2);

  driver.Wait("offerBubbles/heroUpgrade");
  ASSERT_TRUE(Bubble().ViewModel());
  const int32_t heroId = Bubble().ViewModel()->CharacterId();
  // Which of the upgrades the bubble picks is left open. It only has to be one that is running.
  EXPECT_TRUE(std::ranges::any_of(running, [&](const Ref<Offer>& offer) {
    return offer->Data().Layout()->characterId == heroId;
  })) << "one of the running upgrades";
  EXPECT_TRUE(driver.Sees("offerBubbles/heroUpgrade/count"));
  EXPECT_EQ(Bubbles().Find("heroUpgrade/count/badgeText")->Get<Text>()->GetText(), std::to_string(running.size()));
  TakePicture(driver, "hero_upgrade_offer_bubble_" + std::to_string(GetParam().first));

  driver.Tap("offerBubbles/heroUpgrade");
  driver.Wait("\"AT YOUR SERVICE MY LORD!\"");
  driver.Run(1);
  const auto popup = driver.GetEngine().Scenes().FindFirst<HeroUpgradeOfferPopupView>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OfferPanels().size(), running.size());
  EXPECT_FALSE(driver.Sees("offerScreen/window/closeButton")) << "not the screen of a single offer";

  // Called directly while the upgrades still run, so the bubble can't have gone for want of an
  // offer.
  Bubbles().Get<OffersBubbleView>()->OnRequestHideOffer();
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("offerBubbles/heroUpgrade"));
}

// The second size is exactly half of the first, so here the proportions stay and only the scale
// changes.
INSTANTIATE_TEST_SUITE_P(Sizes, HeroUpgradeOfferBubbleTest, testing::Values(std::pair{750, 1334}, std::pair{375, 667}));

}  // namespace
}  // namespace velmora
