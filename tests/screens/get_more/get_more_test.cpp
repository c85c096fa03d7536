/*
 * Drives the get-more dialogs in a running scene and checks which sources they list, with what
 * pictures and titles, and where choosing a source leads. A dialog is either asked for through the
 * screens manager or, for the souls and the heroes, made in the scene's container and handed to
 * the view with Init and Show. The tests then read the view's current view model beside what the
 * driver sees. One view serves dialog after dialog, so a view model fetched for one is not used
 * once another has been shown.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/get_more_consts.h"
#include "game/data/enums/tavern_type.h"
#include "game/player/items/item_kinds.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "journeys/late_kingdom_test.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_sprites_provider.h"
#include "screens/get_more/get_more_view_models.h"
#include "screens/shop/summons/tavern_manager.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/tables/sprite_list.h"
#include "support/go_outcome.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace GameConsts::GetMore;
using testing::ElementsAre;

// Each test starts with a new player in the home scene. The first test depends on that: its empty
// dialog comes from the Pillars of Power being still locked.
class GetMoreTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }
  MapScreensManager& Screens() const { return *MapScreensManager::Instance(); }
  GetMoreGenericView& View() const { return *Screens().Object().GetScene().Root().GetInChildren<GetMoreGenericView>(); }
  std::vector<GetMoreSourceType> Sources() const {
    std::vector<GetMoreSourceType> types;
    for (const auto& entry : View().ViewModel()->AllGetMoreViewModels()) types.push_back(entry.type);
    return types;
  }
  // The title only shows that the dialog has come; the further 0.6 seconds let it run on before a
  // test taps it or takes a picture. Steps that swap the list of an open dialog use a shorter run
  // of their own.
  void Opened(const std::string& title) {
    driver.Wait("\"" + title + "\"");
    driver.Run(0.6);
  }
};

TEST_F(GetMoreTest, EachBrewListsItsOwnSourcesAndAnEmptyDialogSaysSo) {
  Screens().ShowGetMoreSummonTokens(SummonCurrency::COMMON);
  Opened(SUMMONS_TITLE);
  EXPECT_TRUE(driver.Sees("\"You can find Hero Brew at:\"") || driver.Sees("\"*Brew at:\""));
  const auto common = Sources();
  EXPECT_THAT(common, testing::Contains(GetMoreSourceType::StoryEpisode));
  EXPECT_THAT(common, testing::Not(testing::Contains(GetMoreSourceType::Shop))) << "no shop for the daily brew";
  EXPECT_FALSE(driver.Sees(std::string("\"") + EMPTY_TEXT + "\""));
  TakePicture(driver, "get_more_brew");

  Screens().ShowGetMoreSummonTokens(SummonCurrency::VALOR);
  driver.Run(0.3);
  // ElementsAre allows exactly one entry, so a story row left over from the common brew's list
  // would fail here.
  EXPECT_THAT(Sources(), ElementsAre(GetMoreSourceType::Shop)) << "the same popup, its list replaced";

  Screens().ShowGetMorePillarsCurrency();
  driver.Run(0.3);
  EXPECT_TRUE(View().ViewModel()->IsEmpty()) << "the Pillars of Power are still locked";
  EXPECT_EQ(View().ViewModel()->MainSprite(), SpriteAt("icons/items/medal@gold")) << "the medal of their first place";
  EXPECT_TRUE(driver.Sees(std::string("\"") + EMPTY_TEXT + "\""));
}

TEST_F(GetMoreTest, ATapClosesTheDialogAndGoesWhereTheSourceSays) {
  Screens().ShowGetMoreSummonTokens(SummonCurrency::COMMON);
  Opened(SUMMONS_TITLE);
  driver.Tap(std::string("\"") + ITEM_TITLE_STORY_EPISODE + "\"");
  // The closing and the destination are checked apart: first the dialog's title must go, then the
  // explore screen gets its own wait.
  driver.Gone(std::string("\"") + SUMMONS_TITLE + "\"");
  driver.Wait("\"Explore\"", 5);
}

// The treasury's shop of chests stands at the head of the shop's items tab, where a source of chests leads.
TEST_F(GetMoreTest, AChestShopSourceOpensTheShopOnItsChests) {
  for (const GetMoreSourceType source : {GetMoreSourceType::ChestShop, GetMoreSourceType::ChestShopFree}) {
    SCOPED_TRACE(ToString(source));
    Screens().ShowGetMoreChests();
    Opened(CHESTS_TITLE);
    // The click goes straight to the view model, so the source need not be among the rows that
    // this player's dialog lists.
    EXPECT_TRUE(View().ViewModel()->HandleGetMoreClick(source, {}));
    driver.Wait("shop/window/closeButton");
    driver.Run(1.5);
    EXPECT_TRUE(driver.Sees("\"Common Chest\"")) << driver.Look();
    // The shop must be gone before the next round. Were it left open, the wait for its close
    // button would be met at once by the first round's shop, and the second source would prove
    // nothing.
    GetContainer().Resolve<IScreensStackManager>().CloseAllScreens();
    driver.Gone("shop/window/closeButton");
  }
}

TEST_F(GetMoreTest, AHerosOrbsLeadToTheSummonMostLikelyToGiveThemAndTomesOfTheLeastTypeHaveNoExchange) {
  // The first hero of the hero summon, as orbs there.
  Ref<SummonInstanceData> heroSummon;
  for (const auto& summon : GetContainer().Resolve<IPlayerSummonManager>().SummonsData()) {
    if (summon->config && summon->config->fixedId == 1) heroSummon = summon;
  }
  ASSERT_TRUE(heroSummon);
  constexpr int32_t HERO = 1;
  // Taken by reference, so the entry added below lands in the summon's own table; a copy would
  // leave the summon as it was. It is added before the dialog is shown, so the dialog's search can
  // meet it.
  auto& table = heroSummon->config->possibleRewards.rewardProbabilities;
  table.push_back(MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::evoItem, 5, HERO), 1000, 0));
  Screens().ShowGetMoreEvoItems(HERO);
  Opened(ORBS_TITLE);
  // The cast gives null for any other kind of view model, so the assertion below also proves that
  // the orbs dialog is the one open.
  const auto* orbs = dynamic_cast<const GetMoreOrbsViewModel*>(View().ViewModel().Get());
  ASSERT_NE(orbs, nullptr);
  EXPECT_EQ(orbs->SummonFound(), heroSummon);
  TakePicture(driver, "get_more_orbs");
  driver.Tap(std::string("\"") + ITEM_TITLE_SUMMON + "\"");
  driver.Wait("\"Summon x10\"");
  // Compares the summon itself, so opening the taverns on a different summon would fail even
  // though the same button text might show.
  EXPECT_EQ(Screens().Object().GetScene().Root().GetInChildren<TavernManager>()->ViewModel().Summon(), heroSummon);

  Screens().ShowGetMoreTomes(TomeClass::Force, TomeType::Basic);
  driver.Run(0.3);
  EXPECT_THAT(Sources(), testing::Not(testing::Contains(GetMoreSourceType::TomesExchange)));
  // With no type asked for, the view model settles on one itself: EffectiveType gives Expert
  // below. That is above the least type, so the exchange is listed, where Basic had none.
  Screens().ShowGetMoreTomes(TomeClass::Force, std::nullopt);
  driver.Run(0.3);
  EXPECT_THAT(Sources(), testing::Contains(GetMoreSourceType::TomesExchange));
  const auto* tomes = dynamic_cast<const GetMoreTomesViewModel*>(View().ViewModel().Get());
  ASSERT_NE(tomes, nullptr);
  EXPECT_EQ(tomes->EffectiveType(), TomeType::Expert);
  // The class's own tomes, in its colours.
  EXPECT_EQ(tomes->MainSprite(),
            GetContainer().Resolve<ITomesSpriteProvider>().SpriteForTome(TomeClass::Force, TomeType::Expert));
  // The exchange shows the class's pack of tomes, not one of its tomes; a value that is no class is a fault.
  const auto& entries = tomes->AllGetMoreViewModels();
  // Searches the rows by their type field and stops at the first match. The end iterator means no
  // such row, hence the assertion before it is read.
  const auto exchange =
      std::ranges::find(entries, GetMoreSourceType::TomesExchange, &GetMoreGenericListItemViewModel::type);
  ASSERT_NE(exchange, entries.end());
  // Checked by itself so that the comparison below cannot pass with two null sprites.
  EXPECT_TRUE(exchange->sprite);
  EXPECT_EQ(exchange->sprite, SpriteAt("icons/items/tome_pack@force"));
  auto& packs = *View().Object().GetInChildren<GetMoreSpritesProvider>();
  EXPECT_EQ(packs.GetTomesSprite(TomeClass::Valor), SpriteAt("icons/items/tome_pack@valor"));
  // Two classes must give two different packs; a provider that returned one sprite for every class
  // would fail here.
  EXPECT_NE(packs.GetTomesSprite(TomeClass::Valor), exchange->sprite);
  EXPECT_THROW(packs.GetTomesSprite(static_cast<TomeClass>(7)), std::out_of_range);
  TakePicture(driver, "get_more_tomes");
}

// A chest in the treasury of the region whose orbs are asked for is named as the treasury names it: a Sanity Springs
// hero's orbs come from the Super Omega chests.
TEST_F(GetMoreTest, AHerosOrbsInATreasuryChestNameTheChestsRegion) {
  constexpr int32_t NEWT = 180;
  // The chest is added before the dialog is shown, so it is in the treasury when the sources are
  // gathered. Its faction is IronTourney in code, while the title expected below says "Super
  // Omega": the enum's name is not the one that players read.
  GetContainer().Resolve<PlayerChestManager>().AddChest(
      MakeRef<PlayerChest>(ObjectRarity::Common, 1, ChestFaction::IronTourney));
  Screens().ShowGetMoreEvoItems(NEWT);
  Opened(ORBS_TITLE);
  const auto& entries = View().ViewModel()->AllGetMoreViewModels();
  const auto treasury = std::ranges::find(entries, GetMoreSourceType::Treasury, &GetMoreGenericListItemViewModel::type);
  ASSERT_NE(treasury, entries.end());
  EXPECT_EQ(treasury->title, "Unlock Super Omega chest");
}

TEST_F(GetMoreTest, TheXpDialogAlwaysOffersDiamondsTheShopAndTheStory) {
  Screens().ShowGetMoreXp(Me().AllCharacters().front(), nullptr);
  Opened(XP_TITLE);
  // Both the order and the count are fixed. For a player with an offer that holds experience, the
  // offer's own test expects the shop offer between the diamonds and the shop.
  EXPECT_THAT(Sources(),
              ElementsAre(GetMoreSourceType::Diamonds, GetMoreSourceType::Shop, GetMoreSourceType::StoryEpisode));
}

// The souls' dialog shows the souls of the rank that the top bar counts, and the soul of no rank for every rank.
TEST_F(GetMoreTest, TheHeroSoulsDialogShowsTheSoulsOfItsRank) {
  const auto souls = Screens().Object().GetScene().GetContainer().Create<GetMoreHeroSoulsViewModel>();
  // Reads the picture's address from the view at each call, so the same lambda serves both ranks.
  const auto shown = [this] { return View().Object().Find("mainImage")->Get<Image>()->GetSprite()->Address(); };
  souls->Rank = 3;
  View().Init(souls);
  View().Show();
  Opened(HERO_SOULS_TITLE);
  EXPECT_TRUE(driver.Sees("\"You can find 3★ Hero Souls at\""));
  EXPECT_EQ(shown(), "icons/items/soul@rank3");
  TakePicture(driver, "get_more_hero_souls");

  // Rank 0 stands for all ranks: the description changes to the general one and the picture's
  // address loses its "@rank3" part. Init is called again with the same view model so that the
  // open view takes up the new rank; Show is not needed twice.
  souls->Rank = 0;
  View().Init(souls);
  driver.Run(0.3);
  EXPECT_TRUE(driver.Sees(std::string("\"") + HERO_SOULS_ALL_DESCRIPTION + "\""));
  EXPECT_EQ(shown(), "icons/items/soul");
}

// The heroes' dialog, which no screen of the game opens, always lists the story, and the taverns once the player has
// been to one; a tap on the taverns closes it over the summons.
TEST_F(GetMoreTest, TheHeroesDialogListsTheStoryAndTheTavernsOnceOneIsVisited) {
  const auto heroes = Screens().Object().GetScene().GetContainer().Create<GetMoreHeroesViewModel>();
  // Emptied before Init, so that the first list is that of a player who has been to no tavern,
  // whatever the new player starts with.
  Me().Data().visitedTaverns.clear();
  View().Init(heroes);
  View().Show();
  Opened(HEROES_TITLE);
  EXPECT_TRUE(driver.Sees(std::string("\"") + HEROES_DESCRIPTION + "\""));
  EXPECT_THAT(Sources(), ElementsAre(GetMoreSourceType::StoryEpisode));

  Me().Data().visitedTaverns.push_back(TavernType::RudodororTavern);
  // The list follows the visit once the view is initialised again. The taverns are expected ahead
  // of the story, not added after it.
  View().Init(heroes);
  driver.Run(0.3);
  EXPECT_THAT(Sources(), ElementsAre(GetMoreSourceType::Summon, GetMoreSourceType::StoryEpisode));
  TakePicture(driver, "get_more_heroes");
  driver.Tap(std::string("\"") + ITEM_TITLE_SUMMON + "\"");
  driver.Gone(std::string("\"") + HEROES_TITLE + "\"");
  EXPECT_EQ(GoOutcome(driver), "popup summonsList");
}

// A late player in the middle of a season.
class GetMoreLateTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdom(3); }
  MapScreensManager& Screens() const { return *MapScreensManager::Instance(); }
  GetMoreGenericView& View() const { return *Screens().Object().GetScene().Root().GetInChildren<GetMoreGenericView>(); }
};

// The season's brew is sold in the season's packs, whose screen the dialog leads to.
TEST_F(GetMoreLateTest, TheSeasonsBrewLeadsToTheSeasonsPacks) {
  // Checked first, so that packs that failed to load are not mistaken for a dialog that leaves
  // them out.
  ASSERT_TRUE(GetContainer().Resolve<ISeasonalBrewPacksManager>().LoadedSuccessfully());
  Screens().ShowGetMoreSummonTokens(SummonCurrency::SEASONAL);
  driver.Wait(std::string("\"") + SUMMONS_TITLE + "\"");
  driver.Run(0.6);
  EXPECT_TRUE(driver.Sees("\"You can find Sky Brew at:\""));
  const auto& sources = View().ViewModel()->AllGetMoreViewModels();
  // Guards the call to front below, which is undefined on an empty list.
  ASSERT_FALSE(sources.empty());
  EXPECT_EQ(sources.front().type, GetMoreSourceType::SeasonalBrewPacks);
  TakePicture(driver, "get_more_seasonal_brew");
  driver.Tap(std::string("\"") + ITEM_TITLE_SEASONAL_BREWS_PACKS + "\"");
  driver.Gone(std::string("\"") + SUMMONS_TITLE + "\"");
  // This text shows that the packs' screen has come, so the banner is looked for there and not too
  // early.
  driver.Wait("\"NEXT FREE\"");
  // Its banner names the season's brew once.
  EXPECT_TRUE(driver.Sees("\"GET THE SKY BREWS!\"")) << driver.Look();
}

}  // namespace
}  // namespace velmora
