/*
 * Checks the shared widgets one by one: sprite lookups, pooled lists, sprite delivery, timers,
 * pickers and dropdowns. The fixture registers the widgets in the driver's container, and a test
 * then builds a small piece of markup, fetches components from it by id and works them directly or
 * through the driver. Timers read local variables captured by reference, so changing such a
 * variable and calling the tick stands in for the passing of time. Errors that a test provokes are
 * taken and matched against their text.
 */
#include "engine/assets/assets.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/scroll_view.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_types.h"
#include "game/data/enums/character_world_status.h"
#include "game/player/economy/i_purchaseable.h"
#include "screens/ui/buttons/picker_buttons.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/sprites/asset_cache.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/stack/prefab_list_item_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/timers/timer_visuals.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

// A price in one currency.
struct Priced : IPurchaseable {
  // Explicit, so that a bare currency can't turn into a price unnoticed where a purchase is
  // expected.
  explicit Priced(PurchaseCurrency currency) : currency(currency) {}
  std::string PurchaseId() const override { return "test"; }
  std::string PurchaseDisplayName() const override { return "Test"; }
  PurchaseCurrency Currency() const override { return currency; }
  int32_t Price() const override { return 10; }
  std::string PriceString() const override { return "10"; }
  std::string PurchaseAnalyticsName() const override { return "test"; }

  PurchaseCurrency currency;
};

class CommonWidgetsTest : public EngineTest {
 protected:
  CommonWidgetsTest() { InstallCommonWidgets(driver.GetContainer()); }
};

TEST_F(CommonWidgetsTest, EveryEntryOfTheSpriteTablesResolves) {
  const auto& store = PrefabeStoreManager::Instance();
  for (const auto& icon : store.abilitySprites.abilitySprites)
    EXPECT_TRUE(icon.SpriteForStrength(AllAbilitySprites::Strength::Weak));
  // Goes through every pairing of the listed rarities and the factions, so a faction added to the
  // enum without an open-chest picture for one of these rarities fails here.
  for (const auto rarity : OBJECT_RARITY_ORDER) {
    for (const auto faction : EnumValues<ChestFaction>()) EXPECT_TRUE(store.chests.GetOpenSprite(rarity, faction));
  }
  // The part after "@" belongs to the address, so the right picture in the wrong variant fails as
  // well.
  EXPECT_EQ(store.inventorySprites.GetSpriteForCurrency(TopPanelCurrency::GuildEnergy)->Address(),
            "icons/energy/bolt@guild");
  EXPECT_EQ(store.inventorySprites.healItems.At(ObjectRarity::Common)->Address(), "icons/items/heal_potion@common");
  // An unknown status gives an empty sprite and a reported error instead of an exception, so both
  // are checked.
  EXPECT_FALSE(store.abilitySprites.SpriteForStatus(999));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("missing a status sprite"));
}

TEST_F(CommonWidgetsTest, AHeroMiningOnAnOnlineMapShowsThatMapsArena) {
  const auto& store = PrefabeStoreManager::Instance();
  const auto mining = store.SpriteForWorldStatus(CharacterWorldStatus::Mining, 1);
  EXPECT_EQ(mining, store.worldStatusSprites.At(CharacterWorldStatus::Mining));
  // The second argument is the map. Mining on map 1 gives the plain status picture and on map 14
  // the arena's own, while a party on map 14 keeps its usual picture.
  EXPECT_EQ(store.SpriteForWorldStatus(CharacterWorldStatus::Mining, 14)->Address(),
            "icons/factions/forest_battlegrounds");
  EXPECT_EQ(store.SpriteForWorldStatus(CharacterWorldStatus::Party, 14),
            store.worldStatusSprites.At(CharacterWorldStatus::Party));
  EXPECT_EQ(store.TierSpritesForArenaType(ArenaTypes::Oasis).size(), 6u);
  // The cast makes a status the lookup has no picture for, to reach its fallback: an empty sprite
  // and an error that names the number.
  EXPECT_FALSE(store.SpriteForWorldStatus(static_cast<CharacterWorldStatus>(40), 1));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unsupported sprite icon for status 40"));
}

TEST_F(CommonWidgetsTest, APooledListReusesTheItemsItWasGivenBackAndKeepsNoMoreThanItsPool) {
  auto& list = *LoadUi(R"(<Column id="list"/>)").Find("list");
  assets.Provide("templates/test/row.xml", R"(<Text component="TextTimerVisuals" text="row"/>)");
  // The 2 is how many returned rows the manager holds on to; it doesn't limit how many can be in
  // use, since three are made below.
  PrefabListItemManager<TextTimerVisuals> rows(assets.LoadTemplate("test/row"), &list, 2, &driver.GetContainer());
  const auto first = rows.CreateItem();
  rows.CreateItem();
  const auto third = rows.CreateItem();
  ASSERT_EQ(rows.Items().size(), 3u);
  // A new row goes to the end of the list, which keeps the order on screen the order of creation.
  EXPECT_EQ(list.Children().back(), &third->Object());
  rows.DeleteAll();
  EXPECT_TRUE(rows.Items().empty());
  // A row given back is switched off, not destroyed, as long as the pool has room for it.
  EXPECT_FALSE(first->Object().IsActive());
  // The pool keeps two; the third is gone, and is made anew.
  EXPECT_FALSE(third);
  rows.CreateItem();
  rows.CreateItem();
  const auto made = rows.CreateItem();
  EXPECT_TRUE(made->Object().IsActive());
  // A row made after the pool has run dry must still land behind the reused ones.
  EXPECT_EQ(list.Children().back(), &made->Object());
  // Two pooled rows came back and one was built. Had the pooled ones been left idle under the
  // list, there would be more than three children.
  EXPECT_EQ(list.Children().size(), 3u);

  // Without a container the manager reports the prefab by name but still hands out a row.
  PrefabListItemManager<TextTimerVisuals> lost(assets.LoadTemplate("test/row"), &list, 1, nullptr);
  EXPECT_TRUE(lost.CreateItem());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unexpected null sceneContextContainer for prefab: test/row"));
}

TEST_F(CommonWidgetsTest, APriceShowsTheCoinOrTheGemItIsPaidIn) {
  const auto& store = PrefabeStoreManager::Instance();
  const auto holder = LoadUi("").CreateChild("price")->Add<AddressableSpriteHolder>();
  SpriteRef shown;
  // The callback runs before the lookup returns, as the checks read the result on the next line
  // without running a frame.
  const SpriteCallback show = [&shown](SpriteRef sprite) { shown = std::move(sprite); };
  store.SpriteForPurchasableCurrency(Priced(PurchaseCurrency::Gold), *holder, show, "icon");
  EXPECT_EQ(shown, store.goldSprite);
  store.SpriteForPurchasableCurrency(Priced(PurchaseCurrency::Diamonds), *holder, show, "icon");
  EXPECT_EQ(shown, store.diamondSprite);
  // Real money and evolution items have no single coin picture here, so asking for one throws and
  // the callback's last sprite is not replaced by a wrong one.
  EXPECT_THROW(store.SpriteForPurchasableCurrency(Priced(PurchaseCurrency::Fiat), *holder, show, "icon"),
               std::invalid_argument);
  EXPECT_THROW(store.SpriteForPurchasableCurrency(Priced(PurchaseCurrency::EvoItems), *holder, show, "icon"),
               std::invalid_argument);
}

TEST_F(CommonWidgetsTest, AHolderDeliversEachSlotsLatestPictureAgainWhenEnabled) {
  using namespace SpriteAddressLocator;
  const auto holder = LoadUi("").CreateChild("view")->Add<AddressableSpriteHolder>();
  // Identities are noted in order of arrival, so the check covers the order and the number of
  // deliveries as well as the pictures.
  std::vector<uint64_t> delivered;
  const auto note = [&](const SpriteRef& sprite) { delivered.push_back(sprite->Identity()); };
  holder->LoadSprite(HeadByClassName("Wren", "head"), note);
  // Both requests name the slot "head", so this one replaces the first as what the holder
  // remembers for it.
  holder->LoadSprite(SkinByName("Rowan/1", "head"), note);
  // Enabling delivers again what is remembered for a slot. Wren and the skin came once each when
  // requested, and the skin comes a second time here, which makes three.
  holder->SetActive(false);
  holder->SetActive(true);
  const uint64_t skin = assets.LoadSprite("stills/Rowan/1")->Identity();
  EXPECT_THAT(delivered, testing::ElementsAre(assets.LoadSprite("portraits/Wren")->Identity(), skin, skin));

  // A picture that can't be found is reported and the callback is not run, so the count stays at
  // three.
  holder->LoadSprite(HeadByClassName("Nobody", "head"), note);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("is null!"));
  EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(CommonWidgetsTest, AnAssetCacheSharesALoadAndFallsSilentWhenDestroyed) {
  int loads = 0;
  int answers = 0;
  // The comma expression counts the call first and then returns the loaded sprite, so "loads"
  // tells how often the cache really went to its loader.
  AssetCache<SpriteRef> cache([&](const std::string& address) { return ++loads, assets.LoadSprite(address); });
  // Both requests are made before a frame runs: they share one load, yet each gets its own answer.
  for (int i = 0; i < 2; ++i) cache.LoadAsset("ui/star", [&](const auto&) { ++answers; });
  driver.Run(0.1);
  cache.LoadAsset("ui/hand", [&](const auto&) { ++answers; });
  // Destroyed before the next frame, the cache neither loads the second address nor answers for
  // it. That leaves one load and two answers, all from the first address.
  cache.Destroy();
  driver.Run(0.1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(answers, 2);
}

TEST_F(CommonWidgetsTest, ATimerThatJumpsToZeroFinishesOnce) {
  LoadUi(R"(<Text id="timer" component="TextTimerVisuals" displayText="#self"/>)");
  auto& timer = Named<TextTimerVisuals>("timer");
  int64_t seconds = 5;
  int finished = 0;
  // The timer asks this function for the seconds left and doesn't count down itself, so it must
  // cope with a value that skips the steps between.
  timer.SetRefreshMethod([&] { return seconds; }, true, [&] { ++finished; });
  seconds = 0;
  // The value goes from 5 straight to 0, so the end has to be noticed without ever seeing 1. The
  // second tick stays at 0 and must not report again.
  timer.SecondPassed();
  timer.SecondPassed();
  EXPECT_EQ(finished, 1);
}

TEST_F(CommonWidgetsTest, AStrictTimerReportsItsEndOnEveryTickAtZeroAndAnotherOnlyOnArriving) {
  LoadUi(R"(<Text id="timer" component="TextTimerVisuals" displayText="#self" zeroText="Ready"/>)");
  auto& timer = Named<TextTimerVisuals>("timer");
  auto& text = Named<Text>("timer");
  int64_t seconds = 2;
  int finished = 0;
  // The last argument turns on the strict rule: four ticks at zero give four reports, where the
  // plain rule would give one.
  timer.SetRefreshMethod([&] { return seconds; }, true, [&] { ++finished; }, std::nullopt, true);
  seconds = 0;
  for (int tick = 0; tick < 4; ++tick) timer.SecondPassed();
  EXPECT_EQ(finished, 4);
  EXPECT_EQ(text.GetText(), "Ready");
  // The same timer without the strict rule ends once on arriving, and not again while it stays there.
  seconds = 3;
  // Both the seconds and the count are reset before the method is set again. Starting at 3 makes
  // the later 0 an arrival, not the value the timer began with.
  finished = 0;
  timer.SetRefreshMethod([&] { return seconds; }, true, [&] { ++finished; });
  seconds = 0;
  for (int tick = 0; tick < 3; ++tick) timer.SecondPassed();
  EXPECT_EQ(finished, 1);
}

TEST_F(CommonWidgetsTest, AClockTimerRedrawsOnChangeCompletesAtZeroAndShowsTheFlagSetLast) {
  LoadUi(R"(<Include template="gallery/effects"/>)");
  // The timer and its icon come from the gallery template, so the ids and the starting text below
  // depend on that template.
  auto& timer = Named<TimerVisuals>("healing");
  auto& icon = Named<Image>("healing/healingIcon");
  int64_t seconds = 30;
  int completed = 0;
  timer.OnTimerCompleted = [&] { ++completed; };
  timer.SetRefreshMethod([&] { return seconds; });
  // Nothing is drawn before the first tick.
  EXPECT_EQ(Named<Text>("healing/healingTime").GetText(), "Healed in 1H 20M");
  // The first tick replaces the template's text with the real value; under an hour the text is in
  // minutes and seconds, with the zero minutes kept.
  timer.SecondPassed();
  EXPECT_EQ(Named<Text>("healing/healingTime").GetText(), "Healed in 0M 30S");
  seconds = 0;
  timer.SecondPassed();
  // Still at zero, so this tick must not complete the timer a second time.
  timer.SecondPassed();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(timer.TimerSecsPresented(), 0);

  // Both flags draw on the same icon and the one changed last decides, so the pause covers the
  // haste picture although the boost is still on.
  timer.SetIsBoosted(true);
  EXPECT_EQ(icon.GetSprite()->Address(), "icons/symbols/haste");
  timer.SetIsPaused(true);
  EXPECT_EQ(icon.GetSprite()->Address(), "ui/glyphs/pause");
  // A paused timer whose boost ends shows the plain clock; setting a flag again to its value changes nothing.
  timer.SetIsBoosted(false);
  EXPECT_EQ(icon.GetSprite()->Address(), "icons/symbols/hourglass");
  timer.SetIsPaused(true);
  EXPECT_EQ(icon.GetSprite()->Address(), "icons/symbols/hourglass");
}

TEST_F(CommonWidgetsTest, ATextTimerWithoutALabelStillReportsItsEndAndSaysWhatItLacks) {
  LoadUi(R"(<Node id="timer" component="TextTimerVisuals"/>)");
  auto& timer = Named<TextTimerVisuals>("timer");
  int64_t seconds = 1;
  int finished = 0;
  // The node has no text of its own to write to, but the end is counted from the seconds and not
  // from what is drawn.
  timer.SetRefreshMethod([&] { return seconds; }, true, [&] { ++finished; });
  seconds = 0;
  timer.SecondPassed();
  EXPECT_EQ(finished, 1);
  // Setting the colour needs a label, so the lack of one is reported here instead of crashing.
  timer.SetTextColor(Color::WHITE);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("displayText nor displayTextPro are set in TimerTextVisuals!"));
}

TEST_F(CommonWidgetsTest, APickersChoicesShowTheirColourAndACountWhileOpenOrALock) {
  LoadUi(R"(<Include id="picker" template="ui/buttons/picker_button" text="Normal"/>
            <Include id="item" template="ui/buttons/picker_menu_item" text="Hard"/>)");
  constexpr Color BLUE{0.25f, 0.56f, 0.88f, 1};
  // Init overrides the text the template was given, so "Normal" has to be gone as well as
  // "Nightmare" shown.
  Named<PickerButton>("picker").Init(BLUE, "Nightmare");
  EXPECT_EQ(Named<Image>("picker").GetColor(), BLUE);
  EXPECT_TRUE(driver.Sees("\"Nightmare\""));
  EXPECT_FALSE(driver.Sees("\"Normal\""));

  auto& item = Named<PickerMenuItem>("item");
  // Unlocked, the item shows a count and an icon on its right, and its locked part is switched
  // off.
  item.InitUnlocked(BLUE, "Hard", "4/12", assets.LoadSprite("ui/star@silver"));
  EXPECT_EQ(Named<Image>("item").GetColor(), BLUE);
  EXPECT_TRUE(driver.Sees("\"4/12\""));
  EXPECT_EQ(Named<Image>("item/unlocked/rightIcon").GetSprite()->Address(), "ui/star@silver");
  EXPECT_FALSE(Named("item/locked").IsActive());
  // The same item is turned from unlocked to locked, so the count from before must vanish together
  // with its part.
  item.InitLocked(Color::WHITE, "Brutal");
  EXPECT_TRUE(driver.Sees("\"Brutal\""));
  EXPECT_FALSE(driver.Sees("\"4/12\""));
  EXPECT_TRUE(Named("item/locked").IsActive());
  EXPECT_EQ(Named<Image>("item").GetColor(), Color::WHITE);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A long list opens where its chosen option stands, however often it is opened.
TEST_F(CommonWidgetsTest, ADropdownsLongListOpensAtTheChosenOption) {
  std::string options = "All";
  // With "All" in front, the eleven numbered options make twelve, with indices 0 to 11.
  for (int i = 1; i < 12; ++i) options += "|Option " + std::to_string(i);
  LoadUi(R"(<DropdownField id="long" component="DropdownScrollToSelected" options=")" + options + R"("/>)");
  auto& dropdown = Named<Dropdown>("long");
  dropdown.SetValueWithoutNotify(10);
  driver.Tap("long");
  // The list needs frames to open and be laid out before its scroll position means anything.
  driver.Run(0.1);
  const auto scroll = dropdown.OpenList()->GetInChildren<ScrollView>();
  // The position is 1 at the top and 0 at the bottom. Index 10 of a last index of 11 gives 1 -
  // 10/11, about 0.09, so nearly at the end.
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 10.0f / 11, 0.001f);

  dropdown.Close();
  dropdown.SetValueWithoutNotify(4);
  driver.Tap("long");
  driver.Run(0.1);
  // Opened a second time with index 4, the list stands at 1 - 4/11, about 0.64. A position kept
  // from the first opening would still be 0.09.
  EXPECT_NEAR(dropdown.OpenList()->GetInChildren<ScrollView>()->NormalizedPosition().y, 1 - 4.0f / 11, 0.001f);
  dropdown.Close();

  // The component works on a dropdown alone; on any other node it reports the mistake as the node
  // is loaded.
  LoadUi(R"(<Column component="DropdownScrollToSelected"/>)");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Can't assign DropdownScrollToSelected to non Dropdowns"));
}

}  // namespace
}  // namespace velmora
